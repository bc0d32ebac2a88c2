/*
 * Plays Hearts hands and whole games through the fixture and checks how the score window and the
 * end-of-game question follow. Scoring is also driven directly: the test sets gamescore and
 * handplayed and calls scoreit, which shows the score window. Closing that window deals the next
 * hand and enables the table again. Message-box answers are queued with boxes.expect before the
 * question can appear.
 */
#include "hearts_fixture.h"

#include "core/numbers.h"
#include "platform/files/files.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using HeartsGame = HeartsTest;

TEST_F(HeartsGame, AWholeHandEndsInTheScoreWindowAndTheNextHandPassesRight) {
    hearts& h = openGame<hearts>();
    passAndStart(h);
    playHand(h);
    ASSERT_FALSE(h.handinplay());
    heartsscore* score = platform::loaded<heartsscore>();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->Visible);
    EXPECT_FALSE(h.Enabled);
    EXPECT_TRUE(idle(h));
    // Every one of the 52 slots ends with a played tag.
    for (int slot = 1; slot <= 52; ++slot) EXPECT_TRUE(heartsrules::isPlayedTag(h.table.tag[slot])) << slot;
    int sum = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(h.table.totals[seat], h.table.gamescore[seat]);
        sum += h.table.gamescore[seat];
    }
    EXPECT_TRUE(sum == 16 || sum == 68) << "26 points less the jack of diamonds, or a moon";
    EXPECT_EQ(score->Label3.Caption.get(), "Guest: " + std::to_string(h.table.gamescore[3]));
    EXPECT_TRUE(h.handplayed);
    // The first hand passed left, so the next one passes right.
    EXPECT_EQ(h.table.passstate, 2);
    const auto deal = h.table.deckorder;
    close(*score);
    EXPECT_TRUE(h.Enabled);
    // Closing deals a fresh hand that still needs three raised cards, so the pass button starts
    // disabled.
    EXPECT_NE(h.table.deckorder, deal);
    EXPECT_EQ(h.Command1.Caption.get(), "Pass Right");
    EXPECT_FALSE(h.Command1.Enabled);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(h.table.totals[seat], h.table.gamescore[seat]);
}

// The seat a finished game names: the lowest total, the lower seat on a tie.
std::string expectedWinner(const heartsscore& score, const hearts& h) {
    const platform::Label* lines[] = {&score.Label1, &score.Label2, &score.Label3, &score.Label4};
    // Names follow the score lines in seat order 1 to 4, so seat 3's line pairs with Label5.
    const std::string names[] = {h.Label6.Caption, h.Label7.Caption, h.Label5.Caption, h.Label8.Caption};
    // The strict < keeps the earlier line on a tie. With totals 120, 40, 30 and 30, k = 2 (the
    // Guest line) wins over k = 3.
    int best = 0;
    int lowest = 0;
    for (int k = 0; k < 4; ++k) {
        const std::string& line = lines[k]->Caption.get();
        // The total is the text after the last space, so a negative total such as -10 reads
        // correctly too.
        const int total = core::toInt(line.substr(line.rfind(' ') + 1));
        if (k == 0 || total < lowest) best = k, lowest = total;
    }
    return names[best];
}

TEST_F(HeartsGame, AWholeGameEndsAtOneHundredAndYesStartsANewOne) {
    boxes.expect("Keep Playing?", platform::vbYes);
    hearts& h = openGame<hearts>();
    // Hands are played until the question appears or a check fails, up to 40 of them. Every hand
    // after the first closes the previous score window before it starts.
    for (int hand = 0; hand < 40 && boxes.shown().empty() && !HasFailure(); ++hand) {
        if (hand > 0) close(platform::window<heartsscore>());
        passAndStart(h);
        playHand(h);
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    const heartsscore& score = platform::window<heartsscore>();
    EXPECT_EQ(boxes.shown()[0].prompt, expectedWinner(score, h) + " Wins! Play again?");
    EXPECT_EQ(boxes.shown()[0].title, "Keep Playing?");
    EXPECT_EQ(boxes.shown()[0].style, 68);
    // A yes zeroes the totals and starts a new game that passes left.
    EXPECT_EQ(h.table.totals, (std::array<int, 5>{}));
    EXPECT_EQ(h.Command1.Caption.get(), "Pass Left");
    EXPECT_FALSE(h.handplayed);
    const auto deal = h.table.deckorder;
    close(platform::window<heartsscore>());
    EXPECT_EQ(h.table.deckorder, deal) << "the new game is already dealt";
    EXPECT_TRUE(h.Enabled);
    passAndStart(h);
    runUntilUser(h);
    EXPECT_NE(playUserCard(h), 0);
}

TEST_F(HeartsGame, NoPlaysOnAndTheQuestionComesBackWhileATotalStaysAtOneHundred) {
    hearts& h = openGame<hearts>();
    // Index 0 is unused; seats 1 to 4 hold 120, 40, 30 and 30, and the totals here come out equal
    // to gamescore.
    h.table.gamescore = {0, 120, 40, 30, 30};
    h.handplayed = true;
    boxes.expect("Keep Playing?", platform::vbNo);
    h.scoreit();
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Guest Wins! Play again?") << "seat 3 wins the tie with seat 4";
    EXPECT_EQ(h.table.totals[1], 120);
    EXPECT_EQ(h.table.passstate, 2);
    close(platform::window<heartsscore>());
    EXPECT_EQ(h.Command1.Caption.get(), "Pass Right");
    EXPECT_EQ(h.table.totals[1], 120) << "the totals are kept";

    boxes.expect("Keep Playing?", platform::vbNo);
    // Totals of 126, 100, 60 and 50 make seat 4 the lowest, so the line names Label8's caption.
    h.table.gamescore = {0, 126, 100, 60, 50};
    h.scoreit();
    settle();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].prompt, h.Label8.Caption + " Wins! Play again?");
    close(platform::window<heartsscore>());

    // With no total reaching 100, scoreit asks nothing, and no answer is queued for this call.
    h.table.gamescore = {0, 99, 99, 0, 0};
    h.scoreit();
    settle();
    EXPECT_EQ(boxes.shown().size(), 2u) << "no total at 100: no question";
}

// The end-of-game question leaves the score window's four totals in sight at every screen size.
TEST_F(HeartsGame, TheEndOfGameQuestionLeavesTheTotalsInSight) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        setScreen(width, height);
        hearts& h = openGame<hearts>();
        h.table.gamescore = {0, 120, 40, 30, 30};
        h.handplayed = true;
        // The callback runs while the box is up and checks that it covers none of the four total
        // lines. verifyAllUsed confirms the callback ran.
        boxes.expect("Keep Playing?", platform::vbNo, [this] {
            const heartsscore& score = platform::window<heartsscore>();
            ASSERT_TRUE(score.Visible);
            const auto totals = gp::shownAreas({&score.Label1, &score.Label2, &score.Label3, &score.Label4});
            EXPECT_EQ(gp::coveredParts(boxes.shown().back(), 260, 90, totals), std::vector<std::size_t>{});
        });
        h.scoreit();
        settle();
        boxes.verifyAllUsed();
        h.Unload();
        settle();
    }
}

TEST_F(HeartsGame, TheMoonGivesTheOthersTwentySix) {
    hearts& h = openGame<hearts>();
    h.table.gamescore = {0, 6, 16, 0, 0};
    // Seat 2 ends at 16 - 26 = -10 while the others gain 26: seat 1 goes from 6 to 32, and seats 3
    // and 4 go from 0 to 26.
    h.table.pointcards = {0, 0, 15, 0, 0};
    h.scoreit();
    settle();
    EXPECT_EQ(h.table.totals, (std::array<int, 5>{0, 32, -10, 26, 26}));
    EXPECT_EQ(platform::window<heartsscore>().Label2.Caption.get(), h.Label7.Caption + ": -10");
}

}  // namespace
