/*
 * Drives the euchre window through trick play with virtual time and scripted boxes, mostly on
 * kTrickDeal with clubs turned and taken by the user. The tests check where cards land, which
 * sounds play and which timers run. Timer4 runs while computer seats play and stops when the user
 * must play. Timer6 runs during the two-second pause after a full trick, and Timer5 then carries
 * the trick away. Each test either uses the fixture's boxes or opens a fresh ScriptedBoxes and
 * unloads the window before its next case.
 */
#include "euchre_fixture.h"

#include "games/euchre/euchre_layout.h"

#include <string>

using namespace euchrerules;
using euchretest::slotOf;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace {

// Clubs are turned up and only the user holds any: seats 2, 3 and so on pass until the user
// accepts. Seat 2 holds nothing but diamonds and so leads the ace; the partner holds the left
// bower, the jack of spades.
const euchretest::Deal kTrickDeal{"AH KH QH JS 9S", "AD KD QD TD JD", "JC 9D AC KC AS", "JH TH 9H QS TS", "QC"};

// Adds one shared opening: round one with the user accepting clubs and the alone answer chosen by
// the test.
class EuchrePlay : public EuchreTest {
protected:
    // The user takes clubs in round one when asked, and answers the play-alone question.
    euchre& takeClubs(gp::ScriptedBoxes& script, int dealer, int alone) {
        // The answers are queued before openDealt because, for some dealers, the user is the first
        // speaker and is asked while the window opens.
        script.expect("Make Trump Suit?", vbYes);
        script.expect("Trump Suit is now clubs", vbOK);
        script.expect("Do you wish to play alone?", alone);
        return openDealt(dealer, kTrickDeal);
    }
};

TEST_F(EuchrePlay, ATrickIsPlayedJudgedPausedAndSweptToItsWinner) {
    // Dealer 1 makes seat 2 the first speaker: it passes, the user accepts, and seat 2 leads.
    euchre& e = takeClubs(boxes, 1, vbNo);
    advance(1000);
    ASSERT_TRUE(e.handinplay());
    EXPECT_EQ(e.table.leader, 2);
    EXPECT_TRUE(e.Timer4.Enabled);
    // Clearing the sounds here means only the lead's own sound is counted below.
    sounds.clear();
    advance(1000);
    // Seat 2 leads its lowest slot of the only suit it holds, face up in its place.
    const int ace = slotOf(e.table, "AD");
    const Place right = trickPlace(2, 1.0f);
    EXPECT_NEAR(e.Image1[ace].Left, right.left, 0.01);
    EXPECT_NEAR(e.Image1[ace].Top, right.top, 0.01);
    EXPECT_TRUE(e.Image1[ace].Visible);
    EXPECT_TRUE(showsFile(e.Image1[ace], "\\Images\\acediamonds.gif"));
    // Seat 2's backs are compcard 11 to 15, and its first card played hides the first of them.
    EXPECT_FALSE(e.compcard[11].Visible);
    EXPECT_TRUE(e.compcard[12].Visible);
    EXPECT_EQ(e.table.leadsuit, Suit::Diamonds);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    EXPECT_EQ(e.table.turn, kUser);
    EXPECT_FALSE(e.Timer4.Enabled) << "the table waits for the user";
    EXPECT_TRUE(e.newgame.Enabled);
    EXPECT_TRUE(e.Image1[1].Enabled);

    // The user holds a diamond and must play it.
    sounds.clear();
    // Diamonds were led and the user holds the nine, so the ace of spades and the right bower are
    // both refused: the turn stays and no sound plays.
    click(e.Image1[slotOf(e.table, "AS")]);
    click(e.Image1[slotOf(e.table, "JC")]);
    EXPECT_EQ(e.table.turn, kUser);
    EXPECT_TRUE(sounds.played().empty());
    const int nine = slotOf(e.table, "9D");
    click(e.Image1[nine]);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    const Place mine = trickPlace(kUser, 1.0f);
    EXPECT_NEAR(e.Image1[nine].Left, mine.left, 0.01);
    EXPECT_NEAR(e.Image1[nine].Top, mine.top, 0.01);
    // The nine sat in row place 2, so slots 3 to 5 each drop one place in tag and move to the row
    // position of their new tag.
    for (int slot = 3; slot <= 5; ++slot) {
        EXPECT_NEAR(e.Image1[slot].Left, userRowPlace(slot - 1, 1.0f).left, 0.01) << "the row closes up";
        EXPECT_EQ(e.table.tag[slot], slot - 1);
    }
    EXPECT_EQ(e.table.playercount, 4);
    EXPECT_TRUE(e.Timer4.Enabled);
    EXPECT_FALSE(e.Image1[1].Enabled) << "no card while the computer seats play";

    advance(1000);
    EXPECT_EQ(e.table.turn, 1) << "seat 4";
    EXPECT_FALSE(e.newgame.Enabled);
    advance(1000);
    // The partner, void in diamonds, trumps with its lowest slot: the left bower.
    const int left = slotOf(e.table, "JS");
    EXPECT_NEAR(e.Image1[left].Top, trickPlace(1, 1.0f).top, 0.01);
    EXPECT_EQ(e.table.turn, 2);
    EXPECT_FALSE(e.Timer4.Enabled);
    EXPECT_TRUE(e.Timer6.Enabled);
    EXPECT_EQ(e.table.trickwinner, 1);
    EXPECT_EQ(e.table.trickvalue[1], 261);
    // A card's tag becomes kOutOfPlay as soon as it is on the trick, so a later click or row
    // close-up cannot reach it.
    for (int slot : {ace, nine, left}) EXPECT_EQ(e.table.tag[slot], kOutOfPlay);

    sounds.clear();
    // Stepping 1990 ms, then 10 ms, pins the pause to exactly two seconds: nothing happens at 1990
    // ms and the page-turn sound plays at 2000 ms.
    advance(1990);
    EXPECT_TRUE(sounds.played().empty()) << "a pause of two seconds";
    EXPECT_NEAR(e.Image1[left].Top, trickPlace(1, 1.0f).top, 0.01);
    advance(10);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"pageturn.wav"});
    EXPECT_TRUE(e.Timer5.Enabled);
    // The 15 ms steps are capped at five seconds, so a sweep that never ends fails the next
    // expectation instead of hanging the test.
    for (int waited = 0; waited < 5000 && e.Timer5.Enabled; waited += 15) advance(15);
    EXPECT_FALSE(e.Timer5.Enabled);
    EXPECT_LE(e.Image1[left].Top, -2000);
    EXPECT_EQ(e.Image1[ace].Top, e.Image1[left].Top) << "the trick rides on the winner's card";
    EXPECT_EQ(e.Image1[nine].Left, e.Image1[left].Left);
    EXPECT_EQ(e.Label3.Caption.get(), "Tricks: 1");
    EXPECT_EQ(e.table.leader, 1);
    EXPECT_TRUE(e.Timer4.Enabled) << "the partner leads the next trick";
}

// With dealer 4, seat 1 would normally lead. Playing alone removes the partner, seat 1, so the
// lead passes on to seat 2.
TEST_F(EuchrePlay, PlayingAloneThePartnerSitsOutAndSeat2LeadsForDealer4) {
    const struct { int alone; int leader; } cases[] = {{vbNo, 1}, {vbYes, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alone == vbYes ? "alone" : "with the partner");
        gp::ScriptedBoxes script;
        euchre& e = takeClubs(script, 4, c.alone);
        for (int tick = 0; tick < 3 && !e.handinplay(); ++tick) advance(1000);
        ASSERT_TRUE(e.handinplay());
        EXPECT_EQ(e.table.leader, c.leader);
        EXPECT_EQ(e.table.alone, c.alone == vbYes ? -1 : 0);
        EXPECT_TRUE(e.Timer4.Enabled);
        if (c.alone == vbYes) {
            // Slots 11 to 15 hold the partner's cards here; going alone takes them out of play.
            for (int slot = 11; slot <= 15; ++slot) EXPECT_EQ(e.table.tag[slot], kOutOfPlay);
            advance(1000);
            EXPECT_EQ(e.table.turn, kUser);
            playUserCard(e);
            advance(1000);
            EXPECT_EQ(e.table.turn, 2) << "seat 4 hands straight back to seat 2";
            EXPECT_TRUE(e.Timer6.Enabled) << "three cards make the trick";
            for (int k = 1; k <= 5; ++k) EXPECT_TRUE(e.compcard[k].Visible) << "the partner's backs stay";
            for (int slot = 11; slot <= 15; ++slot) EXPECT_FALSE(e.Image1[slot].Visible);
            // The partner plays nothing, so its trick value stays at zero.
            EXPECT_EQ(e.table.trickvalue[1], 0);
        }
        // Each case unloads its table and settles so the next case opens a new one with its own
        // script.
        e.Unload();
        settle();
    }
}

// Dealer 2 makes the user the first speaker, so the user, having taken clubs, also leads.
TEST_F(EuchrePlay, ASeatWhoseCountsDisagreeWithItsHandGivesNoticeAndPlaysItsFirstCard) {
    euchre& e = takeClubs(boxes, 2, vbNo);
    ASSERT_EQ(e.table.leader, kUser);
    *suitcount(e.table, 4, Suit::Diamonds) = 1;  // seat 4 holds no diamond
    boxes.expect("ERROR", vbOK);
    click(e.Image1[slotOf(e.table, "9D")]);
    advance(1000);
    // Three bidding boxes, then the ERROR box.
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[3].prompt, "ERROR");
    EXPECT_EQ(boxes.shown()[3].style, 0);
    // Slot 6 holds seat 4's first card, the jack of hearts, which it plays after the notice.
    const int first = 6;
    EXPECT_NEAR(e.Image1[first].Left, trickPlace(4, 1.0f).left, 0.01);
    EXPECT_TRUE(e.Image1[first].Visible);
    EXPECT_EQ(e.table.tricksuit[4], Suit::Hearts);
    EXPECT_EQ(e.table.turn, 1);
    EXPECT_FALSE(e.compcard[6].Visible);
}

// While the score window is open from the menu, the computer seats' timer still plays, but the
// user's clicks are ignored until the window closes.
TEST_F(EuchrePlay, WithTheScoreOpenFromTheMenuTheComputerSeatsPlayOnButTheUserWaits) {
    euchre& e = takeClubs(boxes, 1, vbNo);
    advance(1000);
    ASSERT_TRUE(e.handinplay());
    ASSERT_EQ(e.table.turn, 2);
    chooseMenu(e.score);
    euchrescore* score = platform::loaded<euchrescore>();
    ASSERT_NE(score, nullptr);
    advance(1000);
    EXPECT_EQ(e.table.turn, kUser) << "seat 2 has led the ace of diamonds";
    EXPECT_EQ(e.table.leadsuit, Suit::Diamonds);
    const int nine = slotOf(e.table, "9D");
    const int place = e.table.tag[nine];
    click(e.Image1[nine]);
    EXPECT_EQ(e.table.turn, kUser) << "no card of the user's while the score is open";
    // The refused click leaves the card's row place unchanged.
    EXPECT_EQ(e.table.tag[nine], place);
    close(*score);
    click(e.Image1[nine]);
    EXPECT_EQ(e.table.turn, 4);
}

TEST_F(EuchrePlay, WinningATrickTheUserMustLeadAndMayStartANewGame) {
    // Seat 2 leads diamonds, the user trumps with the right bower and leads the next trick; the
    // trick's last two cards, seat 4's and the partner's, had disabled New Game.
    const euchretest::Deal deal{"9H QS TS 9S JD", "AD KD QD TD 9D", "JC AC KC AS KS", "AH KH QH JH TH", "QC"};
    boxes.expect("Make Trump Suit?", vbYes);
    boxes.expect("Trump Suit is now clubs", vbOK);
    boxes.expect("Do you wish to play alone?", vbNo);
    euchre& e = openDealt(1, deal);
    advance(1000);
    ASSERT_TRUE(e.handinplay());
    ASSERT_EQ(e.table.leader, 2);
    // The first wait lets seat 2 lead. The second wait, after the user's right bower, runs seat
    // 4's and the partner's cards, the pause and the sweep until the user must lead.
    runUntilUser(e);
    click(e.Image1[slotOf(e.table, "JC")]);
    runUntilUser(e);
    ASSERT_EQ(e.table.trickwinner, 3);
    ASSERT_EQ(e.table.leader, kUser);
    EXPECT_TRUE(e.newgame.Enabled);
    chooseMenu(e.newgame);
    EXPECT_EQ(e.table.teampoints[1], 0);
    EXPECT_FALSE(e.handinplay()) << "a fresh deal, its trump to be made";
}

// Each stage is reached by advancing a whole number of seconds plus half a second, so its checks
// fall between timer ticks. New Game is then chosen with dealer 1 fixed in advance.
TEST_F(EuchrePlay, NewGameAtEachStageLeavesNoTickOfTheOldHand) {
    struct Stage {
        const char* name;
        int dealer;
        const euchretest::Deal* deal;
        // ticks counts the seconds advanced, frame says whether Frame1 should be showing, and
        // running names a timer that must be on at that stage.
        int answer;  // to the round-one question; 0 when it is not asked before the stage
        int ticks;
        bool frame;
        platform::Timer euchre::*running;
    };
    const Stage stages[] = {
        {"round one", 1, &kQuietDeal, 0, 0, false, &euchre::Timer1},
        {"between the rounds", 3, &kQuietDeal, vbNo, 3, false, &euchre::Timer3},
        {"Pick Suit up", 2, &kQuietDeal, vbNo, 6, true, nullptr},
        {"mid-trick at the user's turn", 1, &kTrickDeal, vbYes, 2, false, nullptr},
        {"the pause after the user's card", 3, &kTrickDeal, vbYes, 6, false, &euchre::Timer6},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.name);
        gp::ScriptedBoxes script;
        if (s.answer) script.expect("Make Trump Suit?", s.answer);
        if (s.answer == vbYes) {
            script.expect("Trump Suit is now clubs", vbOK);
            script.expect("Do you wish to play alone?", vbNo);
        }
        euchre& e = openDealt(s.dealer, *s.deal);
        advance(1000 * s.ticks + 500);
        // The pause stage is reached only after the user has played a card into the trick.
        if (s.running == &euchre::Timer6) playUserCard(e);
        EXPECT_EQ(e.Frame1.Visible.get(), s.frame);
        if (s.running) {
            EXPECT_TRUE((e.*s.running).Enabled);
        }
        ASSERT_TRUE(e.newgame.Enabled);
        const std::string oldTop = e.Label12.Caption;
        // With dealer 1 the new hand's first speaker is seat 2, a computer seat, so Timer1 must be
        // the only timer running.
        nextGameDealtBy(1);
        chooseMenu(e.newgame);
        EXPECT_FALSE(e.Frame1.Visible);
        EXPECT_EQ(e.table.dealer, 1);
        EXPECT_TRUE(e.Timer1.Enabled);
        for (platform::Timer* other : {&e.Timer2, &e.Timer3, &e.Timer4, &e.Timer5, &e.Timer6})
            EXPECT_FALSE(other->Enabled);
        // A top of -10000 puts every slot outside the user's row off the table.
        for (int slot = 6; slot <= 24; ++slot) EXPECT_EQ(e.Image1[slot].Top, -10000) << slot;
        // The user's row returns to tag equal to slot, at the row's full-scale top.
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(e.table.tag[slot], slot);
            EXPECT_NEAR(e.Image1[slot].Top, 6480, 0.01);
        }
        EXPECT_TRUE(e.Image3.Visible);
        EXPECT_FALSE(e.Image4.Visible);
        EXPECT_EQ(e.table.teampoints[1], 0);
        EXPECT_EQ(e.Label8.Caption.get(), "");
        EXPECT_TRUE(e.Label12.Caption.get() == "Orvena" || e.Label12.Caption.get() == "Sennet");
        EXPECT_EQ(e.names[kPartner], e.Label12.Caption.get()) << "the new partner's name is the table's";
        EXPECT_FALSE(e.handinplay());
        // Less than a second on: only the new hand's first speaker may come, and no old step.
        sounds.clear();
        // 990 ms stays under the new hand's first one-second tick.
        advance(990);
        EXPECT_TRUE(sounds.played().empty());
        for (int slot = 6; slot <= 24; ++slot) EXPECT_EQ(e.Image1[slot].Top, -10000) << slot;
        e.Unload();
        settle();
    }
}

}  // namespace
