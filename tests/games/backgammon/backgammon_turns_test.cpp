/*
 * Tests the backgammon turn functions on tables built by board(): opening a game, handing the turn
 * to the computer, answering the computer's double, the user's own double, and scoring a finished
 * game. Each case copies a fresh table and sets only the fields the function under test reads. It
 * then checks the return value, the fields that must change and the fields that must survive. The
 * cube and score fields are set to values other than their defaults, so a reset or a kept value
 * shows up.
 */
#include "board_builder.h"

#include "games/backgammon/backgammon_turns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bgrules;
using bgtest::board;

namespace {

// Only the Random setting consults the draw function, once per game, and the draw picks the
// opener: 1 gives the user, 2 the computer. The fixed settings name the opener outright with no
// draw. Every case resets the cube to 1 and the checkers to the opening position, and leaves the
// match score and the first-roll setting as they were.
TEST(BackgammonTurns, TheFirstRollSettingChoosesWhoOpens) {
    const struct {
        FirstRoll setting;
        int draw;
        Side opener;
        int draws;
    } cases[] = {{FirstRoll::User, 2, Side::User, 0},
                 {FirstRoll::Computer, 1, Side::Computer, 0},
                 {FirstRoll::Random, 1, Side::User, 1},
                 {FirstRoll::Random, 2, Side::Computer, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        BackgammonTable t = board({{22, 15}}, {{3, 15}});
        t.firstroll = c.setting;
        t.cubevalue = 4;
        t.playerscore = 6;
        t.compwins = 2;
        int draws = 0;
        // The comma operator counts the call, then returns c.draw capped at n, so the answer never
        // exceeds the range openGame asks for.
        EXPECT_EQ(openGame(t, [&](int n) { return ++draws, std::min(c.draw, n); }), c.opener);
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(t.playerpos[1], 1) << "the opening position";
        EXPECT_EQ(t.cubevalue, 1);
        EXPECT_EQ(t.playerscore, 6) << "the match is kept";
        EXPECT_EQ(t.compwins, 2);
        EXPECT_EQ(t.firstroll, c.setting);
    }
}

// An offer needs the cube in use, no earlier offer this game, and enough of a pip lead. The last
// two boards differ by one computer checker moved from point 5 to point 4, a single pip, and that
// pip decides the offer. Whatever the answer, the user's doubles flag is cleared and both pip
// counts are refreshed.
TEST(BackgammonTurns, TheHandOverEndsTheUsersDoublesAndAsksWhetherTheComputerDoubles) {
    const struct {
        std::string name;
        BackgammonTable table;
        bool cube;
        int offered;
        bool offers;
    } cases[] = {
        {"the computer far ahead", board({{1, 15}}, {{3, 15}}), true, 0, true},
        {"the cube not in use", board({{1, 15}}, {{3, 15}}), false, 0, false},
        {"offered already", board({{1, 15}}, {{3, 15}}), true, 1, false},
        {"ahead by 25 only", board({{20, 15}}, {{5, 10}}), true, 0, false},
        {"ahead by 26", board({{20, 15}}, {{5, 9}, {4, 1}}), true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgammonTable t = c.table;
        bgtest::dice(t, 3, 3);
        t.compoffered = c.offered;
        EXPECT_EQ(computerTurnStarts(t, c.cube), c.offers);
        EXPECT_FALSE(t.playerdoubles);
        EXPECT_EQ(t.playerpips, userpips(t));
        EXPECT_EQ(t.comppips, computerpips(t));
        EXPECT_EQ(t.cubevalue, 1) << "an offer doubles nothing until it is answered";
    }
}

// Either answer records that the computer has offered. Only acceptance doubles the cube, here from
// 2 to 4, and takes it from the computer.
TEST(BackgammonTurns, AnswersToTheComputersDouble) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        BackgammonTable t;
        t.cubevalue = 2;
        t.compownscube = 1;
        answerOffer(t, accepted);
        EXPECT_EQ(t.compoffered, 1);
        EXPECT_EQ(t.cubevalue, accepted ? 4 : 2);
        EXPECT_EQ(t.compownscube, accepted ? 0 : 1);
    }
}

// Only a user far ahead is refused; a level race or a computer lead is taken. Both answers clear
// compoffered. Acceptance doubles the cube from 2 to 4 and gives it to the computer.
TEST(BackgammonTurns, TheUsersDoubleIsTakenOrRefusedByThePips) {
    const struct {
        std::string name;
        BackgammonTable table;
        bool accepted;
    } cases[] = {
        {"the user far ahead", board({{20, 15}}, {{20, 15}}), false},
        {"level", board({{12, 15}}, {{13, 15}}), true},
        {"the computer ahead", board({{1, 15}}, {{3, 15}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgammonTable t = c.table;
        t.cubevalue = 2;
        t.compoffered = 1;
        EXPECT_EQ(userDoubles(t), c.accepted);
        EXPECT_EQ(t.playerpips, userpips(t));
        EXPECT_EQ(t.comppips, computerpips(t));
        EXPECT_EQ(t.compoffered, 0) << "the computer may offer again";
        EXPECT_EQ(t.cubevalue, c.accepted ? 4 : 2);
        EXPECT_EQ(t.compownscube, c.accepted ? 1 : 0);
    }
}

// With the cube at 4, a single game or a refused double scores 4. A gammon scores 4 x 2 = 8, and a
// backgammon, with a computer checker still on its bar, scores 4 x 3 = 12. A refusal passes false
// for borneOff, so no gammon is counted even though the loser has borne nothing off. The points go
// to the winner's score, exactly one win is added between the two counters, and the winner rolls
// first next game.
TEST(BackgammonTurns, AGamesEndScoresTheWinnerWhoRollsFirstNext) {
    const struct {
        std::string name;
        BackgammonTable table;
        Side winner;
        bool borneOff;
        std::int64_t points;
    } cases[] = {
        {"the user bears off, a gammon", board({}, {{3, 15}}), Side::User, true, 8},
        {"the user bears off, a backgammon", board({}, {{3, 14}, {kComputerBar, 1}}), Side::User, true, 12},
        {"the computer refuses the double", board({{20, 15}}, {{3, 15}}), Side::User, false, 4},
        {"the computer bears off, a single game", board({{22, 14}}, {}), Side::Computer, true, 4},
        {"the user refuses the double", board({{1, 15}}, {{3, 15}}), Side::Computer, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgammonTable t = c.table;
        t.cubevalue = 4;
        t.firstroll = FirstRoll::Random;
        t.playerscore = 1;
        t.compscore = 2;
        EXPECT_EQ(winGame(t, c.winner, c.borneOff), c.points);
        const bool user = c.winner == Side::User;
        EXPECT_EQ(t.firstroll, user ? FirstRoll::User : FirstRoll::Computer);
        EXPECT_EQ(t.playerscore, user ? 1 + c.points : 1);
        EXPECT_EQ(t.compscore, user ? 2 : 2 + c.points);
        EXPECT_EQ(t.playerwins + t.compwins, 1);
    }
}

}  // namespace
