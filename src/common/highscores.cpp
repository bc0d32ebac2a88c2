/*
 * Lays out and fills the top-three window. The constructor places two bold headings, three rows of
 * place, name and score labels and two divider lines at fixed twip positions, taking only the
 * width and two left edges from the design. It then sizes the client area to hold the rows. On
 * load, the window asks its owner hooks for the game window and its table, fills the rows through
 * showtable, and then locks its owner; unloading releases that lock. namesInPlaces_ decides
 * whether the names show in their own labels or inside the place labels.
 */
#include "common/highscores.h"

#include "common/locks.h"

#include <array>
#include <string>

using namespace platform;

namespace common {
namespace {

constexpr std::array<double, 3> kRowTops{840, 1440, 2040};
constexpr double kRowHeight = 255;
constexpr double kNameLeft = 480, kNameWidth = 1815;
constexpr double kScoreLeft = 2520, kScoreWidth = 2415;
constexpr double kLineRight = 4080;
// Below the third row, so that the frame allowance never clips it.
constexpr double kBottomMargin = 240;

void designLabel(Label& label, const std::string& caption, double left, double top, double width, double height,
                 bool bold = false) {
    label.Caption = caption;
    label.Move(left, top, width, height);
    label.Font.Name = "Verdana";
    label.Font.Size = 8.25;
    label.Font.Bold = bold;
}

}  // namespace

HighScoresWindow::HighScoresWindow(const HighScoresDesign& design) : namesInPlaces_(design.namesInPlaces) {
    Caption = "High Scores";
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    Width = design.width;
    // The client height is the last row's top plus one row plus the margin: 2040 + 255 + 240 =
    // 2535 twips.
    setClientSize(ScaleWidth(), kRowTops.back() + kRowHeight + kBottomMargin);

    designLabel(Label1, "Name:", design.headingLeft, 240, kNameWidth, 375, true);
    designLabel(Label2, "Score:", kScoreLeft, 240, kScoreWidth, 375, true);
    Label* places[] = {&Label3, &Label4, &Label5};
    Label* names[] = {&firstname, &secondname, &thirdname};
    Label* scores[] = {&firstscore, &secondscore, &thirdscore};
    for (std::size_t k = 0; k < kRowTops.size(); ++k) {
        designLabel(*places[k], std::to_string(k + 1) + ".)", design.placeLeft, kRowTops[k], kNameWidth, kRowHeight);
        designLabel(*names[k], "Name:", kNameLeft, kRowTops[k], kNameWidth, kRowHeight);
        designLabel(*scores[k], "Score:", kScoreLeft, kRowTops[k], kScoreWidth, kRowHeight);
    }
    // Each line lies midway between two rows.
    Line* lines[] = {&Line1, &Line2};
    for (std::size_t k = 0; k < 2; ++k) {
        // With rows at 840 and 1440, the two lines fall at 1200 and 1800 twips.
        const double y = kRowTops[k] + 360;
        lines[k]->X1 = kNameLeft;
        lines[k]->Y1 = y;
        lines[k]->X2 = kLineRight;
        lines[k]->Y2 = y;
    }
}

void HighScoresWindow::showtable(const TopThree& table) {
    Label* places[] = {&Label3, &Label4, &Label5};
    Label* names[] = {&firstname, &secondname, &thirdname};
    Label* scores[] = {&firstscore, &secondscore, &thirdscore};
    // When namesInPlaces_ is set, the name labels are hidden because the place label carries "1.)
    // " and the name. Otherwise the place labels keep the "1.)" captions the constructor gave
    // them.
    for (std::size_t k = 0; k < table.size(); ++k) {
        names[k]->Caption = table[k].name;
        names[k]->Visible = !namesInPlaces_;
        if (namesInPlaces_) places[k]->Caption = std::to_string(k + 1) + ".) " + table[k].name;
        scores[k]->Caption = table[k].value;
    }
}

// This is null when no loaded hook is connected or when the hook finds no loaded game window.
platform::Form* HighScoresWindow::belongsTo() const { return owner().loaded ? owner().loaded() : nullptr; }

void HighScoresWindow::Form_Load() {
    // The table is read only when the game window is loaded and a table hook is connected;
    // otherwise the rows keep their "Name:" and "Score:" captions. The owner is locked after the
    // rows are filled.
    if (belongsTo() && owner().table) showtable(owner().table());
    lockowner(*this);
}

void HighScoresWindow::Form_Unload(int&) { releaseowner(*this); }

}  // namespace common
