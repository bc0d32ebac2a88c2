#include "platform/forms/form.h"

#include "platform/forms/activation.h"
#include "platform/forms/container_widget.h"
#include "platform/forms/form_widget.h"
#include "platform/forms/input.h"
#include "platform/forms/registry.h"
#include "platform/services/scheduler.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The menu bar's part of the fixed allowance between a window's outer size and its client area,
// beside the borders and the title bar (kFrameWidthTwips, kFrameHeightTwips).
constexpr double kMenuBarTwips = 300;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace

Form::Form() : widget_(std::make_unique<FormWidget>(*this)) {
    setContainerParts(this, widget_->canvas());
    applyFrameButtons();
    applyGeometry();
    // A maximized window is sized by the program, not the manager: it follows the room as it changes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, widget_.get(), [this] { roomChanged(); });
}

Form::~Form() = default;

QWidget* Form::topLevel() const { return widget_.get(); }

QWidget* Form::menuBar() { return widget_->menuBar(); }

void Form::propertyChanged(const void* p) {
    if (p == &Caption) {
        widget_->setWindowTitle(QString::fromStdString(Caption));
    } else if (p == &Left || p == &Top || p == &Width || p == &Height) {
        applyGeometry();
    } else if (p == &Enabled) {
        widget_->setEnabled(Enabled);
        detail::formEnabled(*this, Enabled);
        if (!Enabled) input::forget(this);
    } else if (p == &Visible) {
        Visible ? showNow() : hideNow();
    } else if (p == &BackColor || p == &Picture) {
        canvas()->update();
    } else if (p == &Icon) {
        widget_->setWindowIcon(Icon.get() ? QIcon(QPixmap::fromImage(Icon->image())) : QIcon());
    } else if (p == &MinButton || p == &MaxButton || p == &Sizable) {
        applyFrameButtons();
        applyGeometry();
    } else if (p == &WindowState && Visible) {
        WindowState == vbMaximized ? widget_->showMaximized() : widget_->showNormal();
    }
}

void Form::paintBackground(QPainter& painter) const {
    painter.fillRect(canvas()->rect(), BackColor->toQColor());
    if (Picture.get()) painter.drawImage(QPointF(0, 0), Picture->image());
}

void Form::Show() {
    if (!loaded_) return;
    if (!Visible) {
        Visible = true;
        return;
    }
    detail::requestActivation(*this);
}

void Form::Hide() { Visible = false; }

bool Form::Unload() { return unload(true); }

bool Form::unload(bool mayRefuse) {
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    int Cancel = 0;
    {
        detail::HandlerGuard guard(this);
        Form_Unload(Cancel);
    }
    unloading_ = false;
    if (mayRefuse && Cancel != 0) return false;
    // While it still is the window they belong to.
    tellDependents(false);
    loaded_ = false;
    killTimers();
    Visible.setQuietly(false);
    frameTold_.reset();
    widget_->hide();
    detail::formUnloaded(*this);  // may destroy this window: nothing of it is touched after
    return true;
}

void Form::closeBox() {
    if (!loaded_ || !Enabled) return;
    Unload();
}

// Left and Top follow the window wherever the window system puts it, quietly: the window is already
// there. Every report of its place comes here, those of the program's own moves too. They can come
// after the program has moved the window on, one for each place asked, in turn: a report of a place
// passed on the way changes nothing, and the report of the last place asked ends the wait, so that
// the user moving the window later to any of those places is followed. A place whose report is
// long overdue is no longer awaited (a window manager may ignore a move). On each side a window at
// the pixel of the value the program gave reads that value back exactly, fractions of a pixel
// included, also after a passing report of a place nobody asked for (a window manager framing a
// window reports one on the way).
void Form::movedByWindowSystem(QPoint at) {
    if (minimized(*widget_)) return;
    forgetOverdueReports();
    const auto passed = std::ranges::find(asked_, at, &Asked::place);
    if (passed != asked_.end() && passed + 1 != asked_.end()) {
        asked_.erase(asked_.begin(), passed + 1);
        return;
    }
    asked_.clear();
    Left.setQuietly(at.x() == px(givenLeft_) ? givenLeft_ : at.x() * kTwipsPerPixel);
    Top.setQuietly(at.y() == px(givenTop_) ? givenTop_ : at.y() * kTwipsPerPixel);
}

void Form::ZOrder(int position) {
    if (!detail::windowSystemStacks()) return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

double Form::ScaleWidth() const { return Width - kFrameWidthTwips; }

double Form::ScaleHeight() const {
    return Height - kFrameHeightTwips - (widget_->hasMenuBar() ? kMenuBarTwips : 0);
}

void Form::setClientSize(double width, double height) {
    Width = Width + (width - ScaleWidth());
    Height = Height + (height - ScaleHeight());
}

// Where the window's client area lies on the screen, in pixels, as the window system has it now:
// inside the frame it has drawn (none without a window manager), where the user or a manager moved
// the window. A window manager frames a window only once it has mapped it, after the handler that
// showed it returns; until then its inside lies where its frame will, and it is taken to be framed
// as the program's other windows are, maximized ones too (a game shown maximized, its score window
// just shown).
QPoint Form::clientOnScreen() const {
    const WindowPlace place = windowPlace(*widget_);
    const QPoint client = QPoint(place.inside.left, place.inside.top) + canvas()->mapTo(widget_.get(), QPoint(0, 0));
    const std::optional<FrameMargins> others = frameToCome();
    if (place.framed || !others) return client;
    return client + QPoint(others->left, others->top);
}

ScreenRect Form::screenArea(const Control& control) const { return areaOnScreen(control, clientOnScreen()); }

ScreenRect Form::areaOnScreen(const Control& control, QPoint client) const {
    // Only what shows: a frame shows nothing of what it holds beyond its edges as Qt places it, nor
    // the window beyond its client area, and a box may cover what they cut off.
    double left = control.windowX(), top = control.windowY();
    double right = left + control.Width, bottom = top + control.Height;
    const auto cut = [&](double fromX, double fromY, double toX, double toY) {
        left = std::max(left, fromX), top = std::max(top, fromY);
        right = std::min(right, toX), bottom = std::min(bottom, toY);
    };
    for (const auto* frame = dynamic_cast<const Frame*>(control.container()); frame;
         frame = dynamic_cast<const Frame*>(frame->container())) {
        const QWidget& inside = *frame->canvas();
        const QPoint at = inside.mapTo(canvas(), QPoint(0, 0));
        cut(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel, (at.x() + inside.width()) * kTwipsPerPixel,
            (at.y() + inside.height()) * kTwipsPerPixel);
    }
    cut(0, 0, canvas()->width() * kTwipsPerPixel, canvas()->height() * kTwipsPerPixel);
    return {client.x() * kTwipsPerPixel + left, client.y() * kTwipsPerPixel + top, std::max(0.0, right - left),
            std::max(0.0, bottom - top)};
}

namespace {

// Whether a control shows: visible in a showing container and at least partly within its window's
// client area (a card moved out of the window shows nowhere).
// Whether a control's place is in sight: in a showing container, at least partly within its
// window's client area.
bool liesInSight(const Control& control) {
    if (!control.container() || !control.container()->showing()) return false;
    const Form& form = control.form();
    const double left = control.windowX(), top = control.windowY();
    return left < form.ScaleWidth() && left + control.Width > 0 && top < form.ScaleHeight() &&
           top + control.Height > 0;
}

bool shows(const Control& control) { return control.Visible && liesInSight(control); }

}  // namespace

std::vector<ScreenRect> Form::watchedAreas() const {
    // Where each window's client area lies is asked of the window system once.
    std::vector<std::pair<const Form*, QPoint>> clients;
    std::vector<ScreenRect> areas;
    const auto add = [&](const Control& control) {
        const Form& form = control.form();
        auto client = std::ranges::find(clients, &form, &std::pair<const Form*, QPoint>::first);
        if (client == clients.end()) client = clients.insert(clients.end(), {&form, form.clientOnScreen()});
        areas.push_back(form.areaOnScreen(control, client->second));
    };
    for (const Control* control : watched())
        if (shows(*control)) add(*control);
    for (const Control* control : watchedPlaces())
        if (liesInSight(*control)) add(*control);
    return areas;
}

void Form::registerTimer(Timer* timer) { timers_.push_back(timer); }

void Form::unregisterTimer(Timer* timer) { std::erase(timers_, timer); }

void Form::registerMenu(Menu* menu) { menus_.push_back(menu); }

void Form::unregisterMenu(Menu* menu) { std::erase(menus_, menu); }

void Form::killTimers() {
    for (Timer* timer : timers_) timer->kill();
}

// A shown maximized window keeps the size the window system gave it.
void Form::applyGeometry() {
    if (WindowState == vbMaximized && Visible && placed_) return;
    setWidgetGeometry();
}

void Form::setWidgetGeometry() {
    sizeWidget(std::max(1, px(Width - kFrameWidthTwips)), std::max(1, px(Height - kFrameHeightTwips)));
    moveWidget();
}

// Only a window the user may size and that is not maximized may take other sizes: what a window
// shows never follows its size, and a maximized one is laid out for the room it covers. Fixed, its
// least and most sizes alike tell the window manager so, and a tiling manager floats it rather
// than cut it to a tile.
bool Form::fixedSize() const { return !Sizable || WindowState == vbMaximized; }

void Form::sizeWidget(int width, int height) {
    givenSize_ = QSize(width, height);
    if (fixedSize()) {
        widget_->setFixedSize(width, height);
        return;
    }
    widget_->setMinimumSize(1, 1);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->resize(width, height);
}

void Form::moveWidget() {
    givenLeft_ = Left;
    givenTop_ = Top;
    const QPoint place(px(Left), px(Top));
    // A window never moved leaves its place to the window system, which chooses one (centred on
    // its owner, wherever it finds room): the top-left corner, where a new window already lies,
    // is given like any other place.
    if (widget_->pos() == place && widget_->testAttribute(Qt::WA_Moved)) return;
    // A hidden window is not reported where it goes; shown, it is reported where it then is.
    if (!widget_->isVisible()) {
        asked_.clear();
        widget_->move(place);
        return;
    }
    expectReport(place);
    widget_->move(place);
}

// A place asked of the window system while the window shows, whose report is to come.
void Form::expectReport(QPoint place) {
    // Kept short all the same: a window system that left places unreported must not make it grow.
    constexpr std::size_t kMostAsked = 16;
    forgetOverdueReports();
    if (asked_.size() == kMostAsked) asked_.erase(asked_.begin());
    asked_.push_back({place, scheduler::now()});
}

// A window system reports a move it makes at once, within a few frames even when it animates it.
void Form::forgetOverdueReports() {
    constexpr std::int64_t kReportDueMs = 2000;
    const std::int64_t now = scheduler::now();
    std::erase_if(asked_, [now](const Asked& asked) { return now - asked.at > kReportDueMs; });
}

void Form::applyFrameButtons() {
    Qt::WindowFlags flags = (dialog_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    if (widget_->windowFlags() == flags) return;
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags);
    if (shown) showWidget();
}

// A window that belongs to another shows as a dialog of it, unless it keeps its own entry in the
// task bar. It has no Qt parent all the same, since disabling a parent would disable it too.
void Form::takeOwnersKind() {
    const bool dialog = detail::ownerOf(*this) && !ShowInTaskbar;
    if (dialog == dialog_) return;
    dialog_ = dialog;
    applyFrameButtons();
}

// A window shows in steps, in this order for a reason each:
// 1. placed, the first time after its load, before Qt makes its native window: it shows where it
//    is to lie from its first frame (placeAtFirstShow);
// 2. a dialog of its owner or a window of its own, which Qt reads as it maps it (takeOwnersKind);
// 3. mapped by Qt, transient for its owner (showWidget). Its show event comes first, with the
//    server free: the windows that belong to it are told it is theirs, and its frames are heard
//    from then on, so that none told as it maps is missed (windowShown). A plain window that
//    belongs to another then holds the server from Qt's mapping until the relation Qt erased is
//    written again, as a manager may read it only then (showTransientFor);
// 4. made active once the handler that showed it returns (requestActivation).
// Then, as the window system answers:
// 5. first exposed: where the server has it is sent to Qt before Qt hands the exposure on
//    (PlaceFollowed, a native event filter), so that Qt has it before the manager's turn asked next;
//    then the windows that belong to it are told again and it is fitted to the room (windowExposed);
// 6. each frame told (FrameTold, heard since step 3): fitted again.
// A fit waits for the manager's turn (afterManagersTurn), so that none is made between two of the
// manager's steps.
void Form::showNow() {
    if (!loaded_) {
        Visible.setQuietly(false);
        return;
    }
    placeAtFirstShow();
    takeOwnersKind();
    showWidget();
    detail::requestActivation(*this);
}

// Transient for its owner's window from its first frame: Qt writes the relation for a dialog as
// it maps it, from what it is told before; any other window is told once shown.
void Form::showWidget() {
    const Form* owner = detail::ownerOf(*this);
    // A maximized window is not handed to the window manager to maximize: placeAtFirstShow has made
    // it as large as the room, and it is of fixed size, which a manager would keep maximized without
    // sizing it (openbox), or not maximize at all (twm). It is fitted to the room once its frame is
    // known, as any window is.
    // Shown unasked for while the user types into another program (a computer's move ends a game):
    // it takes none of the keys, and a manager that weighs a new window's time gives it none.
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, userElsewhere());
    showTransientFor(*widget_, owner ? owner->widget_.get() : nullptr, [this] { widget_->show(); });
}

void Form::windowShown() {
    const Form* owner = detail::ownerOf(*this);
    setTransientFor(*widget_, owner ? owner->widget_.get() : nullptr);
    tellDependents(true);
    // Its native window may be new at every show.
    exposed_ = false;
    if (const QWindow* window = widget_->windowHandle())
        frameTold_ = std::make_unique<FrameTold>(
            *window,
            [this] {
                fitAfterManagersTurn();
                return true;
            },
            [this] { reframed_ = true; });
}

void Form::windowExposed() {
    tellDependents(true);
    exposed_ = true;
    fitAfterManagersTurn();
}

// A manager does what a window's mapping asks in steps, and a fit made between two would be made
// once by a half-told state: wmaker told the frame before it took the maximized state, and had a
// window it had just framed above its dock before the dock came back over it.
void Form::fitAfterManagersTurn() {
    afterManagersTurn([this, alive = QPointer<QWidget>(widget_.get())] {
        if (alive) fitToFrame();
    });
}

// The windows that belong to this one and show are transient for its window while it shows: told
// as it is about to be mapped and again once it is, since window managers take the relation to a
// window shown again, or made anew, at one or the other. For none once it has gone.
void Form::tellDependents(bool shown) {
    for (Form* form : loadedForms())
        if (form != this && form->Visible && detail::ownerOf(*form) == this)
            setTransientFor(*form->widget_, shown ? widget_.get() : nullptr);
}

void Form::leaveRoomBelow(double bottom) { roomBelow_ = bottom; }

// A window opens where its design puts it, centred on what the screen's panels leave, or
// maximized over what they leave; the place is chosen once, when it is first shown after its load
// (which may have scaled it). A window that would reach past that room there, or that could not grow as far as it
// may without moving, moves just far enough to lie wholly within it.
void Form::placeAtFirstShow() {
    if (placed_) return;
    placed_ = true;
    if (WindowState == vbMaximized) {
        coverRoom(availableArea(), frameToCome().value_or(FrameMargins{}));
        return;
    }
    const ScreenRoom room = screenRoom();
    const ScreenRect& area = room.area;
    if (StartUpPosition == vbStartUpScreen)
        Move(area.left + std::max(0.0, (area.width - Width) / 2), area.top + std::max(0.0, (area.height - Height) / 2));
    const ScreenRect here{Left, Top, Width, std::max(Height.get(), roomBelow_ + (Height - ScaleHeight()))};
    if (fitsOnScreen(here, room)) return;
    const ScreenRect moved = movedOnScreen(here, room);
    Move(moved.left, moved.top);
}

// A maximized window's frame covers the room, even where no window manager maximizes it (none draws
// no frame), or one maximizes it only across (wmaker); its inside is what the frame leaves.
void Form::coverRoom(const PixelRect& area, const FrameMargins& frame) {
    Left.setQuietly(area.left * kTwipsPerPixel);
    Top.setQuietly(area.top * kTwipsPerPixel);
    Width.setQuietly(area.width * kTwipsPerPixel);
    Height.setQuietly(area.height * kTwipsPerPixel);
    sizeWidget(std::max(1, area.width - frame.left - frame.right), std::max(1, area.height - frame.top - frame.bottom));
    moveWidget();
}

void Form::hideNow() {
    frameTold_.reset();
    fittedFor_.reset();
    reframed_ = false;
    widget_->hide();
    tellDependents(false);
    input::forget(this);
    detail::formHidden(*this);
}

}  // namespace platform
