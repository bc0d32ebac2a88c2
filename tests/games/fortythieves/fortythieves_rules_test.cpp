/*
 * Tests the Forty Thieves rules on the table model alone, with no window: shuffling two decks, the
 * deal at each scale, turning the stock, and drops onto cards, column areas, placeholders and
 * foundations. A card's tag names its pile. On the tableau it is depth times 100 plus column, so
 * 101 is column 1's top. On the waste it is 4000 plus position, and in the stock 2000 plus
 * position. Most tests deal a table from a chosen order, apply drops and compare tags, places,
 * drag flags and raise counters with values worked out by hand. A refused drop must leave the
 * table equal to what it was. A final test plays seeded games against its own reading of the
 * rules.
 */
#include "games/fortythieves/fortythieves_rules.h"

#include "fortythieves_decks.h"
#include "fortythieves_piles.h"

#include "core/cards.h"
#include "core/chance.h"
#include "core/stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fortythievesrules;
using fortythievestest::at;
using fortythievestest::wholeTableFault;
using fortythievestest::code;
using fortythievestest::second;

// A table dealt from a chosen order, as the window's New Game deals it.
FortyThievesTable dealt(const std::map<int, int>& placed, float scale = 1, double indexdepth = 0) {
    FortyThievesTable t;
    t.scale = scale;
    t.indexdepth = indexdepth;
    const fortythievestest::Order o = fortythievestest::order(placed);
    // The order is indexed from 0, card k taking o[k - 1].
    for (int k = 1; k <= kCards; ++k) givecard(t, k, o[k - 1]);
    startvalues(t);
    park(t);
    deal(t);
    return t;
}

// The cards whose draggable flag is set in the model.
std::set<int> draggables(const FortyThievesTable& t) {
    std::set<int> cards;
    for (int k = 1; k <= kCards; ++k)
        if (t.card[k].draggable) cards.insert(k);
    return cards;
}

// The tags of the given cards, in the order given.
std::vector<int> tags(const FortyThievesTable& t, const std::vector<int>& cards) {
    std::vector<int> result;
    for (int k : cards) result.push_back(t.card[k].tag);
    return result;
}

TEST(FortyThievesShuffle, CodesGiveTheirFaceRankAndSuitInFileOrderInBothDecks) {
    const struct {
        int code;
        const char* file;
        int rank;
        std::string_view suit;
    } cases[] = {
        {1, "\\Images\\acespades.gif", 1, core::kSpades},     {53, "\\Images\\acespades.gif", 1, core::kSpades},
        {13, "\\Images\\kingspades.gif", 13, core::kSpades},  {14, "\\Images\\aceclubs.gif", 1, core::kClubs},
        {66, "\\Images\\aceclubs.gif", 1, core::kClubs},      {26, "\\Images\\kingclubs.gif", 13, core::kClubs},
        {27, "\\Images\\acediamonds.gif", 1, core::kDiamonds}, {39, "\\Images\\kingdiamonds.gif", 13, core::kDiamonds},
        {91, "\\Images\\kingdiamonds.gif", 13, core::kDiamonds}, {40, "\\Images\\acehearts.gif", 1, core::kHearts},
        {52, "\\Images\\kinghearts.gif", 13, core::kHearts},  {104, "\\Images\\kinghearts.gif", 13, core::kHearts},
        {15, "\\Images\\twoclubs.gif", 2, core::kClubs},      {64, "\\Images\\queenspades.gif", 12, core::kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        FortyThievesTable t;
        // Card 7 takes each code in turn, on a fresh table.
        givecard(t, 7, c.code);
        EXPECT_EQ(t.deckorder[7], c.code);
        EXPECT_EQ(t.card[7].cardrank, c.rank);
        EXPECT_EQ(t.card[7].cardsuit, core::suitnamed(c.suit));
        EXPECT_EQ(core::facefile(t.deckorder[7]), c.file);
    }
}

TEST(FortyThievesShuffle, EachDeckIsAPermutationOfItsOwnCodesAndFillsOnlyItsOwnCards) {
    // A fixed seed, so the three rounds shuffle the same way on every run.
    core::Randomize(20);
    FortyThievesTable t;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        clearmarks(t);
        t.deckorder.fill(0);
        makecards(t);
        std::set<int> one(t.deckorder.begin() + 1, t.deckorder.begin() + 53);
        EXPECT_EQ(one.size(), 52u);
        EXPECT_EQ(*one.begin(), 1);
        EXPECT_EQ(*one.rbegin(), 52);
        for (int k = 53; k <= kCards; ++k) EXPECT_EQ(t.deckorder[k], 0) << "deck two's cards are untouched";
        // After makecards, only codes 1-52 are marked used (-1); deck two's marks are still clear.
        for (int c = 1; c <= kCards; ++c) EXPECT_EQ(t.cardused[c], c <= 52 ? -1 : 0) << c;

        makecards2(t);
        std::set<int> two(t.deckorder.begin() + 53, t.deckorder.end());
        EXPECT_EQ(two.size(), 52u);
        EXPECT_EQ(*two.begin(), 53);
        EXPECT_EQ(*two.rbegin(), 104);
        std::map<std::string, int> faces;
        for (int k = 1; k <= kCards; ++k) {
            ++faces[core::facefile(t.deckorder[k])];
            // The rank is the code's place within its suit, 1 to 13.
            EXPECT_EQ(t.card[k].cardrank, (t.deckorder[k] - 1) % 13 + 1);
            EXPECT_EQ(t.card[k].cardsuit, core::suitofcode(t.deckorder[k]));
        }
        EXPECT_EQ(faces.size(), 52u);
        for (const auto& [face, count] : faces) EXPECT_EQ(count, 2) << face;
        // Each round starts from cleared marks, as the load and New Game clear them.
        EXPECT_TRUE(std::ranges::all_of(t.cardused.begin() + 1, t.cardused.end(), [](int m) { return m == -1; }));
    }
}

struct DealCase {
    float scale;
    double columnStep;
    // The column step is 1200 x scale, rounded.
    double rowStep;  // r: 300 x scale, rounded
};

TEST(FortyThievesDeal, LaysFourRowsTheWasteAndTheStockAtEachScale) {
    // At 0.87 the steps are 1200 x 0.87 = 1044 and 300 x 0.87 = 261; at 0.7 they are 840 and 210.
    const DealCase cases[] = {{1.0f, 1200, 300}, {0.87f, 1044, 261}, {0.7f, 840, 210}};
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.scale);
        const FortyThievesTable t = dealt({}, c.scale);
        for (int k = 1; k <= kTableauCards; ++k) {
            SCOPED_TRACE(k);
            const int column = (k - 1) % 10 + 1;
            const int row = (k - 1) / 10 + 1;
            const Card& card = t.card[k];
            // Row 1, the deepest, has tags 401 to 410; row 4, the column tops, has 101 to 110.
            EXPECT_EQ(card.tag, (5 - row) * 100 + column);
            EXPECT_TRUE(card.Visible);
            EXPECT_DOUBLE_EQ(card.Left, c.columnStep * column);
            // The row step is already scaled and is scaled again with 2760: at 0.87, row 2 lies at
            // (2760 + 261) x 0.87 = 2628.27.
            EXPECT_DOUBLE_EQ(card.Top, (2760 + (row - 1) * c.rowStep) * double(c.scale));
            if (row == 1) {
                // Under the first card of its column, to a thousandth of a twip at 0.87.
                EXPECT_NEAR(card.Left, placeholderplace(column, c.scale).Left, 0.001);
                EXPECT_DOUBLE_EQ(card.Top, placeholderplace(column, c.scale).Top);
            }
        }
        // Cards 1 and 10 end row 1, 11 and 20 row 2, and so on.
        EXPECT_EQ(tags(t, {1, 10, 11, 20, 21, 30, 31, 40}), (std::vector<int>{401, 410, 301, 310, 201, 210, 101, 110}));
        const Card& waste = t.card[kFirstWasteCard];
        EXPECT_EQ(waste.tag, 4001);
        EXPECT_TRUE(waste.Visible);
        EXPECT_EQ((Place{waste.Left, waste.Top}), (Place{2040 * double(c.scale), 480 * double(c.scale)}));
        // Cards 42 to 104 form the stock, hidden at the parking place, card 42 first with tag
        // 2001.
        for (int k = 42; k <= kCards; ++k) {
            EXPECT_EQ(t.card[k].tag, 2001 + k - 42);
            EXPECT_FALSE(t.card[k].Visible);
            EXPECT_EQ((Place{t.card[k].Left, t.card[k].Top}), parkingplace(c.scale));
        }
        std::set<int> free;
        // Row 4 and the waste's card are the only ones free after the deal.
        for (int k = 31; k <= 41; ++k) free.insert(k);
        EXPECT_EQ(draggables(t), free);
        EXPECT_EQ(t.stockleft, 63);
        EXPECT_EQ(t.wastetop, 41);
        for (int f = 1; f <= kFoundations; ++f) EXPECT_EQ(t.nextrank[f], 1);
        // Each card is brought forward as it is laid, so a row lies in front of the row above it.
        for (int k = 1; k < kFirstWasteCard; ++k) EXPECT_LT(t.card[k].raised, t.card[k + 1].raised);
    }
}

// Scaled twice, the deal's rows would close up past the strip a face needs to show its index: they
// lie that strip apart where it is more, the first row where it was.
TEST(FortyThievesDeal, RowsLeaveEachFaceTheStripItsIndexNeeds) {
    struct Case {
        float scale;
        double indexdepth, rowStep;  // twips on the screen
    };
    // Scaled twice, the step at 0.7 would be 300 x 0.7 x 0.7 = 147, under a strip of 157.5, so
    // rows lie 157.5 apart; with a strip of 100, the 147 holds. At 0.87, 300 x 0.87 x 0.87 is
    // about 227, above 157.5, so it holds too.
    for (const Case c : {Case{0.7f, 157.5, 157.5}, Case{0.7f, 100, 147}, Case{0.87f, 157.5, 300 * 0.87 * 0.87},
                         Case{1, 157.5, 300}}) {
        SCOPED_TRACE(c.scale);
        const FortyThievesTable t = dealt({}, c.scale, c.indexdepth);
        EXPECT_DOUBLE_EQ(t.card[1].Top, placeholderplace(1, c.scale).Top);
        // Rounding to whole twips allows half a twip either way.
        for (int k = 11; k <= kTableauCards; ++k) EXPECT_NEAR(t.card[k].Top - t.card[k - 10].Top, c.rowStep, 0.5) << k;
    }
}

TEST(FortyThievesDeal, FoundationsAndPlaceholdersSitAtTheirScaledPlaces) {
    // Foundations lie 1200 apart from 3600, so foundation 8 lies at 3600 + 7 x 1200 = 12000.
    EXPECT_EQ(foundationplace(1, 1), (Place{3600, 480}));
    EXPECT_EQ(foundationplace(8, 1), (Place{12000, 480}));
    EXPECT_EQ(foundationplace(8, 0.7f), (Place{12000 * double(0.7f), 480 * double(0.7f)}));
    EXPECT_EQ(placeholderplace(10, 0.87f), (Place{12000 * double(0.87f), 2760 * double(0.87f)}));
    // The parking place has a negative Top, above the table's top edge.
    EXPECT_EQ(parkingplace(1), (Place{5040, -1560}));
    EXPECT_EQ(step(1200, 0.87f), 1044);
    EXPECT_EQ(step(300, 0.7f), 210);
    // step rounds to whole twips, with a half going to the even neighbour.
    EXPECT_EQ(step(2.5, 1), 2) << "a half goes to the even neighbour";
    EXPECT_EQ(step(3.5, 1), 4);
}

TEST(FortyThievesStock, FirstTurnMovesCard42OntoTheWaste) {
    FortyThievesTable t = dealt({});
    EXPECT_EQ(turn(t), 42);
    EXPECT_EQ(t.card[42].tag, 4001);
    EXPECT_EQ(t.card[41].tag, 4002);
    EXPECT_TRUE(t.card[42].Visible);
    EXPECT_TRUE(t.card[42].draggable);
    // Card 42 is raised above card 41, so it lies in front.
    EXPECT_TRUE(t.card[41].draggable) << "the card beneath keeps its drag mode, hidden behind the new one";
    EXPECT_GT(t.card[42].raised, t.card[41].raised);
    EXPECT_EQ((Place{t.card[42].Left, t.card[42].Top}), wasteplace(1));
    // The stock cards left behind move up one place: card 43 is now 2001.
    for (int k = 43; k <= kCards; ++k) EXPECT_EQ(t.card[k].tag, 2001 + k - 43);
    EXPECT_EQ(t.stockleft, 62);
    EXPECT_EQ(t.wastetop, 42);
    EXPECT_EQ(tags(t, {1, 31, 40}), (std::vector<int>{401, 101, 110})) << "the tableau is untouched";
}

TEST(FortyThievesStock, ThePileThinsOutInBandsAndGoesAfterTheLastTurn) {
    const struct {
        int turns;
        std::optional<std::string_view> picture;
    } cases[] = {
        {1, std::nullopt},         {32, std::nullopt},        {33, core::stockhalf}, {55, core::stockhalf},
        {56, core::stockthin},   {62, core::stockthin},   {63, std::string_view{}},
    };
    FortyThievesTable t = dealt({});
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        while (done < c.turns) {
            // Turns take the stock in index order, from 42 onward.
            EXPECT_EQ(turn(t), 42 + done);
            ++done;
        }
        EXPECT_EQ(t.stockleft, 63 - c.turns);
        EXPECT_EQ(stockchange(t.stockleft), c.picture);
    }
    const FortyThievesTable spent = t;
    EXPECT_EQ(turn(t), 0) << "a spent stock turns nothing";
    EXPECT_EQ(t, spent);
    // The whole stock lies on the waste, the last card turned on top.
    for (int k = 41; k <= kCards; ++k) EXPECT_EQ(t.card[k].tag, 4001 + kCards - k);
}

TEST(FortyThievesStock, AnEmptiedWasteStaysEmptyUntilTheNextTurn) {
    FortyThievesTable t = dealt({{kFirstWasteCard, code("AH")}, {42, code("3C")}, {43, code("2S")}});
    // The ace of hearts starts foundation 3, leaving the waste empty.
    ASSERT_TRUE(droponfoundation(t, 41, 3));
    for (int k = 1; k <= kCards; ++k) {
        if (!t.card[k].onfoundation) {
            EXPECT_NE(t.card[k].tag, 4001) << k;
        }
    }
    EXPECT_EQ(t.wastetop, 41) << "an emptied waste keeps naming the card that left";
    EXPECT_EQ(turn(t), 42);
    EXPECT_EQ(t.wastetop, 42);
    EXPECT_EQ(turn(t), 43);
    // Card 43 is on top, 4001, and card 42 lies under it, 4002.
    EXPECT_EQ(tags(t, {43, 42}), (std::vector<int>{4001, 4002}));

    // Cards played from the waste one after the other each bring the next one forward.
    ASSERT_TRUE(droponfoundation(t, 43, 3));
    EXPECT_EQ(t.wastetop, 42);
    EXPECT_EQ(t.card[42].tag, 4001);
    EXPECT_TRUE(t.card[42].Visible);
    EXPECT_TRUE(t.card[42].draggable);
    EXPECT_GT(t.card[42].raised, t.card[43].raised);
    ASSERT_TRUE(droponfoundation(t, 42, 3));
    EXPECT_EQ(t.nextrank[3], 4);
    // Two turns out of 63 leave 61.
    EXPECT_EQ(t.stockleft, 61) << "the stock is untouched";
    for (int k : {41, 42, 43}) {
        EXPECT_TRUE(t.card[k].onfoundation);
        EXPECT_FALSE(t.card[k].draggable);
    }
    EXPECT_EQ(turn(t), 44);
    EXPECT_EQ(t.card[44].tag, 4001);
}

// The tableau rule on one deal: each case starts from it afresh.
TEST(FortyThievesTableau, ACardGoesOnTheNextHigherCardOfItsSuitAnywhereInAColumn) {
    const std::map<int, int> deal = {
        {at(1, 4), code("5H")},  {at(2, 4), code("6H")},   {at(3, 4), code("6D")}, {at(4, 4), code("7H")},
        {at(5, 4), code("KS")},  {at(6, 4), second("5H")}, {at(7, 4), code("AS")}, {at(8, 4), code("2S")},
        {at(8, 2), code("3S")},  {at(9, 4), code("5C")},   {at(10, 2), code("6C")}, {at(10, 4), code("QS")},
        {kFirstWasteCard, second("6H")},
    };
    const struct {
        const char* what;
        int d;
        int target;
        bool accepted;
    } cases[] = {
        {"same suit, one rank lower", at(1, 4), at(2, 4), true},
        {"another suit", at(1, 4), at(3, 4), false},
        {"two ranks lower", at(1, 4), at(4, 4), false},
        {"one rank higher", at(2, 4), at(1, 4), false},
        {"the other deck's same face", at(6, 4), at(1, 4), false},
        {"a card on itself", at(1, 4), at(1, 4), false},
        {"an ace on the two of its suit", at(7, 4), at(8, 4), true},
        {"a king on a queen", at(5, 4), at(10, 4), false},
        {"the waste's top card", kFirstWasteCard, at(4, 4), true},
        {"onto the waste's top card", at(1, 4), kFirstWasteCard, false},
        {"onto a stock card", at(1, 4), 42, false},
        {"a covered card of another column", at(9, 4), at(10, 2), true},
        {"a covered card of its own column", at(8, 4), at(8, 2), true},
        {"a covered card may not be dragged", at(8, 2), at(4, 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FortyThievesTable t = dealt(deal);
        const FortyThievesTable before = t;
        EXPECT_EQ(droponcard(t, c.d, c.target), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(t, before) << "a refused drop changes nothing";
            continue;
        }
        const Card& d = t.card[c.d];
        const Card& target = before.card[c.target];
        // The card becomes the top of the target's column, whatever depth the target had.
        EXPECT_EQ(d.tag, 100 + columnof(target.tag));
        EXPECT_DOUBLE_EQ(d.Left, target.Left);
        // At scale 1 the card lies 300 below the target, even when the target was covered.
        EXPECT_DOUBLE_EQ(d.Top, target.Top + 300);
        EXPECT_TRUE(d.draggable);
        // The card just moved is the one raised last.
        EXPECT_EQ(d.raised, t.raisecount);
        EXPECT_FALSE(t.card[c.target].draggable);
    }
}

TEST(FortyThievesTableau, NoKingEverGoesOnACard) {
    FortyThievesTable t = dealt({{at(5, 4), code("KS")}, {at(1, 4), second("KS")}});
    const FortyThievesTable before = t;
    // Every card and every column area refuses the king, since no card ranks above it.
    for (int target = 1; target <= kCards; ++target) EXPECT_FALSE(droponcard(t, at(5, 4), target)) << target;
    for (int c = 1; c <= kColumns; ++c) EXPECT_FALSE(droponcolumn(t, at(5, 4), c)) << c;
    EXPECT_EQ(t, before);
}

TEST(FortyThievesTableau, ACoveredTargetTakesTheCardInFrontAndItsColumnGoesOneDeeper) {
    // Column 10's second card is the six of clubs; the five of clubs comes from column 9.
    FortyThievesTable t = dealt({{at(9, 4), code("5C")}, {at(9, 3), code("9D")}, {at(10, 2), code("6C")}});
    ASSERT_TRUE(droponcard(t, at(9, 4), at(10, 2)));
    // Column 10 has five cards now, the former top pushed to 210 and the five of clubs on top.
    EXPECT_EQ(tags(t, {at(10, 1), at(10, 2), at(10, 3), at(10, 4), at(9, 4)}),
              (std::vector<int>{510, 410, 310, 210, 110}));
    EXPECT_EQ(columncards(t, 10), (std::vector<int>{at(10, 1), at(10, 2), at(10, 3), at(10, 4), at(9, 4)}));
    EXPECT_FALSE(t.card[at(10, 4)].draggable) << "the former top card is covered now";
    EXPECT_DOUBLE_EQ(t.card[at(9, 4)].Top, t.card[at(10, 2)].Top + 300);
    // Raised above the card that covered the six, the five lies in front of it.
    EXPECT_GT(t.card[at(9, 4)].raised, t.card[at(10, 3)].raised) << "in front of the card that covered the target";
    // Column 9 renumbered: its next card is the top now and drags.
    EXPECT_EQ(t.card[at(9, 3)].tag, 109);
    EXPECT_TRUE(t.card[at(9, 3)].draggable);

    // When the card leaves again, the column's former top card is the top again.
    FortyThievesTable back = dealt({{at(9, 4), code("5C")}, {at(10, 2), code("6C")}, {at(1, 4), code("6C") + 52}});
    ASSERT_TRUE(droponcard(back, at(9, 4), at(10, 2)));
    // The five leaves column 10 for column 1's six, and column 10 goes back to four cards.
    ASSERT_TRUE(droponcard(back, at(9, 4), at(1, 4)));
    EXPECT_EQ(tags(back, {at(10, 1), at(10, 2), at(10, 3), at(10, 4)}), (std::vector<int>{410, 310, 210, 110}));
    EXPECT_TRUE(back.card[at(10, 4)].draggable);
}

TEST(FortyThievesTableau, ATopCardMovedUpItsOwnColumnStaysItsTopAndTheOthersKeepTheirTags) {
    FortyThievesTable t = dealt({{at(8, 4), code("2S")}, {at(8, 2), code("3S")}});
    ASSERT_TRUE(droponcard(t, at(8, 4), at(8, 2)));
    // The column's count is the same, so no tag changes; the moved card keeps 108, as its top.
    EXPECT_EQ(tags(t, {at(8, 1), at(8, 2), at(8, 3), at(8, 4)}), (std::vector<int>{408, 308, 208, 108}));
    EXPECT_TRUE(t.card[at(8, 4)].draggable);
    // The card that covered the three of spades stays covered and cannot be dragged.
    EXPECT_FALSE(t.card[at(8, 3)].draggable);
    EXPECT_DOUBLE_EQ(t.card[at(8, 4)].Top, t.card[at(8, 2)].Top + 300);
}

TEST(FortyThievesTableau, Column10EndsInZero) {
    FortyThievesTable t = dealt({{at(10, 4), code("5S")}, {at(9, 4), code("6S")}, {at(10, 3), code("7D")},
                                 {at(3, 4), code("6D")}});
    ASSERT_TRUE(droponcard(t, at(10, 4), at(9, 4)));
    // The five of spades is column 9's top now, 109, and column 10 is renumbered.
    EXPECT_EQ(t.card[at(10, 4)].tag, 109);
    EXPECT_EQ(tags(t, {at(10, 1), at(10, 2), at(10, 3)}), (std::vector<int>{310, 210, 110}));
    EXPECT_TRUE(t.card[at(10, 3)].draggable);
    EXPECT_EQ(topcard(t, 10), at(10, 3));
    // A drop on column 10's area takes its top card as the target and tags the card "110".
    ASSERT_TRUE(droponcolumn(t, at(3, 4), 10));
    EXPECT_EQ(t.card[at(3, 4)].tag, 110);
    EXPECT_EQ(tags(t, {at(10, 1), at(10, 2), at(10, 3)}), (std::vector<int>{410, 310, 210}));
    // Column 3, having lost its top, is renumbered too.
    EXPECT_EQ(t.card[at(3, 3)].tag, 103);
}

TEST(FortyThievesTableau, AColumnsAreaActsAsItsTopCardAndAnEmptyOneRefuses) {
    const std::map<int, int> deal = {
        {at(1, 1), code("AS")}, {at(1, 2), code("AC")}, {at(1, 3), code("AD")}, {at(1, 4), code("AH")},
        {at(2, 4), code("6H")}, {at(3, 4), code("5H")}, {at(4, 4), code("KS")},
    };
    FortyThievesTable t = dealt(deal);
    const FortyThievesTable before = t;
    // The six of hearts cannot go on column 3's five of hearts, its top.
    EXPECT_FALSE(droponcolumn(t, at(2, 4), 3)) << "higher onto lower";
    // The five is column 3's own top, and a card cannot go on itself.
    EXPECT_FALSE(droponcolumn(t, at(3, 4), 3)) << "its own area";
    EXPECT_EQ(t, before);
    EXPECT_TRUE(droponcolumn(t, at(3, 4), 2));
    EXPECT_EQ(t.card[at(3, 4)].tag, 102);

    // Aces from row 4 upward go to foundations 1 to 4, emptying column 1.
    for (int r = 4; r >= 1; --r) ASSERT_TRUE(droponfoundation(t, at(1, r), 5 - r));
    EXPECT_EQ(topcard(t, 1), 0);
    EXPECT_TRUE(columncards(t, 1).empty());
    const FortyThievesTable empty = t;
    // An empty column's area has no top card, so the king is refused there.
    EXPECT_FALSE(droponcolumn(t, at(4, 4), 1));
    EXPECT_EQ(t, empty);
}

TEST(FortyThievesPlaceholder, AnEmptyColumnTakesAnyCardKingOrWasteTop) {
    const std::map<int, int> deal = {
        {at(1, 1), code("AS")},   {at(1, 2), code("AC")},   {at(1, 3), code("AD")},   {at(1, 4), code("AH")},
        {at(2, 1), second("AS")}, {at(2, 2), second("AC")}, {at(2, 3), second("AD")}, {at(2, 4), second("AH")},
        {at(5, 4), code("KS")},   {kFirstWasteCard, code("7D")}, {42, code("QS")},
    };
    FortyThievesTable t = dealt(deal);
    for (int r = 4; r >= 1; --r) {
        ASSERT_TRUE(droponfoundation(t, at(1, r), 5 - r));
        ASSERT_TRUE(droponfoundation(t, at(2, r), 9 - r));
    }
    // Column 3 still holds its four dealt cards.
    EXPECT_FALSE(droponplaceholder(t, at(5, 4), 3)) << "a column that holds cards covers its placeholder";

    ASSERT_TRUE(droponplaceholder(t, at(5, 4), 1));
    EXPECT_EQ(t.card[at(5, 4)].tag, 101);
    // The king lies exactly at column 1's placeholder.
    EXPECT_EQ((Place{t.card[at(5, 4)].Left, t.card[at(5, 4)].Top}), placeholderplace(1, 1));
    EXPECT_EQ(columncards(t, 1), std::vector<int>{at(5, 4)});
    // Column 5 is renumbered, its next card now its top.
    EXPECT_EQ(t.card[at(5, 3)].tag, 105);
    EXPECT_TRUE(t.card[at(5, 3)].draggable);

    ASSERT_TRUE(droponplaceholder(t, kFirstWasteCard, 2));
    EXPECT_EQ(t.card[kFirstWasteCard].tag, 102);
    EXPECT_TRUE(t.card[kFirstWasteCard].draggable);
    // The waste still names card 41 after it has left.
    EXPECT_EQ(t.wastetop, kFirstWasteCard) << "the waste is empty now";
    EXPECT_EQ(turn(t), 42);
    // The queen goes on the king that started column 1.
    EXPECT_TRUE(droponcolumn(t, 42, 1));
    EXPECT_EQ(tags(t, {at(5, 4), 42}), (std::vector<int>{201, 101}));
}

TEST(FortyThievesFoundations, BuildByRankAloneFromTheAceToTheKing) {
    FortyThievesTable t = dealt({{at(1, 4), code("AS")}, {at(2, 4), second("AS")}, {at(3, 4), code("2H")},
                                 {at(4, 4), code("3D")}, {at(5, 4), code("KC")}, {at(6, 4), second("KC")}});
    const FortyThievesTable before = t;
    EXPECT_FALSE(droponfoundation(t, at(3, 4), 1)) << "a two on an empty foundation";
    EXPECT_EQ(t, before);
    ASSERT_TRUE(droponfoundation(t, at(1, 4), 1));
    // The second ace of spades goes to foundation 2, and foundation 1 takes the two of hearts.
    ASSERT_TRUE(droponfoundation(t, at(2, 4), 2)) << "the second ace of spades starts a foundation too";
    EXPECT_FALSE(droponfoundation(t, at(4, 4), 1)) << "a three on an ace";
    ASSERT_TRUE(droponfoundation(t, at(3, 4), 1)) << "the two of hearts on the ace of spades";
    EXPECT_EQ(t.nextrank[1], 3);
    EXPECT_EQ(t.nextrank[2], 2);
    EXPECT_EQ(t.slotcard[1], at(3, 4));
    EXPECT_EQ(t.slotcard[2], at(2, 4));
    const Card& two = t.card[at(3, 4)];
    EXPECT_EQ((Place{two.Left, two.Top}), foundationplace(1, 1));
    EXPECT_TRUE(two.onfoundation);
    EXPECT_FALSE(two.draggable);
    // The foundation's raise count is above that of its top card, so it lies in front.
    EXPECT_GT(t.slotraised[1], two.raised) << "the foundation covers its card";
    // Column 3 is renumbered once its top card has gone up.
    EXPECT_EQ(t.card[at(3, 3)].tag, 103);
    EXPECT_TRUE(t.card[at(3, 3)].draggable);

    // A king closes a foundation, which then refuses every card.
    t.nextrank[3] = 13;
    ASSERT_TRUE(droponfoundation(t, at(5, 4), 3));
    // The king takes the foundation to 14, a rank no card has.
    EXPECT_EQ(t.nextrank[3], 14);
    const FortyThievesTable closed = t;
    EXPECT_FALSE(droponfoundation(t, at(6, 4), 3));
    EXPECT_EQ(t, closed);
}

// A card on a foundation keeps its tag, never drags and is never found again, whatever is turned or
// played after it; the next deal clears the marks.
TEST(FortyThievesFoundations, AFoundationCardLeavesPlayUntilTheNextDeal) {
    FortyThievesTable t = dealt({{kFirstWasteCard, code("AH")}, {at(1, 4), code("AS")}, {at(1, 3), code("5D")},
                                 {at(2, 4), code("4D")}, {at(3, 4), code("3D")}, {at(4, 4), second("4D")},
                                 {42, code("8C")}});
    ASSERT_TRUE(droponfoundation(t, kFirstWasteCard, 1));
    ASSERT_TRUE(droponfoundation(t, at(1, 4), 2));
    const Card wasteAce = t.card[kFirstWasteCard];
    const Card columnAce = t.card[at(1, 4)];
    // Column 1's top was 101, and the column was renumbered down by 100.
    EXPECT_EQ(columnAce.tag, 1) << "renumbered with its column before it left play";

    // Turns renumber the waste; drops push column 1 deeper and bring it back up.
    for (int i = 0; i < 5; ++i) ASSERT_NE(turn(t), 0);
    // The four of diamonds goes on column 1's five of diamonds, the three follows it, then moves
    // on to column 4's other four of diamonds.
    ASSERT_TRUE(droponcard(t, at(2, 4), at(1, 3)));
    ASSERT_TRUE(droponcard(t, at(3, 4), at(2, 4)));
    ASSERT_TRUE(droponcard(t, at(3, 4), at(4, 4)));
    EXPECT_EQ(columncards(t, 1), (std::vector<int>{at(1, 1), at(1, 2), at(1, 3), at(2, 4)}));
    for (const auto& [k, was] : {std::pair{kFirstWasteCard, wasteAce}, std::pair{at(1, 4), columnAce}}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.card[k].tag, was.tag);
        EXPECT_FALSE(t.card[k].draggable);
        // The raise count is unchanged, so the card stays where it was in the stacking order.
        EXPECT_EQ(t.card[k].raised, was.raised);
        EXPECT_TRUE(t.card[k].onfoundation);
    }
    EXPECT_NE(topcard(t, 1), at(1, 4));
    EXPECT_NE(t.wastetop, kFirstWasteCard);
    EXPECT_FALSE(movable(t, kFirstWasteCard));

    // A fresh deal without shuffling, which clears the foundation marks and slot cards.
    startvalues(t);
    park(t);
    deal(t);
    for (int k = 1; k <= kCards; ++k) EXPECT_FALSE(t.card[k].onfoundation) << k;
    // Every foundation slot has forgotten its top card.
    EXPECT_EQ(t.slotcard, (decltype(t.slotcard){}));
    EXPECT_EQ(t.card[kFirstWasteCard].tag, 4001);
    EXPECT_EQ(t.card[at(1, 4)].tag, 101);
}

// Column c holding cards 1..19 (card 1 the deepest, card 19 the six of hearts on top, card 5 the
// seven of hearts, card 18 the six of spades); the waste's five of hearts (card 20) and another
// column's five of spades (card 21).
FortyThievesTable nineteen(int c) {
    FortyThievesTable t;
    for (int k = 1; k <= 19; ++k) {
        givecard(t, k, code("KC"));
        // Tags run from 1900 + c for card 1, the deepest, to 100 + c for card 19, the top.
        t.card[k].tag = static_cast<std::int16_t>((20 - k) * 100 + c);
        t.card[k].Visible = true;
    }
    givecard(t, 5, code("7H"));
    givecard(t, 18, code("6S"));
    givecard(t, 19, code("6H"));
    // Only card 19, the top, drags in the column.
    t.card[19].draggable = true;
    givecard(t, 20, code("5H"));
    t.card[20].tag = 4001;
    t.card[20].draggable = true;
    givecard(t, 21, code("5S"));
    // Card 21 is the top of column 2, or of column 1 when c is 1.
    t.card[21].tag = static_cast<std::int16_t>(100 + (c == 1 ? 2 : 1));
    t.card[21].draggable = true;
    return t;
}

// A twentieth card would take the tag 2000 + its column, a stock card's.
TEST(FortyThievesTableau, AColumnOfNineteenRefusesAnotherCard) {
    for (int c : {1, 10}) {
        SCOPED_TRACE(c);
        FortyThievesTable t = nineteen(c);
        const FortyThievesTable full = t;
        // The waste's five of hearts fits the six of hearts on top, but the column is full.
        EXPECT_FALSE(droponcard(t, 20, 19));
        EXPECT_FALSE(droponcolumn(t, 20, c));
        EXPECT_FALSE(droponcard(t, 21, 18)) << "nor on a covered card";
        EXPECT_EQ(t, full);

        // Its own top card may still move up within it.
        EXPECT_TRUE(droponcard(t, 19, 5));
        EXPECT_EQ(t.card[19].tag, 100 + c);
        // Card 1 keeps its tag, since no card was added.
        EXPECT_EQ(t.card[1].tag, 1900 + c);

        // A column of eighteen takes one more.
        t = full;
        // Card 1's tag is changed to a stock card's, which takes it out of the column and leaves
        // eighteen.
        t.card[1].tag = 2001;
        EXPECT_TRUE(droponcard(t, 20, 19));
        // The waste's card makes nineteen, and card 2, once 1800 + c, goes down to 1900 + c.
        EXPECT_EQ(t.card[2].tag, 1900 + c);
        EXPECT_EQ(t.card[20].tag, 100 + c);
    }
}

// A drop as the random play makes it: onto a card, a column's area, a placeholder or a foundation.
enum class Onto { Card, Column, Placeholder, Foundation };
struct Drop {
    int d;
    Onto onto;
    int target;
};

// Sends the drop to the rules function for its kind and returns whether it was accepted.
bool apply(FortyThievesTable& t, const Drop& m) {
    switch (m.onto) {
    case Onto::Card: return droponcard(t, m.d, m.target);
    case Onto::Column: return droponcolumn(t, m.d, m.target);
    case Onto::Placeholder: return droponplaceholder(t, m.d, m.target);
    case Onto::Foundation: return droponfoundation(t, m.d, m.target);
    }
    return false;
}

using Columns = std::array<std::vector<int>, kColumns + 1>;

// The column lists, each from deepest to top, indexed 1 to kColumns, with index 0 unused.
Columns columnsOf(const FortyThievesTable& t) {
    Columns columns;
    for (int c = 1; c <= kColumns; ++c) columns[c] = columncards(t, c);
    return columns;
}

// The rules of the game as a player reads them, apart from the code under test.
bool legal(const FortyThievesTable& t, const Columns& columns, const Drop& m) {
    // The column lists are taken before the drop, so they still include the card being moved.
    const Card& d = t.card[m.d];
    auto onCard = [&](int k) {
        const Card& under = t.card[k];
        // Only a tableau card that is not on a foundation can take a drop: its tag lies above 0
        // and below 2000.
        if (under.onfoundation || under.tag <= 0 || under.tag >= 2000) return false;
        const std::vector<int>& column = columns[columnof(under.tag)];
        // The moving card does not count toward the limit, so a top card moved within its own full
        // column passes.
        const auto others = std::ranges::count_if(column, [&](int x) { return x != m.d; });
        return under.cardsuit == d.cardsuit && under.cardrank == d.cardrank + 1 && others < 19;
    };
    // Whether the card may move at all is not checked here; candidates offers only cards that may.
    switch (m.onto) {
    case Onto::Card: return onCard(m.target);
    case Onto::Column: return !columns[m.target].empty() && onCard(columns[m.target].back());
    case Onto::Placeholder: return columns[m.target].empty();
    case Onto::Foundation: return d.cardrank == t.nextrank[m.target];
    }
    return false;
}

// Each movable card is offered every card, each column's area and placeholder, and every
// foundation: 104 + 20 + 8 = 132 drops per card.
std::vector<Drop> candidates(const FortyThievesTable& t) {
    std::vector<Drop> drops;
    for (int d = 1; d <= kCards; ++d) {
        if (!movable(t, d)) continue;
        for (int k = 1; k <= kCards; ++k) drops.push_back({d, Onto::Card, k});
        for (int c = 1; c <= kColumns; ++c) {
            drops.push_back({d, Onto::Column, c});
            drops.push_back({d, Onto::Placeholder, c});
        }
        for (int f = 1; f <= kFoundations; ++f) drops.push_back({d, Onto::Foundation, f});
    }
    return drops;
}

// Seeded random play, mostly legal moves and turns, now and then any drop at all: a drop is
// accepted exactly when it is legal, a refused one changes nothing, and after every step each card
// lies in exactly one pile and no foundation card has been touched again.
TEST(FortyThievesRandomPlay, EveryCardStaysInExactlyOnePileAndNoFoundationCardIsRenumbered) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // core::Randomize seeds the shuffle and pick chooses the moves, so each seed replays the
        // same game.
        core::Randomize(seed);
        FortyThievesTable t;
        startvalues(t);
        clearmarks(t);
        makecards(t);
        makecards2(t);
        park(t);
        deal(t);
        std::mt19937 pick(seed);
        std::map<int, Card> onFoundation;
        int accepted = 0;
        for (int step = 0; step < 800 && !testing::Test::HasFailure(); ++step) {
            const std::vector<Drop> all = candidates(t);
            const Columns columns = columnsOf(t);
            std::vector<Drop> good;
            std::ranges::copy_if(all, std::back_inserter(good), [&](const Drop& m) { return legal(t, columns, m); });
            // The game ends once no drop is legal and the stock is empty.
            if (good.empty() && t.stockleft == 0) break;
            // A turn is made when no drop is legal, and also about one time in six.
            if (good.empty() || pick() % 6 == 0) {
                turn(t);
                // wholeTableFault checks the table after every turn, against the foundation cards
                // recorded so far.
                EXPECT_EQ(wholeTableFault(t, onFoundation), "");
                continue;
            }
            // About one drop in four is drawn from all candidates, legal or not.
            const Drop m = pick() % 4 == 0 ? all[pick() % all.size()] : good[pick() % good.size()];
            const bool fair = legal(t, columns, m);
            const FortyThievesTable before = t;
            EXPECT_EQ(apply(t, m), fair) << m.d << " onto " << int(m.onto) << " " << m.target;
            if (!fair) {
                EXPECT_EQ(t, before) << "a refused drop changes nothing";
                continue;
            }
            ++accepted;
            // Each card's state is recorded when it goes up, so later checks can show it never
            // changes.
            if (t.card[m.d].onfoundation) onFoundation[m.d] = t.card[m.d];
            EXPECT_EQ(wholeTableFault(t, onFoundation), "");
        }
        // Each seeded game must accept more than 40 drops and send more than 4 cards to the
        // foundations.
        EXPECT_GT(accepted, 40);
        EXPECT_GT(onFoundation.size(), 4u);
    }
}

}  // namespace
