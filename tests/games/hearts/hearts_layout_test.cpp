/*
 * Checks the Hearts layout helpers without a window: where each fan slot lies at a given scale and
 * step, which slots lie sideways, and how a card's top is sorted into the hand row, the raised row
 * or elsewhere.
 */
#include <gtest/gtest.h>

#include "games/hearts/hearts_layout.h"
#include "games/hearts/hearts_table.h"
#include "table_builder.h"

using namespace heartsrules;
using heartstest::rowOf;

TEST(HeartsLayout, FansLieThreeHundredTwipsApartFromTheirDesignCorners) {
    // A fan's first and last slot lie twelve steps apart; slots 1 to 13 run down from top 1800 to
    // 5400, since 12 × 300 = 3600. At smaller scales the step is scaled too: 222 = 300 × 0.74 and
    // 270 = 300 × 0.9.
    const struct { int slot; double left, top; } cases[] = {
        {1, 360, 1800}, {13, 360, 5400}, {14, 8760, 1800}, {26, 8760, 5400},
        {27, 3000, 600}, {39, 6600, 600}, {40, 3000, 5880}, {52, 6600, 5880}};
    for (auto c : cases) {
        EXPECT_DOUBLE_EQ(fanPlace(c.slot, 1, 300).left, c.left) << c.slot;
        EXPECT_DOUBLE_EQ(fanPlace(c.slot, 1, 300).top, c.top) << c.slot;
        EXPECT_NEAR(fanPlace(c.slot, 0.74f, 222).left, c.left * 0.74, 0.01) << c.slot;
        EXPECT_NEAR(fanPlace(c.slot, 0.9f, 270).top, c.top * 0.9, 0.01) << c.slot;
    }
    // Slots 1 and 26 of the side fans lie sideways; slots 27 and 52 do not.
    EXPECT_TRUE(sideways(1));
    EXPECT_TRUE(sideways(26));
    EXPECT_FALSE(sideways(27));
    EXPECT_FALSE(sideways(52));
}

TEST(HeartsLayout, RowTestAllowsOneTwipEitherWay) {
    // At full scale the hand row is 5880 and the raised row 5680, each within one twip. 5292 is
    // exactly 5880 × 0.9, while an unscaled 5880 at 0.74 is far from the scaled row.
    const struct { double top; float scale; Row row; } cases[] = {
        {5880, 1, Row::Hand}, {5881, 1, Row::Hand}, {5879, 1, Row::Hand}, {5882, 1, Row::Elsewhere},
        {5680, 1, Row::Raised}, {5678, 1, Row::Elsewhere}, {3960, 1, Row::Elsewhere},
        {scaled(5880, 0.9f), 0.9f, Row::Hand}, {5292, 0.9f, Row::Hand},
        {scaled(5680, 0.9f), 0.9f, Row::Raised}, {scaled(5880, 0.74f), 0.74f, Row::Hand},
        {scaled(5680, 0.74f), 0.74f, Row::Raised}, {5880, 0.74f, Row::Elsewhere}};
    for (auto c : cases) EXPECT_EQ(rowOf(c.top, c.scale), c.row) << c.top << " at " << c.scale;
}
