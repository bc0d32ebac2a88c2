#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// The edge that keeps a span of `size` within [0, room], moved as little as it must.
double keptWithin(double start, double size, double room) { return std::max(0.0, std::min(start, room - size)); }

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The smallest outer size a side may take at a factor: its table's within the frame where it names
// one, else its whole design.
double leastSize(const FitSpan& span, float scale) {
    return span.table > 0 ? span.table * double(scale) + span.frame : span.design * double(scale);
}

// Whole hundredths, rounded down, as the windows' own factors are written: their design steps stay
// whole twips, and single precision cannot carry the window back over the edge.
float largestFitting(const FitSpan& span, double room) {
    const double factor = span.table > 0 ? (room - span.frame) / span.table : room / span.design;
    return float(std::floor(factor * 100) / 100);
}

// A side's addition at the factor chosen: its own amount, or none once the factor has shrunk, cut
// to the room left, yet never less than its table needs; a table within the design gives up margin.
double addedTo(const FitSpan& span, float scale, bool ownFactor, double room) {
    const double left = room - span.design * double(scale);
    const double needed = span.table > 0 ? leastSize(span, scale) - span.design * double(scale) : 0.0;
    return std::max(needed, std::min(ownFactor ? span.added : 0.0, left));
}

}  // namespace

bool fitsOnScreen(const ScreenRect& window, double screenWidth, double screenHeight) {
    return window.left >= 0 && window.top >= 0 && window.left + window.width <= screenWidth &&
           window.top + window.height + kTitleAllowanceTwips <= screenHeight;
}

ScreenRect movedOnScreen(ScreenRect window, double screenWidth, double screenHeight) {
    window.left = keptWithin(window.left, window.width, screenWidth);
    window.top = keptWithin(window.top, window.height + kTitleAllowanceTwips, screenHeight);
    return window;
}

Fitted fitToScreen(float scale, const FitSpan& across, const FitSpan& down, double screenWidth, double screenHeight) {
    const double roomAcross = screenWidth, roomDown = screenHeight - kTitleAllowanceTwips;
    float fitted = scale;
    for (const auto& [span, room] : {std::pair{&across, roomAcross}, std::pair{&down, roomDown}})
        if (span->design > 0 && leastSize(*span, fitted) > room) fitted = std::min(fitted, largestFitting(*span, room));
    fitted = std::max(fitted, 0.1f);
    const bool own = fitted == scale;
    return {fitted, addedTo(across, fitted, own, roomAcross), addedTo(down, fitted, own, roomDown)};
}

ScreenRect besideOf(double width, double height, const ScreenRect& keepVisible, double screenWidth, double screenHeight) {
    // The box's own footprint counts its title bar, as a window's does.
    const double tall = height + kTitleAllowanceTwips;
    ScreenRect box = movedOnScreen({(screenWidth - width) / 2, (screenHeight - tall) / 2, width, height}, screenWidth,
                             screenHeight);
    const ScreenRect footprint{box.left, box.top, width, tall};
    if (!overlap(footprint, keepVisible)) return box;
    const double above = keepVisible.top;
    const double below = screenHeight - (keepVisible.top + keepVisible.height);
    const double left = keepVisible.left;
    const double right = screenWidth - (keepVisible.left + keepVisible.width);
    // Below or above first: there the box stays near the middle of the table.
    if (std::max(below, above) >= tall)
        box.top = below >= above ? keepVisible.top + keepVisible.height : keepVisible.top - tall;
    else if (std::max(right, left) >= width)
        box.left = right >= left ? keepVisible.left + keepVisible.width : keepVisible.left - width;
    else if (std::max(below, above) >= std::max(right, left))
        box.top = below >= above ? screenHeight - tall : 0;
    else
        box.left = right >= left ? screenWidth - width : 0;
    return movedOnScreen(box, screenWidth, screenHeight);
}

}  // namespace platform
