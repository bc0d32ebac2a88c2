/*
 * Checks how a single hand of gin ends in the gin window and what the score window shows and does
 * afterwards. Each test builds a known deal with openWith and plays it through clicks,
 * drawAndDiscard or computerTurn. It then reads the resulting table, the message boxes and the
 * ginscore window; expectScore compares that window's names, four number captions and dealsnext
 * flag at once. The cases are the user's gin, gins dealt at the start, knocks by either side with
 * lay-offs and undercuts, and an empty stock. Another is the score window opened from the menu,
 * whose close deals only once the hand is over.
 */
#include "gin_fixture.h"

#include "games/gin/gin_computer.h"
#include "games/gin/gin_scoring.h"

#include "core/cards.h"
#include "core/numbers.h"
#include "platform/files/files.h"

#include <string>

using namespace ginrules;

namespace {

constexpr const char* kComputerLoose = "2H 5H 8H JH 3C 7C QC 4D JD KS";  // 69 unmatched
// Three runs of three: ace to three of spades, four to six of clubs, seven to nine of diamonds;
// the tests append a tenth card, which alone is then unmatched.
constexpr const char* kUsersRuns = "AS 2S 3S 4C 5C 6C 7D 8D 9D";

class GinHand : public GinTest {
protected:
    // The computer takes the king of clubs the user throws, completes its run and knocks with the
    // five of diamonds or the six of spades left.
    gin& openForAKnockInTheComputersTurn() {
        // The user's ten of hearts leaves 10 unmatched points, the number the tests using this
        // deal read back.
        return openWith("2H 3H 4H 8S 8C 8H JC QC 5D 6S", std::string(kUsersRuns) + " TH", "QS", "KC", 4);
    }
    void expectComputerFaceUp(const gin& g) {
        // Every slot 1 to 52 is checked, so every card in the computer's hand at the end must show
        // its face.
        for (int slot = 1; slot <= 52; ++slot) {
            if (inHand(g.table.tag[slot], ginrules::kComputer)) {
                EXPECT_TRUE(faceUp(g, slot)) << slot;
            }
        }
    }
};


// Expected captions of ginscore's Label5, Label6, Label8 and Label7 in field order; an empty
// string where the window leaves a line blank.
struct ScoreLines {
    std::string unmatched, total, computerTotal, computerUnmatched;
};

// The player names are compared with the table's own Label1 and Label2; dealsnext tells whether
// closing the window starts a new hand.
void expectScore(const ginscore& s, const gin& g, const ScoreLines& lines, bool dealsnext) {
    EXPECT_EQ(s.Label1.Caption.get(), g.Label1.Caption.get());
    EXPECT_EQ(s.Label2.Caption.get(), g.Label2.Caption.get());
    EXPECT_EQ(s.Label5.Caption.get(), lines.unmatched);
    EXPECT_EQ(s.Label6.Caption.get(), lines.total);
    EXPECT_EQ(s.Label8.Caption.get(), lines.computerTotal);
    EXPECT_EQ(s.Label7.Caption.get(), lines.computerUnmatched);
    EXPECT_EQ(s.dealsnext, dealsnext);
}

TEST_F(GinHand, TheUsersGinEndsTheHandAndClosingTheScoreDealsTheNext) {
    gin& g = openWith(kComputerLoose, std::string(kUsersRuns) + " KH", "TS", "TD");
    boxes.expect("You have reached Gin", platform::vbOK);
    // Throwing the king of hearts leaves the user's three runs as gin.
    drawAndDiscard(g, "KH");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Gin");
    EXPECT_EQ(boxes.shown()[0].style, platform::vbInformation);
    EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "94") << "the computer's 69 and 25";
    EXPECT_EQ(std::to_string(g.table.gamescore[kComputer]), "0");
    expectComputerFaceUp(g);
    EXPECT_FALSE(g.Timer1.Enabled) << "nothing more of the hand is played";
    EXPECT_FALSE(g.Command5.Enabled);
    EXPECT_FALSE(g.Command8.Enabled);
    EXPECT_EQ(g.table.turn, 0);
    ASSERT_NE(score(), nullptr);
    EXPECT_TRUE(score()->Visible);
    EXPECT_EQ(score()->Caption.get(), "Gin Rummy Score");
    expectScore(*score(), g, {"0", "94", "0", "69"}, true);
    // The table stays disabled while the score window is up.
    EXPECT_FALSE(g.Enabled);

    // The deck order is kept so that a fresh shuffle can be told apart after the close.
    const auto hand = g.table.deckorder;
    close(*score());
    EXPECT_EQ(score(), nullptr);
    EXPECT_TRUE(g.Enabled);
    EXPECT_NE(g.table.deckorder, hand) << "a fresh hand";
    EXPECT_FALSE(g.table.handover);
    EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "94") << "the totals carry on";
    // Timer1 runs exactly when the new deal gives the computer the first turn.
    EXPECT_EQ(g.Timer1.Enabled.get(), g.table.turn == ginrules::kComputer);
}

TEST_F(GinHand, ADealtGinEndsTheHandOnceTheUsersFirstAndNobodyPlaysOn) {
    // Two runs of three and a clubs run of four, so the computer holds gin as dealt.
    const char* computersGin = "AH 2H 3H 4D 5D 6D 7C 8C 9C TC";
    const struct {
        const char* what;
        const char* user;
        const char* message;
        ScoreLines lines;
    } cases[] = {
        {"both gin: only the user's counts", "AS 2S 3S 4C 5C 6C 7D 8D 9D TD", "You have reached Gin",
         {"0", "25", "0", "0"}},
        {"the computer's gin", "AS 2S 3S 4C 5C 6C 7D 8D 9D KD", " has reached Gin", {"10", "0", "35", "0"}},
    };
    // Each case opens its own window and unloads it at the end, counting boxes from what was shown
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = boxes.shown().size();
        boxes.expect(c.message, platform::vbOK);
        gin& g = openWith(computersGin, c.user, "KS", "", 4, ginrules::kComputer);
        ASSERT_EQ(boxes.shown().size(), before + 1) << "one end of the hand is reported";
        EXPECT_EQ(boxes.shown().back().title, "Gin");
        // Only the computer's gin leaves the user points, 10 for the king of diamonds, so the
        // computer scores 35 and that prompt carries its name; when both hold gin only the user's
        // 25 counts.
        if (c.lines.unmatched != "0") {
            EXPECT_EQ(boxes.shown().back().prompt, g.Label2.Caption + " has reached Gin");
        }
        EXPECT_EQ(g.table.turn, 0) << "no first player";
        EXPECT_FALSE(g.Timer1.Enabled) << "no computer turn behind the score window";
        EXPECT_FALSE(g.Label1.Font.Bold || g.Label2.Font.Bold);
        expectComputerFaceUp(g);
        ASSERT_NE(score(), nullptr);
        expectScore(*score(), g, c.lines, true);
        // Three seconds pass with no new box, so no computer turn runs behind the score window.
        advance(3000);
        EXPECT_EQ(boxes.shown().size(), before + 1);
        g.Unload();
        settle();
    }
}

// The computer's three melds leave the nine of spades, 9 points. The user lays the five of hearts
// off on the computer's hearts run and holds nothing, so the undercut scores 9 - 0 + 20 = 29.
TEST_F(GinHand, TheComputersDealtKnockLetsTheUserLayOffAndUndercut) {
    boxes.expect("Knocks", platform::vbOK);
    boxes.expect("Your total of unmatched card is smaller!", platform::vbOK);
    gin& g = openWith("2H 3H 4H 8S 8C 8H JC QC KC 9S", std::string(kUsersRuns) + " 5H", "KS", "", 4);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, g.Label2.Caption + " Knocks");
    EXPECT_EQ(boxes.shown()[0].title, "Knocks");
    EXPECT_EQ(boxes.shown()[1].title, "Card Totals");
    EXPECT_EQ(std::to_string(g.table.unmatched[kUser]), "0") << "the five of hearts is laid off";
    EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "29") << "9 - 0 + 20";
    expectComputerFaceUp(g);
    ASSERT_NE(score(), nullptr);
    expectScore(*score(), g, {"0", "29", "0", "9"}, true);
}

TEST_F(GinHand, TheUsersKnockLetsTheComputerLayOffAndMayBeUndercut) {
    // When the user knocks, the three runs leave the eight of hearts, 8 points. The computer's
    // hearts run, clubs run and set of tens leave only the four of spades.
    gin& g = openWith("2H 3H 4H JC QC KC TS TH TD 4S", std::string(kUsersRuns) + " 8H", "QS", "KH");
    drawAndDiscard(g);
    ASSERT_TRUE(g.Command5.Enabled);
    boxes.expect("Your total of unmatched card is Larger!", platform::vbOK);
    click(g.Command5);
    // The first box is the undercut notice, titled Card Totals.
    EXPECT_EQ(boxes.shown().at(0).title, "Card Totals");
    EXPECT_EQ(std::to_string(g.table.unmatched[kComputer]), "0") << "the four of spades is laid off onto the user's run";
    EXPECT_EQ(std::to_string(g.table.gamescore[kComputer]), "28") << "8 - 0 + 20";
    EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "0");
    expectComputerFaceUp(g);
    ASSERT_NE(score(), nullptr);
    expectScore(*score(), g, {"8", "0", "28", "0"}, true);
    EXPECT_FALSE(g.Timer1.Enabled);
}

TEST_F(GinHand, TheComputersKnockInItsTurnComesBeforeItsDiscardShows) {
    gin& g = openForAKnockInTheComputersTurn();
    drawAndDiscard(g);
    // The test goes on only if the computer will take the card the user threw.
    ASSERT_TRUE(takesPile(g.table));
    boxes.expect("Knocks", platform::vbOK);
    computerTurn();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const int left = g.table.unmatched[kComputer];
    // After the king of clubs completes the computer's run, it keeps the five of diamonds or the
    // six of spades, so 5 or 6 points remain and its score is the user's 10 less that.
    EXPECT_TRUE(left == 5 || left == 6) << left;
    EXPECT_EQ(std::to_string(g.table.unmatched[kUser]), "10");
    EXPECT_EQ(std::to_string(g.table.gamescore[kComputer]), std::to_string(10 - left));
    EXPECT_TRUE(faceUp(g, pileTop(g.table))) << "the tick still turns its discard";
    EXPECT_FALSE(g.Timer1.Enabled);
    ASSERT_NE(score(), nullptr);
    expectScore(*score(), g, {"10", "0", std::to_string(10 - left), std::to_string(left)}, true);
}

// A score window opened mid-hand shows the totals and the user's 10 but leaves the computer's
// unmatched line empty.
TEST_F(GinHand, FromTheMenuTheScoreShowsTheHandSoFarAndClosingDealsNothing) {
    gin& g = openWith(kComputerLoose, std::string(kUsersRuns) + " TH", "TS", "KH");
    g.table.gamescore = {0, 40, 55};
    chooseMenu(g.score);
    ASSERT_NE(score(), nullptr);
    expectScore(*score(), g, {"10", "40", "55", ""}, false);
    EXPECT_FALSE(g.Enabled);
    // Tags are kept to show that closing this window deals nothing.
    const auto hand = g.table.tag;
    close(*score());
    EXPECT_TRUE(g.Enabled);
    EXPECT_EQ(g.table.tag, hand);
    drawAndDiscard(g);
    EXPECT_EQ(g.table.turn, ginrules::kComputer) << "the hand goes on";
}

TEST_F(GinHand, AHandEndingWhileTheMenusScoreIsOpenRewritesItAndItsCloseDeals) {
    gin& g = openForAKnockInTheComputersTurn();
    drawAndDiscard(g);
    chooseMenu(g.score);
    // Opened from the menu, the window shows dealsnext false while the hand is still on.
    expectScore(*score(), g, {"10", "0", "0", ""}, false);
    boxes.expect("Knocks", platform::vbOK);
    computerTurn();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string left = std::to_string(g.table.unmatched[kComputer]);
    // The hand's end rewrites the same window with the computer's points and dealsnext true, so
    // its close now deals.
    expectScore(*score(), g, {"10", "0", std::to_string(10 - core::toInt(left)), left}, true);
    const auto hand = g.table.deckorder;
    close(*score());
    EXPECT_NE(g.table.deckorder, hand);
    EXPECT_TRUE(g.Enabled);
}

TEST_F(GinHand, ADealThatEndsAtOnceOpensAFreshScoreWindowOnceTheOldOneHasGone) {
    gin& g = openWith(kComputerLoose, std::string(kUsersRuns) + " KH", "TS", "TD");
    boxes.expect("You have reached Gin", platform::vbOK);
    drawAndDiscard(g, "KH");
    ginscore* old = score();
    ASSERT_NE(old, nullptr);
    // The next deal is a gin dealt to the user: the hand ends as the deal judges it. The deal after
    // it is shuffled as usual.
    bool oldGoneAtTheDeal = false;
    int deals = 0;
    // The score window's three callbacks are replaced: the form it belongs to, the values it
    // shows, and the deal run when it closes.
    ginscore::connect({
        [] { return static_cast<platform::Form*>(platform::loaded<gin>()); },
        [] { return platform::loaded<gin>()->scorevalues(); },
        [&] {
            // Only the first deal is the fixed gin; later calls deal as usual through getcards.
            if (deals++) return g.getcards();
            // Records whether the old window was already gone when the deal ran.
            oldGoneAtTheDeal = score() == nullptr;
            g.dealKnown(gintest::deal(kComputerLoose, "AS 2S 3S 4C 5C 6C 7D 8D 9D TD", "KH"));
        },
    });
    boxes.expect("You have reached Gin", platform::vbOK);
    close(*old);
    EXPECT_TRUE(oldGoneAtTheDeal);
    EXPECT_EQ(boxes.shown().size(), 2u);
    ASSERT_NE(score(), nullptr);
    EXPECT_TRUE(score()->Visible);
    EXPECT_FALSE(g.Enabled);
    // A second gin of 94 brings the user's total to 188.
    expectScore(*score(), g, {"0", "188", "0", "69"}, true);
    boxes.expect("You Win! Play again?", platform::vbNo);
    close(*score());
    EXPECT_EQ(boxes.shown().size(), 3u) << "the end of the game is tested once the last score window closes";
    EXPECT_TRUE(g.Enabled);
    EXPECT_EQ(score(), nullptr);
}

TEST_F(GinHand, AnEmptyStockEndsTheHandAsDeadForEitherDrawer) {
    // Both drawers are tried against the same deal with totals of 30 and 20.
    for (const bool computerDraws : {false, true}) {
        SCOPED_TRACE(computerDraws ? "the computer's draw" : "the user's click");
        gin& g = openWith(kComputerLoose, std::string(kUsersRuns) + " TH", "TS");
        g.table.gamescore = {0, 30, 20};
        emptyStock(g);
        if (computerDraws) {
            g.table.turn = ginrules::kComputer;
            // The computer must draw from the stock for the empty stock to be reached.
            ASSERT_FALSE(takesPile(g.table));
            g.Timer1.Enabled = true;
        }
        const auto tags = g.table.tag;
        const int pile = g.table.pilecount;
        boxes.expect("The stock is empty. No score this hand.", platform::vbOK);
        if (computerDraws)
            computerTurn();
        else
            click(g.Image2);
        // The computer's turn shows one box more than the user's click; in both the last is titled
        // Gin.
        ASSERT_EQ(boxes.shown().size(), computerDraws ? 2u : 1u);
        EXPECT_EQ(boxes.shown().back().title, "Gin");
        EXPECT_EQ(g.table.tag, tags) << "no card moves";
        EXPECT_EQ(g.table.pilecount, pile);
        EXPECT_FALSE(g.Timer1.Enabled);
        expectComputerFaceUp(g);
        ASSERT_NE(score(), nullptr);
        // No score: the totals stay 30 and 20, with the user's 10 and the computer's 69 shown.
        expectScore(*score(), g, {"10", "30", "20", "69"}, true);
        close(*score());
        // 31 is what a full deal leaves: 52 less two hands of ten and the pile card.
        EXPECT_EQ(g.table.stockcount, 31) << "the next hand has its stock";
        g.Unload();
        settle();
    }
}

}  // namespace
