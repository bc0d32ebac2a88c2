#include "platform/forms/screen_fit.h"

#include "support/plain_place.h"
#include "support/watched_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The box placement searches its places quickly, trying each once and summing only the parts a
// place can cover; it must choose exactly the place the plain search chooses, which tries every
// place along every edge and sums every part there.
namespace {

using gp::covered;
using gp::plainSearch;
using platform::ScreenRect;

struct Layout {
    std::string what;
    ScreenRect area;
    double width, height;
    std::vector<ScreenRect> parts;
};

// Where the plain search put the box: centred, clear of every part elsewhere, or over some.
enum class Outcome { Centred, Clear, Covering };

Outcome expectSamePlace(const Layout& layout) {
    const ScreenRect fast = platform::besideOf(layout.width, layout.height, layout.parts, layout.area);
    const ScreenRect plain = plainSearch(layout.width, layout.height, layout.parts, layout.area);
    EXPECT_EQ(fast.left, plain.left) << layout.what;
    EXPECT_EQ(fast.top, plain.top) << layout.what;
    EXPECT_EQ(fast.width, layout.width) << layout.what;
    EXPECT_EQ(fast.height, layout.height) << layout.what;
    const ScreenRect centred = plainSearch(layout.width, layout.height, {}, layout.area);
    if (covered(plain, layout.parts) > 0)
        return Outcome::Covering;
    return plain.left == centred.left && plain.top == centred.top ? Outcome::Centred : Outcome::Clear;
}

// Random layouts from a seed, drawn from the generator's own numbers so that every library draws
// the same: fans of cards sharing their edges, cards over each other, parts reaching past the area
// or lying wholly outside it, areas that start away from the screen's corner, whole pixels and the
// fractions a window's factor leaves, and boxes from small to wider or taller than the area. Half
// of them are symmetric, in whole pixels, so that places on either side lie exactly as far from the
// centre and the first tried must win: mirrored about the area's middle, side to side, top to
// bottom or both, or about its diagonal, the area and the footprint square.
class RandomLayouts {
public:
    explicit RandomLayouts(std::uint32_t seed) : draw_(seed) {}

    Layout next(const std::string& what) {
        const bool symmetric = chance(2);
        wholePixels_ = symmetric;
        Layout layout{what, {twips(0, 200), twips(0, 100), 2 * twips(150, 550), 2 * twips(100, 400)}, 0, 0, {}};
        layout.width = 2 * twips(40, 250) * (chance(10) ? 4 : 1);
        layout.height = 2 * twips(30, 160) * (chance(10) ? 4 : 1);
        for (int group = between(0, symmetric ? 2 : 5); group > 0; --group) addFan(layout.parts, layout.area);
        for (int single = between(0, symmetric ? 3 : 8); single > 0; --single)
            layout.parts.push_back({twips(-100, 1300), twips(-100, 1000), twips(5, 400), twips(5, 300)});
        if (symmetric) makeSymmetric(layout);
        if (chance(3)) shuffle(layout.parts);
        return layout;
    }

private:
    int between(int low, int high) { return low + int(draw_() % std::uint32_t(high - low + 1)); }
    bool chance(int oneIn) { return between(1, oneIn) == 1; }
    // Fisher-Yates: every order as likely as any other.
    void shuffle(std::vector<ScreenRect>& parts) {
        for (int last = int(parts.size()) - 1; last > 0; --last)
            std::swap(parts[std::size_t(last)], parts[std::size_t(between(0, last))]);
    }
    // Whole pixels, or now and then scaled by a window's factor as the windows' own places are.
    double twips(int lowPx, int highPx) {
        const double px = between(lowPx, highPx);
        return !wholePixels_ && chance(4) ? px * 15 * double(0.78f) : px * 15;
    }
    // A row or a column of equal cards, each a step on from the one before, overlapping it.
    void addFan(std::vector<ScreenRect>& parts, const ScreenRect& area) {
        const double width = twips(20, 80), height = twips(30, 110);
        const bool across = chance(2);
        const double step = (across ? width : height) * between(1, 9) / 10;
        ScreenRect card{area.left + twips(-60, 1000), area.top + twips(-60, 800), width, height};
        for (int n = between(2, 13); n > 0; --n) {
            parts.push_back(card);
            (across ? card.left : card.top) += step;
        }
    }
    // Each part joined by its images.
    void makeSymmetric(Layout& layout) {
        const ScreenRect& area = layout.area;
        const auto sideToSide = [&area](ScreenRect part) {
            part.left = 2 * area.left + area.width - part.left - part.width;
            return part;
        };
        const auto topToBottom = [&area](ScreenRect part) {
            part.top = 2 * area.top + area.height - part.top - part.height;
            return part;
        };
        const auto diagonal = [&area](const ScreenRect& part) {
            return ScreenRect{area.left + part.top - area.top, area.top + part.left - area.left, part.height,
                              part.width};
        };
        const int kind = between(1, 4);
        if (kind == 4) {
            layout.area.height = layout.area.width;
            layout.height = layout.width;
        }
        for (std::size_t k = 0, n = layout.parts.size(); k < n; ++k) {
            const ScreenRect part = layout.parts[k];
            if (kind == 1 || kind == 3) layout.parts.push_back(sideToSide(part));
            if (kind == 2 || kind == 3) layout.parts.push_back(topToBottom(part));
            if (kind == 3) layout.parts.push_back(topToBottom(sideToSide(part)));
            if (kind == 4) layout.parts.push_back(diagonal(part));
        }
    }

    std::mt19937 draw_;
    bool wholePixels_ = false;
};

TEST(BoxPlaceSearch, ChoosesThePlainSearchsPlaceInRandomLayouts) {
    std::map<Outcome, int> outcomes;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandomLayouts layouts(seed);
        for (int k = 0; k < 5; ++k)
            ++outcomes[expectSamePlace(layouts.next("seed " + std::to_string(seed) + ", layout " + std::to_string(k)))];
    }
    // The layouts reach every part of the rule.
    for (const Outcome outcome : {Outcome::Centred, Outcome::Clear, Outcome::Covering})
        EXPECT_GE(outcomes[outcome], 200) << int(outcome);
}

// The real fans, as they lie, with the screen's area starting below and beside panels, with the
// table dragged partly off the area, and for boxes of other sizes.
TEST(BoxPlaceSearch, ChoosesThePlainSearchsPlaceBesideTheRealFans) {
    struct Variant {
        std::string what;
        double dx, dy;                         // the table moved
        double left, top, right, bottom;       // what panels take at each edge of the screen
        double wider, taller;                  // the box's size against the question's
    };
    const Variant variants[] = {
        {"as measured", 0, 0, 0, 0, 0, 0, 1, 1},
        {"below a top panel and beside a left one", 900, 600, 900, 600, 0, 0, 1, 1},
        {"a right panel and a bottom one", 0, 0, 0, 0, 700, 450, 1, 1},
        {"the table dragged up and left, past the area", -2500, -1800, 0, 0, 0, 0, 1, 1},
        {"the table dragged down and right, past the area", 3000, 2200, 0, 450, 0, 0, 1, 1},
        {"a small box", 0, 0, 0, 0, 0, 0, 0.3, 0.5},
        {"a wide box", 0, 0, 0, 0, 0, 0, 1.8, 1},
        {"a tall box", 0, 0, 0, 0, 0, 0, 0.6, 3},
        {"a box wider than the area", 0, 0, 0, 0, 0, 0, 4, 1},
    };
    for (const gp::WatchedSet& set : gp::spadesWatched()) {
        for (const Variant& v : variants) {
            const ScreenRect& screen = set.area;
            Layout layout{std::string(set.what) + ", " + v.what,
                          {screen.left + v.left, screen.top + v.top, screen.width - v.left - v.right,
                           screen.height - v.top - v.bottom},
                          set.boxWidth * v.wider, set.boxHeight * v.taller, set.parts};
            for (ScreenRect& part : layout.parts) part.left += v.dx, part.top += v.dy;
            expectSamePlace(layout);
        }
    }
}

}  // namespace
