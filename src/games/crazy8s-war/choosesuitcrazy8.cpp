/*
 * Suit picker shown when the user plays an eight in Crazy 8s: four ace images, one per suit, each
 * click handing its suit to the table through the SuitChoiceTable callbacks that connect stores.
 * Form_Unload cancels any close until pick has set picked, so the window leaves only by a choice;
 * then it releases the owner lock, hides, and asks the table to play the computer's turn.
 * Form_Load clears picked each time, so every showing needs its own pick.
 */
#include "games/crazy8s-war/choosesuitcrazy8.h"

#include "art/card_face.h"
#include "common/locks.h"
#include "common/scaling.h"
#include "core/cards.h"

#include <algorithm>

using namespace platform;

namespace {

SuitChoiceTable& owner() {
    static SuitChoiceTable connected;
    return connected;
}

// Null until the table connects, or while it is not loaded; pick and Form_Unload skip their
// callbacks then.
Form* table() { return owner().loaded ? owner().loaded() : nullptr; }

}  // namespace

choosesuitcrazy8::choosesuitcrazy8() {
    Caption = "Choose Suit";
    Width = 5955;
    Height = 1935;
    BackColor = RGB(0, 128, 0);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    Image3.Move(240, 120, 1065, 1440);
    Image1.Move(1680, 120, 1065, 1440);
    Image4.Move(3120, 120, 1065, 1440);
    Image2.Move(4560, 120, 1065, 1440);
    for (Image* ace : {&Image3, &Image1, &Image4, &Image2}) {
        ace->Stretch = true;
        ace->MousePointer = vbCustom;
    }
    on(Image1.Click, &choosesuitcrazy8::Image1_Click);
    on(Image2.Click, &choosesuitcrazy8::Image2_Click);
    on(Image3.Click, &choosesuitcrazy8::Image3_Click);
    on(Image4.Click, &choosesuitcrazy8::Image4_Click);
}

void choosesuitcrazy8::connect(SuitChoiceTable table) { owner() = std::move(table); }

Form* choosesuitcrazy8::belongsTo() const { return table(); }

std::vector<const Control*> choosesuitcrazy8::watched() const {
    const Form* game = table();
    // With no table loaded there is nothing to watch, so the list is empty.
    return game ? game->watched() : std::vector<const Control*>{};
}

void choosesuitcrazy8::Form_Load() {
    // Cleared on every load so an earlier pick cannot let this showing close unanswered.
    picked = false;
    Image3.Picture = platform::Picture(art::cardFace(art::Suit::Clubs, 1));
    Image1.Picture = platform::Picture(art::cardFace(art::Suit::Diamonds, 1));
    Image4.Picture = platform::Picture(art::cardFace(art::Suit::Spades, 1));
    Image2.Picture = platform::Picture(art::cardFace(art::Suit::Hearts, 1));
    const float scale = common::setscale(*this, {0.63f, 0.9f}).scale;
    for (Image* ace : {&Image1, &Image2, &Image3, &Image4}) common::scaleit(*ace, scale);
    common::scaleit(*this, scale);
    // The borders and title do not shrink with the window: its inside must still hold the four
    // aces with the margins they have at the left and top.
    const double width = Image2.Left + Image2.Width + Image3.Left;
    const double height = Image3.Top + Image3.Height + Image3.Top;
    setClientSize(std::max(ScaleWidth(), width), std::max(ScaleHeight(), height));
    common::lockowner(*this);
}

void choosesuitcrazy8::pick(core::Suit suit) {
    picked = true;
    // The table takes the suit before the window unloads, so the suit is set before the computer's
    // turn that the unload starts.
    if (table()) owner().pick(suit);
    Unload();
}

void choosesuitcrazy8::Form_Unload(int& Cancel) {
    if (!picked) {
        // A close without a pick is refused, keeping the window up.
        Cancel = 1;
        return;
    }
    common::releaseowner(*this);
    Hide();
    // The computer plays only after the picker is hidden and the lock released.
    if (table()) owner().compturn();
}

void choosesuitcrazy8::Image1_Click() { pick(core::Suit::Diamonds); }

void choosesuitcrazy8::Image2_Click() { pick(core::Suit::Hearts); }

void choosesuitcrazy8::Image3_Click() { pick(core::Suit::Clubs); }

void choosesuitcrazy8::Image4_Click() { pick(core::Suit::Spades); }
