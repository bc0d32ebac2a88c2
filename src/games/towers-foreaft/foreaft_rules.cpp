/*
 * Works out Fore and Aft's moves from each cell's row and column. The move lists are built once,
 * on first use, from the places table: into an empty cell, its neighbours slide and the cells
 * beyond them jump. A click checks the move list and the direction rule, and the move's kind comes
 * from the difference between cell numbers. finishmove later swaps the piece and the empty cell.
 * The geometry turns a cell's row and column into design twips, and step moves a piece by one
 * animation tick.
 */
#include "games/towers-foreaft/foreaft_rules.h"

#include <algorithm>
#include <array>

namespace foreaftrules {
namespace {

// Index 0 of the places table holds row 0, column 0, which no board cell has, so a place search
// never finds it.
struct Place {
    int row;
    int column;
};

// Rows and columns 1..5 of the cells; the two squares meet at row 3, column 3.
constexpr std::array<Place, kCells + 1> kPlaces{{
    {0, 0},
    {1, 1}, {1, 2}, {1, 3},
    {2, 1}, {2, 2}, {2, 3},
    {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5},
    {4, 3}, {4, 4}, {4, 5},
    {5, 3}, {5, 4}, {5, 5},
}};

// Returns 0 for a place off the board, which tells listFor it has reached the edge.
int cellAt(int row, int column) {
    for (int c = 1; c <= kCells; ++c)
        if (kPlaces[c].row == row && kPlaces[c].column == column) return c;
    return 0;
}

// For cell 9, at row 3, column 3, the slides are 6, 8, 10 and 12 and the jumps are 3, 7, 11 and
// 15, with the slides listed first. A jump's middle cell is a neighbour of the only empty cell, so
// it always holds a piece.
std::vector<int> listFor(int e) {
    std::vector<int> slides, jumps;
    constexpr Place ways[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const Place& w : ways) {
        const Place at = kPlaces[e];
        const int next = cellAt(at.row + w.row, at.column + w.column);
        if (next == 0) continue;
        slides.push_back(next);
        if (const int beyond = cellAt(at.row + 2 * w.row, at.column + 2 * w.column)) jumps.push_back(beyond);
    }
    slides.insert(slides.end(), jumps.begin(), jumps.end());
    return slides;
}

bool isCell(int c) { return c >= 1 && c <= kCells; }

}  // namespace

void startup(ForeAftBoard& b) {
    // Greens keep their own numbers as cells 1..8; reds shift by one to cells 10..17, skipping
    // cell 9.
    for (int p = 1; p <= kPieces; ++p) b.piecepos[p] = static_cast<std::int16_t>(green(p) ? p : p + 1);
    b.emptycell = kMiddle;
}

const std::vector<int>& movelist(int e) {
    // The lists are built on the first call and kept. Index 0 is never filled, so a number outside
    // 1..17 gets an empty list.
    static const auto lists = [] {
        std::array<std::vector<int>, kCells + 1> all;
        for (int c = 1; c <= kCells; ++c) all[c] = listFor(c);
        return all;
    }();
    return lists[isCell(e) ? e : 0];
}

bool inmovelist(int e, int c) { return std::ranges::find(movelist(e), c) != movelist(e).end(); }

bool allowsbackwards(std::string_view text) { return text == "YES"; }

bool directionallows(bool backwards, int p, int c, int e) {
    if (backwards) return true;
    // Cell numbers grow to the right and downwards, so c < e means a move right or down.
    return green(p) ? c < e : c > e;
}

MoveKind movekind(int difference) {
    switch (difference) {
    // The cells above and below any cell differ from it by 3, so a difference of 3 is a slide and
    // 6 a jump. Neighbours in a row differ by 1, so there 2 is a jump.
    case 3: case -3: case 6: case -6:
        return MoveKind::Vertical;
    case 1: case -1: case 2: case -2:
        return MoveKind::Horizontal;
    default:
        return MoveKind::None;
    }
}

MoveKind clickmove(const ForeAftBoard& b, bool backwards, int p) {
    // A piece number outside 1..16 moves nothing.
    if (p < 1 || p > kPieces) return MoveKind::None;
    const int c = b.piecepos[p];
    const int e = b.emptycell;
    if (!inmovelist(e, c) || !directionallows(backwards, p, c, e)) return MoveKind::None;
    return movekind(e - c);
}

MoveKind click(ForeAftBoard& b, int p) {
    b.clicked = p;
    return clickmove(b, b.backwards, p);
}

void finishmove(ForeAftBoard& b, int p) {
    const std::int16_t old = b.piecepos[p];
    b.piecepos[p] = b.emptycell;
    b.emptycell = old;
}

bool won(const ForeAftBoard& b) {
    for (int p = 1; p <= kPieces; ++p)
        if (green(p) ? b.piecepos[p] < 10 : b.piecepos[p] > 8) return false;
    return true;
}

// Cell 10, at row 3, column 4, sits at Left 600 + 720 * 3 = 2760 and Top 480 + 720 * 2 = 1920. A
// number outside 1..17 takes cell 1's place.
double cellLeft(int cell) { return 600 + 720 * (kPlaces[isCell(cell) ? cell : 1].column - 1); }

double cellTop(int cell) { return 480 + 720 * (kPlaces[isCell(cell) ? cell : 1].row - 1); }

// Moving from 1000 towards 1100 with a forward step of 40 gives 1040, then 1080, then 1120, which
// ends the move 20 past the target.
Step step(double position, double target, double forward, double back) {
    if (target > position) {
        position += forward;
        return {position, target <= position};
    }
    if (target < position) {
        position -= back;
        return {position, target >= position};
    }
    return {position, true};
}

}  // namespace foreaftrules
