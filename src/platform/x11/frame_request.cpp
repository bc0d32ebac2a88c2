#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <QAbstractNativeEventFilter>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;


// The window manager as the program has learned it so far.
struct Manager {
    xcb_window_t check = XCB_NONE;  // the one this is about, by its check window
    xcb_window_t probe = XCB_NONE;  // a window never mapped, asked about while the manager is not waited on
    bool answers = false;           // it answered the probe's last request: a box's request is awaited
    std::uint64_t learning = 0;     // which of the managers learned this run it is, from 1
    std::optional<TitleBar> titleBar;  // what its title bars take beside a title, as seen so far
};

Manager& known() {
    static Manager manager;
    return manager;
}

void forget(xcb_connection_t* connection) {
    Manager& manager = known();
    if (manager.probe != XCB_NONE) xcb_destroy_window(connection, manager.probe);
    manager = {};
}

// Whether the event is the answer to a request about the window.
bool answerFor(const xcb_generic_event_t& event, xcb_window_t window, xcb_atom_t extents) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return changed.window == window && changed.atom == extents && changed.state == XCB_PROPERTY_NEW_VALUE;
}

// What the window manager tells of itself as the program goes on: the probe's answer, however late
// it comes, and the end of the check window, as the manager goes (the manager started after it may
// name a window of the same number, and is learned afresh all the same).
class ManagerHeard : public QAbstractNativeEventFilter {
public:
    explicit ManagerHeard(xcb_connection_t* connection)
        : connection_(connection), extents_(internAtom(connection, "_NET_FRAME_EXTENTS")) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        Manager& manager = known();
        if (eventType != "xcb_generic_event_t" || manager.check == XCB_NONE) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY && destroyed->window == manager.check)
            forget(connection_);
        else if (answerFor(*event, manager.probe, extents_))
            manager.answers = true;
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t extents_;
};

// Hears of the check window's end; false where it has gone already.
bool watchCheckWindow(xcb_connection_t* connection, xcb_window_t check) {
    // Heard for the rest of the run; never destroyed, so that it outlives the event dispatcher.
    static ManagerHeard* heard = nullptr;
    if (!heard) {
        heard = new ManagerHeard(connection);
        QCoreApplication::instance()->installNativeEventFilter(heard);
    }
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const xcb_void_cookie_t asked = xcb_change_window_attributes_checked(connection, check, XCB_CW_EVENT_MASK, &mask);
    return !own(xcb_request_check(connection, asked));
}

// The manager that runs now, learned as far as it can be without waiting: one not met before is
// asked about a window never mapped, whose answer is heard when it comes.
std::optional<xcb_window_t> learned(xcb_connection_t* connection) {
    const std::optional<xcb_window_t> running = runningManager(connection);
    if (!running || *running != known().check) forget(connection);
    if (!running) return std::nullopt;
    Manager& manager = known();
    if (manager.check == XCB_NONE) {
        static std::uint64_t learnings = 0;
        if (!watchCheckWindow(connection, *running)) return std::nullopt;
        manager = {*running, unmappedWindow(connection, XCB_EVENT_MASK_PROPERTY_CHANGE), false, ++learnings, std::nullopt};
        requestFrameExtents(connection, manager.probe);
    }
    return running;
}

// The manager's answer for a window about to be mapped, awaited a moment on the program's own
// connection: Qt reads its own connection's events on a thread of its own, and the wait sleeps
// until the answer, or the deadline, comes.
std::optional<FrameMargins> requested(xcb_connection_t* qt, xcb_window_t window) {
    xcb_connection_t* connection = ownConnection();
    if (!connection) return std::nullopt;
    // The window exists at the server before the other connection names it.
    own(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    // Left over from a wait before: none of them is an answer to this request.
    while (own(xcb_poll_for_event(connection))) {
    }
    const std::uint32_t heard = XCB_EVENT_MASK_PROPERTY_CHANGE, none = 0;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &heard);
    // What a window manager wrote before is no answer to this request.
    xcb_delete_property(connection, window, internAtom(connection, "_NET_FRAME_EXTENTS"));
    requestFrameExtents(connection, window);
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const bool answered = awaitEvent(connection, Clock::now() + kManagerAnswersWithin,
                                     [&](const xcb_generic_event_t& event) { return answerFor(event, window, extents); });
    const std::optional<FrameMargins> told = answered ? frameExtents(connection, window) : std::nullopt;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &none);
    xcb_flush(connection);
    return told;
}

bool resizable(const QWindow& window) { return window.minimumSize() != window.maximumSize(); }

// How alike a framed window and the box are, the most telling first: a maximized window may lose
// its borders, a resizable one may get a grip, and a manager may frame dialogs otherwise.
auto likeness(const QWindow& window, const QWindow& box, const QWindow* owner) {
    return std::tuple(!(window.windowStates() & Qt::WindowMaximized), resizable(window) == resizable(box),
                      window.type() == Qt::Dialog, &window == owner);
}

// The frame drawn round the program's shown window most like the box.
std::optional<FrameMargins> frameOfTheLikest(xcb_connection_t* connection, const QWindow& box, const QWindow* owner) {
    std::optional<FrameMargins> likest;
    decltype(likeness(box, box, owner)) most{};
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window == &box || !window->isVisible() || !window->isExposed() ||
            (window->windowStates() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
            continue;
        const std::optional<FrameMargins> drawn = frameExtents(connection, static_cast<xcb_window_t>(window->winId()));
        const auto alike = likeness(*window, box, owner);
        if (!drawn || (likest && alike <= most)) continue;
        likest = drawn;
        most = alike;
    }
    return likest;
}

void learnWindowManager() {
    if (xcb_connection_t* connection = xConnection()) learned(connection);
}

}  // namespace

// As early as can be, so that the manager has answered long before the first box asks.
Q_COREAPP_STARTUP_FUNCTION(learnWindowManager)

void DrawnFrames::remember(const FrameMargins& frame) {
    if (known().check == XCB_NONE) return;
    learning_ = known().learning;
    frame_ = frame;
}

std::optional<FrameMargins> DrawnFrames::recalled() const {
    if (learning_ == 0 || learning_ != known().learning) return std::nullopt;
    return frame_;
}

std::optional<FrameMargins> frameForeseen(const QWindow& box, const QWindow* owner, const DrawnFrames& sameKind) {
    xcb_connection_t* connection = xConnection();
    if (!connection) return std::nullopt;
    if (!learned(connection)) return FrameMargins{};
    Manager& manager = known();
    if (manager.answers) {
        if (const std::optional<FrameMargins> told = requested(connection, static_cast<xcb_window_t>(box.winId())))
            return told;
        manager.answers = false;
    }
    // Asked again, never awaited: its answer, however late, makes it awaited for the boxes after.
    requestFrameExtents(connection, manager.probe);
    if (const std::optional<FrameMargins> before = sameKind.recalled()) return before;
    return frameOfTheLikest(connection, box, owner);
}

bool managerAnswers() {
    xcb_connection_t* connection = xConnection();
    return connection && learned(connection) && known().answers;
}

namespace {

// Windows of other kinds may have fewer buttons: the most any took holds for all.
void learnTitleBar(xcb_connection_t* connection, const QWindow& window) {
    const std::optional<TitlePart> part = titlePart(connection, static_cast<xcb_window_t>(window.winId()));
    if (!part) return;
    std::optional<TitleBar>& bar = known().titleBar;
    if (!bar) bar = TitleBar{};
    bar->beside = std::max(bar->beside, part->beside);
    bar->titleHeight = std::max(bar->titleHeight, part->height);
}

}  // namespace

std::optional<TitleBar> titleBarLearned() {
    xcb_connection_t* connection = xConnection();
    if (!connection || !learned(connection)) return std::nullopt;
    // Read as the room is needed, not only as a window is framed: a manager may build a frame's bar
    // anew with the same extents (sawfish drew the maximized main window's bar first without its
    // buttons, and its buttons and icon only once it had maximized it).
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->isExposed()) learnTitleBar(connection, *window);
    return known().titleBar;
}

// Heard among Qt's own events, on its connection.
class FrameTold::Heard : public QAbstractNativeEventFilter {
public:
    Heard(const QWindow& window, std::function<bool()> told, std::function<void()> reframed)
        : window_(static_cast<xcb_window_t>(window.winId())), told_(std::move(told)), reframed_(std::move(reframed)) {
        if (xcb_connection_t* connection = xConnection()) extents_ = internAtom(connection, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Heard() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (!told_ || eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        // Put in a frame or back on the root: a manager that frames it anew may tell no frame at all
        // (sawfish, ctwm), one that went leaves it unframed.
        const auto* moved = static_cast<const xcb_reparent_notify_event_t*>(message);
        const bool reparented = kind == XCB_REPARENT_NOTIFY && moved->window == window_;
        if (!reparented && !answerFor(*event, window_, extents_)) return false;
        if (reparented && reframed_) reframed_();
        if (!told_()) told_ = {};
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    std::function<bool()> told_;
    std::function<void()> reframed_;
};

FrameTold::FrameTold(const QWindow& window, std::function<bool()> told, std::function<void()> reframed)
    : heard_(std::make_unique<Heard>(window, std::move(told), std::move(reframed))) {}

FrameTold::~FrameTold() = default;

}  // namespace platform
