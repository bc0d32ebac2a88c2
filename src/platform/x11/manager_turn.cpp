#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace platform {
namespace {

// The turns the program waits on, asked through a window of its own on Qt's connection.
class ManagersTurn : public QAbstractNativeEventFilter {
public:
    explicit ManagersTurn(xcb_connection_t* connection) : turn_(connection) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        fallback_.setSingleShot(true);
        QObject::connect(&fallback_, &QTimer::timeout, [this] { runWaiting(); });
    }

    void ask(std::function<void()> then) {
        waiting_.push_back(std::move(then));
        turn_.ask();
        // Counted from the oldest wait: a manager that never answers holds none longer.
        if (!fallback_.isActive()) fallback_.start(kSilentMs);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        if (!turn_.about(event)) return false;
        if (turn_.taken(event)) runWaiting();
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
    ManagerTurn turn_;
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
