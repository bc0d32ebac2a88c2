#include "platform/frame_request.h"

#include "platform/x11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <chrono>
#include <thread>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// A manager that has answered a request answers the next in a few milliseconds; one that takes
// longer than this leaves the box to what its other windows tell, and is not asked again.
constexpr std::chrono::milliseconds kAnswerDue{250};

// The window manager as the program has learned it so far.
struct Manager {
    enum class Answers { NotYet, Yes, Never };
    xcb_window_t check = XCB_NONE;  // the one this is about, by its check window
    xcb_window_t probe = XCB_NONE;  // the window never mapped it was asked about, until it answers
    Answers answers = Answers::NotYet;
    std::uint64_t learning = 0;  // which of the managers learned this run it is, from 1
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

// Forgets the manager learned as its check window goes: the manager started after it may name a
// window of the same number, and is learned afresh all the same.
class ManagerGone : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (destroyed->window == known().check && known().check != XCB_NONE)
            if (xcb_connection_t* connection = xConnection()) forget(connection);
        return false;
    }
};

// Hears of the check window's end; false where it has gone already.
bool watchCheckWindow(xcb_connection_t* connection, xcb_window_t check) {
    // Heard for the rest of the run; never destroyed, so that it outlives the event dispatcher.
    static ManagerGone* gone = nullptr;
    if (!gone) {
        gone = new ManagerGone;
        QCoreApplication::instance()->installNativeEventFilter(gone);
    }
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const xcb_void_cookie_t asked = xcb_change_window_attributes_checked(connection, check, XCB_CW_EVENT_MASK, &mask);
    return !own(xcb_request_check(connection, asked));
}

// The manager that runs now, learned as far as it can be without waiting: one not met before is
// asked about a window never mapped, and whether it has answered is read.
std::optional<xcb_window_t> learned(xcb_connection_t* connection) {
    const std::optional<xcb_window_t> running = runningManager(connection);
    if (!running || *running != known().check) forget(connection);
    if (!running) return std::nullopt;
    Manager& manager = known();
    if (manager.check == XCB_NONE) {
        static std::uint64_t learnings = 0;
        if (!watchCheckWindow(connection, *running)) return std::nullopt;
        manager = {*running, unmappedWindow(connection), Manager::Answers::NotYet, ++learnings};
        requestFrameExtents(connection, manager.probe);
    } else if (manager.probe != XCB_NONE && frameExtents(connection, manager.probe)) {
        manager.answers = Manager::Answers::Yes;
        xcb_destroy_window(connection, std::exchange(manager.probe, XCB_NONE));
        xcb_flush(connection);
    }
    return running;
}

// The manager's answer for a window about to be mapped, awaited a moment.
std::optional<FrameMargins> requested(xcb_connection_t* connection, xcb_window_t window) {
    // What a window manager wrote before is no answer to this request.
    xcb_delete_property(connection, window, internAtom(connection, "_NET_FRAME_EXTENTS"));
    requestFrameExtents(connection, window);
    const auto due = std::chrono::steady_clock::now() + kAnswerDue;
    for (;;) {
        if (const std::optional<FrameMargins> told = frameExtents(connection, window)) return told;
        if (std::chrono::steady_clock::now() > due) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
    if (known().answers == Manager::Answers::Yes) {
        if (const std::optional<FrameMargins> told = requested(connection, static_cast<xcb_window_t>(box.winId())))
            return told;
        known().answers = Manager::Answers::Never;
    }
    if (const std::optional<FrameMargins> before = sameKind.recalled()) return before;
    return frameOfTheLikest(connection, box, owner);
}

FrameTold::FrameTold(const QWindow& window, std::function<void()> told)
    : window_(static_cast<std::uint32_t>(window.winId())), told_(std::move(told)) {
    xcb_connection_t* connection = xConnection();
    extents_ = connection ? internAtom(connection, "_NET_FRAME_EXTENTS") : xcb_atom_t(XCB_ATOM_NONE);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameTold::~FrameTold() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool FrameTold::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!told_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
    if (changed->window != window_ || changed->atom != extents_ || changed->state != XCB_PROPERTY_NEW_VALUE)
        return false;
    // Once: the call may end the watch.
    std::exchange(told_, {})();
    return false;
}

}  // namespace platform
