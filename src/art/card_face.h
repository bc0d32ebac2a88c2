#pragma once

#include "art/suit.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace art {

// Every face is 71 x 96 pixels.
inline constexpr QSize kFaceSize{71, 96};
// The index, rank and suit side by side in the top-left corner, lies within this many of the face's
// pixels from its top edge, and this many from its left edge: a card fanned that far below or to the
// right of another leaves the other's index in sight.
inline constexpr double kIndexDepth = 10.5;
inline constexpr double kIndexWidth = 20;

// The face of a card, rank 1 (ace) to 13 (king). The corners outside the rounded edge are
// transparent. An unknown rank gives a null image.
QImage cardFace(Suit suit, int rank);

// The face drawn for showing at `size` pixels. At full size it is the face above; larger, that face
// scaled. Smaller in either direction, the corner indices keep their full-size pixels, so that
// rank and suit read at any size, and the rest of the face shrinks into the room between them.
QImage cardFace(Suit suit, int rank, QSize size);

// How far the corner index of a face shown at `size` pixels reaches from its top-left corner:
// width and depth, in pixels.
QSizeF indexExtent(QSize size);

}  // namespace art
