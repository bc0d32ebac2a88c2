#pragma once

#include "art/suit.h"

#include <QImage>
#include <QSize>

namespace art {

// Every face is 71 x 96 pixels.
inline constexpr QSize kFaceSize{71, 96};
// The index, rank and suit side by side in the top-left corner, lies within this many of the face's
// pixels from its top edge: a card fanned that far below another leaves the other's index in sight.
inline constexpr double kIndexDepth = 10.5;

// The face of a card, rank 1 (ace) to 13 (king). The corners outside the rounded edge are
// transparent. An unknown rank gives a null image.
QImage cardFace(Suit suit, int rank);

}  // namespace art
