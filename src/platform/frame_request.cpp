#include "platform/frame_request.h"

#include "platform/x11.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

// A window manager answers in a few milliseconds; one that takes longer than this leaves the box to
// be placed by the frame it is taken to get, and moved once it is framed otherwise.
constexpr std::chrono::milliseconds kAnswerDue{250};

bool answersRequests(xcb_connection_t* connection) {
    const std::vector<std::uint32_t> supported =
        property32(connection, rootWindow(connection), internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::ranges::find(supported, internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
}

}  // namespace

std::optional<FrameMargins> frameRequested(const QWindow& window) {
    xcb_connection_t* connection = xConnection();
    if (!connection || !answersRequests(connection)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // What a window manager wrote before is no answer to this request.
    xcb_delete_property(connection, id, internAtom(connection, "_NET_FRAME_EXTENTS"));
    requestFrameExtents(connection, id);
    const auto due = std::chrono::steady_clock::now() + kAnswerDue;
    for (;;) {
        if (const std::optional<FrameMargins> told = frameExtents(connection, id)) return told;
        if (std::chrono::steady_clock::now() > due) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform
