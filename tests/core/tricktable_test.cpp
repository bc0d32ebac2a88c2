/*
 * Tests core's trick-table geometry and judging. It checks which seat owns which of the 52 card
 * slots and where trick cards lie. It also checks how hands close up after a card is played, which
 * way and how far a won trick sweeps, and how the fans are placed, including the user's wider
 * step. Finally it checks who wins a trick and how seats rotate. Every place is in twips, and most
 * are checked at several scales as the design value times the scale.
 */
#include "core/tricktable.h"

#include <gtest/gtest.h>

using namespace core;

// Slots come in runs of 13: 1–13 belong to seat 4, 14–26 to seat 2, 27–39 to seat 1 and 40–52 to
// seat 3. slotOfSeat is true only inside the seat's own run.
TEST(TrickTableSeats, SlotsBelongToTheirSeatsInFourRunsOfThirteen) {
    const struct { int slot, seat; } cases[] = {
        {1, 4}, {13, 4}, {14, 2}, {26, 2}, {27, 1}, {39, 1}, {40, 3}, {52, 3}};
    for (auto c : cases) EXPECT_EQ(seatOfSlot(c.slot), c.seat) << c.slot;
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(seatOfSlot(firstSlot(seat)), seat);
        EXPECT_EQ(seatOfSlot(firstSlot(seat) + 12), seat);
        EXPECT_TRUE(slotOfSeat(seat, firstSlot(seat) + 12));
        EXPECT_FALSE(slotOfSeat(seat, firstSlot(seat) + 13));
        EXPECT_FALSE(slotOfSeat(seat, firstSlot(seat) - 1));
    }
}

// Seats 1 and 3 close up leftward and seats 2 and 4 close up upward, by 300 times the scale. At
// 0.74, seat 2's trick place is 6060 × 0.74 = 4484.4 from the left.
TEST(TrickTableLayout, TrickPlacesAndCloseUpsScaleWithTheWindow) {
    const struct { int seat; double left, top, stepLeft, stepTop; } cases[] = {
        {1, 4560, 2200, -300, 0}, {2, 6060, 2800, 0, -300},
        {3, 4560, 3960, -300, 0}, {4, 3060, 2800, 0, -300}};
    for (float scale : {1.0f, 0.9f, 0.74f}) {
        for (auto c : cases) {
            EXPECT_NEAR(trickPlace(c.seat, scale).left, c.left * scale, 0.01) << c.seat;
            EXPECT_NEAR(trickPlace(c.seat, scale).top, c.top * scale, 0.01) << c.seat;
            EXPECT_NEAR(closeUpStep(c.seat, scale, kFanStep * scale).left, c.stepLeft * scale, 0.01) << c.seat;
            EXPECT_NEAR(closeUpStep(c.seat, scale, kFanStep * scale).top, c.stepTop * scale, 0.01) << c.seat;
        }
    }
}

// A won trick moves 300 per tick toward its winner: up for seat 1, right for 2, down for 3 and
// left for 4. It is off the table once it reaches 10000 vertically or 20000 horizontally, so 9999
// still counts as inside. A winner of 0 never sweeps off.
TEST(TrickTableLayout, SweepLeavesTowardTheWinnerUntilItsLimit) {
    const struct { int winner; Place step; Place inside, beyond; } cases[] = {
        {1, {0, -300}, {0, -9999}, {0, -10000}},
        {2, {300, 0}, {19999, 0}, {20000, 0}},
        {3, {0, 300}, {0, 9999}, {0, 10000}},
        {4, {-300, 0}, {-19999, 0}, {-20000, 0}}};
    for (auto c : cases) {
        EXPECT_EQ(sweepStep(c.winner).left, c.step.left) << c.winner;
        EXPECT_EQ(sweepStep(c.winner).top, c.step.top) << c.winner;
        EXPECT_FALSE(sweptOff(c.winner, c.inside)) << c.winner;
        EXPECT_TRUE(sweptOff(c.winner, c.beyond)) << c.winner;
    }
    EXPECT_FALSE(sweptOff(0, {-30000, -30000}));
}

// The top hand uses the row its game passes in, times the scale. The user's hand always lies at
// kHandRow.
TEST(TrickTableLayout, TheTopHandLiesAtTheRowItsGameGives) {
    for (double row : {600.0, 700.0}) {
        EXPECT_DOUBLE_EQ(fanPlace(27, 1, row, kFanStep).top, row);
        EXPECT_DOUBLE_EQ(fanPlace(39, 1, row, kFanStep).left, 6600);
        EXPECT_NEAR(fanPlace(33, 0.86f, row, kFanStep).top, row * 0.86, 0.01);
        EXPECT_DOUBLE_EQ(fanPlace(40, 1, row, kFanStep).top, kHandRow) << "the user's row is the same in every game";
    }
}

// The user's faces lie the design's step apart times the scale, or as far apart as their corner
// index needs where that is more; the fan spreads from its middle card's design place, and a played
// card's gap closes by the same step. The other hands keep the design's step.
TEST(TrickTableLayout, TheUsersFanLeavesEachFaceTheStripItsIndexNeeds) {
    struct Case {
        float scale;
        double readable, step;
    };
    for (const Case c : {Case{1, 300, 300}, Case{0.9f, 300, 300}, Case{0.7f, 300, 300}, Case{0.7f, 150, 210},
                         Case{1, 0, 300}, Case{0.86f, 400, 400}}) {
        SCOPED_TRACE(c.scale);
        const double step = userstep(c.scale, c.readable);
        EXPECT_NEAR(step, c.step, 0.001);
        EXPECT_NEAR(fanPlace(46, c.scale, 600, step).left, 4800 * c.scale, 0.01) << "the middle card stays";
        for (int slot = 40; slot <= 52; ++slot) {
            EXPECT_NEAR(fanPlace(slot, c.scale, 600, step).left, 4800 * c.scale + (slot - 46) * c.step, 0.01) << slot;
            EXPECT_NEAR(fanPlace(slot, c.scale, 600, step).top, kHandRow * c.scale, 0.01) << slot;
        }
        EXPECT_NEAR(closeUpStep(kUserSeat, c.scale, step).left, -c.step, 0.001);
        EXPECT_NEAR(fanPlace(28, c.scale, 600, step).left - fanPlace(27, c.scale, 600, step).left, 300 * c.scale, 0.01);
        EXPECT_NEAR(closeUpStep(1, c.scale, step).left, -300 * c.scale, 0.01);
    }
}

// The highest value wins, and ties go to the later seat: 140, 12, 140, 140 is won by seat 4, and
// all zeros give seat 4. nextSeat turns 4 into 1 and leaves values outside 1 to 4 unchanged.
TEST(TrickTableJudging, HighestValueWinsAndEqualValuesGoToTheLaterSeat) {
    const struct { std::array<int, 5> values; int winner; } cases[] = {
        {{0, 144, 12, 133, 140}, 1},
        {{0, 12, 144, 133, 140}, 2},
        {{0, 140, 140, 3, 2}, 2},
        {{0, 140, 12, 140, 2}, 3},
        {{0, 140, 12, 140, 140}, 4},
        {{0, 2, 3, 4, 274}, 4},
        {{0, 0, 0, 0, 0}, 4}};
    for (const auto& c : cases) EXPECT_EQ(trickwinner(c.values), c.winner);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(nextSeat(seat), seat % 4 + 1);
    EXPECT_EQ(nextSeat(0), 0);
    EXPECT_EQ(nextSeat(5), 5);
}
