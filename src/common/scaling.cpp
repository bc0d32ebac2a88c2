#include "common/scaling.h"

#include "platform/forms/form.h"
#include "platform/forms/screen_fit.h"
#include "platform/forms/title_bar.h"
#include "platform/services/services.h"

#include <QSizeF>

#include <algorithm>

namespace common {

core::ScaleChoice screenchoice(const core::ScaleFactors& factors) {
    return core::choosescale(platform::screenWidthTwips(), platform::screenHeightTwips(), platform::kTwipsPerPixel,
                             platform::kTwipsPerPixel, factors);
}

QSize shownpixels(double width, double height, const core::ScaleFactors& factors) {
    const double scale = screenchoice(factors).scale;
    return QSizeF(width * scale / platform::kTwipsPerPixel, height * scale / platform::kTwipsPerPixel).toSize();
}

namespace {

// A maximized window covers the room whatever its size, so only the table it names must fit, within
// the client area the room leaves inside the frame and below the menu bar; it keeps its own factor
// where that fits, on any screen. A side it names no table for has nothing to fit: a bare design
// (the main window's) is no measure of what the window shows.
float maximizedscale(const platform::Form& window, const core::ScaleFactors& factors, float scale) {
    const auto side = [](double outer, double client, double table) {
        return platform::FitSpan{table > 0 ? outer : 0, 0, table, outer - client};
    };
    return platform::fitToScreen(scale, side(window.Width, window.ScaleWidth(), factors.table.width),
                                 side(window.Height, window.ScaleHeight(), factors.table.height),
                                 platform::screenRoom())
        .scale;
}

}  // namespace

core::ScaleChoice setscale(const platform::Form& window, const core::ScaleFactors& factors) {
    core::ScaleChoice choice = screenchoice(factors);
    if (window.WindowState == platform::vbMaximized) {
        choice.scale = maximizedscale(window, factors, choice.scale);
        return choice;
    }
    // Larger screens show every other window at its design size, moved where it must be.
    if (!core::smallscreen(choice)) return choice;
    const platform::FitSpan across{window.Width, choice.added.width, factors.table.width,
                                   window.Width - window.ScaleWidth()};
    const platform::FitSpan down{window.Height, choice.added.height, factors.table.height,
                                 window.Height - window.ScaleHeight()};
    const platform::Fitted fitted = platform::fitToScreen(choice.scale, across, down, platform::screenRoom());
    choice.scale = fitted.scale;
    choice.added = {fitted.addedWidth, fitted.addedHeight};
    return choice;
}

void keeptitle(platform::Form& window, double before) {
    // Not narrowed, it keeps what its title had: no font to measure it by, no room to ask for.
    if (window.Width >= before) return;
    const double needed =
        platform::titleWidth(window.Caption.get()) * platform::kTwipsPerPixel + platform::kFrameWidthTwips;
    const platform::ScreenRoom room = platform::screenRoom();
    const double width = std::min({before, needed, room.area.width - room.beyondWidth});
    if (window.Width < width) window.Width = width;
}

void holdclient(platform::Form& window, double right, double bottom) {
    if (window.ScaleWidth() < right) window.Width = window.Width + (right - window.ScaleWidth());
    if (window.ScaleHeight() < bottom) window.Height = window.Height + (bottom - window.ScaleHeight());
}

void reachdown(platform::Form& window, double bottom) {
    const double missing = bottom - window.ScaleHeight();
    if (missing <= 0) return;
    const platform::ScreenRoom room = platform::screenRoom();
    // Not yet placed, the window will be placed where it fits; placed, it stays where it is.
    const double top = window.isPlaced() ? window.Top.get() : room.area.top;
    const double most = room.area.top + room.area.height - room.beyondHeight - top;
    window.Height = std::min(window.Height + missing, std::max(window.Height.get(), most));
}

}  // namespace common
