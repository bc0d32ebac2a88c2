#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace platform {
namespace {

// The kinds of window whose owner Qt writes as it maps them; from any other it erases the relation
// at every show.
bool qtTellsOwner(Qt::WindowType type) {
    switch (type) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
    case Qt::ToolTip:
    case Qt::Drawer:
    case Qt::Popup:
        return true;
    default:
        return false;
    }
}

// The relation as X has it (WM_TRANSIENT_FOR). Window managers read it as the window is mapped,
// and most read it again when it changes; some take a change only as the owner is mapped (icewm),
// others drop it while the owner is away and take it again only when it changes (openbox,
// fluxbox): the owner showing, it is written before its window is mapped and again once it is.
// It is left where the owner's window goes: named window gone, it names nothing to any of them.
void tellX(const QWindow& window, const QWindow& owner) {
    xcb_connection_t* connection = xConnection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
    xcb_flush(connection);
}

}  // namespace

void setTransientFor(QWidget& window, const QWidget* owner) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    QWindow* parent = owner ? owner->windowHandle() : nullptr;
    if (handle->transientParent() != parent) handle->setTransientParent(parent);
    if (parent && handle->isVisible()) tellX(*handle, *parent);
}

namespace {

// Holds the X server for the program alone from the moment Qt maps the window until the relation is
// written again, and lets it go however the scope ends: meanwhile every other program on the
// display waits, a window manager too, which may read the relation only as the window is mapped
// (icewm). Qt sends the window its show event just before it asks for the mapping (erasing the
// relation first); everything Qt does for the widget before that runs with the server free.
class HeldForTheMapping : public QObject {
public:
    HeldForTheMapping(xcb_connection_t* connection, const QWidget& widget) : connection_(connection), widget_(widget) {
        qApp->installEventFilter(this);
    }
    ~HeldForTheMapping() override {
        qApp->removeEventFilter(this);
        if (!held_) return;
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }
    HeldForTheMapping(const HeldForTheMapping&) = delete;
    HeldForTheMapping& operator=(const HeldForTheMapping&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!held_ && event->type() == QEvent::Show && watched == widget_.windowHandle()) {
            xcb_grab_server(connection_);
            held_ = true;
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    const QWidget& widget_;
    bool held_ = false;
};

}  // namespace

void showTransientFor(QWidget& window, const QWidget* owner, const std::function<void()>& show) {
    xcb_connection_t* connection = xConnection();
    std::optional<HeldForTheMapping> held;
    if (owner && connection && !qtTellsOwner(window.windowType())) held.emplace(connection, window);
    show();
    setTransientFor(window, owner);
}

}  // namespace platform
