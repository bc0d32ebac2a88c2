/*
 * Maps each seat to its run of 13 picture slots and turns seats and slots into scaled twips: a
 * card's place in its fan at the deal, its place in the trick, the move that closes a fan's gap,
 * and the sweep of a finished trick toward its winner.
 */
#include "core/tricktable.h"

namespace core {

// Slot 0 or less also falls to seat 4, and 40 or more to the user.
int seatOfSlot(int slot) {
    if (slot <= 13) return 4;
    if (slot <= 26) return 2;
    if (slot <= 39) return 1;
    return kUserSeat;
}

// The user's seat and any value outside 1 to 4 both start at slot 40.
int firstSlot(int seat) {
    switch (seat) {
    case 1: return 27;
    case 2: return 14;
    case 4: return 1;
    default: return 40;
    }
}

int nextSeat(int seat) {
    if (seat < 1 || seat > 4) return seat;
    return seat % 4 + 1;
}

namespace {

// The user's middle card, and its design Left.
constexpr int kMiddleSlot = 46;
constexpr double kMiddleLeft = 4800;

}  // namespace

double userstep(float scale, double readable) { return fanstep(kFanStep, scale, readable); }

Place fanPlace(int slot, float scale, double topRow, double userstep) {
    if (slot <= 13) return {scaled(360, scale), scaled(1500 + kFanStep * slot, scale)};
    if (slot <= 26) return {scaled(8760, scale), scaled(1500 + kFanStep * (slot - 13), scale)};
    if (slot <= 39) return {scaled(2700 + kFanStep * (slot - 26), scale), scaled(topRow, scale)};
    // User slots spread either way from slot 46. At scale 1 with a step of 300, slot 40 lies at
    // 4800 - 6 * 300 = 3000 and slot 52 at 6600.
    return {scaled(kMiddleLeft, scale) + userstep * (slot - kMiddleSlot), scaled(kHandRow, scale)};
}

bool sideways(int slot) {
    return slot >= 1 && slot <= 26;
}

Place trickPlace(int seat, float scale) {
    switch (seat) {
    case 1: return {scaled(4560, scale), scaled(2200, scale)};
    case 2: return {scaled(6060, scale), scaled(2800, scale)};
    case 4: return {scaled(3060, scale), scaled(2800, scale)};
    default: return {scaled(4560, scale), scaled(3960, scale)};
    }
}

Place closeUpStep(int seat, float scale, double userstep) {
    // The side fans run down the screen, so their cards close up by moving up; the top fan and any
    // other seat close leftward.
    if (seat == 2 || seat == 4) return {0, -scaled(kFanStep, scale)};
    if (seat == kUserSeat) return {-userstep, 0};
    return {-scaled(kFanStep, scale), 0};
}

Place sweepStep(int winner) {
    switch (winner) {
    case 1: return {0, -300};
    case 2: return {300, 0};
    case 3: return {0, 300};
    case 4: return {-300, 0};
    default: return {};
    }
}

bool sweptOff(int winner, Place card) {
    switch (winner) {
    case 1: return card.top <= -10000;
    case 2: return card.left >= 20000;
    case 3: return card.top >= 10000;
    case 4: return card.left <= -20000;
    default: return false;
    }
}

// values[0] is never read. With values 5, 5, 7, 7 for seats 1 to 4, best starts at 2, moves to 3
// and ends at 4.
int trickwinner(const std::array<int, 5>& values) {
    int best = values[1] > values[2] ? 1 : 2;
    for (int seat = 3; seat <= 4; ++seat)
        if (values[seat] >= values[best]) best = seat;
    return best;
}

}  // namespace core
