/*
 * Window tests of the memory boards where the user plays the computer: the big board with 24 cards
 * and the small one with 12. Each test opens a board through the fixture, usually fixes the deal
 * in code order and scripts the computer's draws. It then clicks cards, chooses menus and advances
 * the test clock, checking captions, faces, timers and scores. The computer's turn runs on the
 * three timers in steps 1000 ms apart, so tests advance exact milliseconds to land just before or
 * after a step. Every message box must be expected, with its answer, before the click or time step
 * that raises it.
 */
#include "memory_fixture.h"

#include "games/memory/memorycompbig.h"
#include "games/memory/memorycompsmall.h"

#include "common/names.h"
#include "platform/files/files.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace memoryrules;

namespace {

// The style every match notice is expected to carry, checked against the shown box.
constexpr int kNotice = 64;

// With all three timers off, no computer step or turn-back is pending, so the board waits only for
// the user.
bool idle(const memorycomp& w) { return !w.Timer1.Enabled && !w.Timer2.Enabled && !w.Timer3.Enabled; }

// The cards that take a click: in play and enabled.
std::set<int> enabledCards(const memorycomp& w) {
    std::set<int> on;
    for (const auto& [i, card] : w.Image1)
        if (card->Enabled && card->Visible) on.insert(i);
    return on;
}

// Positions 1 to cards, less those listed: 24 cards without {3} leave 23 positions, and an empty
// list leaves every position.
std::set<int> allCardsBut(int cards, std::set<int> without) {
    std::set<int> rest;
    for (int i = 1; i <= cards; ++i)
        if (!without.count(i)) rest.insert(i);
    return rest;
}

// Fixture for both computer boards, whose sound switch setting is named "memorycomp".
class MemoryComp : public MemoryTest {
protected:
    MemoryComp() : MemoryTest("memorycomp") {}
    memorycomp& openBoard(bool big) {
        // Both boards derive from memorycomp, so the tests below drive them through one reference.
        if (big) return openGame<memorycompbig>();
        return openGame<memorycompsmall>();
    }
    void closeBoard(memorycomp& w) {
        // settle runs after the unload, so checks that follow, such as the main window being
        // enabled again, see the window gone.
        w.Unload();
        settle();
    }
    // A board dealt in code order at the given skill.
    memorycomp& openKnown(bool big, const char* skill = "MED") {
        // The skill is written before the board opens because the board ticks its skill item from
        // this file as it loads.
        platform::writeSetting("\\conskill.dat", skill);
        memorycomp& w = openBoard(big);
        // dealKnown replaces the shuffle, so positions 2k - 1 and 2k hold pair k. Scripted picks
        // and pairOf rely on this.
        w.dealKnown(inOrder(w.table.cards));
        return w;
    }
    void pairOf(memorycomp& w, int a, int b) {
        // The notice is expected before the clicks because the second click raises it at once. a
        // and b must be an unfound pair, or the expected box goes unused.
        boxes.expect("You've found a match", platform::vbOK);
        click(w.Image1[a]);
        click(w.Image1[b]);
    }
    bool freshBoard(const memorycomp& w) {
        // Fresh means no pending timer, both scores at zero, and every card visible, enabled, in
        // play, face down and absent from the computer's memory.
        if (!idle(w) || w.Label3.Caption != "0" || w.Label4.Caption != "0") return false;
        for (const auto& [i, card] : w.Image1)
            if (!card->Visible || !card->Enabled || w.table.tag[i] != kInPlay || !showsBack(*card) || w.table.compmemory[i])
                return false;
        return true;
    }
};

TEST_F(MemoryComp, EachBoardLoadsDealtFaceDownAndLocksTheMainWindow) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big" : "small");
        memorycomp& w = openBoard(big);
        // The two boards differ only in card count here, so the checks below run the same for
        // both.
        const int cards = big ? 24 : 12;
        EXPECT_EQ(w.Caption.get(), "Memorization Game");
        EXPECT_EQ(w.skill.Caption.get(), big ? "Skill Level" : "Skill");
        EXPECT_EQ(w.Label1.Caption.get(), "Guest");
        EXPECT_NE(std::find(common::oppnames.begin(), common::oppnames.end(), w.Label2.Caption.get()),
                  common::oppnames.end());
        EXPECT_EQ(w.Label3.Caption.get(), "0");
        EXPECT_EQ(w.Label4.Caption.get(), "0");
        ASSERT_EQ(w.Image1.Count(), cards);
        // Count equal to cards, all distinct, smallest 1 and largest cards together prove the deal
        // is a permutation of 1 to cards.
        std::multiset<int> codes;
        for (int i = 1; i <= cards; ++i) codes.insert(w.table.deckorder[i]);
        EXPECT_EQ(codes.size(), static_cast<std::size_t>(cards));
        EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), static_cast<std::size_t>(cards));
        EXPECT_EQ(*codes.begin(), 1);
        EXPECT_EQ(*codes.rbegin(), cards);
        for (const auto& [i, card] : w.Image1) {
            EXPECT_TRUE(showsBack(*card)) << i;
            EXPECT_EQ(w.table.tag[i], kInPlay) << i;
            EXPECT_DOUBLE_EQ(card->Width, 1065) << "a back at the size of a face";
            EXPECT_DOUBLE_EQ(card->Height, 1440);
        }
        EXPECT_TRUE(idle(w));
        // The main window stays disabled only while a board is open, and closing the board enables
        // it again.
        EXPECT_FALSE(mainWindow().Enabled);
        closeBoard(w);
        EXPECT_TRUE(mainWindow().Enabled);
    }
}

struct SizeCase {
    bool big;
    int width, height;
    float factor;
    double windowWidth, windowHeight;
    double font;
    // Zero for every board but the small one at 640 x 480.
    double grown;  // at most this many twips more each way
};

TEST_F(MemoryComp, EachBoardIsLaidOutForTheScreen) {
    const SizeCase cases[] = {
        {true, 1024, 768, 1, 12090, 8130, 8.25, 0},
        {true, 800, 600, 0.93f, 12090 * 0.93, 8130 * 0.93, 7, 0},
        // The big board keeps its own 0.78; what it adds stops at the screen's edges, 640 pixels
        // across and 480 less a title bar's 30 down.
        {true, 640, 480, 0.78f, 640 * 15, 450 * 15, 7, 0},
        {false, 1024, 768, 1, 9525, 6660, 8.25, 0},
        {false, 800, 600, 1, 9525, 6660, 7, 0},
        // Grown a little so that the labels keep their edges.
        {false, 640, 480, 0.78f, 9525 * 0.78, 6660 * 0.78, 7, 90},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.big ? "big " : "small ") + std::to_string(c.width));
        setScreen(c.width, c.height);
        memorycomp& w = openBoard(c.big);
        const double f = c.factor;
        EXPECT_FLOAT_EQ(w.scale, c.factor);
        // Widths and heights allow one twip either way, plus the growth. For the small board at
        // 640 this gives 9525 * 0.78 = 7429.5 up to 7429.5 + 90 + 1 = 7520.5.
        EXPECT_GE(w.Width, c.windowWidth - 1);
        EXPECT_LE(w.Width, c.windowWidth + c.grown + 1);
        EXPECT_GE(w.Height, c.windowHeight - 1);
        EXPECT_LE(w.Height, c.windowHeight + c.grown + 1);
        const Board board = c.big ? Board::Big : Board::Small;
        for (const auto& [i, card] : w.Image1) {
            // Every card sits at its design place times the scale, and the two checks after it
            // keep it whole inside the client area.
            EXPECT_NEAR(card->Left, cardPlace(board, i).left * f, 0.01) << i;
            EXPECT_NEAR(card->Top, cardPlace(board, i).top * f, 0.01) << i;
            EXPECT_NEAR(card->Width, 1065 * f, 0.01);
            EXPECT_NEAR(card->Height, 1440 * f, 0.01);
            EXPECT_LE(card->Top + card->Height, w.ScaleHeight());
            EXPECT_LE(card->Left + card->Width, w.ScaleWidth());
        }
        for (const platform::Label* label : {&w.Label1, &w.Label2, &w.Label3, &w.Label4}) {
            EXPECT_DOUBLE_EQ(label->Font.Size, c.font);
            EXPECT_LE(label->Top + label->Height, w.ScaleHeight());
            EXPECT_LE(label->Left + label->Width, w.ScaleWidth());
        }
        // Label1's left and Label4's top scale with the board too: 10080 and 5760 on the big
        // board, 7560 and 5520 on the small.
        EXPECT_NEAR(w.Label1.Left, (c.big ? 10080 : 7560) * f, 0.01);
        EXPECT_NEAR(w.Label4.Top, (c.big ? 5760 : 5520) * f, 0.01);
        closeBoard(w);
    }
}

TEST_F(MemoryComp, TheSkillFileTicksItsItemAndTheMenuWritesItWithoutReadingBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"EASY", "easy"}, {"", "easy"}, {"hard", "easy"}, {"MED", "medium"}, {"HARD", "hard"}};
    for (const auto& [text, ticked] : cases) {
        SCOPED_TRACE(text);
        platform::writeSetting("\\conskill.dat", text);
        memorycomp& w = openBoard(false);
        EXPECT_EQ(w.easy.Checked.get(), std::string(ticked) == "easy");
        EXPECT_EQ(w.medium.Checked.get(), std::string(ticked) == "medium");
        EXPECT_EQ(w.hard.Checked.get(), std::string(ticked) == "hard");
        // Loading reads the file but does not rewrite it, even when its text is not one the menu
        // writes.
        EXPECT_EQ(platform::readSetting("\\conskill.dat"), text) << "the file keeps its text";
        closeBoard(w);
    }
    memorycomp& w = openBoard(true);
    chooseMenu(w.hard);
    // The menu writes the text with a CR LF line end, which fileBytes shows because it reads raw
    // bytes.
    EXPECT_EQ(fileBytes("\\conskill.dat"), "HARD\r\n");
    EXPECT_EQ(w.skillsetting, "HARD");
    EXPECT_TRUE(w.hard.Checked);
    EXPECT_FALSE(w.medium.Checked);
    EXPECT_FALSE(w.easy.Checked);
    // The holder keeps what was chosen even where the file says otherwise.
    platform::writeSetting("\\conskill.dat", "EASY");
    chooseMenu(w.medium);
    EXPECT_EQ(w.skillsetting, "MED");
    EXPECT_EQ(fileBytes("\\conskill.dat"), "MED\r\n");
    closeBoard(w);
    // The reopened board reads "MED" from the file the menu wrote, so Medium is ticked.
    memorycomp& again = openBoard(false);
    EXPECT_TRUE(again.medium.Checked);
}

TEST_F(MemoryComp, TheUserTurnsTwoCardsAPairLeavesTheBoardAndTheUserGoesOn) {
    memorycomp& w = openKnown(true);
    click(w.Image1[3]);
    EXPECT_TRUE(showsFace(w.Image1[3], 3));
    EXPECT_FALSE(w.Image1[3].Enabled);
    EXPECT_EQ(enabledCards(w), allCardsBut(24, {3}));
    click(w.Image1[3]);  // the face-up first card takes no click
    EXPECT_EQ(w.table.turncount, 1);

    // The callback runs while the notice is open: both faces still show, and the user's score has
    // not yet risen.
    boxes.expect("You've found a match", platform::vbOK, [&] {
        EXPECT_TRUE(showsFace(w.Image1[3], 3));
        EXPECT_TRUE(showsFace(w.Image1[4], 4));
        EXPECT_EQ(w.Label3.Caption.get(), "0");
    });
    click(w.Image1[4]);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Match");
    EXPECT_EQ(boxes.shown()[0].style, kNotice);
    // After the notice is answered the score shows 1, and the pair's cards are hidden and tagged
    // removed.
    EXPECT_EQ(w.Label3.Caption.get(), "1");
    for (int gone : {3, 4}) {
        EXPECT_FALSE(w.Image1[gone].Visible);
        EXPECT_EQ(w.table.tag[gone], kRemoved);
    }
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.table.turncount, 0);

    // Pairs in a row, each with its own notice.
    pairOf(w, 24, 23);
    pairOf(w, 14, 13);
    EXPECT_EQ(w.Label3.Caption.get(), "3");
    EXPECT_EQ(boxes.shown().size(), 3u);
    // Six cards turned make six flicks, one per card, across the three pairs found.
    EXPECT_EQ(sounds.played(), std::vector<std::string>(6, "flick.wav"));
}

TEST_F(MemoryComp, AMissHandsTheTurnToTheComputerAndNothingCanBeClickedMeanwhile) {
    memorycomp& w = openKnown(true);
    // In code order 7 pairs with 8, so the picks 7 and 9 make the computer miss.
    w.drawWith(picks({7, 9}));
    click(w.Image1[1]);
    click(w.Image1[5]);
    EXPECT_TRUE(showsFace(w.Image1[1], 1));
    EXPECT_TRUE(showsFace(w.Image1[5], 5));
    // During the miss no card takes a click, so the click on card 2 below leaves it face down.
    EXPECT_TRUE(enabledCards(w).empty());
    EXPECT_TRUE(w.Timer1.Enabled);
    click(w.Image1[2]);
    EXPECT_TRUE(showsBack(w.Image1[2]));

    // Sounds are cleared so that only the computer's flicks are counted below.
    sounds.clear();
    // At 999 ms the user's cards still show, and at 1000 ms they turn back while the computer's
    // first card turns up. This shows the step falls exactly 1000 ms after the miss.
    advance(999);
    EXPECT_TRUE(showsFace(w.Image1[1], 1));
    advance(1);
    EXPECT_TRUE(showsBack(w.Image1[1]));
    EXPECT_TRUE(showsBack(w.Image1[5]));
    EXPECT_TRUE(showsFace(w.Image1[7], 7));
    EXPECT_TRUE(enabledCards(w).empty());
    click(w.Image1[8]);
    EXPECT_TRUE(showsBack(w.Image1[8]));

    advance(1000);
    EXPECT_TRUE(showsFace(w.Image1[9], 9));
    EXPECT_EQ(sounds.played(), std::vector<std::string>(2, "flick.wav"));
    // Timer3 holds the computer's missed pair up for one more second before it turns back and the
    // user's turn returns.
    EXPECT_TRUE(w.Timer3.Enabled);
    advance(1000);
    EXPECT_TRUE(showsBack(w.Image1[7]));
    EXPECT_TRUE(showsBack(w.Image1[9]));
    EXPECT_EQ(enabledCards(w), allCardsBut(24, {}));
    EXPECT_TRUE(idle(w));
    EXPECT_TRUE(picksSpent());
    EXPECT_EQ(sounds.played().size(), 2u) << "turning back makes no sound";

    click(w.Image1[2]);
    // The computer's turn leaves no box and a turn count of 0, so the user's next click counts as
    // a first card.
    EXPECT_EQ(w.table.turncount, 1) << "the user's turn again, from its first card";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MemoryComp, TheComputerFindsPairsInARowEachAfterItsNotice) {
    memorycomp& w = openKnown(false, "EASY");
    // The picks 5 and 6 and then 7 and 8 are pairs in code order, and 9 with 11 ends on a miss.
    // That makes six draws in all.
    w.drawWith(picks({5, 6, 7, 8, 9, 11}));
    click(w.Image1[1]);
    click(w.Image1[3]);
    // During the computer's notice its score already shows 1, and both of its cards are still
    // visible face up.
    boxes.expect("Computer Match", platform::vbOK, [&] {
        EXPECT_EQ(w.Label4.Caption.get(), "1");
        EXPECT_TRUE(showsFace(w.Image1[5], 5));
        EXPECT_TRUE(showsFace(w.Image1[6], 6));
        EXPECT_TRUE(w.Image1[6].Visible);
    });
    advance(2000);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Match");
    EXPECT_EQ(boxes.shown()[0].style, kNotice);
    EXPECT_FALSE(w.Image1[5].Visible);
    EXPECT_FALSE(w.Image1[6].Visible);
    // Once the notice is answered, Timer1 is on again for the computer's next turn, and no card
    // takes a click.
    EXPECT_TRUE(w.Timer1.Enabled);
    EXPECT_TRUE(enabledCards(w).empty());
    click(w.Image1[2]);
    EXPECT_TRUE(showsBack(w.Image1[2]));

    boxes.expect("Computer Match", platform::vbOK);
    // The second pair's notice comes 2000 ms after the first was answered: none at 999 ms, one by
    // 2000 ms.
    advance(999);
    EXPECT_EQ(boxes.shown().size(), 1u);
    advance(1001);
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(w.Label4.Caption.get(), "2");
    advance(3000);
    EXPECT_TRUE(idle(w));
    // The computer removed 5 to 8, and the user's missed cards 1 and 3 are enabled again.
    EXPECT_EQ(enabledCards(w), allCardsBut(12, {5, 6, 7, 8}));
    EXPECT_TRUE(picksSpent());
}

TEST_F(MemoryComp, OnlyTheHardLevelLearnsTheUsersCardsAndItReadsTheSkillAtEachDecision) {
    for (const char* skill : {"MED", "HARD"}) {
        SCOPED_TRACE(skill);
        memorycomp& w = openKnown(true, skill);
        click(w.Image1[1]);
        click(w.Image1[3]);
        const bool hard = std::string(skill) == "HARD";
        // At Hard, memory holds 1 and 2 for positions 1 and 3, the pairs those positions hold in
        // code order. At Medium it holds nothing.
        EXPECT_EQ(w.table.compmemory[1], hard ? 1 : 0);
        EXPECT_EQ(w.table.compmemory[3], hard ? 2 : 0);
        closeBoard(w);
    }
    // At Hard the partner of the user's card is taken from memory...
    memorycomp& w = openKnown(true, "HARD");
    // Pick 2 pairs with remembered position 1, and pick 4 would pair with remembered position 3.
    // Pick 11 is taken only because Easy is chosen first.
    w.drawWith(picks({2, 4, 11}));
    click(w.Image1[1]);
    click(w.Image1[3]);
    boxes.expect("Computer Match", platform::vbOK);
    advance(2000);
    EXPECT_EQ(w.Label4.Caption.get(), "1");
    EXPECT_FALSE(w.Image1[1].Visible);
    // ...but Easy chosen between its two cards makes the second card a draw.
    advance(1000);
    EXPECT_TRUE(showsFace(w.Image1[4], 4));
    // The skill is chosen after the computer's first card turns up and before its second, so the
    // second card follows the new skill.
    chooseMenu(w.easy);
    advance(1000);
    EXPECT_TRUE(showsFace(w.Image1[11], 11));
    EXPECT_TRUE(showsBack(w.Image1[3]));
    EXPECT_EQ(w.Label4.Caption.get(), "1");
    EXPECT_TRUE(picksSpent());
}

struct StepCase {
    const char* what;
    int after;  // ms after the user's miss
    bool computerPairFirst;
};

TEST_F(MemoryComp, NewGameAtEveryStepOfAComputerTurnLeavesAFreshBoardForTheUser) {
    // The times count from the user's miss. 1000 ms is the computer's first card, and 2000 ms its
    // second card or its pair notice. After a pair, its next first card comes at 3000 ms.
    const StepCase cases[] = {
        {"the user's miss still showing", 0, false},
        {"the computer's first card up", 1000, false},
        {"both computer cards up", 2000, false},
        {"after a computer pair", 2000, true},
        {"the computer's next first card up", 3000, true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        memorycomp& w = openKnown(true, "HARD");
        // The picks 5 and 6 give a computer pair before 7. The picks 7 and 9 give a plain miss.
        w.drawWith(c.computerPairFirst ? picks({5, 6, 7}) : picks({7, 9}));
        if (c.computerPairFirst) boxes.expect("Computer Match", platform::vbOK);
        click(w.Image1[1]);
        click(w.Image1[3]);
        advance(c.after);
        chooseMenu(w.newgame);
        EXPECT_TRUE(freshBoard(w));
        EXPECT_EQ(w.table.playermatches + w.table.compmatches, 0);
        sounds.clear();
        // Five seconds outlasts every step of the old turn, so silence shows no stale timer fired
        // on the new deal.
        advance(5000);
        EXPECT_TRUE(sounds.played().empty()) << "no step of the old turn follows";
        EXPECT_TRUE(freshBoard(w));
        const int first = w.table.deckorder[1] == 1 ? 2 : 1;
        click(w.Image1[first]);
        EXPECT_EQ(w.table.turncount, 1);
        EXPECT_EQ(w.table.firstcard, first);
        closeBoard(w);
    }
}

TEST_F(MemoryComp, AWholeSmallGameTheUserWinsAndNoLeavesTheEmptyBoard) {
    memorycomp& w = openKnown(false, "HARD");
    // The computer's first cards: 4 and 6 pair with the user's remembered 3 and 5; 7 then misses with 9.
    w.drawWith(picks({4, 6, 7, 9}));
    pairOf(w, 1, 2);
    click(w.Image1[3]);
    click(w.Image1[5]);
    boxes.expect("Computer Match", platform::vbOK);
    boxes.expect("Computer Match", platform::vbOK);
    // 7000 ms covers both computer pairs with their notices and the missed pair turning back.
    advance(7000);
    EXPECT_EQ(w.Label4.Caption.get(), "2");
    EXPECT_TRUE(idle(w));
    pairOf(w, 8, 7);
    pairOf(w, 10, 9);
    boxes.expect("You've found a match", platform::vbOK);
    // The user's fourth pair empties the board with four pairs to two. It raises the match notice
    // and then the win question, answered No.
    boxes.expect("You Win, Keep Playing?", platform::vbNo);
    click(w.Image1[11]);
    click(w.Image1[12]);
    const auto& last = boxes.shown().back();
    EXPECT_EQ(last.title, "Keep Playing?");
    EXPECT_EQ(last.style, 68);
    EXPECT_EQ(w.Label3.Caption.get(), "4");
    EXPECT_EQ(w.Label4.Caption.get(), "2");
    for (const auto& [i, card] : w.Image1) EXPECT_FALSE(card->Visible) << i;
    // After No, no timer restarts and the board stays empty until New Game.
    advance(5000);
    EXPECT_TRUE(idle(w));
    EXPECT_TRUE(picksSpent());
    chooseMenu(w.newgame);
    EXPECT_TRUE(freshBoard(w));
}

// The question at the end of a game leaves both players' names and pairs in sight at every screen
// size, on both boards, also where the user has dragged the board until one player's name and pairs
// lie in the middle of the screen, where a box goes first.
TEST_F(MemoryComp, TheEndQuestionLeavesThePairsInSight) {
    using Label = platform::Label memorycomp::*;
    // Each row names the two labels dragged to the middle by pointer to member, or none for the
    // undragged board.
    const struct {
        const char* what;
        Label name, pairs;  // what lies in the middle; none where the board was not dragged
    } drags[] = {
        {"", nullptr, nullptr},
        {", the user's pairs in the middle", &memorycomp::Label1, &memorycomp::Label3},
        {", the computer's pairs in the middle", &memorycomp::Label2, &memorycomp::Label4},
    };
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        for (const bool big : {false, true}) {
            for (const auto& drag : drags) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + (big ? ", big" : ", small") +
                             drag.what);
                setScreen(width, height);
                memorycomp& w = openKnown(big);
                if (drag.name) dragToTheMiddle(w, {&(w.*drag.name), &(w.*drag.pairs)});
                const int cards = w.table.cards;
                // All pairs but the last are found here, so the last two clicks raise both the
                // final notice and the question.
                for (int k = 1; k < cards / 2; ++k) pairOf(w, 2 * k - 1, 2 * k);
                boxes.expect("You've found a match", platform::vbOK);
                boxes.expect("You Win, Keep Playing?", platform::vbNo, [&] {
                    // While the question is open, its box must cover none of the four name and
                    // score labels.
                    const auto pairs = gp::shownAreas({&w.Label1, &w.Label3, &w.Label2, &w.Label4});
                    EXPECT_EQ(gp::coveredParts(boxes.shown().back(), pairs), std::vector<std::size_t>{});
                });
                click(w.Image1[cards - 1]);
                click(w.Image1[cards]);
                // Both expected boxes must have been shown before the board is closed for the next
                // case.
                boxes.verifyAllUsed();
                closeBoard(w);
            }
        }
    }
}

TEST_F(MemoryComp, AWholeBigGameEndsInATieOnTheComputersLastPairAndYesDealsAgain) {
    memorycomp& w = openKnown(true, "EASY");
    // The twelve picks are the six remaining pairs in code order, so the computer takes each after
    // the user's miss on 13 and 15.
    w.drawWith(picks({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    for (int k = 1; k <= 6; ++k) pairOf(w, 2 * k - 1, 2 * k);
    click(w.Image1[13]);
    click(w.Image1[15]);
    for (int k = 0; k < 6; ++k) boxes.expect("Computer Match", platform::vbOK);
    boxes.expect("Game is a Tie, Keep Playing?", platform::vbYes);
    // 1000 ms reaches the computer's first card, and each of its six pairs takes 2000 ms. The
    // sixth pair makes six pairs each, a tie.
    advance(1000 + 6 * 2000);
    EXPECT_EQ(boxes.shown().back().prompt, "Game is a Tie, Keep Playing?");
    EXPECT_TRUE(freshBoard(w));
    // deckorder starts at index 1, so the comparison skips entry 0. A deal still in code order
    // would mean Yes had not reshuffled.
    EXPECT_NE(std::vector<std::int16_t>(w.table.deckorder.begin() + 1, w.table.deckorder.end()), inOrder(24))
        << "a new shuffle";
}

// A player who holds each card down a moment before letting go gets the same notices as one who
// clicks briskly: one per pair, and the end question after the last.
TEST_F(MemoryComp, CardsHeldDownBeforeTheReleaseStillFindEachPairAndEndTheGame) {
    memorycomp& w = openKnown(false, "EASY");
    const std::pair<int, int> pairs[] = {{1, 2}, {4, 3}, {5, 6}, {8, 7}, {9, 10}, {12, 11}};
    std::size_t shown = 0;
    int found = 0;
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        // found counts the pairs, so only the sixth, the last on the small board, expects the win
        // question too.
        const bool last = ++found == 6;
        boxes.expect("You've found a match", platform::vbOK);
        if (last) boxes.expect("You Win, Keep Playing?", platform::vbNo);
        slowClick(w.Image1[a], 300);
        EXPECT_TRUE(showsFace(w.Image1[a], a));
        slowClick(w.Image1[b], 300);
        // Each pair adds one box, and the last pair adds two. shown then marks where the next
        // pair's notice will be.
        ASSERT_EQ(boxes.shown().size(), shown + (last ? 2 : 1));
        EXPECT_EQ(boxes.shown()[shown].prompt, "You've found a match");
        EXPECT_EQ(boxes.shown()[shown].title, "Match");
        shown = boxes.shown().size();
        EXPECT_EQ(w.Label3.Caption.get(), std::to_string(found));
        EXPECT_FALSE(w.Image1[a].Visible);
        EXPECT_FALSE(w.Image1[b].Visible);
    }
    EXPECT_EQ(boxes.shown().back().prompt, "You Win, Keep Playing?");
    EXPECT_EQ(boxes.shown().back().title, "Keep Playing?");
    EXPECT_EQ(w.Label4.Caption.get(), "0");
    advance(5000);
    EXPECT_TRUE(idle(w));
    // Six match notices and the one question make seven boxes, and No starts nothing more.
    EXPECT_EQ(boxes.shown().size(), 7u) << "nothing follows the answer No";
}

TEST_F(MemoryComp, TheComputerTakingTheLastPairWithMorePairsWins) {
    memorycomp& w = openKnown(false, "EASY");
    // After the user's one pair and miss, these ten picks give the computer the five remaining
    // pairs in code order, ending five to one.
    w.drawWith(picks({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    pairOf(w, 1, 2);
    click(w.Image1[3]);
    click(w.Image1[5]);
    for (int k = 0; k < 5; ++k) boxes.expect("Computer Match", platform::vbOK);
    boxes.expect("You Lose, Keep Playing?", platform::vbNo);
    advance(1000 + 5 * 2000);
    EXPECT_EQ(w.Label3.Caption.get(), "1");
    EXPECT_EQ(w.Label4.Caption.get(), "5");
    EXPECT_TRUE(idle(w));
}

TEST_F(MemoryComp, SoundRulesAndExit) {
    memorycomp& w = openKnown(false);
    w.drawWith(picks({7, 9}));
    chooseMenu(w.off);
    // The Off choice writes "NO" to the sound file before any card turns.
    EXPECT_EQ(fileBytes("\\Data\\memorycompsound.dat"), "NO\r\n");
    click(w.Image1[1]);
    click(w.Image1[3]);
    // 1000 ms after the miss the computer turns its first card silently. Once sound is on again,
    // its second card 1000 ms later plays a flick.
    advance(1000);
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(w.onsound);
    advance(1000);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\compmemory.html"});
    chooseMenu(w.exit);
    settle();
    // Exit unloads the small board, and the main window is enabled again.
    EXPECT_EQ(platform::loaded<memorycompsmall>(), nullptr);
    EXPECT_TRUE(mainWindow().Enabled);
}

TEST_F(MemoryComp, EachBoardsMenusStandInTheirDesignOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big" : "small");
        memorycomp& w = openBoard(big);
        EXPECT_EQ(gp::menuCaptions(w),
                  (std::vector<std::string>{"File", big ? "Skill Level" : "Skill", "Sound", "Help"}));
        EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
        EXPECT_EQ(gp::menuCaptions(w.skill), (std::vector<std::string>{"Easy", "Medium", "Hard"}));
        EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
        EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
        closeBoard(w);
    }
}

}  // namespace
