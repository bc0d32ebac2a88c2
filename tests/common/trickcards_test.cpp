/*
 * Tests common::closegap and common::sweeptick on a bare form holding card images 1 to 52. Cards
 * are laid out with core's fanPlace and trickPlace, and each result is compared with those same
 * places. Seat 4 owns slots 1 to 13, seat 1 owns 27 to 39 and seat 3 owns 40 to 52, as core's seat
 * tests show.
 */
#include "common/trickcards.h"

#include "core/tricktable.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "support/window_test.h"

namespace {

// Index 1 to 52 matches the slot numbers the trick functions take.
class tricktable : public platform::Form {
public:
    platform::ControlArray<platform::Image> cards{*this, 1, 52};
};

using TrickCards = gp::WindowTest;

TEST_F(TrickCards, AHandClosesUpBehindAPlayedCardOnly) {
    tricktable& t = platform::window<tricktable>();
    // Indexed by slot, with 0 unused. A playedTag value marks a card that has already left its
    // hand.
    std::array<int, 53> tag{};
    for (int slot = 1; slot <= 52; ++slot) {
        const core::Place place = core::fanPlace(slot, 0.7f, 700, 210);
        t.cards[slot].Move(place.left, place.top);
    }
    tag[5] = core::playedTag(4);   // the played card
    tag[9] = core::playedTag(4);   // an earlier one, already gone
    // Seat 4's cards after slot 5 move up by the design step times the scale, 300 × 0.7 = 210.
    // Slot 9 carries a played tag, so it stays put, and so do the cards before slot 5.
    common::closegap(t.cards, tag, 4, 5, 0.7f, 210);
    for (int slot = 1; slot <= 13; ++slot) {
        const bool moves = slot > 5 && slot != 9;
        EXPECT_NEAR(t.cards[slot].Top, core::fanPlace(slot, 0.7f, 700, 210).top - (moves ? 300 * 0.7 : 0), 0.01) << slot;
        EXPECT_EQ(t.cards[slot].Left, core::fanPlace(slot, 0.7f, 700, 210).left) << slot;
    }
    EXPECT_EQ(t.cards[14].Top, core::fanPlace(14, 0.7f, 700, 210).top) << "another seat's hand stays";
    tag.fill(0);
    common::closegap(t.cards, tag, 1, 30, 0.7f, 210);
    // The top hand closes by 300 × 0.7 = 210 to the left.
    EXPECT_NEAR(t.cards[31].Left, core::fanPlace(31, 0.7f, 700, 210).left - 210, 0.01) << "the top hand closes leftward";
    EXPECT_EQ(t.cards[30].Left, core::fanPlace(30, 0.7f, 700, 210).left);
    const double before = t.cards[45].Left;
    // For seat 3, the step passed in (300) is what the hand closes by, not 300 × 0.7.
    common::closegap(t.cards, tag, 3, 44, 0.7f, 300);
    EXPECT_NEAR(t.cards[45].Left, before - 300, 0.01) << "the user's hand closes by its own step";
    EXPECT_EQ(t.cards[44].Left, core::fanPlace(44, 0.7f, 700, 210).left);
}

TEST_F(TrickCards, ATrickSlidesAsOnePileUntilItLeavesTheTable) {
    tricktable& t = platform::window<tricktable>();
    // Indexed by seat with 0 unused: seat 1 played slot 30, seat 2 slot 20, seat 3 slot 45 and
    // seat 4 slot 3.
    const std::array<int, 5> trick{0, 30, 20, 45, 3};
    for (int seat = 1; seat <= 4; ++seat) {
        const core::Place place = core::trickPlace(seat, 1);
        t.cards[trick[static_cast<std::size_t>(seat)]].Move(place.left, place.top);
    }
    // With seat 2 winning, the first tick gathers every card onto seat 2's trick place (6060,
    // 2800) and moves the pile one sweep step of 300 to the right.
    ASSERT_FALSE(common::sweeptick(t.cards, trick, 2));
    for (int slot : {30, 45, 3}) {
        EXPECT_EQ(t.cards[slot].Left, 6060 + 300) << slot;
        EXPECT_EQ(t.cards[slot].Top, 2800) << slot;
    }
    int ticks = 1;
    while (!common::sweeptick(t.cards, trick, 2) && ticks < 100) ++ticks;
    // After n ticks the pile's left edge is at 6060 + 300n, which first reaches 20000 at n = 47.
    // The counter misses the final call, which returned true, so one is added back.
    EXPECT_EQ(ticks + 1, 47) << "from 6060 past 20000 by 300 a tick";
    EXPECT_GE(t.cards[3].Left, 20000);
    // An all-zero trick has no cards to move and reports the sweep as unfinished.
    EXPECT_FALSE(common::sweeptick(t.cards, {0, 0, 0, 0, 0}, 2)) << "no trick, no sweep";
}

}  // namespace
