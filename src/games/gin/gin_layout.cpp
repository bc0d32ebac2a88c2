/*
 * Turns a card's tag into its place on the table: the pile first, then each side's drawn-card spot
 * and its ten hand positions, and any other tag to the stock above the window. Positions scale
 * with the window, except the hand spacing, which arrives already scaled as handstep, and the
 * stock place.
 */
#include "games/gin/gin_layout.h"

#include "games/gin/gin_table.h"

#include "core/scaling.h"

namespace ginrules {
namespace {

constexpr double kHandLeft = 2680;
constexpr int kDrawnPlace = 10;  // steps from the hand's left
constexpr double kComputerTop = 1120;
constexpr double kComputerDrawnTop = 1125;
constexpr double kUserTop = 5520;
constexpr double kPileLeft = 5380;
constexpr double kPileTop = 3400;
constexpr double kStockTop = -4000;
constexpr double kMarkerGap = 50;

}  // namespace

double handstep(float scale, double readable) { return core::fanstep(kHandStep, scale, readable); }

Place placeOf(int tag, float scale, double handstep) {
    using core::scaled;
    if (onPile(tag)) return {scaled(kPileLeft, scale), scaled(kPileTop, scale)};
    const double left = scaled(kHandLeft, scale);
    for (int side : {kComputer, kUser}) {
        const double top = side == kUser ? kUserTop : kComputerTop;
        if (tag == drawnTag(side))
            return {left + handstep * kDrawnPlace, scaled(side == kUser ? kUserTop : kComputerDrawnTop, scale)};
        // The first hand tag, handBase + 1, lies at the hand's left; handBase + 4 lies three
        // handsteps to its right.
        if (inHand(tag, side)) return {left + handstep * (tag - handBase(side) - 1), scaled(top, scale)};
    }
    return {0, kStockTop};
}

double markerTop(double cardTop, double cardHeight, float scale) {
    return cardTop + cardHeight + core::scaled(kMarkerGap, scale);
}

}  // namespace ginrules
