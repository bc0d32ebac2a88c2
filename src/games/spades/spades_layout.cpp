/*
 * Places Spades cards by scaled design twips: slots 40 and up move to the user's whole-twip row,
 * and trick circles step 360 apart.
 */
#include "games/spades/spades_layout.h"

#include <cmath>

namespace spadesrules {

int handtopOf(float scale) {
    return static_cast<int>(std::lround(scaled(core::kHandRow, scale)));
}

Place slotPlace(int slot, float scale, double userstep) {
    Place place = core::fanPlace(slot, scale, kTopRow, userstep);
    if (slot >= 40) place.top = handtopOf(scale);
    return place;
}

double circleLeft(int k) {
    return 3000 + 360 * (k - 1);
}

}  // namespace spadesrules
