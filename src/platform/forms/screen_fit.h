#pragma once

#include "platform/services/services.h"

#include <vector>

// Keeping windows and boxes wholly on the screen: plain arithmetic in twips, apart from any window.
namespace platform {

// The frame a window's outer Width and Height count around its client area (its menu bar apart).
inline constexpr double kFrameWidthTwips = 120;
inline constexpr double kFrameHeightTwips = 405;
// Where the window system tells nothing of its frames, a window is taken to cover that outer size
// and a title bar of about 30 pixels more.
inline constexpr double kTitleAllowanceTwips = 30 * 15;

struct ScreenRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Where windows may lie (the screen less its panels), and how much more than its outer Width and
// Height a window covers there: the frame the window system draws less the frame they count.
struct ScreenRoom {
    ScreenRect area;
    double beyondWidth = 0;
    double beyondHeight = kTitleAllowanceTwips;
};
// The room the window system reports (`availableArea`, `windowFrame`), the title allowance where
// it reports no frame.
ScreenRoom screenRoom();

bool fitsOnScreen(const ScreenRect& window, const ScreenRoom& room);
// The window moved as little as it must to fit; one too large for the room goes to its top or
// left edge, which keeps its title and its top-left corner in reach.
ScreenRect movedOnScreen(ScreenRect window, const ScreenRoom& room);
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
Fitted fitToScreen(float scale, const FitSpan& across, const FitSpan& down, const ScreenRoom& room);
// Where a window whose frame is known goes to lie wholly within the area windows may cover (its
// footprint, the frame included, in pixels): a window that covers the room (maximized) takes the
// whole area, smaller or larger; any other stays where it lies wholly within it, else moves as little
// as it must, one too large for the area to its top or left edge.
PixelRect fittedInto(const PixelRect& footprint, const PixelRect& area, bool coversRoom);
// Where a box of the given size, its frame included, goes within the area windows may cover (the
// screen less its panels), so that it leaves the parts in `keepVisible` in sight: centred where that covers none of
// them, else at the place nearest the centre that covers none, and where every place covers some,
// at the one that covers least.
ScreenRect besideOf(double width, double height, const std::vector<ScreenRect>& keepVisible, const ScreenRect& area);

}  // namespace platform
