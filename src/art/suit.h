#pragma once

#include "core/cards.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace art {

// The suits are the core's.
using core::kSuits;
using core::Suit;

bool isRed(Suit suit);
// The ink of a suit: a warm red or a soft black.
QColor suitColor(Suit suit);
// The suit's symbol filling the box (its width is kept in proportion inside the box).
QPainterPath suitPath(Suit suit, const QRectF& box);
// The symbol's natural width for a given height.
double suitWidth(Suit suit, double height);

// The suit's sign as a card's corner index shows it, 7 x 8 pixels in the suit's ink on a clear
// ground. It is set pixel by pixel: the symbol scaled that small runs a club's three lobes into one
// blob that reads as a spade.
QImage indexSign(Suit suit);

}  // namespace art
