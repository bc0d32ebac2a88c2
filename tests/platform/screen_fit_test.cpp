#include "platform/forms/screen_fit.h"
#include "platform/x11/window_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
inline void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << '(' << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}
}  // namespace platform

namespace {

using platform::ScreenRect;
using platform::ScreenRoom;

constexpr double kW = 640 * 15, kH = 480 * 15;  // the screen, twips
constexpr double kTitle = platform::kTitleAllowanceTwips;
// A window system that reports nothing: the whole screen, and the title allowance below a window.
constexpr ScreenRoom kScreen{{0, 0, kW, kH}};
// No window manager: a window covers only its inside, less than the frame its size counts.
constexpr ScreenRoom kUnframed{{0, 0, kW, kH}, -platform::kFrameWidthTwips, -platform::kFrameHeightTwips};
// A panel 40 pixels high along the top; a frame of a 22-pixel title bar, a 3-pixel bottom border
// and 5-pixel side borders: wider than the frame a window's size counts, and lower.
constexpr ScreenRoom kPanelAndFrame{{0, 600, kW, kH - 600}, 10 * 15 - platform::kFrameWidthTwips,
                                    25 * 15 - platform::kFrameHeightTwips};

TEST(ScreenFit, AWindowMovesOnlyAsFarAsItMust) {
    struct Case {
        std::string what;
        ScreenRoom room;
        ScreenRect window, moved;
        bool fits;
    };
    const Case cases[] = {
        {"fits: stays", kScreen, {100, 200, 4000, 3000}, {100, 200, 4000, 3000}, true},
        {"title room at the bottom counts", kScreen, {0, kH - 3000 - kTitle + 1, 4000, 3000},
         {0, kH - 3000 - kTitle, 4000, 3000}, false},
        {"past the right edge", kScreen, {kW - 100, 0, 4000, 3000}, {kW - 4000, 0, 4000, 3000}, false},
        {"above and left of the screen", kScreen, {-50, -70, 4000, 3000}, {0, 0, 4000, 3000}, false},
        {"too large: top-left corner", kScreen, {300, 300, kW + 10, kH + 10}, {0, 0, kW + 10, kH + 10}, false},
        {"unframed: down to the screen's edge", kUnframed, {0, kH - 3000 + 405, 4000, 3000},
         {0, kH - 3000 + 405, 4000, 3000}, true},
        {"unframed: past it", kUnframed, {0, kH - 3000 + 406, 4000, 3000}, {0, kH - 3000 + 405, 4000, 3000}, false},
        {"under the panel: below it", kPanelAndFrame, {100, 200, 4000, 3000}, {100, 600, 4000, 3000}, false},
        {"the reported frame at the bottom counts", kPanelAndFrame, {0, kH - 3000 + 31, 4000, 3000},
         {0, kH - 3000 + 30, 4000, 3000}, false},
        {"and at the side", kPanelAndFrame, {kW - 4000, 600, 4000, 3000}, {kW - 4030, 600, 4000, 3000}, false},
        {"too large for the room: the panel's edge", kPanelAndFrame, {300, 300, kW + 10, kH + 10},
         {0, 600, kW + 10, kH + 10}, false},
    };
    for (const Case& c : cases) {
        const ScreenRect moved = platform::movedOnScreen(c.window, c.room);
        EXPECT_EQ(moved.left, c.moved.left) << c.what;
        EXPECT_EQ(moved.top, c.moved.top) << c.what;
        EXPECT_EQ(platform::fitsOnScreen(c.window, c.room), c.fits) << c.what;
    }
}

// On a 640 x 480 screen, whose windows have 7200 - 450 twips of height for their frame and title
// where the window system reports nothing, and what it reports where it does.
TEST(ScreenFit, AWindowGivesUpWhatItAddsAndItsMarginBeforeItsFactor) {
    constexpr double kRoom = kH - kTitle;
    constexpr double kUnframedRoom = kH + platform::kFrameHeightTwips;
    struct Case {
        std::string what;
        ScreenRoom room;
        float scale;
        platform::FitSpan across, down;
        float fitted;
        double addedWidth, addedHeight;
    };
    const Case cases[] = {
        {"fits with all it adds", kScreen, 0.78f, {9000, 300}, {8000, 400}, 0.78f, 300, 400},
        {"each addition cut to the room left", kScreen, 0.74f, {12000, 800}, {8160, 1000}, 0.74f,
         kW - 12000 * double(0.74f), kRoom - 8160 * double(0.74f)},
        {"too tall without its additions: both go, the factor shrinks", kScreen, 0.76f, {10590, 500}, {9360, 1000},
         0.72f, 0, 0},
        {"too wide without its additions", kScreen, 0.78f, {13000, 1500}, {5000, 300}, 0.73f, 0, 0},
        {"its margin goes before its factor", kScreen, 0.6f, {11700, 0, 11455, 120}, {11655, 0, 9255, 705}, 0.6f, 0,
         kRoom - 11655 * double(0.6f)},
        {"its table too tall within the frame", kScreen, 0.77f, {11700, 2000, 11455, 120}, {11655, 800, 9255, 705},
         0.65f, 0, kRoom - 11655 * double(0.65f)},
        {"its table reaches below its design: what it needs stays", kScreen, 0.7f, {9030, 0}, {8340, 0, 7995, 705},
         0.7f, 0, 7995 * double(0.7f) + 705 - 8340 * double(0.7f)},
        {"and shrinks the factor where even that is too tall", kScreen, 0.76f, {9030, 0}, {8340, 1200, 7995, 705},
         0.75f, 0, 7995 * double(0.75f) + 705 - 8340 * double(0.75f)},
        {"unframed: the table keeps its factor, the addition takes the whole height", kUnframed, 0.76f, {10590, 0},
         {9360, 1000, 8535, 705}, 0.76f, 0, kUnframedRoom - 9360 * double(0.76f)},
        {"unframed: the width as well", kUnframed, 0.78f, {12000, 1600}, {5000, 0}, 0.78f,
         kW + platform::kFrameWidthTwips - 12000 * double(0.78f), 0},
        {"a panel leaves less height: the factor shrinks", kPanelAndFrame, 0.76f, {10590, 0}, {9360, 1000, 8535, 705},
         0.69f, 0, 8535 * double(0.69f) + 705 - 9360 * double(0.69f)},
        {"a frame wider than counted leaves less width", kPanelAndFrame, 0.78f, {12000, 1600}, {5000, 0}, 0.78f,
         kW - kPanelAndFrame.beyondWidth - 12000 * double(0.78f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Fitted f = platform::fitToScreen(c.scale, c.across, c.down, c.room);
        EXPECT_EQ(f.scale, c.fitted);
        EXPECT_NEAR(f.addedWidth, c.addedWidth, 1e-6);
        EXPECT_NEAR(f.addedHeight, c.addedHeight, 1e-6);
        const ScreenRect at{c.room.area.left, c.room.area.top, c.across.design * f.scale + f.addedWidth,
                            c.down.design * f.scale + f.addedHeight};
        EXPECT_TRUE(platform::fitsOnScreen(at, c.room));
    }
}

// How much of the parts a box at `box` (its whole footprint, frame included) covers.
double covered(const ScreenRect& box, const std::vector<ScreenRect>& keep) {
    double area = 0;
    for (const ScreenRect& k : keep) {
        const double w = std::min(box.left + box.width, k.left + k.width) - std::max(box.left, k.left);
        const double h = std::min(box.top + box.height, k.top + k.height) - std::max(box.top, k.top);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

// The least any place on the screen would cover, trying every pixel.
double leastCovered(double width, double height, const std::vector<ScreenRect>& keep) {
    double least = -1;
    for (double top = 0; top + height <= kH; top += 15)
        for (double left = 0; left + width <= kW; left += 15) {
            const double area = covered({left, top, width, height}, keep);
            if (least < 0 || area < least) least = area;
        }
    return least;
}

// A box goes where it covers nothing of what it must leave in sight, and where every place covers
// something, where it covers least; centred where that covers nothing.
TEST(ScreenFit, ABoxLeavesWhatItMustKeepInSight) {
    struct Case {
        std::string what;
        double width, height;
        std::vector<ScreenRect> keep;
    };
    const Case cases[] = {
        {"a card in the middle", 4000, 2000, {{4200, 2800, 1200, 1600}}},
        {"a card near the top", 4000, 2000, {{4200, 300, 1200, 1600}}},
        {"a card near the bottom", 4000, 2000, {{4200, 5000, 1200, 1600}}},
        {"a tall card: beside it", 3000, 2000, {{3000, 0, 1200, kH}}},
        {"nothing in the way", 4000, 2000, {{0, 0, 500, 500}}},
        {"a card above a hand: between them", 3000, 1500, {{4200, 1000, 1200, 1600}, {1000, 5000, 7600, 1800}}},
        {"a card and a hand that leave only a corner", 3000, 1500,
         {{3000, 0, 1800, 3000}, {0, 3200, 9600, 4000}}},
        {"a window filling the screen but a strip", 4000, 2000, {{0, 1000, kW, kH - 1000}}},
        {"three parts, none clear anywhere", 5000, 3000,
         {{0, 0, 4000, 3000}, {5000, 2500, 4600, 2000}, {1000, 5000, 6000, 2200}}},
    };
    for (const Case& c : cases) {
        const ScreenRect box = platform::besideOf(c.width, c.height, c.keep, kScreen.area);
        EXPECT_TRUE(platform::fitsOnScreen(box, kScreen)) << c.what;
        EXPECT_LE(covered(box, c.keep), leastCovered(c.width, c.height, c.keep)) << c.what;
    }
    const ScreenRect centred = platform::besideOf(4000, 2000, {{0, 0, 500, 500}}, kScreen.area);
    EXPECT_EQ(centred.left, (kW - 4000) / 2);
    EXPECT_EQ(centred.top, (kH - 2000) / 2);
    const ScreenRect free = platform::besideOf(4000, 2000, {}, kScreen.area);
    EXPECT_EQ(free.left, centred.left);
    EXPECT_EQ(free.top, centred.top);
}

// A box keeps off the panels: it lies within the area windows may cover, centred in it when
// nothing is in the way, and pushed against the panel no further than its edge.
TEST(ScreenFit, ABoxStaysWithinTheAreaThePanelsLeave) {
    const ScreenRect area{0, 600, kW, kH - 600 - 450};
    const ScreenRect free = platform::besideOf(4000, 2000, {}, area);
    EXPECT_EQ(free.left, (kW - 4000) / 2);
    EXPECT_EQ(free.top, 600 + (area.height - 2000) / 2);
    const ScreenRect pushed = platform::besideOf(4000, 2000, {{0, 1500, kW, kH - 1500}}, area);
    EXPECT_EQ(pushed.top, area.top) << "as high as the area lets it, not under the top panel";
    EXPECT_TRUE(platform::fitsOnScreen(pushed, {area})) << "clear of both panels";
}

// Once its frame is known, a window is fitted into the area windows may cover: a maximized one
// takes the whole area (as wmaker maximizes only across, its frame reached past the foot; a manager
// that maximizes no window of fixed size, openbox, left it short by a frame foreseen wider than
// drawn); any other that lies within stays, and one that reaches past it moves as little as it
// must, to the area's top or left edge where it is larger than the area.
TEST(ScreenFit, AWindowWhoseFrameIsKnownIsFittedIntoTheArea) {
    using platform::PixelRect;
    const PixelRect area{0, 0, 576, 480};  // a 640 x 480 screen less a dock along its right edge
    struct Case {
        std::string what;
        PixelRect footprint;
        bool maximized;
        PixelRect fitted;
    };
    const Case cases[] = {
        {"within: stays", {10, 20, 300, 200}, false, {10, 20, 300, 200}},
        {"flush with every edge: stays", {0, 0, 576, 480}, true, {0, 0, 576, 480}},
        {"maximized across only, past the foot", {0, 0, 640, 513}, true, {0, 0, 576, 480}},
        {"maximized, short of the edges: the whole area", {0, 0, 572, 476}, true, {0, 0, 576, 480}},
        {"past the foot by a taller title", {100, 280, 302, 203}, false, {100, 277, 302, 203}},
        {"under the dock", {440, 0, 202, 183}, false, {374, 0, 202, 183}},
        {"above and left of the screen", {-5, -7, 100, 100}, false, {0, 0, 100, 100}},
        {"too large: to the top left", {40, 30, 600, 500}, false, {0, 0, 600, 500}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fittedInto(c.footprint, area, c.maximized), c.fitted) << c.what;
}

// What windows may cover clear of what stands over them though the window manager keeps no room for
// it (wmaker's dock in the top right corner): the largest part of the area none of it covers.
TEST(ScreenFit, TheRoomLeftClearOfWhatStandsOverTheWindows) {
    using platform::PixelRect;
    const PixelRect screen{0, 0, 640, 480};
    struct Case {
        std::string what;
        PixelRect area;
        std::vector<PixelRect> covering;
        PixelRect clear;
    };
    const Case cases[] = {
        {"nothing over it", screen, {}, screen},
        {"something beside the area", {0, 0, 640, 450}, {{0, 450, 640, 30}}, {0, 0, 640, 450}},
        {"a dock in the top right corner: the side beside it", screen, {{576, 0, 64, 128}}, {0, 0, 576, 480}},
        {"a wide strip at the top: the part below it", screen, {{0, 0, 500, 40}}, {0, 40, 640, 440}},
        {"a dock reaching past the screen counts within it", screen, {{600, -20, 80, 100}}, {0, 0, 600, 480}},
        {"two corners: between them", screen, {{0, 0, 64, 64}, {576, 0, 64, 128}}, {64, 0, 512, 480}},
        {"a panel within a smaller area", {0, 30, 640, 450}, {{0, 30, 40, 450}}, {40, 30, 600, 450}},
        {"covered whole, as by a screen locker: the area as it is", screen, {{0, 0, 640, 480}}, screen},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::clearOf(c.area, c.covering), c.clear) << c.what;
}

}  // namespace
