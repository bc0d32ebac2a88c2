#include "shell/draw_ahead.h"

#include "art/backgammon_geometry.h"
#include "art/backgammon_pictures.h"
#include "art/card_face.h"
#include "art/chooser.h"
#include "art/color_pads.h"
#include "art/deck.h"
#include "art/dice.h"
#include "art/suit.h"
#include "art/towers_foreaft.h"
#include "core/cards.h"
#include "core/scaling.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/when_shown.h"

#include <array>
#include <cstddef>
#include <functional>

namespace shell {
namespace {

// Backgammon's cube doubles up to 64.
constexpr int kCubeFaces = 7;

// The face files of one block of thirteen codes (1 for the first).
void readFacesAhead(int block) {
    for (int code = 13 * (block - 1) + 1; code <= 13 * block; ++code) platform::readAheadPicture(core::facefile(code));
}

// The board Backgammon's window loads on this screen, at the factor the screen chooses for it.
void readBoardAhead() {
    const float scale = core::choosescale(platform::screenWidthTwips(), platform::screenHeightTwips(),
                                          platform::kTwipsPerPixel, platform::kTwipsPerPixel,
                                          {art::bgboard::kScaleAt640, art::bgboard::kScaleAt800})
                            .scale;
    platform::readAheadPicture(art::backgammonBoardFile(scale));
}

// Each step is one suit of faces, one window's pictures or one large file, a few milliseconds at
// most. A file changed after it was read ahead is read again when a window loads it.
const std::array<std::function<void()>, 15> kSteps{
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[0], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[1], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[2], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[3], rank); },
    // Golf deals from the first design whatever deck the user chose.
    [] { for (art::DeckPicture picture : art::kDeckPictures) art::deckPicture(1, picture); },
    [] {
        art::hanoiPeg();
        for (int disc = 1; disc <= art::kHanoiDiscs; ++disc) art::hanoiDisc(disc);
    },
    [] {
        for (int k = 0; k < kCubeFaces; ++k) art::cubeFace(1 << k);
        for (int value = 1; value <= 6; ++value) art::dieFace(value, art::kBackgammonDiePixels);
    },
    [] { for (int number = 1; number <= 3; ++number) art::treeIcon(number); },
    [] {
        for (int pad = 1; pad <= 4; ++pad)
            for (bool lit : {false, true}) art::colorPad(pad, lit);
    },
    [] { readFacesAhead(1); },
    [] { readFacesAhead(2); },
    [] { readFacesAhead(3); },
    [] { readFacesAhead(4); },
    [] {
        platform::readAheadPicture(core::backfile);
        platform::readAheadPicture(core::sidebackfile);
    },
    readBoardAhead,
};

void drawFrom(platform::Form& main, std::size_t step) {
    if (step >= kSteps.size()) return;
    const auto next = [&main, step] {
        kSteps[step]();
        drawFrom(main, step + 1);
    };
    if (step == 0)
        platform::whenPainted(main, next);
    else
        platform::whenShown(main, next);
}

}  // namespace

void drawAhead(platform::Form& main) { drawFrom(main, 0); }

}  // namespace shell
