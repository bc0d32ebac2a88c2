/*
 * The table keeps each card's whereabouts in its tag: a starter's tag is its foundation's number,
 * a tag inside pile p's band puts the card on that pile with band base + 1 as the top card, and a
 * tag above kStockBand leaves it in the stock. Each move edits tags and pile counts and then calls
 * setdrags to work out again which cards may be dragged. fanoffset and pileplace turn a pile's
 * tags into the offsets the window lays the fan out with.
 */
#include "games/smallsolitaires/calculation_rules.h"

#include "core/cards.h"
#include "core/deck.h"
#include "core/stock.h"

#include <algorithm>
#include <stdexcept>

namespace calculationrules {
namespace {

constexpr std::int16_t kUsed = -1;
constexpr int kKing = 13;

void clear(CalculationTable& t) {
    t.pilecount.fill(0);
    // Foundation f already holds its starter of rank f and builds by f, so it first needs 2f.
    t.foundneed = {0, 2, 4, 6, 8};
    t.closed.fill(false);
    t.turned = 0;
}

// Ranks, tags and drag rights of a dealt deckorder: every card but the starters in the stock,
// nothing draggable until it is turned.
void lay(CalculationTable& t) {
    for (int i = 1; i <= kCards; ++i) {
        t.cardrank[i] = static_cast<std::int16_t>(core::rankof(t.deckorder[i]));
        // Starters keep their own position as tag, the foundation they sit on; stock cards count
        // up from kStockBand + 1, so position kFirstStock gets kStockBand + 1.
        t.tag[i] = static_cast<std::int16_t>(i < kFirstStock ? i : kStockBand + i - (kFirstStock - 1));
        t.draggable[i] = false;
    }
}

void placestarters(CalculationTable& t) {
    for (int f = 1; f <= kFoundations; ++f) {
        t.deckorder[f] = kStarters[f - 1];
        // The starters are marked used in the table handed to drawfree, before the stock positions
        // are drawn.
        t.cardused[kStarters[f - 1]] = kUsed;
    }
}

bool instock(const CalculationTable& t, int d) { return t.tag[d] > kStockBand; }

// Both ends are exclusive, so the band's base itself places no card on the pile.
bool onpile(int tag, int p) { return tag > kPileBand * p && tag < kPileBand * (p + 1); }

// Every card of the pile moves one place down by `by`; the newcomer or the leaver sets its own tag.
void shiftpile(CalculationTable& t, int p, int by) {
    for (int i = 1; i <= kCards; ++i)
        if (onpile(t.tag[i], p)) t.tag[i] = static_cast<std::int16_t>(t.tag[i] + by);
}

void addtopile(CalculationTable& t, int d, int p) {
    ++t.pilecount[p];
    // Every card already on the pile moves one place further from the top before the newcomer
    // takes place 1, so no two cards share a tag.
    shiftpile(t, p, 1);
    t.tag[d] = static_cast<std::int16_t>(kPileBand * p + 1);
}

bool valid(int i, int last) { return i >= 1 && i <= last; }

}  // namespace

void startmeup(CalculationTable& t) {
    clear(t);
    t.cardused.fill(0);
    placestarters(t);
    for (int i = kFirstStock; i <= kCards; ++i)
        t.deckorder[i] = static_cast<std::int16_t>(core::drawfree(t.cardused, kCards));
    lay(t);
}

void startmeup(CalculationTable& t, const std::array<std::int16_t, kCards>& order) {
    if (!std::equal(kStarters.begin(), kStarters.end(), order.begin()))
        throw std::invalid_argument("a Calculation deal starts with the four starters");
    core::knowndeal(t.deckorder, t.cardused, order);
    clear(t);
    lay(t);
}

int pileof(int tag) {
    for (int p = 1; p <= kPiles; ++p)
        if (onpile(tag, p)) return p;
    return 0;
}

int piletop(const CalculationTable& t, int p) {
    for (int i = 1; i <= kCards; ++i)
        if (t.tag[i] == kPileBand * p + 1) return i;
    return 0;
}

int turnstock(CalculationTable& t) {
    // At most kStockCards turns; after that the stock gives nothing.
    if (t.turned >= kStockCards) return 0;
    const int position = t.turned + kFirstStock;
    // deckorder is in turn order, so the position is the card's index; it may now be dragged but
    // keeps its stock tag until a pile or foundation takes it.
    t.draggable[position] = true;
    ++t.turned;
    return position;
}

std::string_view stockview(int turned) { return core::stockpicture(kStockCards - turned, 34, 14); }

bool ontopile(CalculationTable& t, int d, int p) {
    if (!valid(d, kCards) || !valid(p, kPiles) || !instock(t, d) || !t.draggable[d]) return false;
    addtopile(t, d, p);
    setdrags(t);
    return true;
}

CardDrop ontocard(CalculationTable& t, int d, int target) {
    if (!valid(d, kCards) || !valid(target, kCards)) return {};
    // flick depends only on the target lying on a pile, so it is set even when d cannot move.
    CardDrop drop{pileof(t.tag[target]) != 0, 0};
    if (drop.flick && instock(t, d) && t.draggable[d]) {
        drop.pile = pileof(t.tag[target]);
        addtopile(t, d, drop.pile);
    }
    setdrags(t);
    return drop;
}

bool takes(const CalculationTable& t, int d, int f) {
    return valid(d, kCards) && valid(f, kFoundations) && t.draggable[d] && !t.closed[f] &&
           t.foundneed[f] == t.cardrank[d];
}

bool ontofoundation(CalculationTable& t, int d, int f) {
    if (!takes(t, d, f)) return false;
    // The king test comes before the step, so a king is the last card a foundation takes. Example:
    // foundation 3 needing 12 takes a queen and then needs 15 − 13 = 2.
    if (t.foundneed[f] == kKing) t.closed[f] = true;
    t.foundneed[f] = static_cast<std::int16_t>(t.foundneed[f] + f);
    if (t.foundneed[f] > kKing) t.foundneed[f] = static_cast<std::int16_t>(t.foundneed[f] - kKing);
    if (const int p = pileof(t.tag[d]); p != 0) {
        shiftpile(t, p, -1);
        --t.pilecount[p];
    }
    t.tag[d] = static_cast<std::int16_t>(f);
    setdrags(t);
    return true;
}

void setdrags(CalculationTable& t) {
    for (int i = 1; i <= kCards; ++i) {
        const int tag = t.tag[i];
        // Cards with tags from 5 × kPileBand up keep whatever drag right they had.
        if (tag >= 5 * kPileBand) continue;
        t.draggable[i] = tag % kPileBand == 1 && pileof(tag) != 0;
    }
}

bool won(const CalculationTable& t) {
    return std::all_of(t.closed.begin() + 1, t.closed.end(), [](bool closed) { return closed; });
}

double fanoffset(int place, int count, double room, double readable) {
    constexpr double kSliver = 2 * 15;
    const int steps = count - 1;
    if (steps <= 0) return 0;
    // A negative room, a window shorter than the slot's top plus a card, counts as none.
    const double space = std::max(room, 0.0);
    if (steps * kPileStep <= space) return kPileStep * place;
    const double even = space / steps;
    if (even >= readable || readable <= kSliver) return even * place;
    // Example: room 1000, count 11 (10 steps), readable 300. Steps of 200 would need 2000 and an
    // even 100 is under 300, so wide = (1000 − 300) / 270 → 2. The 8 lower gaps share (1000 − 600)
    // / 8 = 50, and the top card lands at 400 + 600 = 1000, exactly the room.
    const int wide = std::clamp(static_cast<int>((space - steps * kSliver) / (readable - kSliver)), 0, steps - 1);
    const int narrowSteps = steps - wide;
    const double narrow = (space - wide * readable) / narrowSteps;
    if (place <= narrowSteps) return narrow * place;
    return narrow * narrowSteps + readable * (place - narrowSteps);
}

int pileplace(const CalculationTable& t, int d, int p) {
    if (!onpile(t.tag[d], p)) return -1;
    // Tag base + 1 is the top, so in a pile of 3 the top card is place 2 and the card tagged base
    // + 3 is the bottom, place 0.
    return t.pilecount[p] - (t.tag[d] - kPileBand * p);
}

}  // namespace calculationrules
