/*
 * Thin wrappers over xcb on Qt's X connection: interning atoms, reading 32-bit properties, and
 * asking the window manager about frames and support through EWMH properties and messages on the
 * root window. Requests with replies wait for them, and own frees each reply with std::free. A
 * failed reply comes back as an empty list, none or XCB_ATOM_NONE rather than as an error.
 */
#include "platform/x11.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace platform {

xcb_connection_t* xConnection() {
    // Under any Qt platform but xcb no connection is returned, even where offscreen holds one.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    // The first screen's root window as listed in the server's setup.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    // only_if_exists is 0, so the server creates the atom if it lacks it; a failed request gives
    // XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
    const auto reply = own(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    // A missing property, or one of another type or format, gives an empty list.
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length here is in bytes, hence the division by four.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<FrameMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const std::vector<std::uint32_t> told =
        property32(connection, window, internAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // Any count other than four counts as no report.
    if (told.size() != 4) return std::nullopt;
    // The property lists left, right, top, bottom.
    return FrameMargins{int(told[0]), int(told[2]), int(told[1]), int(told[3])};
}

void requestFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    xcb_client_message_event_t asked{};
    asked.response_type = XCB_CLIENT_MESSAGE;
    asked.format = 32;
    asked.window = window;
    asked.type = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, as EWMH has client messages reach the window
    // manager.
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&asked));
    xcb_flush(connection);
}

std::optional<xcb_window_t> runningManager(xcb_connection_t* connection) {
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = property32(connection, rootWindow(connection), check, XCB_ATOM_WINDOW);
    if (named.empty()) return std::nullopt;
    // The named window must name itself too; a mark left by a dead manager names a gone window,
    // whose read comes back empty.
    const std::vector<std::uint32_t> itself = property32(connection, named[0], check, XCB_ATOM_WINDOW);
    if (itself.empty() || itself[0] != named[0]) return std::nullopt;
    return named[0];
}

bool managerSupports(xcb_connection_t* connection, const char* hint) {
    const std::vector<std::uint32_t> supported =
        property32(connection, rootWindow(connection), internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // A hint the server did not know is interned fresh and so is never in the list, which gives
    // false.
    return std::ranges::find(supported, internAtom(connection, hint)) != supported.end();
}

xcb_window_t unmappedWindow(xcb_connection_t* connection, std::uint32_t eventMask) {
    const xcb_window_t window = xcb_generate_id(connection);
    // A 1×1 input-output window at 0,0 without border, whose only set attribute is the event mask.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, rootWindow(connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    return window;
}

}  // namespace platform
