#include "platform/forms/form.h"

#include "platform/forms/form_widget.h"
#include "platform/forms/screen_fit.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QWindow>

#include <cmath>

// A shown window fitted to the room windows may cover once the window system has told its frame.
namespace platform {

// Once the window shows and its frame is known (drawn, or none where nothing frames it), a window
// framed for the first time since it showed is put where the program placed it, and one that
// reaches past the room windows may cover, or under what stands over it, is fitted into it:
// placed or sized by a frame the program could only foresee (a maximized window, which wmaker
// maximizes across only), or left where a window manager that went put it. Once for each frame
// told, so that the program never fights a manager that puts it elsewhere. Of a window a manager
// maximized itself only the inside counts: it may lay the borders beyond the screen's edges (icewm).
void Form::fitToFrame() {
    const QWindow* window = widget_->windowHandle();
    if (!exposed_ || !Visible || !window || !onX() || widget_->isMinimized()) return;
    const WindowPlace place = windowPlace(*widget_);
    const std::optional<FrameMargins> frame = place.framed ? frameDrawn(*window) : std::nullopt;
    if (!frame || frame == fittedFor_) return;
    const bool firstFrame = !fittedFor_;
    fittedFor_ = frame;
    const PixelRect& inside = place.inside;
    const PixelRect footprint{inside.left - frame->left, inside.top - frame->top,
                              inside.width + frame->left + frame->right, inside.height + frame->top + frame->bottom};
    // Framed the first time since it showed, it lies where the program put it: a manager may place
    // it elsewhere (xfwm4 centres a window that belongs to another on it) or take the place asked
    // for the inside's (pekwm).
    PixelRect wanted = footprint;
    if (firstFrame && WindowState != vbMaximized) {
        wanted.left = static_cast<int>(std::lround(givenLeft_ / kTwipsPerPixel));
        wanted.top = static_cast<int>(std::lround(givenTop_ / kTwipsPerPixel));
    }
    const PixelRect area = availableArea();
    if (sizedByManager(*window)) {
        // It keeps the size the program gave before it knew the frame (xfwm4): the manager sizes it.
        if (fittedInto(inside, area, false) != inside) maximizeAnew(*window);
        return;
    }
    takeFootprint(fittedInto(wanted, area, WindowState == vbMaximized), footprint, *frame);
}

// Asked of the window system itself, the frame's corner alone and the inside's size alone, each
// where it changes: through Qt a request names both, and a manager may then move the window
// otherwise (wmaker by its border).
void Form::takeFootprint(const PixelRect& fitted, const PixelRect& footprint, const FrameMargins& frame) {
    const QWindow& window = *widget_->windowHandle();
    if (fitted.left != footprint.left || fitted.top != footprint.top) {
        Left.setQuietly(fitted.left * kTwipsPerPixel);
        Top.setQuietly(fitted.top * kTwipsPerPixel);
        givenLeft_ = Left;
        givenTop_ = Top;
        expectReport({fitted.left, fitted.top});
        moveFrame(window, fitted.left, fitted.top);
    }
    if (fitted.width == footprint.width && fitted.height == footprint.height) return;
    Width.setQuietly(fitted.width * kTwipsPerPixel);
    Height.setQuietly(fitted.height * kTwipsPerPixel);
    resizeInside(window, fitted.width - frame.left - frame.right, fitted.height - frame.top - frame.bottom);
}

}  // namespace platform
