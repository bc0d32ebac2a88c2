#include "platform/forms/form.h"

#include "platform/forms/form_widget.h"
#include "platform/forms/screen_fit.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>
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
    if (!exposed_ || !Visible || !window || !onX() || minimized(*widget_)) return;
    const WindowPlace place = windowPlace(*widget_);
    const std::optional<FrameMargins> frame = place.framed ? frameDrawn(*window) : std::nullopt;
    if (!frame || (frame == fittedFor_ && !reframed_)) return;
    const bool firstFrame = !fittedFor_;
    fittedFor_ = frame;
    reframed_ = false;
    const PixelRect footprint = footprintOf(place.inside, *frame);
    // Framed the first time since it showed, it lies where the program put it: a manager may place
    // it elsewhere (xfwm4 centres a window that belongs to another on it, twm lays its frame's
    // border beyond the corner asked, pekwm takes the place asked for the inside's). A window of
    // fixed size takes its own size back wherever a manager gave it another (cut it to a tile,
    // squeezed it into a frame of its own, or sized it so and went).
    PixelRect wanted = footprintOf(ownSize(place.inside), *frame);
    if (firstFrame && WindowState != vbMaximized) {
        wanted.left = static_cast<int>(std::lround(givenLeft_ / kTwipsPerPixel));
        wanted.top = static_cast<int>(std::lround(givenTop_ / kTwipsPerPixel));
    }
    const PixelRect area = availableArea();
    if (sizedByManager(*window)) {
        if (sizedTo(area, place.inside, footprint)) return;
        // It keeps the size the program gave before it knew the frame (xfwm4), or was not sized at
        // all, being of fixed size (openbox): the manager is asked to size it anew. One that passes
        // the request over leaves it to be sized here, once.
        maximizeAnew(*window);
        afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get()), told = *frame] {
            if (alive) fitWhereUnsized(told);
        });
        return;
    }
    takeFootprint(fittedInto(wanted, area, WindowState == vbMaximized), footprint, *frame);
    if (ownSize(place.inside) != place.inside)
        afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get()), told = *frame] {
            if (alive) floatWhereHeld(told);
        });
}

// The inside at the size the program gave a window of fixed size, where it lies; any other's as it is.
PixelRect Form::ownSize(const PixelRect& inside) const {
    if (!fixedSize()) return inside;
    return {inside.left, inside.top, givenSize_.width(), givenSize_.height()};
}

// A window of fixed size the manager still holds at another size once it has had its turn on the
// request for its own: a tiling manager keeps a tiled window to its tile. It is asked to float, and
// once the manager has had that turn too, its own size is asked again; once for each frame told, so
// that no manager is fought (notion floats none of the program's windows, and keeps them squeezed).
void Form::floatWhereHeld(const FrameMargins& frame) {
    const QWindow* window = widget_->windowHandle();
    const auto same = [this, frame](const QWindow* window) {
        return window && Visible && !minimized(*widget_) && fittedFor_ == frame && frameDrawn(*window) == frame;
    };
    if (!same(window) || ownSize(windowPlace(*widget_).inside) == windowPlace(*widget_).inside) return;
    askToFloat(*window);
    afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get()), frame, same] {
        if (!alive || !same(widget_->windowHandle())) return;
        const PixelRect inside = windowPlace(*widget_).inside;
        takeFootprint(fittedInto(footprintOf(ownSize(inside), frame), availableArea(), WindowState == vbMaximized),
                      footprintOf(inside, frame), frame);
    });
}

// A window the manager was asked to maximize anew, once it has had its turn: where it still reaches
// past the room or falls short of it, the manager did not size it, and the program does, as for a manager that keeps no
// such state. Not where a frame told since has been fitted for.
void Form::fitWhereUnsized(const FrameMargins& frame) {
    const QWindow* window = widget_->windowHandle();
    if (!Visible || !window || minimized(*widget_) || fittedFor_ != frame || frameDrawn(*window) != frame) return;
    const WindowPlace place = windowPlace(*widget_);
    const PixelRect area = availableArea();
    const PixelRect footprint = footprintOf(place.inside, frame);
    if (sizedTo(area, place.inside, footprint)) return;
    takeFootprint(fittedInto(footprint, area, true), footprint, frame);
}

// The room windows may cover changed (a panel came or went, the screen took another size): a
// maximized window the program sized itself is fitted to it anew once the manager has had its turn
// (it may move windows off a panel's room itself), once for each change told. One the manager keeps
// maximized is the manager's to size.
void Form::roomChanged() {
    if (WindowState != vbMaximized || !fittedFor_) return;
    afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get())] {
        const QWindow* window = alive ? widget_->windowHandle() : nullptr;
        if (!window || !Visible || !onX() || minimized(*widget_) || sizedByManager(*window)) return;
        const WindowPlace place = windowPlace(*widget_);
        const std::optional<FrameMargins> frame = place.framed ? frameDrawn(*window) : std::nullopt;
        if (!frame) return;
        const PixelRect footprint = footprintOf(place.inside, *frame);
        const PixelRect area = availableArea();
        if (footprint.left == area.left && footprint.top == area.top && footprint.width == area.width &&
            footprint.height == area.height)
            return;
        takeFootprint(fittedInto(footprint, area, true), footprint, *frame);
    });
}

// Whether a manager maximized a window to the area: its inside lies within, and its frame covers
// it all (a manager may lay the borders beyond the screen's edges, icewm).
bool Form::sizedTo(const PixelRect& area, const PixelRect& inside, const PixelRect& footprint) {
    return fittedInto(inside, area, false) == inside && footprint.width >= area.width && footprint.height >= area.height;
}

PixelRect Form::footprintOf(const PixelRect& inside, const FrameMargins& frame) {
    return {inside.left - frame.left, inside.top - frame.top, inside.width + frame.left + frame.right,
            inside.height + frame.top + frame.bottom};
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
        afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get()), asked = QPoint(fitted.left, fitted.top),
                           from = QPoint(footprint.left, footprint.top), frame] {
            if (alive) askCornerAgain(asked, from, frame);
        });
    }
    // The size fitted is the program's own, also where the window has it already (a maximized one
    // a tiling manager gave the room): a window fixed at another would be asked to float.
    const int width = fitted.width - frame.left - frame.right, height = fitted.height - frame.top - frame.bottom;
    givenSize_ = QSize(std::max(1, width), std::max(1, height));
    if (fitted.width == footprint.width && fitted.height == footprint.height) return;
    Width.setQuietly(fitted.width * kTwipsPerPixel);
    Height.setQuietly(fitted.height * kTwipsPerPixel);
    // A window of fixed size says first that it is fixed at the size asked, as a manager holds a
    // window to what it says (a range allowed for a moment would show it resizable, and openbox
    // would draw it another frame); the widget takes that size as its own once it has it.
    resizeInside(window, width, height, fixedSize());
}

// A manager may place the window by another corner than its frame's: i3 puts the inside where the
// frame was asked, its title above the screen. Once it has had its turn, a frame off the corner
// asked and reaching past the room is asked once more, as far off the other way; never again, so
// no manager is fought. One the manager put elsewhere within the room (off a panel, centred) is
// where the manager wants it. One still where it lay before it was asked tells no such corner: the
// manager passed the move over as it framed the window (awesome started anew), or passes over a
// client's moves of a window it floats (spectrwm, which centred Backgammon and Crazy 8s over its
// bar), and is asked the corner itself once more, by its own request where it takes one.
void Form::askCornerAgain(QPoint asked, QPoint from, const FrameMargins& frame) {
    const QWindow* window = widget_->windowHandle();
    if (!Visible || !window || minimized(*widget_) || frameDrawn(*window) != frame) return;
    const PixelRect inside = windowPlace(*widget_).inside;
    const QPoint off = QPoint(inside.left - frame.left, inside.top - frame.top) - asked;
    const PixelRect footprint = footprintOf(inside, frame);
    if (off.isNull() || fittedInto(footprint, availableArea(), false) == footprint) return;
    // Its report is of the corner asked first, which Left and Top already hold.
    if (footprint.left == from.x() && footprint.top == from.y())
        moveFrameThroughManager(*window, asked.x(), asked.y(), frame);
    else
        moveFrame(*window, asked.x() - off.x(), asked.y() - off.y());
}

// A window of fixed size is fixed at the size the program gave it, also one asked of X itself
// (`takeFootprint`), whatever size a manager gave it: Qt writes its least and most sizes from what
// the widget holds, and a window squeezed or tiled declared the squeezed size its own, which it
// then kept where the manager went. One the manager keeps maximized is fixed at the room the
// manager gave it.
void Form::sizeTaken() {
    if (!fixedSize()) return;
    const QWindow* window = widget_->windowHandle();
    const QSize size = window && sizedByManager(*window) ? widget_->size() : givenSize_;
    if (widget_->minimumSize() == size && widget_->maximumSize() == size) return;
    widget_->setMinimumSize(size);
    widget_->setMaximumSize(size);
}

}  // namespace platform
