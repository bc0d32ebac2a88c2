/*
 * Implements Tic-Tac-Toe's rules over a TicTacToeTable: the line test, the deal of marks, the
 * user's and the computer's moves, and the match scoring. A computer turn takes two calls.
 * compturn picks `compcell` and counts the move. compmove then places the mark and judges the
 * board, drawing another cell if the chosen one has been filled in the meantime. Both move
 * functions test for a Win before a Cat. countgame then adds the finished game to the match
 * totals, reading the `catgame` flag set by whichever move filled the board.
 */
#include "games/tictactoe-hangman/tictactoe_rules.h"

#include <algorithm>
#include <optional>

namespace tictactoerules {
namespace {

// The order in which the computer looks for a line to win or to block.
constexpr std::array<Line, 8> kThreatOrder{{
    {3, 5, 7}, {1, 5, 9}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9},
}};

// A line the computer extends from a lone mark of its own, and the cell it then takes for a mark
// in the line's first, middle and last cell. The right column leads from its bottom to its top.
struct Extension {
    Line line;
    Line target;
};
constexpr std::array<Extension, 8> kExtensions{{
    {{1, 5, 9}, {9, 1, 5}},
    {{3, 5, 7}, {7, 3, 5}},
    {{1, 4, 7}, {7, 1, 4}},
    {{2, 5, 8}, {8, 2, 5}},
    {{3, 6, 9}, {9, 3, 3}},
    {{1, 2, 3}, {3, 1, 2}},
    {{4, 5, 6}, {6, 4, 5}},
    {{7, 8, 9}, {9, 7, 8}},
}};

constexpr int kCentre = 5;

// The empty cell of the first line in which two cells hold the mark.
std::optional<int> threat(const Board& board, int mark) {
    // Lines are tried in kThreatOrder, so the earlier line decides between two threats: computer
    // marks on 3 and 5 with 7 empty give 7 before any row is looked at.
    for (const Line& line : kThreatOrder) {
        const auto held = std::ranges::count_if(line, [&](int cell) { return board[cell] == mark; });
        // A line holding two of the mark whose third cell holds the other mark is passed over,
        // because find then returns end().
        const auto empty = std::ranges::find(line, kEmpty, [&](int cell) { return board[cell]; });
        if (held == 2 && empty != line.end()) return *empty;
    }
    return std::nullopt;
}

// Returns the target for the first table line that holds one cell of the mark and two empty cells:
// with only the computer's mark on 5 in the 1-5-9 diagonal, the mark is in the middle slot, so the
// computer takes 1.
std::optional<int> extension(const Board& board, int mark) {
    for (const auto& [line, target] : kExtensions)
        for (std::size_t k = 0; k < line.size(); ++k) {
            const bool lone = board[line[k]] == mark &&
                              std::ranges::count_if(line, [&](int cell) { return board[cell] == kEmpty; }) == 2;
            if (lone) return target[k];
        }
    return std::nullopt;
}

// Draws again until it hits an empty cell, so it returns only while the board has at least one
// empty cell.
int randomempty(const Board& board, const Draw& draw) {
    int cell = draw(kCells);
    while (board[cell] != kEmpty) cell = draw(kCells);
    return cell;
}

}  // namespace

// The first cell must hold a value above kEmpty, so an empty line never counts as complete.
bool complete(const Board& board, const Line& line) {
    return board[line[0]] > kEmpty && board[line[0]] == board[line[1]] && board[line[1]] == board[line[2]];
}

bool anyline(const Board& board) {
    return std::ranges::any_of(kLines, [&](const Line& line) { return complete(board, line); });
}

void newgamestate(TicTacToeTable& t) {
    t.tag.fill(kEmpty);
    t.catgame = false;
    t.playermoves = 0;
    t.compmoves = 0;
}

PlayAs playasof(std::string_view text) {
    if (text == "X") return PlayAs::X;
    if (text == "O") return PlayAs::O;
    return PlayAs::Random;
}

void dealmarks(TicTacToeTable& t, PlayAs playas, const Draw& draw) {
    switch (playas) {
    case PlayAs::X: t.playermark = kX; break;
    case PlayAs::O: t.playermark = kO; break;
    case PlayAs::Random: t.playermark = draw(2); break;
    }
    t.compmark = t.playermark == kX ? kO : kX;
}

Ending usermove(TicTacToeTable& t, int cell) {
    t.tag[cell] = t.playermark;
    ++t.playermoves;
    // The line test comes before the count, so a ninth mark that completes a line is a Win and not
    // a Cat.
    if (anyline(t.tag)) return Ending::Win;
    if (marksplaced(t) >= kCells) {
        t.catgame = true;
        return Ending::Cat;
    }
    return Ending::None;
}

void compturn(TicTacToeTable& t, const Draw& draw) {
    // On an empty board none of the rules below apply, so the cell is drawn at random and the move
    // is counted.
    if (marksplaced(t) == 0) {
        t.compcell = draw(kCells);
        ++t.compmoves;
        return;
    }
    // Counted first, so that the draw test after the mark counts it.
    ++t.compmoves;
    // Winning is tried before blocking, so when both are possible the computer takes its win.
    if (const auto win = threat(t.tag, t.compmark))
        t.compcell = *win;
    else if (const auto block = threat(t.tag, t.playermark))
        t.compcell = *block;
    else if (t.tag[kCentre] == kEmpty)
        t.compcell = kCentre;
    else if (const auto extend = extension(t.tag, t.compmark))
        t.compcell = *extend;
    else
        t.compcell = randomempty(t.tag, draw);
}

Ending compmove(TicTacToeTable& t, const Draw& draw) {
    // The chosen cell may have been filled since compturn chose it; in that case a random empty
    // cell replaces it.
    if (t.tag[t.compcell] != kEmpty) t.compcell = randomempty(t.tag, draw);
    t.tag[t.compcell] = t.compmark;
    if (anyline(t.tag)) return Ending::Win;
    // marksplaced counts moves, not marks on the board, so it reaches kCells on the ninth mark.
    if (marksplaced(t) >= kCells) {
        t.catgame = true;
        return Ending::Cat;
    }
    return Ending::None;
}

int playto(std::string_view text) {
    // Only one or two decimal digits are read: "07" gives 7, while "100", "-1" and "x" fall back
    // to kDefaultTarget.
    if (text.empty() || text.size() > 2 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return kDefaultTarget;
    int target = 0;
    for (char c : text) target = target * 10 + (c - '0');
    // A two-digit number that is still out of range also falls back: "0" and "20" both give 3.
    return target >= 1 && target <= kMostWins ? target : kDefaultTarget;
}

MatchQuestion countgame(TicTacToeTable& t, bool computerMovedLast, int target) {
    // A Cat counts for neither side. With a target of 3 and the user on 2, a winning user move
    // makes 3 and returns UserWon.
    if (!t.catgame) ++(computerMovedLast ? t.compwins : t.playerwins);
    if (t.playerwins >= target) return MatchQuestion::UserWon;
    if (t.compwins >= target) return MatchQuestion::ComputerWon;
    return MatchQuestion::None;
}

}  // namespace tictactoerules
