/*
 * Sets a widget's transient parent in Qt and, for a window already visible, also replaces or
 * deletes WM_TRANSIENT_FOR on its X window directly. Where there is no X connection, only Qt's
 * relation changes.
 */
#include "platform/transient.h"

#include "platform/x11.h"

#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The relation as X has it (WM_TRANSIENT_FOR), which a window manager reads again when it changes.
void tellX(const QWindow& window, const QWindow* owner) {
    xcb_connection_t* connection = xConnection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (owner) {
        const auto ownerId = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

}  // namespace

void setTransientFor(QWidget& window, const QWidget* owner) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    QWindow* parent = owner ? owner->windowHandle() : nullptr;
    // When Qt already has this parent, nothing is sent to X.
    if (handle->transientParent() == parent) return;
    handle->setTransientParent(parent);
    // A hidden window is left to Qt, which writes the relation when it maps the window.
    if (handle->isVisible()) tellX(*handle, parent);
}

}  // namespace platform
