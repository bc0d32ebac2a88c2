#include "platform/x11/window_system.h"

#include "platform/x11/x_server.h"

#include <QWidget>
#include <QWindow>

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

// Holds the X server for the program alone while it lives, and lets it go however the scope ends:
// a server left held freezes every program on the display.
class ServerHeld {
public:
    explicit ServerHeld(xcb_connection_t* connection) : connection_(connection) {
        if (connection_) xcb_grab_server(connection_);
    }
    ~ServerHeld() {
        if (!connection_) return;
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }
    ServerHeld(const ServerHeld&) = delete;
    ServerHeld& operator=(const ServerHeld&) = delete;

private:
    xcb_connection_t* connection_;
};

}  // namespace

void showTransientFor(QWidget& window, const QWidget* owner, const std::function<void()>& show) {
    xcb_connection_t* connection = xConnection();
    const bool qtTells = !owner || qtTellsOwner(window.windowType());
    const ServerHeld held(qtTells ? nullptr : connection);
    show();
    setTransientFor(window, owner);
}

}  // namespace platform
