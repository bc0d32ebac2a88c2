/*
 * Checks the sea-war pictures: three views of a ship, the hit and miss pegs, and the grid's water
 * listed among the picture files. The ship tests sample fixed points against two colour rules,
 * grey for steel and water for a background where blue and green lead red. The upright view is
 * read with x and y swapped, so one list of points serves all three views. Pegs must have clear
 * corners and an opaque centre, and each picture must come back as one cached image on every call.
 */
#include "art/picture_files.h"
#include "art/sea_war.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace {

// A pixel is steel when its three channels lie within 23 of each other and red is above 80, so the
// dock's black (0,0,0) never counts; (120,118,130) has a spread of 12 and counts.
bool grey(QRgb c) {
    const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
    return spread < 24 && qRed(c) > 80;
}

// Blue must lead red by more than 40 and green lead red by more than 20, so black fails and the
// dock's background is told apart from water.
bool water(QRgb c) { return qBlue(c) > qRed(c) + 40 && qGreen(c) > qRed(c) + 20; }

TEST(ArtSeaWar, ShipsLieAlongTheirPicturesOnTheirBackground) {
    const QImage dock = art::seaShip(art::ShipView::Dock);
    const QImage side = art::seaShip(art::ShipView::Side);
    const QImage up = art::seaShip(art::ShipView::Up);
    ASSERT_EQ(dock.size(), QSize(118, 32));
    ASSERT_EQ(side.size(), QSize(118, 32));
    ASSERT_EQ(up.size(), QSize(32, 118));
    for (QPoint corner : {QPoint(0, 0), QPoint(117, 0), QPoint(0, 31), QPoint(117, 31)}) {
        EXPECT_EQ(dock.pixel(corner), qRgb(0, 0, 0));
        EXPECT_TRUE(water(side.pixel(corner)));
        // The upright ship is 32 wide and 118 high, so swapping the corner's coordinates turns
        // (117,0) into (0,117), a corner of that image.
        EXPECT_TRUE(water(up.pixel(corner.y(), corner.x())));
    }
    // Steel along the middle from bow to stern.
    for (int along : {8, 38, 80, 106}) {
        EXPECT_TRUE(grey(dock.pixel(along, 16))) << along;
        EXPECT_TRUE(grey(side.pixel(along, 16))) << along;
        EXPECT_TRUE(grey(up.pixel(16, along))) << along;
    }
    // The bow is pointed: its tip leaves the corners beside it to the background.
    EXPECT_EQ(dock.pixel(3, 6), qRgb(0, 0, 0));
    // Water near the top left and steel at the same column near the bottom show the narrow tip is
    // at the top and the stern fills its width.
    EXPECT_TRUE(water(up.pixel(6, 3))) << "the upright ship's bow is at the top";
    EXPECT_TRUE(grey(up.pixel(6, 110)));
}

TEST(ArtSeaWar, PegsAreRedForAHitAndWhiteForAMissWithClearCorners) {
    const QImage hit = art::seaPeg(true);
    const QImage miss = art::seaPeg(false);
    ASSERT_EQ(hit.size(), QSize(64, 64));
    ASSERT_EQ(miss.size(), QSize(64, 64));
    for (const QImage* peg : {&hit, &miss}) {
        EXPECT_EQ(qAlpha(peg->pixel(1, 1)), 0);
        EXPECT_EQ(qAlpha(peg->pixel(62, 62)), 0);
        EXPECT_EQ(qAlpha(peg->pixel(32, 32)), 255);
    }
    const QRgb red = hit.pixel(32, 32);
    EXPECT_GT(qRed(red), 100);
    EXPECT_LT(qGreen(red), 40);
    EXPECT_LT(qBlue(red), 40);
    EXPECT_TRUE(grey(miss.pixel(32, 32)));
    EXPECT_GT(qRed(miss.pixel(32, 32)), 200);
}

// Every opening of the window stretches them again: each is drawn once and the same pixels come
// back, so the stretched copies made of them serve every opening.
TEST(ArtSeaWar, ShipsAndPegsAreDrawnOnce) {
    const std::function<QImage()> pictures[] = {
        [] { return art::seaShip(art::ShipView::Dock); }, [] { return art::seaShip(art::ShipView::Side); },
        [] { return art::seaShip(art::ShipView::Up); },   [] { return art::seaPeg(true); },
        [] { return art::seaPeg(false); },
    };
    std::set<qint64> keys;
    for (const auto& draw : pictures) {
        const QImage once = draw();
        // An equal cacheKey from two calls means the same stored image came back, not a fresh
        // drawing with equal pixels.
        EXPECT_EQ(once.cacheKey(), draw().cacheKey()) << keys.size();
        keys.insert(once.cacheKey());
    }
    // As many keys as pictures shows that no two of the five share one cached image.
    EXPECT_EQ(keys.size(), std::size(pictures));
}

TEST(ArtSeaWar, TheGridWaterIsAFileOfItsOwn) {
    const auto files = art::pictureFiles(1);
    const auto entry = std::ranges::find(files, QString("bluewater.bmp"), &art::PictureFile::name);
    ASSERT_NE(entry, files.end());
    EXPECT_FALSE(entry->keepExisting);
    const QImage image = entry->draw();
    EXPECT_EQ(image.size(), QSize(320, 320));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_TRUE(water(image.pixel(160, 160)));
    EXPECT_STREQ(art::pictureFileFormat(entry->name), "BMP");
}

}  // namespace
