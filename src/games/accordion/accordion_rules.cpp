/*
 * Keeps Accordion's state in an AccordionTable and changes it only through these functions. lay
 * resets a deal; dealone takes the next stock card and gives a new position its scaled place; drop
 * checks a move with movefrom and matches; tangledinblue then shifts the later records one
 * position left. colstep and rowstep are rounded once in lay, and positions are built from them.
 */
#include "games/accordion/accordion_rules.h"

#include "core/cards.h"
#include "core/stock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace accordionrules {
namespace {

// Index 0 is filler, so row r's top is kRowTop[r] and its first position is kFirstOfRow[r].
constexpr std::array<double, 7> kRowTop{0, 240, 1800, 3360, 4920, 6480, 8040};
constexpr std::array<int, 7> kFirstOfRow{0, 1, 8, 17, 26, 35, 44};
constexpr double kFirstLeft = 2280;     // position 1, right of the stock
constexpr double kRowStartLeft = 240;   // the first position of every other row
constexpr double kRaisedRowTop = 295;   // position 26 is placed from row 3's top plus rowstep less this
constexpr int kRowWithRaisedStart = 4;
constexpr double kColumnStep = 1280;

// The stock picture: full while 27 or more cards are left, half down to 7, thin down to 1.
constexpr int kFullFrom = 27;
constexpr int kHalfFrom = 7;

double scaled(double design, float scale) { return design * double(scale); }

}  // namespace

std::int16_t step(double design, float scale) {
    // At scale 0.77 the column step 1280 becomes 985.6 and rounds to 986; the row step 1860 gives
    // 1432.
    return static_cast<std::int16_t>(std::nearbyint(scaled(design, scale)));
}

void lay(AccordionTable& t) {
    t.identslot = 1;
    t.slotend = kSlots + 1;
    t.laidout = 0;
    t.colstep = step(kColumnStep, t.scale);
    t.rowstep = step(1860, t.scale);
    t.movetarget = 0;
    t.movekind.clear();
    t.dealtcount = 0;
    t.pilecount = 0;
    for (int k = 1; k <= kSlots; ++k) {
        t.place[k].Top = kOffTable;
        t.place[k].Left = kOffTable;
        t.slot[k].card = t.deckorder[k];
        t.slot[k].tag = static_cast<std::int16_t>(k);
        suitsvalues(t, k);
    }
}

void showall(AccordionTable& t) {
    for (int k = 1; k <= kSlots; ++k) t.place[k].Visible = true;
}

void suitsvalues(AccordionTable& t, int k) {
    Record& r = t.slot[k];
    if (r.card < 1 || r.card > kSlots) return;
    r.cardsuit = core::suitofcode(r.card, core::SuitOrder::Window);
    r.cardrank = static_cast<std::int16_t>(core::rankof(r.card));
}

std::string_view stockpicture(int dealtcount) {
    return core::stockpicture(kSlots - dealtcount, kFullFrom, kHalfFrom);
}

int rowof(int n) {
    int row = 1;
    while (row < 6 && n >= kFirstOfRow[row + 1]) ++row;
    return row;
}

double slotTop(int n, float scale, int rowstep) {
    const int row = rowof(n);
    if (n == kFirstOfRow[kRowWithRaisedStart])
        return scaled(kRowTop[row - 1], scale) + rowstep - scaled(kRaisedRowTop, scale);
    return scaled(kRowTop[row], scale);
}

double slotLeft(int n, double previousLeft, float scale, int colstep) {
    if (n == 1) return scaled(kFirstLeft, scale);
    if (n == kFirstOfRow[rowof(n)]) return scaled(kRowStartLeft, scale);
    // Each Left adds the rounded colstep to its neighbour's, so position n - 1 must be placed
    // first, as dealone does. At scale 1, position 7 lies at 2280 + 6 * 1280 = 9960.
    return previousLeft + colstep;
}

core::Extent tableextent(double cardWidth, double cardHeight) {
    double right = 0;
    for (int row = 1; row <= 6; ++row) {
        const int first = kFirstOfRow[row];
        const int last = row < 6 ? kFirstOfRow[row + 1] - 1 : kSlots;
        const double left = row == 1 ? kFirstLeft : kRowStartLeft;
        // With 975 x 1215 cards, row 1 ends at 10935 and each nine-card row at 11455, so the
        // extent is 11455 by 8040 + 1215 = 9255.
        right = std::max(right, left + (last - first) * kColumnStep + cardWidth);
    }
    return {right, kRowTop[6] + cardHeight};
}

Dealt dealone(AccordionTable& t) {
    if (t.dealtcount >= kSlots) return {};
    ++t.dealtcount;
    ++t.pilecount;
    const int p = t.pilecount;
    // A hidden position at the new pile count is one a move emptied. It keeps its place, so only
    // its visibility returns and laidout stays as it is.
    if (!t.place[p].Visible) {
        t.place[p].Visible = true;
        return {p, true};
    }
    ++t.laidout;
    const int n = t.laidout;
    t.place[n].Left = slotLeft(n, n > 1 ? t.place[n - 1].Left : 0, t.scale, t.colstep);
    t.place[n].Top = slotTop(n, t.scale, t.rowstep);
    suitsvalues(t, t.identslot);
    ++t.identslot;
    return {n, false};
}

std::string_view movefrom(int n, int tag) {
    if (n < 1 || n >= kSlots) return {};
    if (tag == n + 1) return kLeft;
    if (n <= kSlots - 3 && tag == n + 3) return kLeftThree;
    return {};
}

bool matches(const AccordionTable& t, int n, int s) {
    return t.slot[n].cardsuit == t.slot[s].cardsuit || t.slot[s].cardrank == t.slot[n].cardrank;
}

bool drop(AccordionTable& t, int n, int tag) {
    const std::string_view kind = movefrom(n, tag);
    if (kind.empty()) return false;
    const int s = tag;
    // Only a pile on the table moves; the window lets no other row image be dragged.
    if (s > t.pilecount || !matches(t, n, s)) return false;
    t.slot[n].card = t.slot[s].card;
    t.slot[n].tag = static_cast<std::int16_t>(tag);
    t.movetarget = static_cast<std::int16_t>(n);
    t.movekind = kind;
    suitsvalues(t, n);
    tangledinblue(t, t.movetarget, t.movekind);
    return true;
}

void tangledinblue(AccordionTable& t, int mostrecent, std::string_view mostrecentmove) {
    --t.pilecount;
    t.place[t.pilecount + 1].Visible = false;
    int start = mostrecent;
    // Here n takes pile n + 3's record and the shift starts at n + 3, so n + 1 and n + 2 stay.
    // With ten piles, 8 onto 5 moves 9 and 10 to 8 and 9.
    if (mostrecentmove == kLeftThree) {
        t.slot[mostrecent] = t.slot[mostrecent + 3];
        start = mostrecent + 3;
    }
    // slotend - 1 steps from the start reach the last card; the positions beyond it take stale
    // records that nothing shows or reads.
    const int last = std::min(kSlots - 1, start + t.slotend - 2);
    for (int c = start; c <= last; ++c) t.slot[c] = t.slot[c + 1];
    --t.slotend;
    t.place[t.slotend].Visible = false;
}

}  // namespace accordionrules
