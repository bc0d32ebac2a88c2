/*
 * Checks the Hearts score window: the lines it shows, how it locks and frees the table, and when
 * closing it deals the next hand. Whether it deals depends on the handplayed flag, which the menu
 * clears, and on whether a hand is still in play. Closing it at the end of the run must deal
 * nothing either.
 */
#include "hearts_fixture.h"

#include "common/playername.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

using HeartsScore = HeartsTest;

TEST_F(HeartsScore, FromTheMenuItShowsTheTotalsAndClosingOnlyFreesTheTable) {
    hearts& h = openGame<hearts>();
    const auto deal = h.table.deckorder;
    h.handplayed = true;
    // The menu opens the window with handplayed cleared, so closing it keeps both the deal and the
    // pass button.
    chooseMenu(h.showscore);
    heartsscore* score = platform::loaded<heartsscore>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Caption.get(), "Hearts Score");
    EXPECT_FALSE(h.Enabled);
    EXPECT_FALSE(h.handplayed) << "the menu clears the hand-played flag";
    EXPECT_EQ(score->Label1.Caption.get(), h.Label6.Caption + ": 0");
    EXPECT_EQ(score->Label2.Caption.get(), h.Label7.Caption + ": 0");
    EXPECT_EQ(score->Label3.Caption.get(), "Guest: 0");
    EXPECT_EQ(score->Label4.Caption.get(), h.Label8.Caption + ": 0");
    close(*score);
    EXPECT_EQ(platform::loaded<heartsscore>(), nullptr);
    EXPECT_TRUE(h.Enabled);
    EXPECT_EQ(h.table.deckorder, deal);
    EXPECT_EQ(h.Command1.Caption.get(), "Pass Left");
}

TEST_F(HeartsScore, LinesCarryTheUsersNameAndNegativeTotals) {
    common::setplayername("Marit");
    hearts& h = open<hearts>();
    // Seats 2 and 3 read -10 and 26. Seat 3's line carries the name set by setplayername instead
    // of Guest.
    h.table.totals[2] = -10;
    h.table.totals[3] = 26;
    chooseMenu(h.showscore);
    const heartsscore& score = platform::window<heartsscore>();
    EXPECT_EQ(score.Label2.Caption.get(), h.Label7.Caption + ": -10");
    EXPECT_EQ(score.Label3.Caption.get(), "Marit: 26");
}

TEST_F(HeartsScore, ClosedAfterAHandItDealsTheNextWithItsPass) {
    // Pass states 1 to 3 need three raised cards, so their button starts disabled; states 4 and 0
    // both start the hand at once.
    const struct { int state; const char* caption; bool enabled; } cases[] = {
        {1, "Pass Left", false}, {2, "Pass Right", false}, {3, "Pass Foward", false},
        {4, "Start Hand", true}, {0, "Start Hand", true}};
    hearts& h = openGame<hearts>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const auto deal = h.table.deckorder;
        // The button is hidden first so the test shows that closing makes it visible again.
        h.Command1.Visible = false;
        h.table.passstate = c.state;
        h.handplayed = true;
        platform::window<heartsscore>().Show();
        settle();
        EXPECT_FALSE(h.Enabled);
        close(platform::window<heartsscore>());
        EXPECT_TRUE(h.Enabled);
        EXPECT_NE(h.table.deckorder, deal) << "a fresh hand";
        EXPECT_EQ(h.Command1.Caption.get(), c.caption);
        EXPECT_TRUE(h.Command1.Visible);
        EXPECT_EQ(h.Command1.Enabled.get(), c.enabled);
        EXPECT_TRUE(h.handplayed) << "only the button clears the flag";
    }
}

TEST_F(HeartsScore, OpenedFromTheMenuDuringAHandItNeverDeals) {
    hearts& h = openWithoutPass({"3C", "5C", "AC 2D 3D", "2C"});
    click(h.Command1);
    runUntilUser(h);
    playUserCard(h);
    runUntilUser(h);
    ASSERT_EQ(h.table.leader, 3) << "the user won the first trick and leads";
    playUserCard(h);
    chooseMenu(h.showscore);
    // Six seconds let the trick in progress end, which sets handplayed while the window is up.
    advance(6000);
    ASSERT_TRUE(h.handplayed) << "a trick ended while the totals were shown";
    const auto deal = h.table.deckorder;
    const int tricksleft = h.table.tricksleft;
    close(platform::window<heartsscore>());
    // A hand still in play is never redealt, even with handplayed set.
    EXPECT_EQ(h.table.deckorder, deal);
    EXPECT_EQ(h.table.tricksleft, tricksleft);
    EXPECT_TRUE(h.handinplay());
    EXPECT_FALSE(h.Command1.Visible);
    runUntilUser(h);
    EXPECT_NE(playUserCard(h), 0) << "the hand plays on";
}

// Looks at the Hearts table when the end of the run unloads it: after the score window, which was
// opened later, and before the table itself.
class TableWatcher : public platform::Form {
public:
    // The deal seen at unload is kept in a static so it outlives the watcher.
    static inline std::array<std::int16_t, 53> deal{};
    // Copies the table's deal only if the Hearts window is still loaded; the int parameter is not
    // used.
    void Form_Unload(int&) override {
        if (const hearts* h = platform::loaded<hearts>()) deal = h->table.deckorder;
    }
};

// Closed with the hand-played flag at the end of the run, the score window deals no next hand for a
// table that is about to go.
TEST_F(HeartsScore, AtTheEndOfTheRunItDealsNothing) {
    hearts& h = openGame<hearts>();
    h.table.passstate = 4;
    h.handplayed = true;
    platform::window<TableWatcher>();
    platform::window<heartsscore>().Show();
    settle();
    const auto deal = h.table.deckorder;
    platform::unloadAll();
    settle();
    // Equal deals show that the score window's close during unloadAll dealt nothing before the
    // table went.
    EXPECT_EQ(TableWatcher::deal, deal);
}

}  // namespace
