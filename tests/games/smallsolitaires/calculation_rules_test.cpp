/*
 * Checks the Calculation rules on a bare table, with no window. Dealing puts the ace of spades,
 * two of clubs, three of diamonds and four of hearts on the foundations and shuffles the other 48
 * cards into the stock. turnstock hands out stock positions one at a time. Each turned card then
 * goes up with ontofoundation, joins one of four waste piles through ontopile or ontocard, or
 * waits at the turn position. Tags record where every card lies, setdrags derives from them which
 * cards may move, and fanoffset is checked on its own as pure layout arithmetic.
 */
#include "games/smallsolitaires/calculation_rules.h"

#include "solitaire_decks.h"

#include "core/chance.h"
#include "core/stock.h"
#include "support/card_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace calculationrules;

namespace {

// Rank comes from a code as (code - 1) % 13 + 1, as the deal test checks; the codes 1, 15, 29 and
// 43 used below therefore give ranks 1 to 4.
int code(std::string_view name) { return gp::cardCode(name, core::SuitOrder::File); }

// Deals a fixed order instead of shuffling; startmeup throws std::invalid_argument on an order it
// rejects, as the second test shows.
CalculationTable dealt(const solitairetest::Order& order) {
    CalculationTable t;
    startmeup(t, order);
    return t;
}

// The deal whose stock turns the given codes first; the other codes follow in ascending order.
CalculationTable stockStarting(std::initializer_list<std::string_view> names) {
    // Positions 1 to 4 must hold the four starters, or startmeup refuses the order.
    std::map<int, int> placed{{1, 1}, {2, 15}, {3, 29}, {4, 43}};
    // The turn test shows that kFirstStock is position 5, which is also the first card turned.
    int position = kFirstStock;
    for (std::string_view name : names) placed[position++] = code(name);
    return dealt(gp::completeDeck(placed));
}

// Gathers positions, not card codes, so the tests can compare exactly which cards a move freed or
// locked.
std::set<int> draggables(const CalculationTable& t) {
    std::set<int> positions;
    for (int i = 1; i <= kCards; ++i)
        if (t.draggable[i]) positions.insert(i);
    return positions;
}

TEST(CalculationRules, EveryDealStartsTheFoundationsAndShufflesTheOtherCardsIntoTheStock) {
    // Keeps each seed's stock sequence, so the last check can confirm that four seeds gave four
    // different shuffles.
    std::set<std::vector<int>> stocks;
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        core::Randomize(seed);
        CalculationTable t;
        startmeup(t);
        EXPECT_EQ(t.deckorder[1], code("AS"));
        EXPECT_EQ(t.deckorder[2], code("2C"));
        EXPECT_EQ(t.deckorder[3], code("3D"));
        EXPECT_EQ(t.deckorder[4], code("4H"));
        std::vector<int> stock(t.deckorder.begin() + kFirstStock, t.deckorder.end());
        std::set<int> codes(stock.begin(), stock.end());
        // Adding the starters to the stock and finding 52 distinct codes from 1 to 52 shows the
        // deal is a permutation of the whole deck.
        codes.insert(t.deckorder.begin() + 1, t.deckorder.begin() + kFirstStock);
        EXPECT_EQ(codes.size(), 52u);
        EXPECT_EQ(*codes.begin(), 1);
        EXPECT_EQ(*codes.rbegin(), 52);
        stocks.insert(stock);
        for (int i = 1; i <= kCards; ++i) {
            // A starter's tag is its foundation number; stock position i carries 1000 + i - 4, so
            // position 5 is 1001 and position 52 is 1048.
            EXPECT_EQ(t.tag[i], i <= 4 ? i : 1000 + i - 4) << i;
            EXPECT_EQ(t.cardrank[i], (t.deckorder[i] - 1) % 13 + 1) << i;
        }
        // Index 0 is unused; foundation f builds by steps of f, so after its starter of rank f it
        // first needs rank 2f.
        EXPECT_EQ(t.foundneed, (PerFoundation{0, 2, 4, 6, 8}));
        EXPECT_TRUE(draggables(t).empty());
    }
    EXPECT_EQ(stocks.size(), 4u) << "each seed shuffles the stock its own way";
}

TEST(CalculationRules, AChosenDealMustStartWithTheFourStartersAndHoldEveryCodeOnce) {
    CalculationTable t;
    // An order that does not open with the four starters is refused.
    EXPECT_THROW(startmeup(t, solitairetest::ascending()), std::invalid_argument);
    auto twice = solitairetest::calculationDeal().order;
    // Copying one entry over its neighbour repeats one code and loses another, which is also
    // refused.
    twice[10] = twice[11];
    EXPECT_THROW(startmeup(t, twice), std::invalid_argument);
    EXPECT_NO_THROW(startmeup(t, solitairetest::calculationDeal().order));
}

// Each foundation built from its starter to its king, the stock turned straight onto it: before
// each card it needs exactly that rank, and no other foundation takes the card unless it needs
// that rank too.
TEST(CalculationRules, EachFoundationBuildsByItsStepWrappingPastTheKingAndClosesWithIt) {
    // With true, every card turned is the next one some foundation needs; foundation 1 is
    // completed first, then 2, 3 and 4.
    CalculationTable t = dealt(solitairetest::calculationDeal(true).order);
    for (int f = 1; f <= kFoundations; ++f) {
        for (std::size_t k = 0; k < solitairetest::kBuilds[f - 1].size(); ++k) {
            const int rank = solitairetest::kBuilds[f - 1][k];
            SCOPED_TRACE("foundation " + std::to_string(f) + ", card " + std::to_string(k + 1));
            EXPECT_EQ(t.foundneed[f], rank);
            EXPECT_FALSE(t.closed[f]);
            const int d = turnstock(t);
            ASSERT_EQ(t.cardrank[d], rank);
            for (int g = 1; g <= kFoundations; ++g)
                EXPECT_EQ(takes(t, d, g), g == f || (!t.closed[g] && t.foundneed[g] == rank)) << "foundation " << g;
            EXPECT_TRUE(ontofoundation(t, d, f));
            EXPECT_EQ(t.tag[d], f);
            EXPECT_FALSE(t.draggable[d]);
        }
        // The king closes a foundation, and the game counts as won only when the fourth one
        // closes.
        EXPECT_TRUE(t.closed[f]);
        EXPECT_EQ(won(t), f == kFoundations);
    }
}

TEST(CalculationRules, AClosedFoundationRefusesEvenTheRankThatWouldFollow) {
    CalculationTable t = stockStarting({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS", "AD"});
    // Twelve cards, two through king, complete the ace foundation.
    for (int turn = 0; turn < 12; ++turn) ASSERT_TRUE(ontofoundation(t, turnstock(t), 1));
    EXPECT_TRUE(t.closed[1]);
    // The needed rank wraps past 13: king 13 plus step 1 gives 1, and for foundation 2 queen 12
    // plus 2 likewise asks for an ace.
    EXPECT_EQ(t.foundneed[1], 1) << "past the king the foundation would want an ace";
    const int ace = turnstock(t);
    // CalculationTable compares as a whole, so this copy catches any stray write from the refused
    // move.
    const CalculationTable before = t;
    EXPECT_FALSE(takes(t, ace, 1));
    EXPECT_FALSE(ontofoundation(t, ace, 1));
    EXPECT_EQ(t, before);
}

TEST(CalculationRules, TheStockTurnsPositionFiveFirstAndFiftyTwoLast) {
    CalculationTable t = dealt(solitairetest::calculationDeal().order);
    EXPECT_EQ(turnstock(t), 5);
    EXPECT_EQ(t.tag[5], 1001);
    EXPECT_TRUE(t.draggable[5]);
    // Makes turns 2 through 47, so the next call is the 48th and last.
    for (int turn = 2; turn < 48; ++turn) turnstock(t);
    EXPECT_EQ(turnstock(t), 52);
    EXPECT_EQ(t.tag[52], 1048);
    EXPECT_EQ(t.turned, 48);
    EXPECT_EQ(turnstock(t), 0) << "a spent stock turns nothing";
    EXPECT_EQ(t.turned, 48);
}

TEST(CalculationRules, StockPictureFollowsTheCardsLeft) {
    // Each picture's edges: full up to 14 turned, half from 15 to 34, thin from 35 to 47, and an
    // empty name when all 48 are gone.
    const std::pair<int, std::string_view> cases[] = {
        {0, core::stockfull},  {14, core::stockfull}, {15, core::stockhalf}, {34, core::stockhalf},
        {35, core::stockthin}, {47, core::stockthin}, {48, ""},
    };
    for (const auto& [turned, picture] : cases) EXPECT_EQ(stockview(turned), picture) << turned << " turned";
}

TEST(CalculationRules, TurnedCardsWaitUnderOneAnotherAndAllMayBeDragged) {
    CalculationTable t = stockStarting({"9S", "8S", "7S"});
    for (int turn = 0; turn < 3; ++turn) turnstock(t);
    // Every turned card not yet placed may be dragged, not only the latest; position 7 is the last
    // one turned.
    EXPECT_EQ(draggables(t), (std::set<int>{5, 6, 7}));
    // The shown piles take any rank: the seven of spades starts pile 1 here, and the eight then
    // goes on it.
    ASSERT_TRUE(ontopile(t, 7, 1));
    EXPECT_EQ(draggables(t), (std::set<int>{5, 6, 7})) << "the pile's top and the two still waiting";
    ASSERT_TRUE(ontopile(t, 6, 1));
    EXPECT_EQ(draggables(t), (std::set<int>{5, 6}));
    EXPECT_EQ(t.tag[5], 1001) << "a waiting card keeps its stock tag";
}

TEST(CalculationRules, APileTagsItsCardsFromTheTopAndOnlyTheTopMoves) {
    CalculationTable t = stockStarting({"KS", "QS", "2D"});
    // King, queen and two join the pile in turn, with no rank order required.
    for (int turn = 0; turn < 3; ++turn) ASSERT_TRUE(ontopile(t, turnstock(t), 3));
    // A pile tag is 100 times the pile number plus the depth from the top, so here the top card
    // reads 301 and the first card placed has sunk to 303.
    EXPECT_EQ(t.tag[5], 303);
    EXPECT_EQ(t.tag[6], 302);
    EXPECT_EQ(t.tag[7], 301);
    EXPECT_EQ(t.pilecount[3], 3);
    EXPECT_EQ(piletop(t, 3), 7);
    EXPECT_EQ(draggables(t), std::set<int>{7});

    ASSERT_TRUE(ontofoundation(t, 7, 1)) << "the two of diamonds on the ace of spades";
    EXPECT_EQ(t.tag[7], 1);
    // Taking off the top renumbers the rest, so each remaining depth tag drops by one.
    EXPECT_EQ(t.tag[6], 301);
    EXPECT_EQ(t.tag[5], 302);
    EXPECT_EQ(t.pilecount[3], 2);
    EXPECT_EQ(draggables(t), std::set<int>{6});
}

TEST(CalculationRules, APileEmptiesWhenItsOnlyCardGoesUp) {
    CalculationTable t = stockStarting({"2H", "9C"});
    ASSERT_TRUE(ontopile(t, turnstock(t), 4));
    ASSERT_TRUE(ontofoundation(t, 5, 1));
    EXPECT_EQ(t.pilecount[4], 0);
    EXPECT_EQ(piletop(t, 4), 0);
    // Position 5 now lies on a foundation, so dropping the turned nine on it joins no pile, and
    // the nine keeps its stock tag.
    ASSERT_TRUE(ontocard(t, turnstock(t), 5).pile == 0) << "the card on a foundation names no pile";
    EXPECT_EQ(t.tag[6], 1002);
}

// Which drops a waste card and a stock card find, and when the flick sounds.
TEST(CalculationRules, OnlyTurnedStockCardsJoinAPile) {
    CalculationTable t = stockStarting({"KS", "QS", "JS", "10S"});
    ASSERT_TRUE(ontopile(t, turnstock(t), 1));  // 5 on pile 1
    ASSERT_TRUE(ontopile(t, turnstock(t), 2));  // 6 on pile 2
    const int under = turnstock(t);             // 7 waits at the turn position
    const int top = turnstock(t);               // 8 in front of it
    // A snapshot to show that each refused drop below leaves the table unchanged.
    const CalculationTable before = t;

    // A card already on a pile cannot go onto any pile, its own included.
    EXPECT_FALSE(ontopile(t, 5, 2)) << "a waste card onto another pile's slot";
    EXPECT_EQ(t, before);
    EXPECT_FALSE(ontopile(t, 5, 1)) << "a waste card onto its own slot";
    EXPECT_EQ(t, before);

    // ontocard reports the flick apart from acceptance: it sounds because position 6 lies on pile
    // 2, even though the moving card sits on pile 1.
    const CardDrop onCard = ontocard(t, 5, 6);
    EXPECT_TRUE(onCard.flick) << "a drop on a pile's card sounds even when refused";
    EXPECT_EQ(onCard.pile, 0);
    EXPECT_EQ(t, before);

    // A waiting card lies on no pile, so dropping onto it neither sounds nor moves anything; the
    // same holds for a card dropped on itself.
    const CardDrop onWaiting = ontocard(t, top, under);
    EXPECT_FALSE(onWaiting.flick);
    EXPECT_EQ(onWaiting.pile, 0);
    EXPECT_EQ(t, before) << "a stock card on another turned card stays";
    EXPECT_EQ(ontocard(t, top, top).pile, 0);
    EXPECT_EQ(t, before);

    // A turned card dropped on a pile's card joins that pile on top, and the old top becomes depth
    // 2.
    const CardDrop joined = ontocard(t, top, 6);
    EXPECT_TRUE(joined.flick);
    EXPECT_EQ(joined.pile, 2);
    EXPECT_EQ(t.tag[top], 201);
    EXPECT_EQ(t.tag[6], 202);
    EXPECT_EQ(t.pilecount[2], 2);
}

TEST(CalculationRules, SetdragsFreesOnlyPileTopsAndLeavesTheStockAlone) {
    CalculationTable t = dealt(solitairetest::calculationDeal().order);
    struct Case { int tag; bool before; bool after; };
    // Foundation tags and buried pile cards lose the flag, depth-1 pile tags gain it, and stock
    // tags keep whatever flag they had.
    const Case cases[] = {
        {1, true, false},     {4, false, false},  {101, false, true},  {102, true, false},
        {201, false, true},   {248, true, false}, {301, false, true},  {401, false, true},
        {1001, true, true},   {1002, false, false},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Positions 1 to 10 are rewritten for this check alone, so the tags need not describe a
        // real game.
        t.tag[k + 1] = static_cast<std::int16_t>(cases[k].tag);
        t.draggable[k + 1] = cases[k].before;
    }
    setdrags(t);
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(t.draggable[k + 1], cases[k].after) << "tag " << cases[k].tag;
}

// A pile fans at the design's 200 twips while it fits its room; then evenly while every card keeps
// its readable strip; then the cards nearest the top keep that strip, as many as the room allows
// beside a two-pixel sliver of each card below them.
TEST(CalculationRules, APileFansAtTheDesignStepThenKeepsAsManyStripsReadableAsItsRoomAllows) {
    struct Case {
        std::string what;
        int count;
        double room, readable;
        std::vector<double> offsets;  // of places 0, 1, ... count - 1
    };
    // Five cards in 400: an even step of 100 is below 150, so the top two strips keep 150 and the
    // lower two share the remaining 100 as 50 each, because three readable strips plus one 30
    // sliver would need 480.
    const Case cases[] = {
        {"one card", 1, 4000, 150, {0}},
        {"at the design's step", 4, 600, 150, {0, 200, 400, 600}},
        {"evenly, every strip readable", 4, 480, 150, {0, 160, 320, 480}},
        {"a sliver below, readable strips on top", 5, 400, 150, {0, 50, 100, 250, 400}},
        {"no room: nothing fans upward", 3, -100, 150, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int place = 0; place < c.count; ++place)
            EXPECT_NEAR(fanoffset(place, c.count, c.room, c.readable), c.offsets[static_cast<std::size_t>(place)], 0.1)
                << "place " << place;
    }
    // Every pile the rules allow, in a room that holds 16 cards at the design's step.
    for (int count = 2; count <= kStockCards; ++count) {
        SCOPED_TRACE(std::to_string(count) + " cards");
        // 3000 holds 15 steps of 200, so piles of up to 16 cards fan at the design step and longer
        // ones must close up.
        constexpr double room = 3000, readable = 143;
        EXPECT_NEAR(fanoffset(count - 1, count, room, readable), std::min(room, 200.0 * (count - 1)), 1e-6)
            << "the top card at the room's foot once the pile is long";
        int shown = 0;
        for (int place = 1; place < count; ++place) {
            // A card's strip is how much of it shows beneath the next card up.
            const double strip = fanoffset(place, count, room, readable) - fanoffset(place - 1, count, room, readable);
            // 30 twips is the two-pixel sliver, at 15 twips per pixel.
            EXPECT_GE(strip, 30 - 1e-6) << "place " << place;
            if (strip >= readable - 1e-6) {
                ++shown;
            } else {
                // Read from the bottom up, a short strip may appear only before any readable one.
                EXPECT_EQ(shown, 0) << "the readable strips lie nearest the top";
            }
        }
        if (shown < count - 1) {
            // Shows the readable count is the largest possible: one more readable strip, with
            // slivers for the rest, would overflow the room.
            EXPECT_GT((shown + 1) * readable + (count - 2 - shown) * 30, room) << "one more would not fit";
        }
    }
}

// The deal's own play: every card turned goes to its foundation or waits on that foundation's pile.
TEST(CalculationRules, TheChosenDealPlaysOutToTheWin) {
    const auto deal = solitairetest::calculationDeal();
    CalculationTable t = dealt(deal.order);
    // Tracks the deepest any waste pile gets; this deal keeps it at 2.
    int longest = 0;
    // turnstock returns 0 once the stock is spent, which ends the loop.
    while (const int d = turnstock(t)) {
        // The deal lists the foundation each stock position is meant for.
        const int f = deal.foundation[d];
        if (!ontofoundation(t, d, f)) {
            ASSERT_TRUE(ontopile(t, d, f));
        }
        // The loop body is empty because ontofoundation in the condition makes each move, emptying
        // the pile for as long as the foundation takes its top.
        while (piletop(t, f) != 0 && ontofoundation(t, piletop(t, f), f)) {
        }
        longest = std::max<int>(longest, t.pilecount[f]);
    }
    EXPECT_TRUE(won(t));
    EXPECT_EQ(longest, 2);
    EXPECT_EQ(t.pilecount, (PerFoundation{0, 0, 0, 0, 0}));
    // Tags of 1 to 4 mean every card ended on a foundation.
    for (int i = 1; i <= kCards; ++i) EXPECT_LE(t.tag[i], 4) << i;
}

}  // namespace
