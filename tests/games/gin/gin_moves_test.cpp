/*
 * Tests the rules in ginrules on bare GinTable values built by gintest::table, with no window. It
 * covers where a deal tags each slot, and how stock draws, discards and pile takes change tags and
 * counts. It also covers what a user's click may do, and where placeOf and handstep put cards at
 * each scale. A tag encodes a card's place: 101 to 111 the computer's hand, 201 to 211 the user's,
 * 301 upward the pile, 1 to 31 the stock in draw order.
 */
#include <gtest/gtest.h>

#include "games/gin/gin_layout.h"
#include "games/gin/gin_moves.h"
#include "gin_builder.h"

#include <algorithm>

using namespace ginrules;
using gintest::slotOf;
using gintest::table;
using gintest::tagOf;

namespace {

TEST(GinDeal, SlotsAreTaggedWhereTheDealLaysThem) {
    const GinTable t = table("", "");
    for (int slot = 1; slot <= 52; ++slot) {
        SCOPED_TRACE(slot);
        // Slots 1 to 10 deal the computer's hand, 11 to 20 the user's, 21 the first pile card and
        // 22 to 52 the stock as tags 1 to 31.
        if (slot <= 10) EXPECT_EQ(t.tag[slot], 100 + slot);
        else if (slot <= 20) EXPECT_EQ(t.tag[slot], 190 + slot);
        else if (slot == 21) EXPECT_EQ(t.tag[slot], 301);
        else EXPECT_EQ(t.tag[slot], slot - 21);
        // Rank wraps every 13 codes: code 14 gives 1 and code 26 gives 13.
        EXPECT_EQ(t.cardrank[slot], (t.deckorder[slot] - 1) % 13 + 1);
    }
    EXPECT_EQ(t.cardsuit[slotOf(t, "QS")], core::Suit::Spades);
    EXPECT_EQ(t.cardsuit[slotOf(t, "2C")], core::Suit::Clubs);
    EXPECT_EQ(t.cardsuit[slotOf(t, "JD")], core::Suit::Diamonds);
    EXPECT_EQ(t.cardsuit[slotOf(t, "KH")], core::Suit::Hearts);
    EXPECT_EQ(t.pilecount, 1);
    // 52 less 20 hand cards less 1 pile card leaves 31.
    EXPECT_EQ(t.stockcount, 31);
    EXPECT_EQ(t.drawn, 0);
}

TEST(GinDeal, ThirtyOneDrawsTakeTheStockInSlotOrderThenNothingMoves) {
    GinTable t = table("", "");
    for (int k = 0; k < 31; ++k) {
        const int side = k % 2 ? kComputer : kUser;
        // Draw k takes slot 22 + k, the lowest stock slot left.
        const int slot = drawStock(t, side);
        ASSERT_EQ(slot, 22 + k);
        EXPECT_EQ(t.tag[slot], drawnTag(side));
        t.tag[slot] = kPile + 1 + t.pilecount++;  // out of the hand again, as a discard would
    }
    EXPECT_EQ(t.stockcount, 0);
    const auto tags = t.tag;
    // A draw from an empty stock returns 0 and changes no tag.
    EXPECT_EQ(drawStock(t, kUser), 0);
    EXPECT_EQ(t.tag, tags);
    EXPECT_EQ(t.stockcount, 0);
}

TEST(GinMoves, ADiscardClosesUpTheHandBehindIt) {
    // The stock holds JD then JH, so the computer draws the jack of diamonds and the user the jack
    // of hearts.
    GinTable t = table("AS 2S 3S 4S 5S 6S 7S 8S 9S TS", "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "", "JD JH");
    drawStock(t, kComputer);
    const int fourth = slotOf(t, "4S");
    // Discard returns the slot of the card it moved; tag 302 is the pile place above the dealt
    // card.
    EXPECT_EQ(discard(t, kComputer, 104), fourth);
    EXPECT_EQ(t.tag[fourth], 302);
    EXPECT_EQ(t.pilecount, 2);
    const char* after[] = {"AS", "2S", "3S", "5S", "6S", "7S", "8S", "9S", "TS", "JD"};
    // Cards behind the four shift down a place and the drawn jack fills the tenth, 110.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(tagOf(t, after[k]), 101 + k) << after[k];

    drawStock(t, kUser);
    discard(t, kUser, 211);
    EXPECT_EQ(tagOf(t, "JH"), 303) << "the drawn card goes, nothing else moves";
    // Throwing the drawn card, 211, leaves 201 to 210 where they were.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(t.tag[11 + k], 201 + k);
    drawStock(t, kUser);
    discard(t, kUser, 201);
    EXPECT_EQ(tagOf(t, "AC"), 304);
    // Throwing 201 shifts the cards in slots 12 to 20 down to 201 to 209.
    for (int k = 1; k < 10; ++k) EXPECT_EQ(t.tag[11 + k], 200 + k);
    EXPECT_EQ(t.tag[24], 210) << "the drawn card closes up to the tenth place";
}

TEST(GinMoves, TheTopDiscardTakenAndDiscardedAgainReturnsToTheTop) {
    // The eight of hearts is the only pile card.
    GinTable t = table("", "", "8H");
    const int card = slotOf(t, "8H");
    t.turn = kUser;
    ASSERT_EQ(userMove(t, card), UserMove::TakePile);
    EXPECT_EQ(takePile(t, kUser), card);
    EXPECT_EQ(t.tag[card], 211);
    EXPECT_EQ(t.pilecount, 0);
    EXPECT_EQ(pileTop(t), 0);
    // drawn is set by hand so that userMove treats the user as having drawn.
    t.drawn = -1;
    ASSERT_EQ(userMove(t, card), UserMove::Discard);
    EXPECT_EQ(discard(t, kUser, 211), card);
    // Back on the empty pile the card takes 301, the first pile place, and is the top again.
    EXPECT_EQ(t.tag[card], 301);
    EXPECT_EQ(pileTop(t), card);
}

TEST(GinMoves, NothingMovesThatIsNotThere) {
    GinTable t = table("", "");
    const auto tags = t.tag;
    // Without a drawn card the computer has no 111; 105 is the computer's, not the user's; both
    // discards return 0.
    EXPECT_EQ(discard(t, kComputer, 111), 0) << "no drawn card";
    EXPECT_EQ(discard(t, kUser, 105), 0) << "not the user's card";
    EXPECT_EQ(t.tag, tags);
    EXPECT_EQ(t.pilecount, 1);
    takePile(t, kUser);
    // The first takePile empties the pile, so the second finds nothing.
    EXPECT_EQ(takePile(t, kComputer), 0) << "an empty pile";
}

TEST(GinMoves, WhatAClickDoesForTheUser) {
    GinTable t = table("", "", "", "");
    // By the deal's tags slot 15 is in the user's hand, 3 in the computer's, 21 the pile and 22
    // the first stock card; turn 0 stands for a finished hand and drawn -1 for a user who has
    // drawn.
    const int own = 15, computers = 3, pile = 21, stock = 22;
    const struct {
        const char* what;
        int turn, drawn, slot;
        UserMove move;
    } cases[] = {
        {"the pile before drawing", kUser, 0, pile, UserMove::TakePile},
        {"the pile after drawing", kUser, -1, pile, UserMove::None},
        {"an own card before drawing", kUser, 0, own, UserMove::None},
        {"an own card after drawing", kUser, -1, own, UserMove::Discard},
        {"the computer's card", kUser, -1, computers, UserMove::None},
        {"a stock card", kUser, 0, stock, UserMove::None},
        {"the pile in the computer's turn", kComputer, 0, pile, UserMove::None},
        {"an own card once the hand is over", 0, -1, own, UserMove::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.turn = c.turn;
        t.drawn = c.drawn;
        EXPECT_EQ(userMove(t, c.slot), c.move);
    }
    t.turn = kUser;
    t.drawn = 0;
    // Drawing is allowed only on the user's turn before a draw.
    EXPECT_TRUE(userMayDraw(t));
    t.drawn = -1;
    EXPECT_FALSE(userMayDraw(t));
    t.turn = 0;
    t.drawn = 0;
    EXPECT_FALSE(userMayDraw(t));
}

TEST(GinLayout, PlacesByTagAtEachScale) {
    for (float scale : {1.0f, 0.9f, 0.76f}) {
        SCOPED_TRACE(scale);
        const double s = scale;
        // Each expected coordinate is a design position in twips times the scale.
        const double step = kHandStep * s;
        EXPECT_NEAR(placeOf(101, scale, step).left, 2680 * s, 1e-3);
        EXPECT_NEAR(placeOf(110, scale, step).left, 5380 * s, 1e-3);
        EXPECT_NEAR(placeOf(105, scale, step).top, 1120 * s, 1e-3);
        EXPECT_NEAR(placeOf(111, scale, step).left, 5680 * s, 1e-3);
        EXPECT_NEAR(placeOf(111, scale, step).top, 1125 * s, 1e-3);
        EXPECT_NEAR(placeOf(203, scale, step).left, 3280 * s, 1e-3);
        EXPECT_NEAR(placeOf(203, scale, step).top, 5520 * s, 1e-3);
        EXPECT_NEAR(placeOf(211, scale, step).left, 5680 * s, 1e-3);
        EXPECT_NEAR(placeOf(211, scale, step).top, 5520 * s, 1e-3);
        EXPECT_NEAR(placeOf(317, scale, step).left, 5380 * s, 1e-3);
        EXPECT_NEAR(placeOf(301, scale, step).top, 3400 * s, 1e-3);
        // Stock tags sit at 0, -4000 whatever the scale.
        EXPECT_EQ(placeOf(7, scale, step).left, 0);
        EXPECT_EQ(placeOf(7, scale, step).top, -4000) << "the stock waits unscaled above the window";
        // The marker sits 50 scaled twips below the card's bottom: at scale 1, 5520 + 1440 + 50 =
        // 7010.
        EXPECT_NEAR(markerTop(5520 * s, 1440 * s, scale), (5520 + 1440 + 50) * s, 1e-3);
    }
    // With a step of 228 at 0.76 the first user card sits at 2680 * 0.76 = 2036.8 and the next 228
    // further.
    EXPECT_NEAR(placeOf(201, 0.76f, 228).left, 2036.8, 1e-3);
    EXPECT_NEAR(placeOf(202, 0.76f, 228).left - placeOf(201, 0.76f, 228).left, 228, 1e-3);
}

// Where the design's step is narrower than the strip a face's corner index needs, the hands take
// that strip from their left end, the drawn card one step past the tenth.
TEST(GinLayout, AHandLeavesEachFaceTheStripItsIndexNeeds) {
    // The three cases give the wider of 300 * scale and the given strip: 300 stays at 0.76, 200
    // widens to 228, and at scale 1 300 stays.
    EXPECT_NEAR(handstep(0.76f, 300), 300, 1e-9);
    EXPECT_NEAR(handstep(0.76f, 200), 228, 1e-3);
    EXPECT_NEAR(handstep(1, 300), 300, 1e-9);
    for (int side : {100, 200}) {
        SCOPED_TRACE(side);
        // Both hands start at 2036.8 and step 300, so the tenth card is at 4736.8 and the drawn
        // card one step further at 5036.8.
        for (int k = 1; k <= 10; ++k) EXPECT_NEAR(placeOf(side + k, 0.76f, 300).left, 2036.8 + 300 * (k - 1), 1e-3) << k;
        EXPECT_NEAR(placeOf(side + 11, 0.76f, 300).left, 2036.8 + 3000, 1e-3) << "the drawn card";
    }
    // The pile keeps its scaled design place, 4088.8, whatever the hand step.
    EXPECT_NEAR(placeOf(301, 0.76f, 300).left, 5380 * 0.76, 1e-3) << "the pile stays";
}

}  // namespace
