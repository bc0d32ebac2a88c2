/*
 * Chooses a window scale from the screen size. choosescale converts screen twips to pixels,
 * renders them as the resolution text and matches that text against the two small-screen
 * resolutions. It then reads the matching factor and addition from the ScaleFactors; any other
 * screen gets a factor of 1 and no addition. The remaining helpers scale geometry and distances by
 * a factor.
 */
#include "core/scaling.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// A number's text with the blank that stands in the sign position of a number that is not negative.
// Appended rather than added: GCC 12's optimiser warns falsely about a literal + std::string.
std::string numbertext(int n) {
    // numbertext(640) gives " 640", while numbertext(-5) gives "-5".
    return std::string(n < 0 ? "" : " ").append(std::to_string(n));
}

}  // namespace

int screenpixels(double twips, double twipsPerPixel) {
    // Both values are rounded to whole numbers before the integer division, so 9600 twips at 15
    // twips per pixel gives 640. A per-pixel value that rounds to 0 gives 0 instead of dividing by
    // zero.
    const long long whole = std::llround(std::nearbyint(twips));
    const long long per = std::llround(std::nearbyint(twipsPerPixel));
    if (per == 0) return 0;
    return static_cast<int>(whole / per);
}

std::string screentext(int widthPx, int heightPx) {
    // screentext(800, 600) gives "Screen Resolution: 800 x 600", the exact text that screenkind
    // matches.
    return "Screen Resolution:" + numbertext(widthPx) + " x" + numbertext(heightPx);
}

ScreenKind screenkind(std::string_view text) {
    // Only an exact match counts; any other spacing or resolution is Other.
    if (text == "Screen Resolution: 640 x 480") return ScreenKind::At640x480;
    if (text == "Screen Resolution: 800 x 600") return ScreenKind::At800x600;
    return ScreenKind::Other;
}

float scalefor(ScreenKind kind, const ScaleFactors& factors) {
    switch (kind) {
    case ScreenKind::At640x480: return factors.at640x480;
    case ScreenKind::At800x600: return factors.at800x600;
    case ScreenKind::Other: break;
    }
    return 1.0f;
}

Added addedfor(ScreenKind kind, const ScaleFactors& factors) {
    switch (kind) {
    case ScreenKind::At640x480: return factors.added640x480;
    case ScreenKind::At800x600: return factors.added800x600;
    case ScreenKind::Other: break;
    }
    return {};
}

ScaleChoice choosescale(double widthTwips, double heightTwips, double twipsPerPixelX,
                        double twipsPerPixelY, const ScaleFactors& factors) {
    ScaleChoice choice;
    choice.text = screentext(screenpixels(widthTwips, twipsPerPixelX),
                             screenpixels(heightTwips, twipsPerPixelY));
    choice.kind = screenkind(choice.text);
    choice.scale = scalefor(choice.kind, factors);
    choice.added = addedfor(choice.kind, factors);
    return choice;
}

Geometry scaled(Geometry g, float scale) {
    g.Height *= scale;
    g.Width *= scale;
    g.Top *= scale;
    g.Left *= scale;
    return g;
}

// The twips value is narrowed to float before multiplying, so the result has only float precision.
double scaled(double twips, float scale) { return static_cast<float>(twips) * scale; }

// This is what scaling takes away: shrinkage(1000, 0.8) = 200.
double shrinkage(double twips, float scale) { return twips - twips * double(scale); }
// The step never falls below readable: fanstep(300, 0.5, 200) gives 200.
double fanstep(double design, float scale, double readable) { return std::max(scaled(design, scale), readable); }

}  // namespace core
