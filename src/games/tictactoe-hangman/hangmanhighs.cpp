/*
 * Shows Hangman's three best names and scores in a small window tied to the game window through a
 * connected HangmanHighsTable. Each activation reads the entries afresh through the connected
 * function, so the rows show what the game window holds at that moment. Loading locks the owner
 * window and unloading releases it.
 */
#include "games/tictactoe-hangman/hangmanhighs.h"

#include "common/locks.h"

using namespace platform;

namespace {

HangmanHighsTable& owner() {
    static HangmanHighsTable connected;
    return connected;
}

Form* game() { return owner().loaded ? owner().loaded() : nullptr; }

void designLabel(Label& label, const char* caption, double left, double top, double width, double height,
                 bool bold = false) {
    label.Caption = caption;
    label.Move(left, top, width, height);
    label.Font.Name = "Verdana";
    label.Font.Size = 8.25;
    label.Font.Bold = bold;
}

}  // namespace

hangmanhighs::hangmanhighs() {
    Caption = "High Scores";
    setClientSize(4575, 2565);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    designLabel(Label1, "Name:", 240, 240, 1815, 375, true);
    designLabel(Label2, "Score:", 2520, 240, 2415, 375, true);
    // Rows lie 600 twips apart, and the two lines at 1200 and 1800 separate them.
    const double rows[] = {840, 1440, 2040};
    Label* ranks[] = {&Label3, &Label4, &Label5};
    Label* names[] = {&firstname, &secondname, &thirdname};
    Label* scores[] = {&firstscore, &secondscore, &thirdscore};
    const char* rankCaptions[] = {"1.)", "2.)", "3.)"};
    for (int k = 0; k < 3; ++k) {
        designLabel(*ranks[k], rankCaptions[k], 120, rows[k], 1815, 255);
        designLabel(*names[k], "Name:", 480, rows[k], 1815, 255);
        designLabel(*scores[k], "Score:", 2520, rows[k], 2415, 255);
    }
    Line1.X1 = 480, Line1.Y1 = 1200, Line1.X2 = 4080, Line1.Y2 = 1200;
    Line2.X1 = 480, Line2.Y1 = 1800, Line2.X2 = 4080, Line2.Y2 = 1800;
}

void hangmanhighs::connect(HangmanHighsTable table) { owner() = std::move(table); }

Form* hangmanhighs::belongsTo() const { return game(); }

void hangmanhighs::Form_Load() { common::lockowner(*this); }

void hangmanhighs::Form_Activate() {
    // Without a connection the rows keep their design captions, "Name:" and "Score:".
    if (!owner().entries) return;
    const common::TopThree table = owner().entries();
    // Entry 0 is the best, so the rows read from first to third.
    firstname.Caption = table[0].name;
    secondname.Caption = table[1].name;
    thirdname.Caption = table[2].name;
    firstscore.Caption = table[0].value;
    secondscore.Caption = table[1].value;
    thirdscore.Caption = table[2].value;
}

void hangmanhighs::Form_Unload(int&) { common::releaseowner(*this); }
