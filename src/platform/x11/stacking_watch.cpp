#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <xcb/xinput.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The program's windows as X has them: each window's frame on the root (the window itself where
// no window manager frames it), the frames' order there, which is the order they show in, and
// where the focus is.
class XWindows {
public:
    XWindows(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows)
        : connection_(connection), root_(rootWindow(connection)), windows_(windows),
          frames_(onTheRoot(connection, windows)), onRoot_(rootChildren(connection)) {}

    // Where a window's frame lies from the bottom of the stack; -1 where it is not on the root.
    long levelOf(std::size_t k) const {
        const auto at = std::ranges::find(onRoot_, frames_[k]);
        return at == onRoot_.end() ? -1 : long(at - onRoot_.begin());
    }
    bool viewable(std::size_t k) const {
        const auto attributes = own(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, windows_[k]), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Which of the windows a window of X's is, or holds it; none where it is none of them.
    std::optional<std::size_t> named(xcb_window_t window) const {
        if (window == XCB_WINDOW_NONE) return std::nullopt;
        for (std::size_t k = 0; k < windows_.size(); ++k)
            if (window == windows_[k] || window == frames_[k]) return k;
        return std::nullopt;
    }
    xcb_window_t focus() const {
        const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    }
    // The window a running window manager says is active, and draws so: none where it says none is;
    // nothing where it says nothing.
    std::optional<xcb_window_t> managersActive() const {
        if (!runningManager(connection_)) return std::nullopt;
        const std::vector<std::uint32_t> active =
            property32(connection_, root_, internAtom(connection_, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        if (active.empty()) return std::nullopt;
        return active.front();
    }
    // Whether a window of X's that has the focus is none of any program's.
    bool nothing(xcb_window_t focus) const {
        return focus == XCB_WINDOW_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root_;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::vector<xcb_window_t> windows_, frames_, onRoot_;
};

// The program's top-level windows as the rules see them, with what X tells of them; a window's id
// is its place in `tops`.
struct Reading {
    stacking::Seen seen;
    std::vector<QWidget*> tops;
    std::optional<xcb_window_t> xFocus;  // the window of `tops` X gives the keys, where it is one
};

Reading read(xcb_connection_t* connection, ProgramWindows program) {
    Reading reading;
    reading.seen.windows = std::move(program.windows);
    reading.tops = std::move(program.tops);
    std::vector<xcb_window_t> ids;
    for (const QWidget* top : reading.tops) ids.push_back(static_cast<xcb_window_t>(top->winId()));
    const XWindows x(connection, ids);
    std::vector<long> levels;
    for (std::size_t k = 0; k < reading.tops.size(); ++k) {
        stacking::Window& w = reading.seen.windows[k];
        w.shown = x.viewable(k);
        w.minimized = reading.tops[k]->isMinimized();
        levels.push_back(w.shown ? x.levelOf(k) : -1);
    }
    const auto named = [&](xcb_window_t window) -> std::optional<stacking::WindowId> {
        if (const auto k = x.named(window)) return int(*k);
        return std::nullopt;
    };
    const xcb_window_t focus = x.focus();
    const std::optional<xcb_window_t> active = x.managersActive();
    const auto xFocus = named(focus);
    if (xFocus) reading.xFocus = ids[*xFocus];
    reading.seen.drawnActive = active ? named(*active) : std::nullopt;
    // A manager may hold the focus on a window of its own while it names the program's active.
    reading.seen.focus = xFocus ? xFocus : reading.seen.drawnActive;
    reading.seen.focusElsewhere =
        !reading.seen.focus && !x.nothing(focus) && !(active && *active == XCB_WINDOW_NONE);

    // From the bottom of the stack to its top; the windows that do not show after them.
    std::vector<std::size_t> order(reading.tops.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::ranges::stable_sort(order, {}, [&](std::size_t k) { return levels[k] < 0 ? LONG_MAX : levels[k]; });
    std::vector<stacking::Window> sorted;
    for (const std::size_t k : order) sorted.push_back(reading.seen.windows[k]);
    reading.seen.windows = std::move(sorted);
    return reading;
}

// The X server's time now, as a timestamp for asking the window manager: a manager that prevents
// focus stealing refuses a request stamped before the user's last action, and the program hears
// nothing of an action the manager took (Alt+Tab). Read from a property change on a window of a
// connection of its own, which only this reads; "now" to the server where it does not come at once.
xcb_timestamp_t serverTime() {
    static xcb_connection_t* const connection = connectBesideQt();
    static const xcb_window_t window = connection ? unmappedWindow(connection, XCB_EVENT_MASK_PROPERTY_CHANGE) : XCB_NONE;
    if (!connection) return XCB_CURRENT_TIME;
    // A change that came too late before tells an older time.
    while (own(xcb_poll_for_event(connection))) {
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    awaitEvent(connection, std::chrono::steady_clock::now() + std::chrono::milliseconds(100),
               [&](const xcb_generic_event_t& event) {
                   if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
                   now = reinterpret_cast<const xcb_property_notify_event_t&>(event).time;
                   return true;
               });
    return now;
}

// Gives a window the focus through the window manager, which draws it active (and may raise it),
// stamped with the server's time now: the user's last action, which the manager may have taken
// itself (Alt+Tab), is older. With no manager the program sets the focus itself.
void activate(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_timestamp_t now = serverTime();
    if (!runningManager(connection) || !managerSupports(connection, "_NET_ACTIVE_WINDOW")) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, now);
        xcb_flush(connection);
        return;
    }
    askManager(connection, id, "_NET_ACTIVE_WINDOW", {1, now});  // 1: from an application
}

// Moves the focus between the program's own windows by itself, as a program may while it has the
// focus: the manager is not asked, so nothing is raised (the game, where the pointer crossed the
// locked main window under a manager whose focus follows the mouse).
void focusQuietly(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), serverTime());
    xcb_flush(connection);
}

// Puts the rules right: windows back from minimized, raised in order, and the focus handed on,
// quietly where nothing had to move and the manager has not yet refused, else through the manager.
void apply(const stacking::Correction& c, const Reading& reading, bool firmly) {
    for (const stacking::WindowId id : c.restore) {
        QWidget* w = reading.tops[id];
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    for (const stacking::WindowId id : c.raise) reading.tops[id]->raise();
    // Sent now: Qt sends what it was asked only once its event loop would wait.
    xcb_flush(xConnection());
    if (!c.focus) return;
    QWidget& target = *reading.tops[*c.focus];
    if (firmly || !c.raise.empty() || !c.restore.empty() || reading.xFocus == target.winId())
        activate(target);
    else
        focusQuietly(target);
}

// Watches what the window system does with the program's windows, and puts the rules right once
// for each change it makes: once it has done what it was given (its events have gone quiet), the
// stacking and the focus are read; where a rule breaks, one correction. An order met again before
// the rules have held once more, with no key or button pressed since, is the manager's own doing:
// a step it took late, which one more correction (through the manager) puts right, or its answer to
// the correction, which then stands. So the program never fights a manager that insists.
// The program follows the window the system settles the focus on as its active window, once an
// activation it asked for has been answered (it may pass through other windows on its way).
class Watch : public QAbstractNativeEventFilter {
public:
    Watch(xcb_connection_t* connection, WatchedProgram program)
        : connection_(connection), program_(std::move(program)), root_(rootWindow(connection)),
          active_(internAtom(connection, "_NET_ACTIVE_WINDOW")),
          stacking_(internAtom(connection, "_NET_CLIENT_LIST_STACKING")), wmState_(internAtom(connection, "WM_STATE")) {
        for (const char* request : {"_NET_ACTIVE_WINDOW", "_NET_REQUEST_FRAME_EXTENTS", "_NET_RESTACK_WINDOW",
                                    "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE", "_NET_WM_STATE",
                                    "_NET_CLOSE_WINDOW", "_NET_WM_DESKTOP", "WM_CHANGE_STATE",
                                    "_KDE_WM_CHANGE_STATE"})
            requests_.push_back(internAtom(connection, request));
        // Added to what Qt already hears of the root, which it must go on hearing.
        const auto attributes =
            own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root_), nullptr));
        const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0) |
                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
        hearUserInput();
        xcb_flush(connection);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        if (userInput(event)) corrected_.clear();
        if (changes(event)) timer_.start(kQuietMs);
        return toTheManager(event);
    }

    // The program asked the window system to activate the window.
    void asked(QWidget& window) {
        asked_ = &window;
        askedAt_ = std::chrono::steady_clock::now();
        timer_.start(kQuietMs);
    }

private:
    // A window manager has done what it was given once its events pause this long.
    static constexpr int kQuietMs = 50;

    // A key or button the user presses or lets go, wherever it goes (a window manager switches
    // windows as Alt is let go): the X server tells every client that asks (XInput 2's raw events
    // on the root). A task bar's request is the user's too: it is heard on the root.
    void hearUserInput() {
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection_, &xcb_input_id);
        if (!input || !input->present) return;
        inputOpcode_ = input->major_opcode;
        // Master devices only: Qt asks the root for events of all devices, which this must not replace.
        const struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } presses{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                  XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                      XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
        xcb_input_xi_select_events(connection_, root_, 1, &presses.head);
    }

    bool userInput(const xcb_generic_event_t& event) const {
        // A task bar or pager asking for a window on the user's behalf, as EWMH marks it.
        if ((event.response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            return message.type == active_ && message.format == 32 && message.data.data32[0] == 2;
        }
        if ((event.response_type & 0x7f) != XCB_GE_GENERIC) return false;
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (generic.extension != inputOpcode_) return false;
        switch (generic.event_type) {
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE:
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE:
            return true;
        default:
            return false;
        }
    }

    // A request to the window manager, heard as the root's windows are watched, goes no further:
    // Qt takes one for its own windows (an activation asked, by the program or a task bar, for the
    // focus already given) or warns of it. The manager's own messages come as WM_PROTOCOLS.
    bool toTheManager(const xcb_generic_event_t& event) const {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const xcb_atom_t type = reinterpret_cast<const xcb_client_message_event_t&>(event).type;
        return std::ranges::find(requests_, type) != requests_.end();
    }

    bool changes(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
            return true;
        case XCB_CONFIGURE_NOTIFY:
            // Restacked on the root; a window's own moves and sizes change no order.
            return reinterpret_cast<const xcb_configure_notify_event_t&>(event).event == root_;
        case XCB_PROPERTY_NOTIFY: {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return changed.atom == wmState_ ||
                   (changed.window == root_ && (changed.atom == active_ || changed.atom == stacking_));
        }
        default:
            return false;
        }
    }

    void check() {
        std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return;
        const Reading reading = read(connection_, std::move(*windows));
        follow(reading);
        const stacking::Correction correction = stacking::correction(reading.seen);
        if (!correction.needed()) {
            corrected_.clear();
            return;
        }
        const auto seen = std::ranges::find(corrected_, reading.seen, &Corrected::seen);
        if (seen == corrected_.end()) {
            corrected_.push_back({reading.seen, false});
            apply(correction, reading, false);
        } else if (!std::exchange(seen->again, true)) {
            apply(correction, reading, true);
        }
    }

    // The window the focus settled on is the program's active window, once the activation the
    // program asked for is answered, or overdue.
    void follow(const Reading& reading) {
        if (asked_) {
            const auto waited = std::chrono::steady_clock::now() - askedAt_;
            const bool answered = reading.xFocus == asked_->winId();
            if (!answered && waited < kManagerAnswersWithin) {
                timer_.start(int(std::chrono::duration_cast<std::chrono::milliseconds>(kManagerAnswersWithin - waited).count()));
                return;
            }
            asked_ = nullptr;
        }
        if (const auto followed = stacking::followed(reading.seen))
            program_.focusSettled(*reading.tops[*followed]);
    }

    struct Corrected {
        stacking::Seen seen;
        bool again;  // corrected once more, through the manager
    };

    xcb_connection_t* connection_;
    WatchedProgram program_;
    xcb_window_t root_;
    xcb_atom_t active_, stacking_, wmState_;
    std::vector<xcb_atom_t> requests_;  // what clients ask the manager through the root
    QTimer timer_;
    // The orders corrected since the rules last held, or the user last pressed a key or button.
    std::vector<Corrected> corrected_;
    std::uint8_t inputOpcode_ = 0;
    QPointer<QWidget> asked_;
    std::chrono::steady_clock::time_point askedAt_;
};

Watch* watch = nullptr;

}  // namespace

void watchStacking(WatchedProgram program) {
    xcb_connection_t* connection = xConnection();
    if (watch || !connection) return;
    // Never destroyed, so that it outlives the event dispatcher.
    watch = new Watch(connection, std::move(program));
    qApp->installNativeEventFilter(watch);
}

void activationAsked(QWidget& window) {
    if (watch) watch->asked(window);
}

}  // namespace platform
