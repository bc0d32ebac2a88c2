#include "platform/x11/manager_turn.h"

#include "platform/x11/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace platform {
namespace {

// A window of the program's own, never mapped, resized through the manager: the manager takes over
// every request for the root's windows and carries out those for a window it does not frame in its
// turn, behind all it was asked before; with no manager the server carries it out at once. Each
// turn asks a width of its own, so that only the answer to the latest ends the waits.
class ManagersTurn : public QAbstractNativeEventFilter {
public:
    explicit ManagersTurn(xcb_connection_t* connection)
        : connection_(connection), window_(unmappedWindow(connection, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        fallback_.setSingleShot(true);
        QObject::connect(&fallback_, &QTimer::timeout, [this] { runWaiting(); });
    }

    void ask(std::function<void()> then) {
        waiting_.push_back(std::move(then));
        width_ = width_ % 100 + 1;
        const std::uint32_t width = width_;
        xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(connection_);
        // Counted from the oldest wait: a manager that never answers holds none longer.
        if (!fallback_.isActive()) fallback_.start(kSilentMs);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
        const auto* configured = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configured->window != window_) return false;
        if (configured->width == width_) runWaiting();
        return true;
    }

private:
    void runWaiting() {
        fallback_.stop();
        // A wait run may ask for another turn.
        std::vector<std::function<void()>> due = std::exchange(waiting_, {});
        for (const std::function<void()>& then : due) then();
    }

    // Far beyond a busy manager's turn (136 ms at the most seen under load), so that a fit is not
    // made on a half-told state for want of patience.
    static constexpr int kSilentMs = 1000;
    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::uint16_t width_ = 1;
    std::vector<std::function<void()>> waiting_;
    QTimer fallback_;
};

}  // namespace

void afterManagersTurn(std::function<void()> then) {
    xcb_connection_t* connection = xConnection();
    if (!connection) {
        then();
        return;
    }
    static ManagersTurn* const turn = new ManagersTurn(connection);
    turn->ask(std::move(then));
}

}  // namespace platform
