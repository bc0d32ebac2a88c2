/*
 * Runs timed single-player Card Memorization on the 24-card board. Timer4 fires from the start of
 * a game, but it counts only once the first card clicked has set clockon to -1. A miss leaves both
 * cards up until Timer3 turns them down. After the last pair, endgame stops the clock, offers the
 * elapsed seconds to a top-three table where lower is better, and saves the table. The table is
 * reloaded from its files before every deal and again whenever saving fails.
 */
#include "games/memory/memoryscorebig.h"

#include "games/memory/memory_cards.h"
#include "games/memory/memory_turns.h"
#include "games/memory/memoryscoresbig.h"

#include "common/locks.h"
#include "common/namelabel.h"
#include "common/playername.h"
#include "common/question.h"
#include "common/scaling.h"
#include "core/chance.h"
#include "platform/forms/boxes.h"

#include <string>

using namespace platform;
using namespace memoryrules;

namespace {

// Prefix of the top-three files, used by both loading and saving.
constexpr std::string_view kPrefix = "memory";
constexpr std::string_view kFlick = "flick.wav";
// The client area holds the board and, below it, the name and the clock side by side.
constexpr double kClientWidth = 9960;
constexpr double kClientHeight = 8295;

}  // namespace

memoryscorebig::memoryscorebig() : GameWindow("memoryscore", "memoryscore") {
    design();
    // Done once per game window, in the constructor, before any score window is shown.
    memoryscoresbig::connectgame<memoryscorebig>();
    on(Image1.Click, &memoryscorebig::Image1_Click);
    on(Timer3.Tick, &memoryscorebig::Timer3_Timer);
    on(Timer4.Tick, &memoryscorebig::Timer4_Timer);
    on(newgame.Click, &memoryscorebig::newgame_Click);
    on(highscores.Click, &memoryscorebig::highscores_Click);
}

void memoryscorebig::design() {
    Caption = "Memorization Game - Timed";
    setClientSize(kClientWidth, kClientHeight);
    BackColor = RGB(0, 128, 0);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    memorycards::design(Image1, Board::Timed);
    common::namelabel(Label1, 3000, 7800, 1695);
    common::namelabel(Label3, 4680, 7800, 1695);
    Label3.Caption = "0";
    Image2.Visible = false;
}

void memoryscorebig::Form_Load() {
    core::Randomize();
    Label3.Caption = "0";
    username = common::playername();
    Label1.Caption = username;
    common::lockowner(*this);
    setcards();
    scalewindow();
}

void memoryscorebig::scalewindow() {
    // The factors 0.76 and 0.9 come with 1300 twips of extra height and no extra width.
    const core::ScaleChoice choice = common::setscale(*this, {0.76f, 0.9f, {0, 1300}});
    scale = choice.scale;
    if (core::smallscreen(choice))
        for (Label* label : {&Label1, &Label3}) label->Font.Size = 7;
    common::scaleit(*this, scale);
    // Only the height grows by choice.added, and it grows after scaling so the factor does not
    // shrink the extra.
    Height = Height + choice.added.height;
    memorycards::scalecards(Image1, scale);
    common::scaleit(Label1, scale);
    common::scaleit(Label3, scale);
}

void memoryscorebig::Form_Activate() { common::lockowner(*this); }

void memoryscorebig::Form_Unload(int&) {
    common::releaseowner(*this);
    // The scores window is unloaded together with this game window.
    platform::unload<memoryscoresbig>();
}

// Every deal starts from the table as stored.
void memoryscorebig::setcards() {
    // Reloading before each deal drops any in-memory change to the table that was never saved.
    setscores();
    memorycards::deal(Image1, Image2, table);
}

void memoryscorebig::newgame_Click() {
    startover();
    setcards();
}

void memoryscorebig::dealKnown(const std::vector<std::int16_t>& order) {
    startover();
    // Reloads the table just as setcards does, so a known deal behaves like a shuffled one.
    setscores();
    memorycards::dealKnown(Image1, Image2, table, order);
}

void memoryscorebig::startover() {
    memoryrules::newGame(table);
    // With clockon at 0, Timer4 keeps firing but does nothing until the first click.
    clockon = 0;
    elapsed = 0;
    Label3.Caption = "0";
    Timer3.Enabled = false;
    Timer4.Enabled = true;
    memorycards::startover(Image1);
}

void memoryscorebig::setscores() { best = common::loadtopthree(kPrefix); }

void memoryscorebig::Image1_Click(int Index) {
    // Every click sets the flag, but only the first one changes it.
    clockon = -1;
    Image1[Index].Enabled = false;
    playsound(kFlick);
    // In the timed game turnUser never gets the Hard flag.
    const Outcome outcome = turnUser(table, Index, false);
    memorycards::showface(Image1, table, Index);
    if (outcome == Outcome::FirstCard) return;
    memorycards::enablecards(Image1, false);
    if (outcome == Outcome::Miss) {
        // Timer3 turns the miss back after its interval, and the cards stay locked until then.
        Timer3.Enabled = true;
        return;
    }
    MsgBox("You've found a match", vbOKOnly + vbInformation, "Match");
    claimPair(table, Side::User);
    memorycards::remove(Image1, table.firstcard);
    memorycards::remove(Image1, Index);
    memorycards::enablecards(Image1, true);
    if (gameOver(table)) endgame();
}

void memoryscorebig::endgame() {
    // The clock stops before any question, so time spent in dialogs is not counted.
    Timer4.Enabled = false;
    offertime();
    if (common::playagain(verdict(table.playermatches, table.compmatches))) newgame_Click();
}

std::vector<const Control*> memoryscorebig::watched() const {
    std::vector<const Control*> controls = memorycards::turned(Image1, table);
    controls.insert(controls.end(), {&Label1, &Label3});
    return controls;
}

void memoryscorebig::offertime() {
    // A time that does not enter the table leaves the files untouched.
    if (!common::entertopthree(best, username, elapsed, common::TopOrder::LowerBetter)) return;
    justsomestuff();
}

// A table that could not be saved shows what the files hold.
void memoryscorebig::justsomestuff() {
    // If saving fails, `best` is read back from the files so that the window shows what they hold.
    if (!common::savetopthree(scores(), kPrefix)) setscores();
}

void memoryscorebig::Timer3_Timer() {
    // The cards are unlocked and the two missed cards turned down in the same tick.
    memorycards::enablecards(Image1, true);
    memorycards::facedown(Image1, Image2, table.firstcard);
    memorycards::facedown(Image1, Image2, table.secondcard);
    Timer3.Enabled = false;
}

void memoryscorebig::Timer4_Timer() {
    // Once counting has started, each tick adds one second: the 45th counted tick shows "45".
    if (clockon != -1) return;
    ++elapsed;
    Label3.Caption = std::to_string(elapsed);
}

// The scores window is shown over this one and reads its own copy of the table.
void memoryscorebig::highscores_Click() { window<memoryscoresbig>().Show(); }
