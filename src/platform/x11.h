#pragma once

#include "platform/services.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// What the program tells or asks the window system beyond Qt, over xcb; the tests that read back
// what a real window manager did use the same helpers over a connection of their own.
namespace platform {

// Qt's connection to the X server; null under any other platform (offscreen may still hold an X
// connection, which has no windows).
xcb_connection_t* xConnection();

// An xcb reply, freed as xcb wants.
template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
XReply<Reply> own(Reply* reply) {
    return XReply<Reply>(reply, &std::free);
}

xcb_window_t rootWindow(xcb_connection_t* connection);
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
// The 32-bit values of a window's property of the given type; none where it has no such property
// (nor where the window is gone).
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type);
// The frame a window manager says it draws, or will draw, round a window (_NET_FRAME_EXTENTS); none
// where it has said nothing.
std::optional<FrameMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window);
// Asks the window manager for the frame it would draw round a window it has not mapped
// (_NET_REQUEST_FRAME_EXTENTS); one that answers writes _NET_FRAME_EXTENTS on it. Sent at once.
void requestFrameExtents(xcb_connection_t* connection, xcb_window_t window);
// The window a running window manager names itself by (_NET_SUPPORTING_WM_CHECK on the root window,
// naming a window that names itself so); none where none runs. A manager that died leaves the
// root's mark behind, naming a window gone.
std::optional<xcb_window_t> runningManager(xcb_connection_t* connection);
// Whether the window manager says it supports a hint of EWMH's (_NET_SUPPORTED); a manager that died
// leaves its list behind, so ask only of one that runs.
bool managerSupports(xcb_connection_t* connection, const char* hint);
// A window of the root's that is never mapped, to ask the window manager about: it selects the
// events of `eventMask`. Made at once; its maker destroys it.
xcb_window_t unmappedWindow(xcb_connection_t* connection, std::uint32_t eventMask = 0);

}  // namespace platform
