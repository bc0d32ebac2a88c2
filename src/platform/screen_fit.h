#pragma once

#include <vector>

// Keeping windows and boxes wholly on the screen. A window manager puts a title bar of about 30
// pixels on top of a window's client area, so a window fits when its outer rectangle, with that
// much more below it, lies within the screen. Plain arithmetic in twips, apart from any window.
namespace platform {

inline constexpr double kTitleAllowanceTwips = 30 * 15;

struct ScreenRect {
    double left = 0, top = 0, width = 0, height = 0;
};

bool fitsOnScreen(const ScreenRect& window, double screenWidth, double screenHeight);
// The window moved as little as it must to fit; one too large for the screen goes to its top or
// left edge, which keeps its title and its top-left corner in reach.
ScreenRect movedOnScreen(ScreenRect window, double screenWidth, double screenHeight);
// One side of a window to fit, in twips.
struct FitSpan {
    double design = 0;  // its outer size at the factor 1
    double added = 0;   // what it adds after scaling, never multiplied
    double table = 0;   // the client size its table needs at the factor 1; 0: what its design holds
    double frame = 0;   // the frame's allowance, which does not scale
};
struct Fitted {
    float scale;
    // What the window adds to its scaled size on each side: less than its own amount where the
    // screen is short, negative where it gives up empty margin.
    double addedWidth, addedHeight;
};
// A window keeps its own factor and additions where they fit the screen. Where they do not, it
// gives up first its additions and then the margin around its table, each only as far as it must;
// only a window whose table alone is too large takes a smaller factor, the largest in whole
// hundredths that fits, and then adds nothing but what its table needs.
Fitted fitToScreen(float scale, const FitSpan& across, const FitSpan& down, double screenWidth, double screenHeight);
// Where a box of the given size goes, within the screen, so that it leaves the parts in
// `keepVisible` in sight: centred where that covers none of them, else at the place nearest the
// centre that covers none, and where every place covers some, at the one that covers least.
ScreenRect besideOf(double width, double height, const std::vector<ScreenRect>& keepVisible, double screenWidth,
                    double screenHeight);

}  // namespace platform
