#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

// The program's windows destroyed by another client.
namespace platform {
namespace {

// Qt reads the DestroyNotify of its own top-level windows (it selects their structure's events) and
// does nothing with it. Only a window that still is one of the program's counts: one Qt destroyed
// itself (a widget made anew, or gone) no longer has that id when its DestroyNotify comes.
class DestroyedHeard : public QAbstractNativeEventFilter {
public:
    explicit DestroyedHeard(std::function<void(QWidget&)> gone) : gone_(std::move(gone)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // Heard on the window itself, not as one of the children of a window of the program's.
        if (destroyed->event != destroyed->window) return false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const QWindow* window = top->windowHandle();
            if (!window || !window->handle() || window->winId() != destroyed->window) continue;
            // What is told may unload windows and open boxes: not within Qt's reading of the events.
            QMetaObject::invokeMethod(top, [this, top] { gone_(*top); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QWidget&)> gone_;
};

// Held for the rest of the run, so that it outlives the event dispatcher.
DestroyedHeard* heard = nullptr;

}  // namespace

void followDestroyed(std::function<void(QWidget& top)> gone) {
    if (heard || !xConnection()) return;
    heard = new DestroyedHeard(std::move(gone));
    QCoreApplication::instance()->installNativeEventFilter(heard);
}

}  // namespace platform
