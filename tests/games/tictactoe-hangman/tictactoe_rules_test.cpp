/*
 * Tests the tic-tac-toe rules as plain functions, with no window. table() builds a TicTacToeTable
 * from a nine-character board string. Numbers supplies the computer's random choices in a fixed
 * order and checks the range of each request. The computer tests run compturn to choose compcell
 * and compmove to place the mark, then check the cell, the draws used and the Win, Cat or None
 * ending. The other tests cover anyline, usermove, reading the play-to and play-as texts, dealing
 * marks and counting each game toward the match target.
 */
#include "games/tictactoe-hangman/tictactoe_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace tictactoerules;

namespace {

// A board written row by row as nine characters: "X", "O" or "." for an empty cell.
TicTacToeTable table(std::string_view cells, int compmark) {
    // The cell counts start at zero and are built from the marks below, so a test can compare them
    // before and after a move.
    TicTacToeTable t;
    t.compmark = compmark;
    // The player always gets the mark the computer does not hold.
    t.playermark = compmark == kX ? kO : kX;
    // tag is indexed from 1 to kCells while the string is indexed from 0; "X........" sets tag[1]
    // to kX. Any character other than 'X' or 'O' gives an empty cell. The string must hold at
    // least kCells characters, since the index is not checked.
    for (int cell = 1; cell <= kCells; ++cell) {
        const char c = cells[static_cast<std::size_t>(cell - 1)];
        t.tag[cell] = c == 'X' ? kX : c == 'O' ? kO : kEmpty;
        if (t.tag[cell] == t.compmark) ++t.compmoves;
        if (t.tag[cell] == t.playermark) ++t.playermoves;
    }
    return t;
}

// A number source that hands out the numbers given, each from 1 to `range`, and fails the test
// when it runs dry.
struct Numbers {
    // Values are handed out front first, one for each call of the Draw.
    std::deque<int> left;
    // The n that every draw must ask for: kCells when choosing a cell, 2 when dealing a mark.
    int range = kCells;
    // The lambda captures this, so the Numbers object must outlive every use of the returned Draw.
    Draw draw() {
        return [this](int n) {
            EXPECT_EQ(n, range);
            // When no value is left, the test is failed and 1 is returned, so the code under test
            // can still finish.
            if (left.empty()) {
                ADD_FAILURE() << "no number left to draw";
                return 1;
            }
            const int value = left.front();
            left.pop_front();
            return value;
        };
    }
};

// why labels the case in the trace, draws are the numbers the move may use, and cell is the cell
// the computer is expected to choose.
struct Choice {
    const char* why;
    const char* board;
    int compmark;
    std::deque<int> draws;
    int cell;
};

TEST(TicTacToeComputer, ChoosesByItsRulesInOrder) {
    // In "....X...." the user holds the centre, so the draws 5, 5, 8 show that a drawn taken cell
    // is drawn again until an empty one (8) comes up. In "XOX.OX.XO", 1 is taken and 7 is not.
    const Choice cases[] = {
        {"a win before a block", "XX.OO....", kO, {}, 6},
        {"1, 2 and 4 held: the top row comes before the left column", "OO.OXX.X.", kO, {}, 3},
        {"two threats: only the first in the order is blocked", "X.X.O.X.O", kO, {}, 2},
        {"the user opened in a corner: the centre", "X........", kO, {}, 5},
        {"the user opened on an edge: the centre", ".X.......", kO, {}, 5},
        {"the user opened in the centre: a random empty cell", "....X....", kO, {5, 5, 8}, 8},
        {"an empty board: one draw over all nine cells", ".........", kX, {5}, 5},
        {"an empty board: a corner as likely as the centre", ".........", kX, {9}, 9},
        {"a lone mark in the middle of the top row leads to its first cell", ".O..X..X.", kO, {}, 1},
        {"a lone mark in 6 leads up the right column to 3", "...XXO...", kO, {}, 3},
        {"a lone mark in 9 leads to 3, not to 6", "X...X...O", kO, {}, 3},
        {"a lone mark in 3 leads to 9", "..O.X.X..", kO, {}, 9},
        {"a lone centre leads to the first cell of the other diagonal", "X...O...X", kO, {}, 3},
        {"nothing to extend: a random empty cell", "XOX.OX.XO", kO, {1, 7}, 7},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.why);
        TicTacToeTable t = table(c.board, c.compmark);
        // Saved so the check below shows that compturn adds exactly one move.
        const int before = t.compmoves;
        Numbers numbers{c.draws};
        compturn(t, numbers.draw());
        EXPECT_EQ(t.compcell, c.cell);
        // Too few draws fail inside Numbers. Too many leave left non-empty, so the list is exactly
        // the draws the choice needs.
        EXPECT_TRUE(numbers.left.empty()) << "every draw given is used";
        EXPECT_EQ(t.compmoves, before + 1) << "the move is counted";
    }
}

TEST(TicTacToeComputer, TheNinthMarkThatCompletesALineWinsAndIsNoCat) {
    // X holds 1, 3, 4 and 8, so cell 7 completes the column 1-4-7 with the board's ninth mark.
    // Numbers none has nothing to give, so any draw would fail the test.
    TicTacToeTable t = table("XOXXOO.XO", kX);
    Numbers none;
    compturn(t, none.draw());
    EXPECT_EQ(t.compcell, 7);
    EXPECT_EQ(compmove(t, none.draw()), Ending::Win);
    EXPECT_FALSE(t.catgame);
    EXPECT_EQ(t.tag[7], kX);
    EXPECT_EQ(marksplaced(t), 9);
}

TEST(TicTacToeComputer, AFullBoardWithoutALineIsACat) {
    // Only cell 9 is empty and neither side can complete a line, so the move rests on draws: 4 is
    // taken, which leaves 9.
    TicTacToeTable t = table("XXOOOXXO.", kX);
    Numbers numbers{{4, 9}};
    compturn(t, numbers.draw());
    EXPECT_EQ(compmove(t, numbers.draw()), Ending::Cat);
    EXPECT_TRUE(t.catgame);
    EXPECT_EQ(t.tag[9], kX);
}

TEST(TicTacToeComputer, ATakenCellIsReplacedByADrawnEmptyOne) {
    TicTacToeTable t = table("X...O....", kO);
    // Cell 5 already holds the computer's own O, so compmove must replace it: 1 and 5 are drawn
    // and taken, and 3 is used.
    t.compcell = 5;
    Numbers numbers{{1, 5, 3}};
    EXPECT_EQ(compmove(t, numbers.draw()), Ending::None);
    EXPECT_EQ(t.compcell, 3);
    EXPECT_EQ(t.tag[3], kO);
    EXPECT_EQ(t.tag[5], kO) << "the cell held before keeps its mark";
}

TEST(TicTacToeBoard, ALineIsCompleteOnlyWithThreeEqualMarks) {
    const struct {
        const char* board;
        bool line;
    } cases[] = {
        {".........", false}, {"XXX......", true},  {"...OOO...", true},  {"......XXX", true},
        {"X..X..X..", true},  {".O..O..O.", true},  {"..X..X..X", true},  {"X...X...X", true},
        {"..O.O.O..", true},  {"XXO......", false}, {"XOXOXOOXO", false}, {"XX.OO....", false},
    };
    // anyline reads only the tag array, so the compmark given to table() has no effect here.
    for (const auto& c : cases) EXPECT_EQ(anyline(table(c.board, kO).tag), c.line) << c.board;
}

TEST(TicTacToeBoard, TheUsersMoveWinsOrDrawsOrGoesOn) {
    TicTacToeTable win = table("XX.OO....", kO);
    // The user's X on 3 completes the top row, and playermoves goes from 2 to 3.
    EXPECT_EQ(usermove(win, 3), Ending::Win);
    EXPECT_EQ(win.playermoves, 3);

    TicTacToeTable open = table(".........", kO);
    EXPECT_EQ(usermove(open, 1), Ending::None);
    TicTacToeTable lastwin = table("XOXOXOOX.", kO);
    // The user's X holds 1, 3, 5 and 8, so 9 completes the diagonal 1-5-9.
    EXPECT_EQ(usermove(lastwin, 9), Ending::Win) << "a line completed with the ninth mark is a win";
    TicTacToeTable cat = table("XXOOOXXO.", kO);
    // X on 1, 2, 6, 7 and 9 forms no line, so the full board is a Cat.
    EXPECT_EQ(usermove(cat, 9), Ending::Cat);
}

TEST(TicTacToeMatch, PlayToIsAWholeNumberFromOneToFifteenOrThree) {
    const struct {
        const char* text;
        int target;
    } cases[] = {
        {"1", 1}, {"3", 3}, {"9", 9}, {"15", 15}, {"05", 5}, {"0", 3}, {"16", 3}, {"99", 3},
        {"", 3},  {"-1", 3}, {" 5", 3}, {"5 ", 3}, {"1.5", 3}, {"X", 3}, {"100", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(playto(c.text), c.target) << '"' << c.text << '"';
}

TEST(TicTacToeMatch, OnlyExactlyXOrOInTheFileNameAMark) {
    const struct {
        const char* text;
        PlayAs playas;
    } cases[] = {{"X", PlayAs::X},       {"O", PlayAs::O},        {"R", PlayAs::Random},  {"x", PlayAs::Random},
                 {"o", PlayAs::Random},  {"", PlayAs::Random},    {"Z", PlayAs::Random},  {"X ", PlayAs::Random},
                 {"XO", PlayAs::Random}, {"O\r\n", PlayAs::Random}};
    for (const auto& c : cases) EXPECT_EQ(playasof(c.text), c.playas) << '"' << c.text << '"';
}

TEST(TicTacToeMatch, TheMarksFollowThePlayAsTextAndRandomDrawsEachGame) {
    const struct {
        const char* playas;
        std::deque<int> draws;
        int playermark;
    } cases[] = {{"X", {}, kX}, {"O", {}, kO}, {"R", {1}, kX}, {"R", {2}, kO}, {"x", {2}, kO}, {"", {1}, kX}};
    for (const auto& c : cases) {
        TicTacToeTable t;
        Numbers numbers{c.draws, 2};
        dealmarks(t, playasof(c.playas), numbers.draw());
        EXPECT_EQ(t.playermark, c.playermark) << c.playas;
        EXPECT_EQ(t.compmark, c.playermark == kX ? kO : kX) << c.playas;
        EXPECT_TRUE(numbers.left.empty()) << c.playas;
    }
}

TEST(TicTacToeMatch, EachGameCountsForTheSideThatEndedItAndTheUserIsAskedFirst) {
    TicTacToeTable t;
    // The second argument tells whether the computer won the game; false gives the user's total
    // its first win.
    EXPECT_EQ(countgame(t, false, 2), MatchQuestion::None);
    EXPECT_EQ(t.playerwins, 1);
    t.catgame = true;
    EXPECT_EQ(countgame(t, true, 2), MatchQuestion::None) << "a Cat counts for no one";
    EXPECT_EQ(t.compwins, 0);
    t.catgame = false;
    // Trace with a target of 2: the computer's totals go 1, then 2, and only the game that reaches
    // the target returns ComputerWon.
    EXPECT_EQ(countgame(t, true, 2), MatchQuestion::None);
    EXPECT_EQ(countgame(t, true, 2), MatchQuestion::ComputerWon);
    EXPECT_EQ(t.compwins, 2);
    t.catgame = true;
    // countgame does not reset the totals, so once a total reaches the target, every later call
    // asks the question again.
    EXPECT_EQ(countgame(t, false, 2), MatchQuestion::ComputerWon) << "after No the question returns, draws included";
    t.catgame = false;
    // The user reaches 2 while the computer has 2; the user's total is tested first, so UserWon is
    // returned.
    EXPECT_EQ(countgame(t, false, 2), MatchQuestion::UserWon) << "the user's total is tested first";
    EXPECT_EQ(countgame(t, true, 2), MatchQuestion::UserWon) << "even after a game the computer won";
}

TEST(TicTacToeMatch, WithATargetOfOneTheFirstWinEndsTheMatch) {
    TicTacToeTable t;
    EXPECT_EQ(countgame(t, true, 1), MatchQuestion::ComputerWon);
    TicTacToeTable u;
    u.catgame = true;
    // A Cat gains no one a win, so even a target of 1 is not reached.
    EXPECT_EQ(countgame(u, false, 1), MatchQuestion::None);
}

}  // namespace
