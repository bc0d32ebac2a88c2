#pragma once

#include "core/scaling.h"

#include <QSize>

#include <string>
#include <type_traits>

namespace platform {
class Form;
}

// `setscale` and `scaleit` on windows and controls; the arithmetic behind them is the core's.
namespace common {

// `setscale`: which of a window's factors applies on this screen, and what it adds to its scaled
// size. A window too large for a small screen at its own factor (from its design size, at the time
// of the call) gives up what it adds, then the margin around its table where it names one, before
// its factor shrinks. A maximized window covers the room the screen's panels leave whatever it
// adds; on any screen its factor shrinks, to the largest in whole hundredths, only where the table
// it names would reach past that room's client area.
core::ScaleChoice setscale(const platform::Form& window, const core::ScaleFactors& factors);
// What this screen chooses of the factors before any window is fitted: what can be known of a
// window before it is made.
core::ScaleChoice screenchoice(const core::ScaleFactors& factors);
// The size in pixels a picture stretched over a control of a design size (twips) shows at once the
// control is scaled by `screenchoice(factors)`: what the chooser stretches ahead a game's pictures to.
QSize shownpixels(double width, double height, const core::ScaleFactors& factors);

// A window scaled down from `before` (twips) keeps the width its title needs, as a box does, up to
// that width and as far as the room holds it: narrower, it showed its title cut short.
void keeptitle(platform::Form& window, double before);

// `scaleit` on a window or a control: Height, Width, Top and Left, in that order, times scale; a
// window then keeps its title whole.
template <class Object>
void scaleit(Object& object, float scale) {
    const double before = object.Width;
    object.Height = object.Height * double(scale);
    object.Width = object.Width * double(scale);
    object.Top = object.Top * double(scale);
    object.Left = object.Left * double(scale);
    if constexpr (std::is_base_of_v<platform::Form, Object>) keeptitle(object, before);
}

// The frame allowance does not shrink with a scaled window, so its client area can end up short of
// the controls it was designed to hold: the window grows just enough for its client area to
// reach `right` and `bottom` (client twips), and never shrinks.
void holdclient(platform::Form& window, double right, double bottom);

// A window whose table has grown below its client area grows downward to reach `bottom` (client
// twips), as far as the room below it on the screen goes (before its first showing, the room's
// whole height); it never moves and never shrinks, so nothing moves away from under the pointer.
void reachdown(platform::Form& window, double bottom);

// `scaleit` on a line: its end points X1, X2, Y1 and Y2, in that order, times scale.
template <class LineControl>
void scaleline(LineControl& line, float scale) {
    line.X1 = line.X1 * double(scale);
    line.X2 = line.X2 * double(scale);
    line.Y1 = line.Y1 * double(scale);
    line.Y2 = line.Y2 * double(scale);
}

}  // namespace common
