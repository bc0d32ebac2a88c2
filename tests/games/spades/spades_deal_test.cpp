/*
 * Unit tests of the spades deal and layout rules, run on bare SpadesTable values and plain numbers
 * with no window. They check three things. suitnum decodes codes 1 to 52 into suit and rank, and
 * leaves a slot untouched for codes outside that range. The three score predicates switch exactly
 * at their hundred-point boundaries. slotPlace, handtopOf and rowOf put the user's row at whole
 * twips at each scale.
 */
#include <gtest/gtest.h>

#include "games/spades/spades_deal.h"
#include "games/spades/spades_layout.h"
#include "spades_builder.h"

using namespace spadesrules;

TEST(SpadesDeal, SuitAndRankFollowTheFileOrderWithAcesLow) {
    // Codes run in blocks of 13 per suit, in the order spades, clubs, diamonds, hearts, with ranks
    // 1 to 13 inside a block; for example, code 25 is the 12th card of the second block, so it is
    // clubs with rank 12.
    const struct { int code; Suit suit; int rank; } cases[] = {
        {1, Suit::Spades, 1}, {13, Suit::Spades, 13}, {14, Suit::Clubs, 1}, {25, Suit::Clubs, 12},
        {26, Suit::Clubs, 13}, {27, Suit::Diamonds, 1}, {39, Suit::Diamonds, 13}, {40, Suit::Hearts, 1},
        {52, Suit::Hearts, 13}};
    for (auto c : cases) {
        SpadesTable t;
        t.deckorder[7] = static_cast<std::int16_t>(c.code);
        suitnum(t, 7);
        EXPECT_EQ(t.cardsuit[7], c.suit) << c.code;
        EXPECT_EQ(t.cardrank[7], c.rank) << c.code;
    }
    SpadesTable t;
    // A preset suit and rank must survive a call with code 0 or 53.
    t.cardsuit[3] = Suit::Hearts;
    t.cardrank[3] = 5;
    for (int outside : {0, 53}) {
        t.deckorder[3] = static_cast<std::int16_t>(outside);
        suitnum(t, 3);
        EXPECT_EQ(t.cardsuit[3], Suit::Hearts);
        EXPECT_EQ(t.cardrank[3], 5);
    }
}

TEST(SpadesDeal, ScoreTestsHoldAtTheirBoundaries) {
    // teamscore is {ours, theirs}. The offer starts once they lead by 100 (0 : 100). weTrail needs
    // more than 100 behind (0 : 101, or -50 : 60, which is 110). theyTrail holds from exactly 100
    // behind (100 : 0 but not 99 : 0).
    const struct { int ours, theirs; bool offer, weTrail, theyTrail; } cases[] = {
        {0, 0, false, false, false},
        {0, 99, false, false, false},
        {0, 100, true, false, false},
        {0, 101, true, true, false},
        {-50, 60, true, true, false},
        {100, 0, false, false, true},
        {99, 0, false, false, false},
        {250, 140, false, false, true}};
    for (auto c : cases) {
        SpadesTable t;
        t.teamscore = {c.ours, c.theirs};
        EXPECT_EQ(blindNilOffered(t), c.offer) << c.ours << " : " << c.theirs;
        EXPECT_EQ(weTrailBeyondHundred(t), c.weTrail) << c.ours << " : " << c.theirs;
        EXPECT_EQ(theyTrailByHundred(t), c.theyTrail) << c.ours << " : " << c.theirs;
    }
}

TEST(SpadesLayout, TheUsersRowLiesAtWholeTwipsAtEverySize) {
    // handtop is 5880 scaled and rounded to a whole twip: 5880 x 0.86 = 5056.8 gives 5057, and
    // 5880 x 0.7 is exactly 4116.
    const struct { float scale; int handtop; } cases[] = {{1.0f, 5880}, {0.86f, 5057}, {0.7f, 4116}};
    for (auto c : cases) {
        EXPECT_EQ(handtopOf(c.scale), c.handtop) << c.scale;
        for (int slot = 40; slot <= 52; ++slot) EXPECT_EQ(slotPlace(slot, c.scale, 300).top, c.handtop) << slot;
        EXPECT_EQ(rowOf(c.handtop, c.handtop), Row::Down);
        EXPECT_EQ(rowOf(c.handtop - kRaise, c.handtop), Row::Raised);
        // At 0.86 the unrounded 5056.8 minus kRaise misses the rounded row's raised position, so
        // only the scales where 5880 x scale is already whole count it as raised.
        EXPECT_EQ(rowOf(scaled(5880, c.scale) - kRaise, c.handtop) == Row::Raised, c.scale == 1.0f || c.scale == 0.7f)
            << "only a whole-twip row compares exactly";
        EXPECT_EQ(rowOf(c.handtop - 99, c.handtop), Row::Elsewhere);
        EXPECT_EQ(rowOf(scaled(3960, c.scale), c.handtop), Row::Elsewhere);
    }
}

TEST(SpadesLayout, HandsLieInTheirFansWithThePartnerAtSevenHundred) {
    // Slots 1 to 13 fan down the left side and 14 to 26 down the right, 27 to 39 run along the top
    // at 700 and 40 to 52 along the user's row, each 300 twips apart: (5400 - 1800) / 12 = 300.
    const struct { int slot; double left, top; } cases[] = {
        {1, 360, 1800}, {13, 360, 5400}, {14, 8760, 1800}, {26, 8760, 5400},
        {27, 3000, 700}, {39, 6600, 700}, {40, 3000, 5880}, {52, 6600, 5880}};
    for (float scale : {1.0f, 0.86f, 0.7f}) {
        for (auto c : cases) {
            EXPECT_NEAR(slotPlace(c.slot, scale, 300 * scale).left, c.left * scale, 0.01) << c.slot << " at " << scale;
            // Tops are allowed half a twip because the user's row is rounded (5057 against 5056.8)
            // while the fans are not.
            EXPECT_NEAR(slotPlace(c.slot, scale, 300 * scale).top, c.top * scale, 0.51) << c.slot << " at " << scale;
        }
    }
    // Circle k lies 360 twips right of circle 1, which is at 3000.
    EXPECT_EQ(circleLeft(1), 3000);
    EXPECT_EQ(circleLeft(13), 3000 + 360 * 12);
}
