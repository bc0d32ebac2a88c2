/*
 * Drives the Accordian window through clicks on its stock image and drags between row images. It
 * checks where positions land at three screen scales, how the stock picture thins and then hides,
 * which sound plays, and where emptied positions come back. Each test opens the game through the
 * fixture, deals with click(a.deck), and then compares the row images with their cardpic slots
 * through expectRowMirrorsSlots. The loops over screen sizes unload and settle each window before
 * setScreen opens the next size.
 */
#include "accordion_fixture.h"

#include "core/stock.h"

#include <string>

namespace {

TEST_F(AccordionTest, FirstClickLaysPositionOneBesideTheStockAtEachScale) {
    // At 800 x 600 the window keeps its own factor; at 640 x 480 its rows need a smaller one.
    for (const auto& [width, height, scale] : {std::tuple{1024, 768, 1.0}, std::tuple{800, 600, double(0.78f)},
                                               std::tuple{640, 480, double(0.65f)}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        setScreen(width, height);
        auto& a = openGame<Accordian>();
        // Sounds from opening the window are dropped, so the check further down sees only the
        // flick of this click.
        sounds.clear();
        click(a.deck);
        // 2280 by 240 is position one's place at factor 1; at 800 x 600 the expected Left is 2280
        // times the float 0.78 widened to double, about 1778.4.
        EXPECT_DOUBLE_EQ(a.cardpic[1].Left, 2280 * scale);
        EXPECT_DOUBLE_EQ(a.cardpic[1].Top, 240 * scale);
        EXPECT_TRUE(inSight(a, 1));
        for (int k = 2; k <= 52; ++k) {
            // Positions that are not yet placed stay at -5000, off the table.
            EXPECT_EQ(a.Image[k].Left, -5000) << k;
            EXPECT_EQ(a.Image[k].Top, -5000) << k;
        }
        expectRowMirrorsSlots(a);
        EXPECT_TRUE(showsFile(a.deck, core::stockfull));
        EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
        a.Unload();
        settle();
    }
}

enum class Pile { Full, Half, Thin, None };

// Maps a click count to the stock picture it leaves. Clicks 1 to 25 give Full, 26 to 45 Half, 46
// to 51 Thin and 52 None. For example, click 45 still shows the half pile and click 46 the thin
// one.
Pile pileAfter(int click) {
    if (click <= 25) return Pile::Full;
    if (click <= 45) return Pile::Half;
    return click <= 51 ? Pile::Thin : Pile::None;
}

TEST_F(AccordionTest, FiftyTwoClicksDealTheWholeStockIntoSixRows) {
    auto& a = openWith(accordiontest::inOrder());
    sounds.clear();
    for (int k = 1; k <= 52; ++k) {
        SCOPED_TRACE("click " + std::to_string(k));
        click(a.deck);
        EXPECT_EQ(a.table.pilecount, k);
        EXPECT_TRUE(inSight(a, k));
        EXPECT_EQ(shown(a, a.Image[k]), k);
        if (k < 52) {
            // After click 52 there is no next position to check.
            EXPECT_FALSE(inSight(a, k + 1));
        }
        EXPECT_EQ(a.deck.Visible, pileAfter(k) != Pile::None);
        switch (pileAfter(k)) {
        case Pile::Full: EXPECT_TRUE(showsFile(a.deck, core::stockfull)); break;
        case Pile::Half: EXPECT_TRUE(showsFile(a.deck, core::stockhalf)); break;
        case Pile::Thin: EXPECT_TRUE(showsFile(a.deck, core::stockthin)); break;
        case Pile::None: EXPECT_FALSE(a.deck.Visible); break;
        }
    }
    expectRowMirrorsSlots(a);
    EXPECT_EQ(sounds.played().size(), 52u);
    // Row one holds 1 to 7: 2280 + 6 x 1280 = 9960. Row two starts again at Left 240, one row
    // lower at Top 1800.
    EXPECT_EQ(a.Image[7].Left, 9960);
    EXPECT_EQ(a.Image[8].Left, 240);
    EXPECT_EQ(a.Image[8].Top, 1800);
    // Position 26 opens its row at Top 4925, 5 twips below the 4920 that 27 onward keep; both
    // values are pinned here.
    EXPECT_EQ(a.Image[26].Top, 4925);
    EXPECT_EQ(a.Image[27].Top, 4920);
    EXPECT_EQ(a.Image[52].Top, 8040);

    // The hidden stock takes no click: whatever lies where it was gets it, and nothing happens.
    const View before = view(a);
    click(a.deck);
    EXPECT_TRUE(view(a) == before);
    EXPECT_EQ(sounds.played().size(), 52u);
}

// On the small screens the steps are whole twips: 998 across and 1451 down at 0.78, 832 and 1209 at
// the 0.65 that fits 640 x 480.
TEST_F(AccordionTest, SmallScreensStepTheRowByTheWholeStep) {
    const struct {
        int width, height;
        float scale;
        int colstep, rowstep;
    } cases[] = {{800, 600, 0.78f, 998, 1451}, {640, 480, 0.65f, 832, 1209}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        auto& a = openWith(accordiontest::inOrder());
        // The expected steps are whole-twip roundings of this exact float, so the checks stop if
        // the factor differs.
        ASSERT_EQ(a.table.scale, c.scale);
        const double s = a.table.scale;
        deal(a, 16);
        // Position 16 is eight steps past 8's Left: 187.2 + 8 x 998 = 8171.2 at 0.78, where 10480
        // x 0.78 would give 8174.4.
        EXPECT_NEAR(a.Image[16].Left, 240 * s + 8 * c.colstep, 0.001) << "not 10480 x the factor";
        EXPECT_NEAR(a.Image[8].Top, 1800 * s, 0.001);
        deal(a, 10);
        // At 0.78: 3065 x 0.78 = 2390.7, plus 1451 gives 3841.7.
        EXPECT_NEAR(a.Image[26].Top, 3065 * s + c.rowstep, 0.001);
        a.Unload();
        settle();
    }
}

TEST_F(AccordionTest, EmptiedPositionsShowAgainAtTheirOldPlacesWithTheNextCards) {
    auto& a = openWith(accordiontest::inOrder());
    deal(a, 12);
    drag(a.Image[2], a.Image[1]);
    drag(a.Image[9], a.Image[6]);
    // Each accepted drag removes one pile, so 12 dealt less 2 moves leaves 10, and positions 11
    // and 12 are left empty.
    ASSERT_EQ(a.table.pilecount, 10);
    const double left11 = a.Image[11].Left;
    const double top11 = a.Image[11].Top;
    EXPECT_FALSE(a.Image[11].Visible);
    EXPECT_FALSE(a.Image[12].Visible);
    EXPECT_FALSE(a.cardpic[11].Visible);

    click(a.deck);
    EXPECT_TRUE(a.Image[11].Visible);
    EXPECT_EQ(a.Image[11].Left, left11);
    EXPECT_EQ(a.Image[11].Top, top11);
    // Two cards left the table, so the stock has slid two places: the reshown position 11 shows
    // card 13.
    EXPECT_EQ(shown(a, a.Image[11]), 13);
    EXPECT_FALSE(a.Image[12].Visible);
    click(a.deck);
    EXPECT_TRUE(inSight(a, 12));
    EXPECT_EQ(shown(a, a.Image[12]), 14);
    // Refilling an emptied position does not raise laidout; only the first never-placed position,
    // 13, raises it.
    EXPECT_EQ(a.table.laidout, 12);
    click(a.deck);
    EXPECT_TRUE(inSight(a, 13));
    EXPECT_EQ(shown(a, a.Image[13]), 15);
    EXPECT_EQ(a.table.laidout, 13);
    expectRowMirrorsSlots(a);
}

}  // namespace
