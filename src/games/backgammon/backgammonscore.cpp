/*
 * Score window for a backgammon match: it shows both names and points totals, and reaches the
 * board only through the BackgammonScoreBoard callbacks that connect stores in a function-local
 * static. Each activation calls decide, which announces the verdict once the games played reach a
 * nonzero match length and marks the close to start a new match. Form_Unload acts on the pending
 * Closing, releases the owner lock and shows the game window again, unless dismiss was called or
 * the run is ending.
 */
#include "games/backgammon/backgammonscore.h"

#include "games/backgammon/backgammon_scoring.h"

#include "art/backgammon_geometry.h"
#include "common/locks.h"
#include "common/scaling.h"
#include "platform/forms/boxes.h"

#include <string>
#include <utility>

using namespace platform;

namespace {

BackgammonScoreBoard& owner() {
    static BackgammonScoreBoard connected;
    return connected;
}

// Null until the board has connected, or while its loaded callback reports no window; every call
// back into the board checks this first.
Form* board() { return owner().loaded ? owner().loaded() : nullptr; }

}  // namespace

backgammonscore::backgammonscore() {
    Caption = "Backgammon Score";
    // The design's width; tall enough inside for the points row and the rule.
    setClientSize(5145, 1920);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    // Left and top of each label; all four share one size, font and centred alignment.
    const std::pair<Label*, std::pair<double, double>> labels[] = {
        {&Label1, {120, 360}}, {&Label2, {2760, 360}}, {&Label3, {120, 1080}}, {&Label4, {2760, 1080}}};
    for (const auto& [label, at] : labels) {
        label->Move(at.first, at.second, 2175, 375);
        label->Caption = "Label1";
        label->Font.Name = "Verdana";
        label->Font.Size = 8.25;
        label->Alignment = vbCenter;
    }
    Line1.X1 = 2520;
    Line1.Y1 = 240;
    Line1.X2 = 2520;
    Line1.Y2 = 1680;
}

void backgammonscore::connect(BackgammonScoreBoard board) { owner() = std::move(board); }

Form* backgammonscore::belongsTo() const { return board(); }

void backgammonscore::Form_Load() {
    common::lockowner(*this);
    const core::ScaleChoice choice = common::setscale(*this, art::bgboard::kFactors);
    const float scale = choice.scale;
    // On a small screen the four labels drop to a 7-point font before they are scaled.
    if (core::smallscreen(choice))
        for (Label* label : {&Label1, &Label2, &Label3, &Label4}) label->Font.Size = 7;
    common::scaleit(*this, scale);
    for (Label* label : {&Label1, &Label2, &Label3, &Label4}) common::scaleit(*label, scale);
    // The line's ends are plain coordinates rather than a control, so each is multiplied by the
    // scale by hand.
    for (Property<double>* end : {&Line1.X1, &Line1.Y1, &Line1.X2, &Line1.Y2}) *end = *end * double(scale);
}

void backgammonscore::Form_Activate() { decide(); }

void backgammonscore::showstanding(const BackgammonStanding& standing) {
    standing_ = standing;
    Label1.Caption = standing.user;
    Label2.Caption = standing.computer;
    Label3.Caption = std::to_string(standing.userpoints);
    Label4.Caption = std::to_string(standing.computerpoints);
}

void backgammonscore::decide() {
    if (!board()) return;
    const std::string lengthText = owner().matchlength();
    const int length = bgrules::matchLength(lengthText);
    // A length of zero never ends the match, nor does a count of games still below it.
    if (!length || owner().gamesplayed() < length) return;
    // The verdict uses the standing last passed to showstanding, not totals fetched from the
    // board.
    if (bgrules::userWinsMatch(standing_.userpoints, standing_.computerpoints))
        MsgBox("After " + lengthText + " games you have a higher score than " + owner().computername() +
                   ". You Win!",
               vbInformation, "You Win!");
    else
        MsgBox("After " + lengthText + " games " + standing_.computer + " has a higher score than you do. You Lost!",
               vbInformation, "You Lost!");
    // Marks the close to start a new match rather than the next game, overriding any earlier
    // gameover.
    closing_ = Closing::NewMatch;
    // Decided from View Score with a game still under way, that game is over too.
    owner().matchdecided();
}

std::vector<const Control*> backgammonscore::watched() const { return {&Label1, &Label2, &Label3, &Label4}; }

void backgammonscore::dismiss() {
    dismissed_ = true;
    Unload();
}

void backgammonscore::Form_Unload(int&) {
    // Unloaded with the game window, or at the end of the run before it, it starts no game.
    if (dismissed_ || platform::runEnding()) return;
    Hide();
    Form* game = board();
    if (!game) return;
    // std::exchange clears the flag, so a later unload cannot start the same game or match twice.
    const Closing closing = std::exchange(closing_, Closing::Nothing);
    if (closing == Closing::NextGame) owner().nextgame();
    if (closing == Closing::NewMatch) owner().newmatch();
    // The lock is released before the game window is shown again.
    common::releaseowner(*this);
    game->Show();
}
