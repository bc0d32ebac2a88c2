/*
 * Moves card pictures for the trick tables, taking step sizes and slot lists from the core trick
 * table. closegap shifts the seat's still-held cards that lie after the played slot. sweeptick
 * moves the trick one step toward its winner and reports when the core says the pile has left the
 * table.
 */
#include "common/trickcards.h"

#include "core/tricktable.h"

namespace common {

void closegap(const platform::ControlArray<platform::Image>& cards, const std::array<int, 53>& tag, int seat,
              int played, float scale, double userstep) {
    const core::Place step = core::closeUpStep(seat, scale, userstep);
    for (int later : core::slotsOf(seat)) {
        // Slots at or before the played one are skipped, and so are cards whose tag marks them
        // played.
        if (later <= played || core::isPlayedTag(tag[later])) continue;
        cards[later].Left = cards[later].Left + step.left;
        cards[later].Top = cards[later].Top + step.top;
    }
}

bool sweeptick(const platform::ControlArray<platform::Image>& cards, const std::array<int, 5>& trickslot, int winner) {
    // A winner outside 1..4, or one with no card in the trick, moves nothing and returns false,
    // because the pile follows the winner's card.
    if (winner < 1 || winner > 4 || !trickslot[winner]) return false;
    const core::Place step = core::sweepStep(winner);
    for (int seat = 1; seat <= 4; ++seat) {
        if (!trickslot[seat]) continue;
        platform::Image& card = cards[trickslot[seat]];
        card.Left = card.Left + step.left;
        card.Top = card.Top + step.top;
    }
    const platform::Image& lead = cards[trickslot[winner]];
    for (int seat = 1; seat <= 4; ++seat) {
        if (!trickslot[seat]) continue;
        platform::Image& card = cards[trickslot[seat]];
        // Stacking every card on the winner's card after the step keeps the trick together as one
        // pile.
        card.Top = lead.Top.get();
        card.Left = lead.Left.get();
    }
    return core::sweptOff(winner, {lead.Left, lead.Top});
}

}  // namespace common
