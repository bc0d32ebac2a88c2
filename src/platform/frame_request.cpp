#include "platform/frame_request.h"

#include "platform/x11.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A window manager answers in a few milliseconds; one that takes longer than this leaves the box to
// be placed by the frame it is taken to get, and moved once it is framed otherwise.
constexpr std::chrono::milliseconds kAnswerDue{250};

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply =
        own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of the given type; none where it has no such property.
std::vector<std::uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    const auto reply =
        own(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

bool answersRequests(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const std::vector<std::uint32_t> supported =
        values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

}  // namespace

std::optional<FrameMargins> frameRequested(const QWindow& window) {
    xcb_connection_t* connection = xConnection();
    if (!connection) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!answersRequests(connection, root, request)) return std::nullopt;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto id = static_cast<xcb_window_t>(window.winId());
    // What a window manager wrote before is no answer to this request.
    xcb_delete_property(connection, id, extents);
    xcb_client_message_event_t asked{};
    asked.response_type = XCB_CLIENT_MESSAGE;
    asked.format = 32;
    asked.window = id;
    asked.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&asked));
    xcb_flush(connection);
    const auto due = std::chrono::steady_clock::now() + kAnswerDue;
    for (;;) {
        // The property lists left, right, top, bottom.
        const std::vector<std::uint32_t> told = values(connection, id, extents, XCB_ATOM_CARDINAL);
        if (told.size() == 4) return FrameMargins{int(told[0]), int(told[2]), int(told[1]), int(told[3])};
        if (std::chrono::steady_clock::now() > due) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform
