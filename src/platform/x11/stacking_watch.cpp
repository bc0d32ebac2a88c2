#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <xcb/xinput.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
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
    XWindows(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows, std::optional<xcb_window_t> manager)
        : connection_(connection), root_(rootWindow(connection)), manager_(manager), windows_(windows),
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
        if (!manager_) return std::nullopt;
        const std::vector<std::uint32_t> active =
            property32(connection_, root_, internAtom(connection_, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        if (active.empty()) return std::nullopt;
        return active.front();
    }
    // Whether the focus, where it is on none of the program's windows, is on nothing: no window, the
    // root, or a window that shows nothing (unmapped, for input only, a pixel at most or wholly off
    // the screen: where a manager parks the focus) or is the manager's own. Only another program's window that shows
    // has it.
    bool nothing(xcb_window_t focus) const {
        if (focus == XCB_WINDOW_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root_) return true;
        if (manager_ && sameClient(connection_, *manager_, focus)) return true;
        const auto attributes =
            own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, focus), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            return true;
        const std::optional<PixelRect> at = insideOnScreen(connection_, focus);
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        return !at || at->width * at->height <= 1 || at->left + at->width <= 0 || at->top + at->height <= 0 ||
               at->left >= screen.width_in_pixels || at->top >= screen.height_in_pixels;
    }
    const std::vector<xcb_window_t>& frames() const { return frames_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::optional<xcb_window_t> manager_;  // the running window manager's check window
    std::vector<xcb_window_t> windows_, frames_, onRoot_;
};

// The program's top-level windows as the rules see them, with what X tells of them; a window's id
// is its place in `tops`.
struct Reading {
    stacking::Seen seen;
    std::vector<QWidget*> tops;
    std::vector<xcb_window_t> frames;    // what holds each of `tops` on the root
    std::optional<xcb_window_t> xFocus;  // the window of `tops` X gives the keys, where it is one
};

Reading read(xcb_connection_t* connection, ProgramWindows program, std::optional<xcb_window_t> manager) {
    Reading reading;
    reading.seen.windows = std::move(program.windows);
    reading.tops = std::move(program.tops);
    std::vector<xcb_window_t> ids;
    for (const QWidget* top : reading.tops) ids.push_back(static_cast<xcb_window_t>(top->winId()));
    const XWindows x(connection, ids, manager);
    reading.frames = x.frames();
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
    reading.seen.focus = xFocus;
    reading.seen.focusElsewhere = !xFocus && !x.nothing(focus);

    // From the bottom of the stack to its top; the windows that do not show after them.
    std::vector<std::size_t> order(reading.tops.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::ranges::stable_sort(order, {}, [&](std::size_t k) { return levels[k] < 0 ? LONG_MAX : levels[k]; });
    std::vector<stacking::Window> sorted;
    for (const std::size_t k : order) sorted.push_back(reading.seen.windows[k]);
    reading.seen.windows = std::move(sorted);
    return reading;
}

// Gives a window the focus through the window manager, which draws it active (and may raise it),
// stamped with the time the user last turned to the program, as EWMH asks: a manager that keeps
// programs from stealing the focus weighs it against the user's later doings. With no manager, or one
// that takes no such request, the program sets the focus itself.
void activate(QWidget& window, xcb_timestamp_t userTime, bool managerActivates) {
    xcb_connection_t* connection = xConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!managerActivates) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return;
    }
    askManager(connection, id, "_NET_ACTIVE_WINDOW", {1, userTime});  // 1: from an application
}

// Moves the focus between the program's own windows by itself, as a program may while it has the
// focus: the manager is not asked, so nothing is raised (the game, where the pointer crossed the
// locked main window under a manager whose focus follows the mouse).
void focusQuietly(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// The program's windows that show, from the bottom of the stack to its top.
std::vector<WId> shownInOrder(const Reading& reading) {
    std::vector<WId> shown;
    for (const stacking::Window& w : reading.seen.windows)
        if (w.shown) shown.push_back(reading.tops[w.id]->winId());
    return shown;
}

// Whether the manager has taken an activation of the window: it has the focus, or the manager
// names it active.
bool activated(xcb_connection_t* connection, xcb_window_t window) {
    const auto focus = own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (focus && focus->focus == window) return true;
    const std::vector<std::uint32_t> active = property32(
        connection, rootWindow(connection), internAtom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return !active.empty() && active.front() == window;
}

// Puts the rules right: windows back from minimized, raised in order, and the focus handed on,
// quietly where nothing had to move and the manager has not yet refused, else through the manager.
// Where the manager took no raise the program asked of it before, the windows to raise, and the
// one to focus after them, are returned instead, to be focused through it in order.
std::vector<QPointer<QWidget>> apply(const stacking::Correction& c, const Reading& reading, bool firmly,
                                     bool raiseRefused, xcb_timestamp_t userTime, bool managerActivates) {
    for (const stacking::WindowId id : c.restore) {
        QWidget* w = reading.tops[id];
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    if (raiseRefused && managerActivates && !c.raise.empty()) {
        std::vector<QPointer<QWidget>> order;
        for (const stacking::WindowId id : c.raise) order.emplace_back(reading.tops[id]);
        if (c.focus && std::ranges::find(c.raise, *c.focus) == c.raise.end()) order.emplace_back(reading.tops[*c.focus]);
        return order;
    }
    for (const stacking::WindowId id : c.raise) reading.tops[id]->raise();
    // Sent now: Qt sends what it was asked only once its event loop would wait.
    xcb_flush(xConnection());
    if (!c.focus) return {};
    QWidget& target = *reading.tops[*c.focus];
    if (firmly || !c.raise.empty() || !c.restore.empty() || reading.xFocus == target.winId())
        activate(target, userTime, managerActivates);
    else
        focusQuietly(target);
    return {};
}

// The windows a correction moves or focuses, each once.
std::vector<stacking::WindowId> touchedBy(const stacking::Correction& c) {
    std::vector<stacking::WindowId> touched = c.restore;
    touched.insert(touched.end(), c.raise.begin(), c.raise.end());
    if (c.focus) touched.push_back(*c.focus);
    std::ranges::sort(touched);
    touched.erase(std::ranges::unique(touched).begin(), touched.end());
    return touched;
}

// Watches what the window system does with the program's windows, and puts the rules right once
// for each change it makes: once it has done what it was given (its events have gone quiet), the
// stacking and the focus are read; where a rule breaks, one correction. The same breach met again
// before the rules have held once more is the manager's own doing: a step it took late, which one more correction (through the manager)
// puts right, or its answer to the correction, which then stands. Between two inputs of the user's
// to the program, each window takes part in two corrections at the most, however late a manager
// or another program undoes them: the program never fights.
// What it hears is the program's own: its windows' events as Qt receives them (the user's keys and
// buttons among them), and, on a connection of the watch's own, what the root's windows do that
// concerns the program's (the frames holding its windows restacked, mapped, gone; the manager's
// marks on the root; a task bar's request on the user's behalf).
// The program follows the window the system settles the focus on as its active window, once an
// activation it asked for has been answered (it may pass through other windows on its way).
class Watch : public QAbstractNativeEventFilter {
public:
    static inline std::uint64_t checks = 0;

    Watch(xcb_connection_t* connection, xcb_connection_t* rootWatch, WatchedProgram program)
        : connection_(connection), rootWatch_(rootWatch), program_(std::move(program)),
          root_(rootWindow(connection)), active_(internAtom(connection, "_NET_ACTIVE_WINDOW")),
          stacking_(internAtom(connection, "_NET_CLIENT_LIST_STACKING")),
          check_(internAtom(connection, "_NET_SUPPORTING_WM_CHECK")), supported_(internAtom(connection, "_NET_SUPPORTED")),
          wmState_(internAtom(connection, "WM_STATE")),
          protocols_(internAtom(connection, "WM_PROTOCOLS")), deleteWindow_(internAtom(connection, "WM_DELETE_WINDOW")),
          stamp_(unmappedWindow(rootWatch, XCB_EVENT_MASK_PROPERTY_CHANGE)),
          notifier_(xcb_get_file_descriptor(rootWatch), QSocketNotifier::Read) {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(rootWatch_, rootWindow(rootWatch_), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(rootWatch_);
        inputOpcode_ = inputOpcode(connection_);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readRoot(); });
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto& event = *static_cast<xcb_generic_event_t*>(message);
        if (const std::optional<xcb_timestamp_t> time = userInput(event)) turnedToProgram(*time);
        if (handOnKey(event)) return true;
        if (managerWent(event)) managerChanged();
        if (changesAWindow(event)) timer_.start(kQuietMs);
        return false;
    }

    // The program's own activation of a window: through the manager where one runs, which may not
    // yet have taken what the program did before (awesome, whose focus then went to a window of its
    // own as Qt set it on a window while its dialog still had it); else the program sets it.
    void activateNow(QWidget& window) { activate(window, userTime_, managerActivates()); }

    bool due() const { return timer_.isActive(); }

    // The program asked the window system to activate the window.
    void asked(QWidget& window) {
        asked_ = &window;
        askedAt_ = std::chrono::steady_clock::now();
        timer_.start(kQuietMs);
    }

private:
    // A window manager has done what it was given once its events pause this long.
    static constexpr int kQuietMs = 50;
    // How often a window is put right between two inputs of the user's to the program.
    static constexpr int kCorrectionsOfAWindow = 2;

    // The user's key or button on one of the program's windows, as Qt receives it (the pointer
    // through XInput 2 where the server has it), or the close box of one, which the manager passes
    // on; with its time.
    std::optional<xcb_timestamp_t> userInput(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type != protocols_ || message.format != 32 || message.data.data32[0] != deleteWindow_)
                return std::nullopt;
            return message.data.data32[1];
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            return reinterpret_cast<const xcb_key_press_event_t&>(event).time;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
            return reinterpret_cast<const xcb_button_press_event_t&>(event).time;
        case XCB_GE_GENERIC:
            break;
        default:
            return std::nullopt;
        }
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (inputOpcode_ == 0 || generic.extension != inputOpcode_) return std::nullopt;
        switch (generic.event_type) {
        case XCB_INPUT_KEY_PRESS:
        case XCB_INPUT_KEY_RELEASE:
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE:
        case XCB_INPUT_TOUCH_BEGIN:
            return reinterpret_cast<const xcb_input_button_press_event_t&>(event).time;
        default:
            return std::nullopt;
        }
    }

    // A key that reaches a window held by others (a manager gave it the focus as the pointer crossed
    // it, before the program could hand the focus on) goes on to the topmost of what holds it, the
    // box where one is open: the focus moves there, and the key follows it, sent to that window.
    // Qt gives a key to the window it last heard had the focus, so the key must come after.
    bool handOnKey(const xcb_generic_event_t& event) {
        const std::uint8_t kind = event.response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
        const std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return false;
        const QWidget* to = heldFor(*windows, key.event);
        if (!to) return false;
        xcb_key_press_event_t handed = key;
        handed.event = static_cast<xcb_window_t>(to->winId());
        handed.child = XCB_WINDOW_NONE;
        if (kind == XCB_KEY_PRESS)
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, handed.event, XCB_CURRENT_TIME);
        xcb_send_event(connection_, 0, handed.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&handed));
        xcb_flush(connection_);
        return true;
    }

    // The window that holds the given one, where it is held: the box, else its last holder.
    static QWidget* heldFor(const ProgramWindows& program, xcb_window_t window) {
        std::optional<std::size_t> at, box;
        for (std::size_t k = 0; k < program.tops.size(); ++k) {
            if (program.windows[k].box) box = k;
            if (program.tops[k]->winId() == window) at = k;
        }
        if (!at || at == box) return nullptr;
        if (box) return program.tops[*box];
        const stacking::Window& held = program.windows[*at];
        if (held.enabled || held.holders.empty()) return nullptr;
        return program.tops[std::size_t(held.holders.back())];
    }

    // A window of the program's handed back to the root: the manager that framed it went.
    bool managerWent(const xcb_generic_event_t& event) const {
        if ((event.response_type & 0x7f) != XCB_REPARENT_NOTIFY) return false;
        const auto& moved = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        return moved.parent == root_ && std::ranges::find(tops_, moved.window) != tops_.end();
    }

    // What the program's windows themselves hear of the window system's doings.
    bool changesAWindow(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
            return true;
        case XCB_PROPERTY_NOTIFY:
            return reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == wmState_;
        default:
            return false;
        }
    }

    // The manager went, or another took the screen: what it leaves is put right afresh, as after the
    // user's input, and the focus is taken back for the window the user was in.
    void managerChanged() {
        managerChanged_ = true;
        activates_.reset();
        corrections_.clear();
        corrected_.clear();
    }

    // The user turned to the program: every window may be put right afresh.
    void turnedToProgram(xcb_timestamp_t time) {
        if (time != XCB_CURRENT_TIME && (userTime_ == XCB_CURRENT_TIME || std::int32_t(time - userTime_) > 0))
            userTime_ = time;
        corrections_.clear();
        corrected_.clear();
    }

    void readRoot() {
        while (const auto event = own(xcb_poll_for_event(rootWatch_))) heardOnRoot(*event);
        if (xcb_connection_has_error(rootWatch_)) notifier_.setEnabled(false);
    }

    // What the root's windows do: only what concerns the program's windows counts, so that other
    // programs' windows moving about never wake the program.
    void heardOnRoot(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            // A frame's own moves and sizes change no order (the user dragging a game about); a
            // request that leaves its place and size as they were restacked it, as may one that
            // names another window beneath it.
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            const auto frame = frames_.find(configured.window);
            if (frame == frames_.end()) return;
            const FramePlace now{configured.x, configured.y, configured.width, configured.height,
                                 configured.above_sibling};
            const bool moved = frame->second && (now.x != frame->second->x || now.y != frame->second->y ||
                                                 now.width != frame->second->width || now.height != frame->second->height);
            const bool restacked = !frame->second || !moved || now.above != frame->second->above;
            frame->second = now;
            if (!restacked) return;
            break;
        }
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_REPARENT_NOTIFY: {
            // The window the event is about comes at the same place in each of them.
            const xcb_window_t about = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
            if ((event.response_type & 0x7f) == XCB_DESTROY_NOTIFY && about == managerCheck_) {
                managerChanged();
                break;
            }
            if (!frames_.contains(about)) return;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (changed.window == stamp_) {
                turnedToProgram(changed.time);
                return;
            }
            if (changed.atom == active_) activeChangedAt_ = changed.time;
            if (changed.atom == check_) managerChanged();
            // What the manager takes is read again when next needed.
            if (changed.atom == supported_) activates_.reset();
            if (changed.atom != active_ && changed.atom != stacking_ && changed.atom != check_) return;
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            // A task bar or pager asking for one of the program's windows on the user's behalf, as
            // EWMH marks it; one asking for another program's window is no input to the program.
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type != active_ || message.format != 32 || message.data.data32[0] != 2) return;
            if (!frames_.contains(message.window) && std::ranges::find(tops_, message.window) == tops_.end()) return;
            askedByTaskbar_ = message.window;
            turnedToProgram(message.data.data32[1]);
            // One that tells no time (xdotool) was made as it was heard: the server tells when.
            if (message.data.data32[1] == XCB_CURRENT_TIME) stampNow();
            break;
        }
        default:
            return;
        }
        timer_.start(kQuietMs);
    }

    // Asks the server for its time, which comes back as the stamp window's property changes.
    void stampNow() {
        xcb_change_property(rootWatch_, XCB_PROP_MODE_APPEND, stamp_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(rootWatch_);
    }

    void check() {
        ++checks;
        // Read once the windows are focused in order.
        if (focusingInOrder_) return;
        std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return;
        const std::optional<xcb_window_t> manager = runningManager(connection_);
        Reading reading = read(connection_, std::move(*windows), manager);
        learn(reading, manager);
        reading.seen.wasIn = recall(reading);
        std::erase_if(trail_, [this](xcb_window_t window) { return std::ranges::find(tops_, window) == tops_.end(); });
        follow(reading);
        const stacking::Correction correction = stacking::correction(reading.seen);
        const bool refused = std::exchange(raiseRefused_, false);
        // A breach met again once the rules have held is a change of its own (the user clicked the
        // locked main window's title bar twice), not the manager's late step.
        if (!correction.needed()) {
            corrected_.clear();
            return;
        }
        const std::vector<stacking::WindowId> touched = touchedBy(correction);
        const auto spent = [&](stacking::WindowId id) {
            return corrections_[reading.tops[id]->winId()] >= kCorrectionsOfAWindow;
        };
        // A correction whose raise the manager did not take is made again, the way it takes them,
        // as the same correction.
        if (!refused) {
            if (std::ranges::any_of(touched, spent)) return;
            for (const stacking::WindowId id : touched) ++corrections_[reading.tops[id]->winId()];
        }
        const bool again = std::ranges::find(corrected_, reading.seen) != corrected_.end();
        if (!again) corrected_.push_back(reading.seen);
        focusInOrder(apply(correction, reading, again, refused, userTime_, managerActivates()));
        if (!correction.raise.empty() && !refused && managerActivates()) learnWhetherRaised(correction, reading);
    }

    // Whether the manager took the raise a correction asked of it, read once it has taken its turn:
    // where a window raised still lies beneath one of the program's that was not (but the window
    // focused after them, which the manager may raise as it focuses it), it took none (a tiling
    // manager, which raises a floating window only as it focuses it), and the next correction
    // focuses them in order.
    void learnWhetherRaised(const stacking::Correction& c, const Reading& reading) {
        std::vector<WId> raised;
        for (const stacking::WindowId id : c.raise) raised.push_back(reading.tops[id]->winId());
        const WId focused = c.focus ? reading.tops[*c.focus]->winId() : 0;
        afterManagersTurn([this, raised = std::move(raised), focused] {
            std::optional<ProgramWindows> windows = program_.windows();
            if (!windows) return;
            const std::vector<WId> shown =
                shownInOrder(read(connection_, std::move(*windows), runningManager(connection_)));
            const auto isRaised = [&](WId w) { return std::ranges::find(raised, w) != raised.end(); };
            const auto lowestRaised = std::ranges::find_if(shown, isRaised);
            raiseRefused_ =
                std::any_of(lowestRaised, shown.end(), [&](WId w) { return !isRaised(w) && w != focused; });
            timer_.start(kQuietMs);
        });
    }

    // Whether X gives the keys to one of the program's windows.
    bool programFocused() {
        const std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return false;
        const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus && std::ranges::any_of(windows->tops, [&](const QWidget* top) { return top->winId() == focus->focus; });
    }

    // Focuses the windows through the manager one after another, each once it has taken the one
    // before: the way a manager that takes no raise of a client's stacks them. One it did not take
    // ends the order, the keys then handed quietly to the window it ends on where the program still
    // has them. The rules are read again once it ends.
    void focusInOrder(std::vector<QPointer<QWidget>> order) {
        std::erase_if(order, [](const QPointer<QWidget>& w) { return !w; });
        if (order.empty()) {
            if (std::exchange(focusingInOrder_, false)) timer_.start(kQuietMs);
            return;
        }
        focusingInOrder_ = true;
        activate(*order.front(), userTime_, true);
        afterManagersTurn([this, order = std::move(order)]() mutable {
            const QPointer<QWidget> asked = order.front();
            if (asked && !activated(connection_, static_cast<xcb_window_t>(asked->winId()))) {
                if (order.back() && programFocused()) focusQuietly(*order.back());
                order.clear();
            } else {
                order.erase(order.begin());
            }
            focusInOrder(std::move(order));
        });
    }

    // The frames holding the program's windows now, whose doings on the root concern it; the time
    // the manager last named one of its windows active, as the user turned to it (Alt+Tab).
    void learn(const Reading& reading, std::optional<xcb_window_t> manager) {
        std::map<xcb_window_t, std::optional<FramePlace>> frames;
        for (const xcb_window_t frame : reading.frames)
            if (frame != XCB_WINDOW_NONE) frames[frame] = frames_.contains(frame) ? frames_[frame] : std::nullopt;
        frames_ = std::move(frames);
        std::vector<xcb_window_t> tops;
        for (const QWidget* top : reading.tops) tops.push_back(static_cast<xcb_window_t>(top->winId()));
        // A breach remembered names windows by their places among the program's: other windows, other
        // breaches. What is remembered of a window gone goes with it.
        if (tops != tops_) corrected_.clear();
        tops_ = std::move(tops);
        const auto gone = [this](WId window) { return std::ranges::find(tops_, window) == tops_.end(); };
        std::erase_if(corrections_, [&](const auto& corrected) { return gone(corrected.first); });
        know(manager);
        if (reading.seen.drawnActive && activeChangedAt_ != XCB_CURRENT_TIME &&
            std::int32_t(activeChangedAt_ - userTime_) > 0)
            userTime_ = activeChangedAt_;
    }

    // The running manager as read, and whether it takes activation requests, kept until the root
    // tells of a change (another manager, or what it supports).
    void know(std::optional<xcb_window_t> manager) {
        const xcb_window_t check = manager.value_or(XCB_WINDOW_NONE);
        if (activates_ && managerCheck_ == check) return;
        managerCheck_ = check;
        activates_ = manager && managerSupports(connection_, "_NET_ACTIVE_WINDOW");
    }

    // Whether activation goes through the manager: read once for each manager, not at every show.
    bool managerActivates() {
        if (!activates_) know(runningManager(connection_));
        return *activates_;
    }

    // Where the focus is on nothing, the window the user was in or turned to, where the program takes
    // the focus back for it: the one the manager names active, or a task bar asked for; a box that
    // asks and never had the focus; else the latest window to have had the focus that shows (the
    // one before a box or a score window that closed). The window that last had it minimized is the
    // user leaving: nothing is taken back, unless the manager went meanwhile. Another program's
    // window taking the focus ends the memory: the program never takes the focus from it.
    std::optional<stacking::WindowId> recall(const Reading& reading) {
        const stacking::Seen& seen = reading.seen;
        const bool managerChanged = std::exchange(managerChanged_, false);
        const xcb_window_t askedByTaskbar = std::exchange(askedByTaskbar_, XCB_WINDOW_NONE);
        const auto idOf = [&](xcb_window_t window) -> std::optional<stacking::WindowId> {
            for (std::size_t k = 0; k < reading.tops.size(); ++k)
                if (reading.tops[k]->winId() == window) return int(k);
            return std::nullopt;
        };
        const auto window = [&](stacking::WindowId id) { return *std::ranges::find(seen.windows, id, &stacking::Window::id); };
        if (seen.focus) {
            const xcb_window_t focused = static_cast<xcb_window_t>(reading.tops[*seen.focus]->winId());
            std::erase(trail_, focused);
            trail_.push_back(focused);
            return std::nullopt;
        }
        if (seen.focusElsewhere) {
            trail_.clear();
            return std::nullopt;
        }
        if (seen.drawnActive) return seen.drawnActive;
        if (const auto asked = idOf(askedByTaskbar)) return asked;
        const auto box = std::ranges::find_if(seen.windows, &stacking::Window::box);
        if (box != seen.windows.end() && box->shown &&
            std::ranges::find(trail_, static_cast<xcb_window_t>(reading.tops[box->id]->winId())) == trail_.end())
            return box->id;
        if (trail_.empty()) return std::nullopt;
        const std::optional<stacking::WindowId> last = idOf(trail_.back());
        if (last && window(*last).minimized && !managerChanged) return std::nullopt;
        for (auto at = trail_.rbegin(); at != trail_.rend(); ++at)
            if (const auto id = idOf(*at); id && window(*id).shown) return id;
        return std::nullopt;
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
        if (const auto followed = stacking::followed(reading.seen)) program_.focusSettled(*reading.tops[*followed]);
    }

    xcb_connection_t* connection_;
    xcb_connection_t* rootWatch_;  // the watch's own, on which it hears the root
    WatchedProgram program_;
    xcb_window_t root_;
    xcb_atom_t active_, stacking_, check_, supported_, wmState_, protocols_, deleteWindow_;
    xcb_window_t stamp_;  // a window of the watch's own, never mapped, whose changes tell the server's time
    QSocketNotifier notifier_;
    QTimer timer_;
    std::uint8_t inputOpcode_ = 0;
    // The frames holding the program's windows on the root, each where it last lay, with the window
    // it lay on, once heard of.
    struct FramePlace {
        int x, y, width, height;
        xcb_window_t above;
    };
    std::map<xcb_window_t, std::optional<FramePlace>> frames_;
    std::vector<xcb_window_t> tops_;
    // Since the user last turned to the program: how often each window was put right, and the
    // breaches put right.
    std::map<WId, int> corrections_;
    std::vector<stacking::Seen> corrected_;
    xcb_timestamp_t userTime_ = XCB_CURRENT_TIME;
    xcb_timestamp_t activeChangedAt_ = XCB_CURRENT_TIME;
    // The program's windows that had the focus, the latest last, while the user is in the program.
    std::vector<xcb_window_t> trail_;
    // The manager's check window, and whether the manager went or another took the screen since the
    // last check.
    xcb_window_t managerCheck_ = XCB_WINDOW_NONE;
    std::optional<bool> activates_;  // whether it takes activation requests; none until read again
    bool managerChanged_ = false;
    xcb_window_t askedByTaskbar_ = XCB_WINDOW_NONE;  // one of the program's windows, since the last check
    QPointer<QWidget> asked_;
    std::chrono::steady_clock::time_point askedAt_;
    // The manager took no raise the last correction asked; windows are being focused in order.
    bool raiseRefused_ = false;
    bool focusingInOrder_ = false;
};

Watch* watch = nullptr;

}  // namespace

void watchStacking(WatchedProgram program) {
    xcb_connection_t* connection = xConnection();
    if (watch || !connection) return;
    xcb_connection_t* rootWatch = connectBesideQt();
    if (!rootWatch) return;
    // Never destroyed, so that it outlives the event dispatcher.
    watch = new Watch(connection, rootWatch, std::move(program));
    qApp->installNativeEventFilter(watch);
}

void activationAsked(QWidget& window) {
    if (watch) watch->asked(window);
}

std::uint64_t stackingChecks() { return Watch::checks; }

bool stackingCheckDue() { return watch && watch->due(); }

void askToActivate(QWidget& window) {
    if (watch)
        watch->activateNow(window);
    else
        window.activateWindow();
}

}  // namespace platform
