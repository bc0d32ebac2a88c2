#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <set>
#include <utility>

// What a face shows in its top-left corner, measured as a reader sees it, for tests of the faces
// as drawn and as shown.
namespace gp {

// The smallest corner index that reads at 100 %: a rank this many pixels high, a suit sign this many.
inline constexpr int kLegibleRank = 8;
inline constexpr int kLegibleSign = 7;

// The ink of a suit's colour in the corner that a fan of full-size faces leaves in sight, split at
// the blank columns: the rightmost run is the suit sign, the runs before it the rank. A pixel is ink
// when it is nearer the ink than the card's white; the card's rounded edge is none.
struct CornerInk {
    QRect rank, sign;
};
CornerInk cornerInk(const QImage& face, const QColor& ink);

// Which pixels of the corner's suit sign are ink, counted from the top-left of its ink.
std::set<std::pair<int, int>> signShape(const QImage& face, const QColor& ink);

}  // namespace gp
