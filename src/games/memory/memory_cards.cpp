/*
 * Mirrors a memoryrules::MemoryTable onto the card images of a Cards array and one hidden back
 * image. A deal fills t.deckorder, either by shuffle or from a given order, and then lay runs
 * layAll, gives each card its face-sized back and loads the back picture into the hidden image.
 * During play the table decides what each card shows: showface, facedown and remove change one
 * card at a time from its pair codes, and startover and enablecards act on every card.
 */
#include "games/memory/memory_cards.h"

#include "common/backs.h"
#include "common/scaling.h"
#include "core/cards.h"
#include "core/deck.h"

using namespace memoryrules;

namespace memorycards {
namespace {

// Design size of one card, in twips, before any scaling.
constexpr double kDesignWidth = 1335;
constexpr double kDesignHeight = 1815;

// Runs only after t.deckorder has been filled, so layAll sees the new deal.
void lay(Cards& cards, platform::Image& back, MemoryTable& t) {
    layAll(t);
    for (auto& [position, card] : cards) common::facesizedback(*card);
    back.Picture = platform::LoadPicture(core::backfile);
}

}  // namespace

void design(Cards& cards, Board board) {
    for (auto& [position, card] : cards) {
        const Place place = cardPlace(board, position);
        card->Move(place.left, place.top, kDesignWidth, kDesignHeight);
    }
}

void deal(Cards& cards, platform::Image& back, MemoryTable& t) {
    core::shuffledeck(t.deckorder, t.cardused, t.cards);
    lay(cards, back, t);
}

void dealKnown(Cards& cards, platform::Image& back, MemoryTable& t, const std::vector<std::int16_t>& order) {
    core::knowndeal(t.deckorder, t.cardused, order);
    lay(cards, back, t);
}

void startover(Cards& cards) {
    for (auto& [position, card] : cards) {
        card->Visible = true;
        card->Enabled = true;
    }
}

void showface(Cards& cards, const MemoryTable& t, int position) {
    cards[position].Picture = platform::LoadPicture(pairface(t.deckorder[position]));
}

void facedown(Cards& cards, const platform::Image& back, int position) {
    // Callers pass table.firstcard and table.secondcard unchecked, so a position that holds no
    // card must change nothing.
    if (!cards.exists(position)) return;
    cards[position].Picture = back.Picture.get();
}

void remove(Cards& cards, int position) {
    platform::Image& card = cards[position];
    card.Visible = false;
    card.Enabled = false;
}

void enablecards(Cards& cards, bool on) {
    for (auto& [position, card] : cards) card->Enabled = on;
}

std::vector<const platform::Control*> turned(const Cards& cards, const MemoryTable& t) {
    std::vector<const platform::Control*> controls;
    for (const int position : {t.firstcard, t.secondcard})
        if (onBoard(t, position)) controls.push_back(&cards[position]);
    return controls;
}

void scalecards(Cards& cards, float scale) {
    for (auto& [position, card] : cards) {
        card->Stretch = true;
        common::scaleit(*card, scale);
    }
}

}  // namespace memorycards
