/*
 * Tests the doubling cube through the board window. Either the user clicks the cube image (Image4)
 * to double, or the computer offers from its roll timers (Timer2 or Timer3); the side that is far
 * behind in the race refuses. Each test scripts the message boxes in the order they will appear,
 * then clicks or advances time. It then checks the cube value, cube picture, ownership and offer
 * flags, timers, scores and the score window. The two fixed boards give a lopsided race in each
 * direction, with 45 pips for the side that leads.
 */
#include "backgammon_fixture.h"

using namespace bgrules;
using bgtest::board;

namespace {

// The user leads the race by far: 15 checkers on 22 (45 pips) against the computer's 15 on 12.
const BackgammonTable kUserAhead = board({{22, 15}}, {{12, 15}});
// The computer leads by far: its 15 on 3 (45 pips) against the user's 15 on 2.
const BackgammonTable kComputerAhead = board({{2, 15}}, {{3, 15}});

// In the opening position the race is even, so the computer accepts. The confirmation box itself
// carries the title Double? with Yes/No and the information icon, and acceptance shows no box of
// its own, so one box is shown in all. The cube goes from 1 to 2, shows the cube2 face, and
// compownscube becomes 1; while the computer owns the cube, a second click asks nothing.
TEST_F(BackgammonTest, TheComputerAcceptsAnEvenDoubleAndTheCubeShowsTheStake) {
    backgammon& b = openBoard();
    boxes.expect("Are you sure you wish to double?", platform::vbYes);
    click(b.Image4);
    EXPECT_EQ(boxes.shown().back().title, "Double?");
    EXPECT_EQ(boxes.shown().back().style, platform::vbYesNo + platform::vbInformation);
    EXPECT_EQ(b.table.cubevalue, 2);
    EXPECT_EQ(b.Image4.Picture.get(), b.cube2.Picture.get());
    EXPECT_EQ(b.table.compownscube, 1);
    click(b.Image4);
    EXPECT_EQ(boxes.shown().size(), 1u) << "the computer owns the cube: no question";
    // Acceptance goes on with the game, so no score window shows.
    EXPECT_EQ(scoreShown(), nullptr);
}

// Answering No to the confirmation leaves the cube at 1 and still unowned, so the user may double
// later.
TEST_F(BackgammonTest, ANoToTheQuestionChangesNothing) {
    backgammon& b = openBoard();
    boxes.expect("Are you sure", platform::vbNo);
    click(b.Image4);
    EXPECT_EQ(b.table.cubevalue, 1);
    EXPECT_EQ(b.table.compownscube, 0);
}

// Doubling from 32 gives 64 and the cube64 face. Resetting compownscube to 0 lets the user double
// again, from 64 to 128, and the picture stays cube64 because that is the largest face the test
// expects.
TEST_F(BackgammonTest, AboveSixtyFourTheCubeKeepsShowingSixtyFour) {
    backgammon& b = openBoard();
    b.table.cubevalue = 32;
    boxes.expect("Are you sure", platform::vbYes);
    click(b.Image4);
    EXPECT_EQ(b.Image4.Picture.get(), b.cube64.Picture.get());
    b.table.compownscube = 0;
    boxes.expect("Are you sure", platform::vbYes);
    click(b.Image4);
    EXPECT_EQ(b.table.cubevalue, 128);
    EXPECT_EQ(b.Image4.Picture.get(), b.cube64.Picture.get());
}

// With kUserAhead and the cube at 2, the computer refuses. The user wins the 2 the cube held
// before the double, not 4. The refusal box starts with the opponent's name from Label2, is a
// plain OK box under the program title, makes the user the next game's first roller, and opens the
// score window for the next game.
TEST_F(BackgammonTest, TheComputerRefusesWhenFarBehindAndTheUserWinsTheStakeAsItStood) {
    backgammon& b = openBoard();
    setBoard(b, kUserAhead);
    b.table.cubevalue = 2;
    boxes.expect("Are you sure", platform::vbYes);
    boxes.expect("does not accept the double, You Win!", platform::vbOK);
    click(b.Image4);
    const platform::BoxRequest& refusal = boxes.shown().back();
    EXPECT_EQ(refusal.prompt, b.Label2.Caption.get() + " does not accept the double, You Win!");
    EXPECT_EQ(refusal.style, platform::vbOKOnly) << "a plain box";
    EXPECT_EQ(refusal.title, platform::kProgramTitle) << "with no title of its own";
    EXPECT_EQ(b.table.playerscore, 2);
    EXPECT_EQ(b.table.playerwins, 1);
    EXPECT_EQ(b.table.playerwins, 1);
    EXPECT_EQ(b.table.firstroll, FirstRoll::User);
    ASSERT_NE(scoreShown(), nullptr);
    EXPECT_EQ(scoreShown()->closing(), backgammonscore::Closing::NextGame);
}

// Timer1 running with dice 5-4 stands for a computer turn in progress. The refusal must stop all
// three timers, so five seconds of ticks afterwards move no computer checker and record no
// computer win.
TEST_F(BackgammonTest, ARefusalDuringTheComputersTurnStopsItsMoves) {
    backgammon& b = openBoard();
    setBoard(b, kUserAhead);
    b.table.compdie1 = 5;
    b.table.compdie2 = 4;
    b.Timer1.Enabled = true;
    boxes.expect("Are you sure", platform::vbYes);
    boxes.expect("does not accept", platform::vbOK);
    click(b.Image4);
    EXPECT_FALSE(b.Timer1.Enabled || b.Timer2.Enabled || b.Timer3.Enabled);
    const BackgammonTable after = b.table;
    advance(5000);
    EXPECT_EQ(b.table.comppos, after.comppos) << "no computer move under the score window";
    EXPECT_EQ(b.table.compwins, 0);
}

// With kComputerAhead, 20 ms of Timer2 brings the computer's offer, which the user accepts. The
// cube goes to 2 and the user owns it (compownscube 0). compoffered becomes 1, and the computer
// then rolls, which plays one dice sound and starts Timer1 for its moves.
TEST_F(BackgammonTest, TheComputerOffersWhenFarAheadAndTheUserAccepts) {
    backgammon& b = openBoard();
    setBoard(b, kComputerAhead);
    boxes.expect("wants to double?", platform::vbYes);
    b.Timer2.Enabled = true;
    advance(20);
    const platform::BoxRequest& offer = boxes.shown().back();
    EXPECT_EQ(offer.prompt, b.Label2.Caption.get() + " wants to double?");
    EXPECT_EQ(offer.style, platform::vbYesNo + platform::vbInformation);
    EXPECT_EQ(b.table.cubevalue, 2);
    EXPECT_EQ(b.Image4.Picture.get(), b.cube2.Picture.get());
    EXPECT_EQ(b.table.compownscube, 0) << "the user may redouble";
    EXPECT_EQ(b.table.compoffered, 1);
    EXPECT_EQ(playedCount("dice.wav"), 1) << "the computer goes on to roll";
    EXPECT_TRUE(b.Timer1.Enabled);
}

// Once compoffered is 1, the computer's roll timer shows no box and only rolls.
TEST_F(BackgammonTest, TheComputerOffersOnlyOnceBetweenTheUsersDoubles) {
    backgammon& b = openBoard();
    setBoard(b, kComputerAhead);
    b.table.compoffered = 1;
    b.Timer2.Enabled = true;
    advance(20);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(playedCount("dice.wav"), 1);
}

// A refusal costs the current cube value: at 4 the computer scores 4, not 8. The game ends before
// the roll, so no dice sound plays and every timer is off. The score window shows the computer's 4
// in Label4.
TEST_F(BackgammonTest, RefusingTheComputersDoubleAtFourLosesFourAndNoDiceAreThrown) {
    backgammon& b = openBoard();
    setBoard(b, kComputerAhead);
    b.table.cubevalue = 4;
    boxes.expect("wants to double?", platform::vbNo);
    boxes.expect("You Lost by not accepting the double", platform::vbOK);
    b.Timer3.Enabled = true;
    advance(20);
    EXPECT_EQ(boxes.shown().back().title, "You Lost");
    EXPECT_EQ(b.table.compscore, 4);
    EXPECT_EQ(b.table.compwins, 1);
    EXPECT_EQ(b.table.compwins, 1);
    EXPECT_EQ(b.table.firstroll, FirstRoll::Computer);
    EXPECT_EQ(playedCount("dice.wav"), 0);
    EXPECT_FALSE(b.Timer1.Enabled || b.Timer2.Enabled || b.Timer3.Enabled);
    ASSERT_NE(scoreShown(), nullptr);
    EXPECT_EQ(scoreShown()->closing(), backgammonscore::Closing::NextGame);
    EXPECT_EQ(scoreShown()->Label4.Caption.get(), "4");
}

}  // namespace
