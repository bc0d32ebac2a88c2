#pragma once

// Where the cards of the Gin Rummy table lie, in twips of the 1024 x 768 design times the
// window's scale.
namespace ginrules {

struct Place {
    double left = 0;
    double top = 0;
};

// Consecutive cards of a hand lie this far apart in the design.
inline constexpr double kHandStep = 300;
// A hand's step on the screen: the design's step times the scale, or `readable`, the strip a face
// needs to show its corner index, where that is more.
double handstep(float scale, double readable);
// The place of a card by its tag. Hand positions step `handstep` to the right from 2680 (times
// the scale); the drawn card lies apart, one step past the tenth, at 5680 in the design. Stock
// cards wait above the window, at a place not scaled.
Place placeOf(int tag, float scale, double handstep);
// A meld marker sits just below the user's card it marks.
double markerTop(double cardTop, double cardHeight, float scale);

}  // namespace ginrules
