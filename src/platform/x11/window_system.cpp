#include "platform/x11/window_system.h"

#include "platform/x11/watch_probe.h"
#include "platform/x11/x_server.h"

#include <xcb/xinput.h>

#include <csignal>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

// Where the program's windows may lie and where they lie, as the window system has it.
namespace platform {
namespace {

xcb_window_t idOf(const QWindow& window) { return static_cast<xcb_window_t>(window.winId()); }

// The connection to ask about a window that has a native window of its own; null elsewhere.
xcb_connection_t* about(const QWindow& window) { return window.handle() ? xConnection() : nullptr; }

// The program's windows and dialogs that show, at X.
std::vector<xcb_window_t> shownWindows() {
    std::vector<xcb_window_t> shown;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->isExposed() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            shown.push_back(idOf(*window));
    return shown;
}

// A window manager may move a window of the program's without telling it: weston's, for its X
// server, sends no ConfigureNotify of the place it gives a window as it maps it, nor of a move, and
// Qt keeps the place it asked for (a box asked at 362,452 showed at 84,619; every menu opened 33 to
// 80 pixels away from its title). As a window shows (its first exposure once mapped: another
// window dragged over it exposes it without end), as the pointer comes into it (before any click
// can open a menu) and as it takes the focus (before a key can), where the X server has it is
// followed and, where Qt has it elsewhere, told to Qt as a manager tells a move: a ConfigureNotify
// sent to the window, whose place Qt takes as told. Under a manager that tells its moves the two
// agree, and nothing is sent. Heard before Qt hands the event on, so that the place is sent before
// the window's first exposure asks the manager's turn for its fit (Form::showNow tells the steps).
// Each reading is a round trip, and one opening brings a window a handful of these events: a
// window the root holds is told every change of its place by the server itself (a ConfigureNotify
// not sent by a client), which Qt takes by reading the place afresh, so where Qt has it at the
// place last told, nothing is read; it is read where it is not known (the window not yet read, or
// held in a frame, whose moves the window is not told) or where Qt has it elsewhere (a move asked
// that a manager took over and never made).
class PlaceFollowed : public QAbstractNativeEventFilter {
public:
    static inline std::uint64_t readings = 0;

    explicit PlaceFollowed(xcb_connection_t* connection) : connection_(connection), root_(rootWindow(connection)) {
        inputOpcode_ = inputOpcode(connection_);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            mapped_.insert(static_cast<const xcb_map_notify_event_t*>(message)->window);
            return false;
        case XCB_CONFIGURE_NOTIFY:
            told(*static_cast<const xcb_configure_notify_event_t*>(message));
            return false;
        case XCB_REPARENT_NOTIFY: {
            const auto* moved = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (moved->event == moved->window) known_[moved->window] = {moved->parent, std::nullopt};
            return false;
        }
        case XCB_DESTROY_NOTIFY:
            known_.erase(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
            mapped_.erase(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
            return false;
        case XCB_EXPOSE:
            if (static_cast<const xcb_expose_event_t*>(message)->count == 0 &&
                mapped_.erase(static_cast<const xcb_expose_event_t*>(message)->window) > 0)
                window = static_cast<const xcb_expose_event_t*>(message)->window;
            break;
        case XCB_ENTER_NOTIFY:
            window = static_cast<const xcb_enter_notify_event_t*>(message)->event;
            break;
        case XCB_FOCUS_IN:
            window = static_cast<const xcb_focus_in_event_t*>(message)->event;
            break;
        case XCB_GE_GENERIC:
            // Qt hears the pointer through the input extension.
            if (inputOpcode_ != 0 && static_cast<const xcb_ge_generic_event_t*>(message)->extension == inputOpcode_ &&
                static_cast<const xcb_ge_generic_event_t*>(message)->event_type == XCB_INPUT_ENTER)
                window = static_cast<const xcb_input_enter_event_t*>(message)->event;
            break;
        default:
            return false;
        }
        if (const QWindow* shown = programWindow(window)) follow(*shown, window);
        return false;
    }

private:
    // What the server last told of a window's place: the window that holds it, and, while that is
    // the root, where its inside lies on the screen.
    struct Known {
        xcb_window_t parent = XCB_NONE;
        std::optional<QPoint> inside;
    };

    static const QWindow* programWindow(xcb_window_t id) {
        for (const QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle() && idOf(*window) == id && window->isVisible() &&
                (window->type() == Qt::Window || window->type() == Qt::Dialog))
                return window;
        return nullptr;
    }

    // The server's own report of a change (not one a client sent, as a manager tells a move it
    // made, or this filter does) gives the place of a window the root holds.
    void told(const xcb_configure_notify_event_t& configured) {
        if ((configured.response_type & 0x80) || configured.event != configured.window) return;
        const auto known = known_.find(configured.window);
        if (known == known_.end() || known->second.parent != root_) return;
        known->second.inside = QPoint(configured.x + configured.border_width, configured.y + configured.border_width);
    }

    void follow(const QWindow& window, xcb_window_t id) {
        const QPoint qts = window.geometry().topLeft();
        if (const auto known = known_.find(id);
            known != known_.end() && known->second.parent == root_ && known->second.inside == qts)
            return;
        ++readings;
        const std::optional<HeldInside> read = insideAndHolder(connection_, id);
        if (!read) return;
        const PixelRect& inside = read->inside;
        known_[id] = {read->parent, QPoint(inside.left, inside.top)};
        if (qts == QPoint(inside.left, inside.top)) return;
        xcb_configure_notify_event_t told{};
        told.response_type = XCB_CONFIGURE_NOTIFY;
        told.event = id;
        told.window = id;
        told.above_sibling = XCB_NONE;
        told.x = static_cast<std::int16_t>(inside.left);
        told.y = static_cast<std::int16_t>(inside.top);
        told.width = static_cast<std::uint16_t>(inside.width);
        told.height = static_cast<std::uint16_t>(inside.height);
        xcb_send_event(connection_, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t inputOpcode_ = 0;
    std::set<xcb_window_t> mapped_;  // mapped, and not yet exposed since
    std::map<xcb_window_t, Known> known_;
};

void followPlaces() {
    xcb_connection_t* connection = xConnection();
    if (!connection) return;
    // Heard for the rest of the run; never destroyed, so that it outlives the event dispatcher, and
    // held here, so that it stays reachable to the end (the leak checker counts it kept, not lost).
    static PlaceFollowed* const followed = new PlaceFollowed(connection);
    QCoreApplication::instance()->installNativeEventFilter(followed);
}

// The X server may drop the program's connection (afterstep's Alt+F4 destroys the client, xkill):
// a request written before Qt has read the end would raise SIGPIPE and kill the program on the spot
// (seen in a gesture run under afterstep), where Qt, told by the failed write, ends it in order.
void survivePipesClosed() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(followPlaces)
Q_COREAPP_STARTUP_FUNCTION(survivePipesClosed)

PixelRect clearOf(const PixelRect& area, const std::vector<PixelRect>& covering) {
    const auto overlaps = [](const PixelRect& a, const PixelRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    // Only what covers the area counts, as far as it does.
    std::vector<PixelRect> within;
    for (const PixelRect& part : covering) {
        if (!overlaps(part, area)) continue;
        const int left = std::max(part.left, area.left), top = std::max(part.top, area.top);
        within.push_back({left, top, std::min(part.left + part.width, area.left + area.width) - left,
                          std::min(part.top + part.height, area.top + area.height) - top});
    }
    if (within.empty()) return area;
    // A largest clear part has each of its edges on the area's or on an edge of what covers it.
    std::vector<int> lefts{area.left}, rights{area.left + area.width}, tops{area.top}, bottoms{area.top + area.height};
    for (const PixelRect& part : within) {
        lefts.push_back(part.left + part.width);
        rights.push_back(part.left);
        tops.push_back(part.top + part.height);
        bottoms.push_back(part.top);
    }
    PixelRect best{area.left, area.top, 0, 0};
    for (const int left : lefts)
        for (const int right : rights)
            for (const int top : tops)
                for (const int bottom : bottoms) {
                    const PixelRect part{left, top, right - left, bottom - top};
                    if (part.width <= 0 || part.height <= 0 ||
                        std::int64_t(part.width) * part.height <= std::int64_t(best.width) * best.height)
                        continue;
                    if (std::ranges::none_of(within, [&](const PixelRect& p) { return overlaps(part, p); }))
                        best = part;
                }
    // Covered whole (a screen locker for a moment): no room is left to fit into, so none is taken.
    return best.width > 0 ? best : area;
}

std::uint64_t placeReadings() { return PlaceFollowed::readings; }

bool onX() { return xConnection() != nullptr; }

PixelRect availableArea() {
    if (const TestScreen* test = testScreen())
        return test->available.value_or(PixelRect{0, 0, test->size.widthPx, test->size.heightPx});
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) return {0, 0, screenSize().widthPx, screenSize().heightPx};
    const QRect area = screen->availableGeometry();
    const PixelRect room{area.x(), area.y(), area.width(), area.height()};
    xcb_connection_t* connection = xConnection();
    if (!connection) return room;
    return clearOf(room, standingOver(connection, shownWindows()));
}

std::optional<FrameMargins> frameDrawn(const QWindow& window) {
    if (const TestScreen* test = testScreen()) return test->frame;
    if (xcb_connection_t* connection = about(window)) {
        // A manager that tells its frames tells this one once it has drawn it, which may be after the
        // window is first exposed (fluxbox): what Qt reports before then is a frame of nothing. One
        // that went may have left a frame written on a window it no longer frames.
        if (runningManager(connection) && managerSupports(connection, "_NET_FRAME_EXTENTS"))
            return frameExtents(connection, idOf(window));
        // Any other frame, also one drawn by a manager that names itself nowhere (twm), is read from
        // the window that holds the window, border included (Qt's record of it leaves the border
        // out, and may lag behind the manager's latest move); nothing frames a window on the root.
        return heldFrame(connection, idOf(window)).value_or(FrameMargins{});
    }
    const QMargins frame = window.frameMargins();
    return FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()};
}

WindowPlace windowPlace(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    xcb_connection_t* connection = testScreen() || !handle ? nullptr : about(*handle);
    if (connection) {
        // Framed where a manager holds it in a window of its own, or where one runs at all.
        if (const std::optional<HeldInside> held = insideAndHolder(connection, idOf(*handle)))
            return {held->inside, held->parent != rootWindow(connection) || !runningManager(connection)};
    }
    const QRect inside = window.geometry();
    return {{inside.x(), inside.y(), inside.width(), inside.height()}, handle && !handle->frameMargins().isNull()};
}

std::optional<PixelRect> heldWith(const QWindow& window, const QWindow& other) {
    xcb_connection_t* connection = testScreen() ? nullptr : about(window);
    return connection ? heldWithin(connection, idOf(window), idOf(other)) : std::nullopt;
}

void moveFrame(const QWindow& window, int x, int y) {
    if (xcb_connection_t* connection = about(window)) moveFrame(connection, idOf(window), x, y);
}

void moveFrameThroughManager(const QWindow& window, int x, int y, const FrameMargins& frame) {
    xcb_connection_t* connection = about(window);
    if (!connection) return;
    if (!moveInsideThroughManager(connection, idOf(window), x + frame.left, y + frame.top))
        moveFrame(connection, idOf(window), x, y);
}

void resizeInside(const QWindow& window, int width, int height, bool fixed) {
    xcb_connection_t* connection = about(window);
    if (!connection) return;
    if (fixed) fixSize(connection, idOf(window), width, height);
    resizeInside(connection, idOf(window), width, height);
}

bool sizedByManager(const QWindow& window) {
    xcb_connection_t* connection = about(window);
    return connection && sizedByManager(connection, idOf(window));
}

bool minimized(const QWidget& window) {
    // A window not yet made at X is none the manager keeps.
    xcb_connection_t* connection = xConnection();
    if (connection && window.internalWinId())
        if (const std::optional<bool> kept = keptMinimized(connection, xcb_window_t(window.internalWinId())))
            return *kept;
    return window.isMinimized();
}

void bringBack(QWidget& window) {
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        return;
    }
    // A window the program hid stays hidden.
    if (!window.isVisible() || !minimized(window)) return;
    xcb_connection_t* connection = xConnection();
    xcb_map_window(connection, xcb_window_t(window.internalWinId()));
    xcb_flush(connection);
}

void maximizeAnew(const QWindow& window) {
    if (xcb_connection_t* connection = about(window)) maximizeAnew(connection, idOf(window));
}

void askToFloat(const QWindow& window) {
    if (xcb_connection_t* connection = about(window)) askAbove(connection, idOf(window));
}

}  // namespace platform
