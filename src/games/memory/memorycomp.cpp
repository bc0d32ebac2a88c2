/*
 * Runs Card Memorization against a computer opponent on a board whose sizes come from a
 * BoardDesign. A user's click goes through turnUser, and a miss hands the turn to the computer
 * through a chain of timers. Timer1 turns the miss face down and shows the computer's first card.
 * Timer2 shows its second card and then either claims a pair and starts Timer1 again, or starts
 * Timer3, which turns the cards down and gives the board back to the user. All rule state lives in
 * `table`, the window mirrors it through memorycards, and the skill is read from skillsetting at
 * each decision.
 */
#include "games/memory/memorycomp.h"

#include "games/memory/memory_cards.h"
#include "games/memory/memory_turns.h"

#include "common/locks.h"
#include "common/namelabel.h"
#include "common/names.h"
#include "common/playername.h"
#include "common/question.h"
#include "common/scaling.h"
#include "common/settings.h"
#include "core/chance.h"
#include "core/rndnum.h"
#include "platform/forms/boxes.h"

#include <algorithm>
#include <string>

using namespace platform;
using namespace memoryrules;

namespace {

// Settings file for the skill: Form_Load reads it into skillsetting, and setskill writes the
// chosen word back to it.
constexpr std::string_view kSkillFile = "\\conskill.dat";
constexpr std::string_view kFlick = "flick.wav";
constexpr int kNotice = vbOKOnly + vbInformation;

}  // namespace

// Image1 is sized from the board's card count, and draw_ uses core::rndnum until drawWith replaces
// it.
memorycomp::memorycomp(const BoardDesign& design)
    : GameWindow("memorycomp", "compmemory"),
      table(design.board),
      Image1(*this, 1, cardsOn(design.board)),
      skill(*this, std::string(design.skillCaption), sound),
      board_(design),
      draw_([](int n) { return core::rndnum(n); }) {
    // The constructor's parameter `design` hides the member function, so the call needs this->.
    this->design();
    on(Image1.Click, &memorycomp::Image1_Click);
    on(Timer1.Tick, &memorycomp::Timer1_Timer);
    on(Timer2.Tick, &memorycomp::Timer2_Timer);
    on(Timer3.Tick, &memorycomp::Timer3_Timer);
    on(newgame.Click, &memorycomp::newgame_Click);
    on(easy.Click, &memorycomp::easy_Click);
    on(medium.Click, &memorycomp::medium_Click);
    on(hard.Click, &memorycomp::hard_Click);
}

void memorycomp::design() {
    Caption = "Memorization Game";
    Width = board_.width;
    Height = board_.height;
    BackColor = RGB(0, 128, 0);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    memorycards::design(Image1, board_.board);
    common::namelabel(Label1, board_.name.left, board_.name.top, board_.name.width);
    common::namelabel(Label3, board_.pairs.left, board_.pairs.top, board_.pairs.width);
    common::namelabel(Label2, board_.oppName.left, board_.oppName.top, board_.oppName.width);
    common::namelabel(Label4, board_.oppPairs.left, board_.oppPairs.top, board_.oppPairs.width);
    Label3.Caption = "0";
    Label2.Caption = "Comp Name";
    Label4.Caption = "0";
    Image2.Visible = false;
    medium.Checked = true;
}

void memorycomp::Form_Load() {
    core::Randomize();
    common::readsetting(skillsetting, kSkillFile);
    Label1.Caption = common::playername();
    common::lockowner(*this);
    Label2.Caption = std::string(common::pickname());
    // tickskill reads skillsetting, so it must come after readsetting.
    tickskill();
    setcards();
    core::ScaleFactors factors = board_.factors;
    // The extra size for 640 x 480 comes from the board's own values and is added in scalewindow
    // after the factor has been applied.
    factors.added640x480 = {board_.grow640Width, board_.grow640Height};
    scalewindow(common::setscale(*this, factors));
}

void memorycomp::scalewindow(const core::ScaleChoice& choice) {
    scale = choice.scale;
    // On a small screen all four labels drop to 7 points before they are scaled.
    if (core::smallscreen(choice))
        for (Label* label : {&Label1, &Label2, &Label3, &Label4}) label->Font.Size = 7;
    common::scaleit(*this, scale);
    // The added size comes after scaling, so the factor does not shrink it.
    Width = Width + choice.added.width;
    Height = Height + choice.added.height;
    memorycards::scalecards(Image1, scale);
    for (Label* label : {&Label1, &Label3, &Label2, &Label4}) common::scaleit(*label, scale);
    // On the smallest screen the labels would lose an edge to the frame.
    common::holdclient(*this, std::max(Label1.Left + Label1.Width, Label3.Left + Label3.Width),
                       Label4.Top + Label4.Height + 60 * double(scale));
}

void memorycomp::Form_Activate() { common::lockowner(*this); }

void memorycomp::Form_Unload(int&) { common::releaseowner(*this); }

void memorycomp::setcards() { memorycards::deal(Image1, Image2, table); }

void memorycomp::newgame_Click() {
    startover();
    setcards();
}

void memorycomp::dealKnown(const std::vector<std::int16_t>& order) {
    startover();
    memorycards::dealKnown(Image1, Image2, table, order);
}

// Whatever the board was doing, a computer turn included, it ends here: the user plays first.
void memorycomp::startover() {
    memoryrules::newGame(table);
    Label3.Caption = "0";
    Label4.Caption = "0";
    // Stopping all three timers cuts off a pending computer step, so a tick left over from the old
    // game cannot turn cards of the new deal.
    Timer1.Enabled = false;
    Timer2.Enabled = false;
    Timer3.Enabled = false;
    memorycards::startover(Image1);
}

// The skill is read again at each decision, so a change applies in the game under way.
Skill memorycomp::skilllevel() const { return skillof(skillsetting); }

void memorycomp::tickskill() {
    const Skill level = skilllevel();
    easy.Checked = level == Skill::Easy;
    medium.Checked = level == Skill::Medium;
    hard.Checked = level == Skill::Hard;
}

void memorycomp::setskill(std::string_view word) {
    // tickskill runs after the write, so the ticked item matches the new setting.
    common::writesetting(skillsetting, word, kSkillFile, false);
    tickskill();
}

void memorycomp::Image1_Click(int Index) {
    // The clicked card is disabled at once, so a second click on it cannot count as the turn's
    // other card.
    Image1[Index].Enabled = false;
    playsound(kFlick);
    const Outcome outcome = turnUser(table, Index, skilllevel() == Skill::Hard);
    memorycards::showface(Image1, table, Index);
    // After a first card the board stays enabled for the second pick.
    if (outcome == Outcome::FirstCard) return;
    // With two cards face up, every card is locked until the outcome has been handled.
    memorycards::enablecards(Image1, false);
    if (outcome == Outcome::Miss) {
        // Both cards stay face up; Timer1 turns them down after its interval and begins the
        // computer's turn.
        Timer1.Enabled = true;
        return;
    }
    MsgBox("You've found a match", kNotice, "Match");
    claimPair(table, Side::User);
    Label3.Caption = std::to_string(table.playermatches);
    // table.firstcard still names this turn's first card here, and Index names its second.
    memorycards::remove(Image1, table.firstcard);
    memorycards::remove(Image1, Index);
    // Removed cards stay hidden even though they are enabled again.
    memorycards::enablecards(Image1, true);
    endtest();
}

void memorycomp::endtest() {
    if (!gameOver(table)) return;
    // Yes starts a new game; No leaves the finished board as it is.
    if (common::playagain(verdict(table.playermatches, table.compmatches))) newgame_Click();
}

std::vector<const Control*> memorycomp::watched() const {
    std::vector<const Control*> controls = memorycards::turned(Image1, table);
    controls.insert(controls.end(), {&Label1, &Label3, &Label2, &Label4});
    return controls;
}

void memorycomp::Timer1_Timer() {
    // Disabled first so that this step runs once for each miss; Timer2 carries the turn on.
    Timer1.Enabled = false;
    playsound(kFlick);
    memorycards::facedown(Image1, Image2, table.firstcard);
    memorycards::facedown(Image1, Image2, table.secondcard);
    // The rules leave the computer's pick in table.cardindex, which the next line shows.
    computerFirst(table, skilllevel(), draw_);
    memorycards::showface(Image1, table, table.cardindex);
    Timer2.Enabled = true;
}

// The notice and the question wait inside this tick; no timer runs meanwhile, so the pair that
// leaves the board afterwards is the one the notice showed.
void memorycomp::Timer2_Timer() {
    Timer2.Enabled = false;
    playsound(kFlick);
    const Outcome outcome = computerSecond(table, skilllevel(), draw_);
    memorycards::showface(Image1, table, table.cardindex);
    if (outcome == Outcome::Miss) {
        // On a miss the cards stay locked until Timer3 turns both of them down.
        Timer3.Enabled = true;
        return;
    }
    claimPair(table, Side::Computer);
    Label4.Caption = std::to_string(table.compmatches);
    MsgBox("Computer Match", kNotice, "Match");
    // table.firstcard now names the computer's first card and table.cardindex its second.
    memorycards::remove(Image1, table.firstcard);
    memorycards::remove(Image1, table.cardindex);
    // At game over the chain stops here, because Timer1 is not started again.
    if (gameOver(table)) {
        endtest();
        return;
    }
    // After a pair the computer plays again, and the board stays locked for the user.
    Timer1.Enabled = true;
    memorycards::enablecards(Image1, false);
}

void memorycomp::Timer3_Timer() {
    memorycards::facedown(Image1, Image2, table.firstcard);
    memorycards::facedown(Image1, Image2, table.secondcard);
    // Enabling the cards is what hands the turn back to the user.
    memorycards::enablecards(Image1, true);
    Timer3.Enabled = false;
}

// These words are the stored texts that skillof reads back through skilllevel.
void memorycomp::easy_Click() { setskill("EASY"); }

void memorycomp::medium_Click() { setskill("MED"); }

void memorycomp::hard_Click() { setskill("HARD"); }
