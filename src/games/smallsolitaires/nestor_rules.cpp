/*
 * Deals, lays out and plays Nestor over a NestorTable. setcards repeats dealonce until a pass
 * completes; each pass draws codes for positions 1..52 and rejects used codes and ranks already in
 * the column. setdeal instead checks a given order and copies it in. lay then fills shown,
 * cardcolumn, depth and columncount, which draggable, removepair and won read. removepair keeps
 * depth 1 on each column's free card, and place and tableextent turn positions into twips.
 */
#include "games/smallsolitaires/nestor_rules.h"

#include "core/cards.h"
#include "core/deck.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <stdexcept>

namespace nestorrules {
namespace {

// Marks a dealt code in cardused and a rejected draw in pairflag.
constexpr std::int16_t kUsed = -1;

bool valid(int p) { return p >= 1 && p <= kCards; }

// Positions 1..kColumnCards run down the columns kRows at a time, so with six rows p = 7 gives
// column 2; every later position belongs to the reserve.
int columnof(int p) { return p <= kColumnCards ? (p - 1) / kRows + 1 : kReserve; }

// The rank drawn for row r repeats one of the other rows of its column (rows not dealt hold 0).
bool repeats(const NestorTable& t, int r) {
    for (int other = 1; other <= kRows; ++other)
        if (other != r && t.dealcolumn[other] == t.dealcolumn[r]) return true;
    return false;
}

// One pass over the 52 positions; false when it had to give up at the top of a column.
bool dealonce(NestorTable& t, const Draw& draw) {
    // Each attempt starts from an empty table, so a pass that gave up leaves nothing behind for
    // the next one.
    t.cardused.fill(0);
    t.dealcolumn.fill(0);
    t.pairflag = 0;
    int r = 1;
    for (int p = 1; p <= kCards; ++p) {
        // Checked only at the top of a column. Fewer than kRows distinct ranks among the undealt
        // codes means this column cannot be filled without a repeat, so the pass is abandoned.
        if (r == 1 && p <= kColumnCards && ranksleft(t) < kRows) return false;
        for (;;) {
            const int code = draw(kCards);
            // Values outside 1..kCards are thrown away and drawn again.
            if (!valid(code)) continue;
            t.deckorder[p] = static_cast<std::int16_t>(code);
            t.cardrank[p] = static_cast<std::int16_t>(core::rankof(code));
            t.dealcolumn[r] = t.cardrank[p];
            // Only column positions are held to the once-per-column rule; in the reserve pairflag
            // stays 0.
            t.pairflag = repeats(t, r) && p <= kColumnCards ? kUsed : 0;
            // A draw is kept only when its code is still free and its rank is new to the column;
            // otherwise the loop draws again for the same position.
            if (t.cardused[code] != kUsed && t.pairflag != kUsed) break;
        }
        t.cardused[t.deckorder[p]] = kUsed;
        // After row kRows the next position starts a new column, whose rank record begins empty.
        if (++r > kRows) {
            r = 1;
            t.dealcolumn.fill(0);
        }
    }
    return true;
}

// Every depth of a column one less: the card that left was the free one, so the next one up frees.
void shorten(NestorTable& t, int column) {
    for (int p = 1; p <= kCards; ++p)
        if (t.cardcolumn[p] == column) --t.depth[p];
}

}  // namespace

// Counts distinct ranks, not cards: bit r is set once however many undealt codes share rank r.
int ranksleft(const NestorTable& t) {
    std::bitset<14> ranks;
    for (int code = 1; code <= kCards; ++code)
        if (t.cardused[code] != kUsed) ranks.set(static_cast<std::size_t>(core::rankof(code)));
    return static_cast<int>(ranks.count());
}

void setcards(NestorTable& t, const Draw& draw) {
    while (!dealonce(t, draw)) {
    }
}

void setdeal(NestorTable& t, const std::array<std::int16_t, kCards>& order) {
    // The order is validated before anything is written, so a rejected order leaves the table as
    // it was.
    for (int p = 1; p <= kColumnCards; ++p) {
        // top is the first position of p's column: for p = 9 with six rows, (9-1)%6 = 2 gives top
        // 7, so p is checked against 7 and 8. order is 0-based, hence the -1.
        const int top = p - (p - 1) % kRows;
        for (int above = top; above < p; ++above)
            if (core::rankof(order[above - 1]) == core::rankof(order[p - 1]))
                throw std::invalid_argument("a Nestor column holds each rank once");
    }
    core::knowndeal(t.deckorder, t.cardused, order);
    for (int p = 1; p <= kCards; ++p) t.cardrank[p] = static_cast<std::int16_t>(core::rankof(t.deckorder[p]));
}

void lay(NestorTable& t) {
    for (int p = 1; p <= kCards; ++p) {
        t.shown[p] = true;
        t.cardcolumn[p] = static_cast<std::int16_t>(columnof(p));
        // Depth counts from the free end: with six rows p = 1 gets 6 and p = 6 gets 1, and every
        // reserve card gets 1 and is free.
        t.depth[p] = static_cast<std::int16_t>(p <= kColumnCards ? kRows - (p - 1) % kRows : 1);
    }
    // Columns 1..kReserve-1 start at kRows each and the reserve slot at the cards beyond the
    // columns; won reads all of these counts.
    std::fill(t.columncount.begin() + 1, t.columncount.begin() + kReserve, std::int16_t{kRows});
    t.columncount[kReserve] = kCards - kColumnCards;
}

bool draggable(const NestorTable& t, int p) { return valid(p) && t.shown[p] && t.depth[p] == 1; }

bool removepair(NestorTable& t, int d, int target) {
    // Rejects a drop on the same card, a hidden or covered card, and a rank mismatch, leaving the
    // table unchanged.
    if (d == target || !draggable(t, d) || !draggable(t, target) || t.cardrank[d] != t.cardrank[target])
        return false;
    t.shown[d] = false;
    t.shown[target] = false;
    --t.columncount[t.cardcolumn[target]];
    --t.columncount[t.cardcolumn[d]];
    shorten(t, t.cardcolumn[target]);
    shorten(t, t.cardcolumn[d]);
    // When a reserve card was used, shorten lowered the other reserve cards to depth 0; this puts
    // every reserve card back to 1, since reserve cards do not cover each other.
    for (int p = kFirstReserve; p <= kCards; ++p) t.depth[p] = 1;
    return true;
}

bool won(const NestorTable& t) {
    // Skips index 0 and includes the reserve count, so a card left in the reserve blocks the win.
    return std::all_of(t.columncount.begin() + 1, t.columncount.end(), [](std::int16_t n) { return n == 0; });
}

// A reserve card borrows the Left of a column's last position: with 48 column cards, p = 49 maps
// to 6*(49-48+2) = 18, the bottom card of column 3.
Place place(int p, float scale) {
    const double s = scale;
    if (p > kColumnCards) {
        // The reserve lies under columns 3 to 6, in line with their free cards.
        return {place(kRows * (p - kColumnCards + 2), scale).Left, 5160 * s};
    }
    // Left and Top are rounded after every added step, so offsets land on whole twips. At scale 1,
    // p = 8 (column 2, row 2) lies at 1800, 1380.
    double left = std::nearbyint(400 * s);
    for (int c = 1; c < columnof(p); ++c) left = std::nearbyint(1400 * s + left);
    double top = std::nearbyint(1080 * s);
    for (int r = 1; r < (p - 1) % kRows + 1; ++r) top = std::nearbyint(300 * s + top);
    return {left, top};
}

core::Extent tableextent(double cardWidth, double cardHeight) {
    core::Extent extent;
    for (int p = 1; p <= kCards; ++p) {
        const Place at = place(p, 1.0f);
        extent.width = std::max(extent.width, at.Left + cardWidth);
        extent.height = std::max(extent.height, at.Top + cardHeight);
    }
    return extent;
}

}  // namespace nestorrules
