#include "platform/x11/x_server.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xinput.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace platform {

xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    if (xcb_connection_has_error(connection)) return XCB_ATOM_NONE;
    // A connection closed and another opened may share an address; the server tells them apart by
    // the ids it hands each.
    using Key = std::tuple<xcb_connection_t*, std::uint32_t, std::string>;
    static std::map<Key, xcb_atom_t> interned;
    Key key{connection, xcb_get_setup(connection)->resource_id_base, name};
    if (const auto known = interned.find(key); known != interned.end()) return known->second;
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply) return XCB_ATOM_NONE;
    return interned.emplace(std::move(key), reply->atom).first->second;
}

std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
    const auto reply = own(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<FrameMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const std::vector<std::uint32_t> told =
        property32(connection, window, internAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (told.size() != 4) return std::nullopt;
    // The property lists left, right, top, bottom.
    return FrameMargins{int(told[0]), int(told[2]), int(told[1]), int(told[3])};
}

void askManager(xcb_connection_t* connection, xcb_window_t about, const char* request,
                std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t asked{};
    asked.response_type = XCB_CLIENT_MESSAGE;
    asked.format = 32;
    asked.window = about;
    asked.type = internAtom(connection, request);
    std::ranges::copy(data, asked.data.data32);
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&asked));
    xcb_flush(connection);
}

void requestFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    askManager(connection, window, "_NET_REQUEST_FRAME_EXTENTS", {});
}

std::optional<xcb_window_t> runningManager(xcb_connection_t* connection) {
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = property32(connection, rootWindow(connection), check, XCB_ATOM_WINDOW);
    if (named.empty()) return std::nullopt;
    const std::vector<std::uint32_t> itself = property32(connection, named[0], check, XCB_ATOM_WINDOW);
    if (itself.empty() || itself[0] != named[0]) return std::nullopt;
    return named[0];
}

bool focusOnNothing(xcb_connection_t* connection, xcb_window_t focus) {
    return focus == XCB_WINDOW_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == rootWindow(connection);
}

bool sameClient(xcb_connection_t* connection, xcb_window_t one, xcb_window_t other) {
    // The ranges are alike in size for every client; the connection's own tells it.
    const std::uint32_t range = xcb_get_setup(connection)->resource_id_mask;
    return (one & ~range) == (other & ~range);
}

std::uint8_t inputOpcode(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    return input && input->present ? input->major_opcode : 0;
}

bool managerSupports(xcb_connection_t* connection, const char* hint) {
    const std::vector<std::uint32_t> supported =
        property32(connection, rootWindow(connection), internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::ranges::find(supported, internAtom(connection, hint)) != supported.end();
}

xcb_window_t unmappedWindow(xcb_connection_t* connection, std::uint32_t eventMask) {
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, rootWindow(connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    return window;
}

std::optional<PixelRect> insideOnScreen(xcb_connection_t* connection, xcb_window_t window) {
    // Both asked before either answer is awaited: one round trip.
    const xcb_translate_coordinates_cookie_t where =
        xcb_translate_coordinates(connection, window, rootWindow(connection), 0, 0);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, window);
    const auto at = own(xcb_translate_coordinates_reply(connection, where, nullptr));
    const auto geometry = own(xcb_get_geometry_reply(connection, size, nullptr));
    if (!at || !geometry) return std::nullopt;
    return PixelRect{at->dst_x, at->dst_y, geometry->width, geometry->height};
}

bool reparented(xcb_connection_t* connection, xcb_window_t window) {
    const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree && tree->parent != tree->root;
}

std::optional<FrameMargins> heldFrame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t holder = onTheRoot(connection, {window}).front();
    if (holder == XCB_WINDOW_NONE || holder == window) return std::nullopt;
    const xcb_get_geometry_cookie_t asked = xcb_get_geometry(connection, holder);
    const std::optional<PixelRect> inside = insideOnScreen(connection, window);
    const auto outer = own(xcb_get_geometry_reply(connection, asked, nullptr));
    if (!inside || !outer) return std::nullopt;
    // A frame's border lies outside its geometry, and covers the screen all the same (twm's).
    const int right = outer->x + outer->width + 2 * outer->border_width;
    const int bottom = outer->y + outer->height + 2 * outer->border_width;
    return FrameMargins{inside->left - outer->x, inside->top - outer->y, right - inside->left - inside->width,
                        bottom - inside->top - inside->height};
}

bool sizedByManager(xcb_connection_t* connection, xcb_window_t window) {
    // Qt writes the states it asks for on the window itself as it maps it: they tell what a manager
    // did only where one runs that keeps them (twm keeps none, and names itself nowhere).
    if (!runningManager(connection)) return false;
    const std::vector<std::uint32_t> states =
        property32(connection, window, internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    const std::vector<std::uint32_t> supported =
        property32(connection, rootWindow(connection), internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto kept = [&](const char* state) {
        const xcb_atom_t atom = internAtom(connection, state);
        return std::ranges::find(states, atom) != states.end() && std::ranges::find(supported, atom) != supported.end();
    };
    return kept("_NET_WM_STATE_FULLSCREEN") ||
           (kept("_NET_WM_STATE_MAXIMIZED_VERT") && kept("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void maximizeAnew(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t vertical = internAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = internAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    // Removed, then added (_NET_WM_STATE_REMOVE, _ADD), as a pager asks (2), which no manager passes
    // over as a program's whim.
    for (const std::uint32_t action : {0u, 1u})
        askManager(connection, window, "_NET_WM_STATE", {action, vertical, horizontal, 2});
}

void moveFrame(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
    const std::uint32_t place[] = {std::uint32_t(x), std::uint32_t(y)};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection);
}

void fixSize(xcb_connection_t* connection, xcb_window_t window, int width, int height) {
    // ICCCM's WM_SIZE_HINTS: flags, four obsolete fields, least size, most size, and the rest.
    constexpr std::uint32_t kLeast = 16, kMost = 32;
    std::vector<std::uint32_t> hints = property32(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    hints.resize(std::max<std::size_t>(hints.size(), 18), 0);
    hints[0] |= kLeast | kMost;
    hints[5] = hints[7] = std::uint32_t(std::max(1, width));
    hints[6] = hints[8] = std::uint32_t(std::max(1, height));
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        std::uint32_t(hints.size()), hints.data());
}

void resizeInside(xcb_connection_t* connection, xcb_window_t window, int width, int height) {
    const std::uint32_t size[] = {std::uint32_t(std::max(1, width)), std::uint32_t(std::max(1, height))};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(connection);
}

std::vector<xcb_window_t> rootChildren(xcb_connection_t* connection) {
    const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, rootWindow(connection)), nullptr));
    if (!tree) return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

std::vector<xcb_window_t> onTheRoot(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows) {
    const xcb_window_t root = rootWindow(connection);
    std::vector<xcb_window_t> found(windows.size(), XCB_WINDOW_NONE);
    // Each window's way up: where it is now, and which of the given windows it leads to.
    std::vector<std::pair<xcb_window_t, std::size_t>> climbing;
    for (std::size_t k = 0; k < windows.size(); ++k) climbing.emplace_back(windows[k], k);
    while (!climbing.empty()) {
        std::vector<xcb_query_tree_cookie_t> asked;
        for (const auto& [window, given] : climbing) asked.push_back(xcb_query_tree(connection, window));
        std::vector<std::pair<xcb_window_t, std::size_t>> above;
        for (std::size_t k = 0; k < asked.size(); ++k) {
            const auto tree = own(xcb_query_tree_reply(connection, asked[k], nullptr));
            if (!tree) continue;
            if (tree->parent == root)
                found[climbing[k].second] = climbing[k].first;
            else
                above.emplace_back(tree->parent, climbing[k].second);
        }
        climbing = std::move(above);
    }
    return found;
}

namespace {

// On the screen: a window wholly off it covers nothing (openbox keeps one of its own, a pixel,
// beyond the top left corner).
bool onTheScreen(const PixelRect& at, const xcb_screen_t& screen) {
    return at.left < screen.width_in_pixels && at.top < screen.height_in_pixels && at.left + at.width > 0 &&
           at.top + at.height > 0;
}

bool flushWithAnEdge(const PixelRect& at, const xcb_screen_t& screen) {
    return at.left <= 0 || at.top <= 0 || at.left + at.width >= screen.width_in_pixels ||
           at.top + at.height >= screen.height_in_pixels;
}

// A window of another program's that shows on the screen.
struct OthersWindow {
    xcb_window_t window;
    PixelRect at;
    bool unframed;  // override-redirect: no manager frames it or keeps it anywhere
    bool beneath;   // below the lowest of the program's frames
};

// Other programs' windows that show on the screen, and whether each lies beneath the lowest of the
// given windows' frames: a round trip for the stack, one a level for the given windows' frames,
// one for the windows, which also brings the manager's list of the windows it manages.
std::vector<OthersWindow> othersShown(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows,
                              std::vector<std::uint32_t>& managed) {
    const xcb_setup_t& setup = *xcb_get_setup(connection);
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(&setup).data;
    const std::vector<xcb_window_t> stack = rootChildren(connection);
    const std::vector<xcb_window_t> framed = onTheRoot(connection, windows);
    std::size_t lowest = stack.size();
    for (const xcb_window_t held : framed)
        lowest = std::min(lowest, std::size_t(std::ranges::find(stack, held) - stack.begin()));
    const xcb_get_property_cookie_t listed =
        xcb_get_property(connection, 0, screen.root, internAtom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096);
    std::vector<xcb_window_t> others;
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> asked;
    std::vector<bool> beneath;
    for (std::size_t k = 0; k < stack.size(); ++k) {
        const xcb_window_t window = stack[k];
        if ((window & ~setup.resource_id_mask) == setup.resource_id_base || std::ranges::find(framed, window) != framed.end())
            continue;
        others.push_back(window);
        beneath.push_back(k < lowest);
        asked.emplace_back(xcb_get_window_attributes(connection, window), xcb_get_geometry(connection, window));
    }
    if (const auto list = own(xcb_get_property_reply(connection, listed, nullptr));
        list && list->type == XCB_ATOM_WINDOW && list->format == 32) {
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
        managed.assign(first, first + xcb_get_property_value_length(list.get()) / 4);
    }
    std::vector<OthersWindow> shown;
    for (std::size_t k = 0; k < asked.size(); ++k) {
        const auto attributes = own(xcb_get_window_attributes_reply(connection, asked[k].first, nullptr));
        const auto at = own(xcb_get_geometry_reply(connection, asked[k].second, nullptr));
        // A window for input only shows nothing (pekwm's screen edges, a pixel wide).
        if (!attributes || !at || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const PixelRect place{at->x, at->y, at->width + 2 * at->border_width, at->height + 2 * at->border_width};
        if (onTheScreen(place, screen))
            shown.push_back({others[k], place, attributes->override_redirect != 0, beneath[k]});
    }
    return shown;
}

// Whether a window says it is a dock or a panel: of the dock's kind, or keeping room at an edge of
// the screen for itself (struts), which a manager that tells no work area keeps for none.
// Asked with whether a manager keeps the window (ICCCM's WM_STATE, normal or minimized), which
// tells a frame's client from the frame's own parts.
struct SaysDock {
    xcb_get_property_cookie_t kind, strut, partial, state;
};

SaysDock askWhetherDock(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = internAtom(connection, "WM_STATE");
    return {xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
            xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 0, 4),
            xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 0,
                             12),
            xcb_get_property(connection, 0, window, state, state, 0, 1)};
}

bool kept(xcb_connection_t* connection, const SaysDock& asked) {
    const auto reply = own(xcb_get_property_reply(connection, asked.state, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return false;
    const std::uint32_t state = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return state == 1 || state == 3;
}

bool saysDock(xcb_connection_t* connection, const SaysDock& asked) {
    const auto values = [connection](xcb_get_property_cookie_t cookie) {
        const auto reply = own(xcb_get_property_reply(connection, cookie, nullptr));
        std::vector<std::uint32_t> told;
        if (reply && reply->format == 32) {
            const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            told.assign(first, first + xcb_get_property_value_length(reply.get()) / 4);
        }
        return told;
    };
    const std::vector<std::uint32_t> kinds = values(asked.kind);
    const std::vector<std::uint32_t> strut = values(asked.strut);
    const std::vector<std::uint32_t> partial = values(asked.partial);
    const auto keepsRoom = [](const std::vector<std::uint32_t>& v) {
        return v.size() >= 4 && std::ranges::any_of(v.begin(), v.begin() + 4, [](std::uint32_t n) { return n > 0; });
    };
    return std::ranges::find(kinds, internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK")) != kinds.end() ||
           keepsRoom(strut) || keepsRoom(partial);
}

}  // namespace

std::vector<PixelRect> standingOver(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows) {
    std::vector<std::uint32_t> clients;
    const std::vector<OthersWindow> shown = othersShown(connection, windows, clients);
    if (shown.empty()) return {};
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A window a manager keeps is known by what it says of itself, wherever it lies (afterstep's
    // Wharf, a little off the corner); any other by that too, or, one no manager keeps, by standing
    // at an edge unframed, as wmaker's dock, whose clip and icons lie below (a menu or a tip of
    // another program's, shown where it was asked, does not). What holds a window the manager lists
    // is its frame; a manager may list none (twm), or not yet (pekwm), and frame windows in windows
    // it keeps from its own hands (pekwm): a frame is then told by the window it holds that the
    // manager keeps.
    const std::vector<xcb_window_t> holders = onTheRoot(connection, {clients.begin(), clients.end()});
    std::vector<std::optional<xcb_window_t>> listed;
    std::vector<std::optional<xcb_query_tree_cookie_t>> opened;
    for (const OthersWindow& other : shown) {
        const auto holding = std::ranges::find(holders, other.window);
        listed.push_back(holding == holders.end() ? std::nullopt
                                                  : std::optional<xcb_window_t>(clients[holding - holders.begin()]));
        opened.push_back(listed.back() ? std::nullopt : std::optional(xcb_query_tree(connection, other.window)));
    }
    std::vector<SaysDock> itself;
    std::vector<std::vector<SaysDock>> inside(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        itself.push_back(askWhetherDock(connection, listed[k].value_or(shown[k].window)));
        if (!opened[k]) continue;
        const auto tree = own(xcb_query_tree_reply(connection, *opened[k], nullptr));
        if (!tree) continue;
        const xcb_window_t* child = xcb_query_tree_children(tree.get());
        for (int n = 0; n < xcb_query_tree_children_length(tree.get()); ++n)
            inside[k].push_back(askWhetherDock(connection, child[n]));
    }
    std::vector<PixelRect> docks;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Every answer is read, so that none is left behind on the connection.
        bool framed = listed[k].has_value(), heldDock = false;
        for (const SaysDock& child : inside[k]) {
            const bool keeps = kept(connection, child);
            const bool dock = saysDock(connection, child);
            framed = framed || keeps;
            heldDock = heldDock || (keeps && dock);
        }
        const bool dock = saysDock(connection, itself[k]);
        kept(connection, itself[k]);
        // Beneath the program's windows, only a window that says it is a dock keeps its room (i3's
        // bar, under a floating window, where i3 tells no work area): a window merely at an edge
        // there is covered by the program's, as another program's window may be.
        const bool atAnEdge = !shown[k].beneath && shown[k].unframed && flushWithAnEdge(shown[k].at, screen);
        if (framed ? (listed[k] ? dock : heldDock) : (dock || atAnEdge)) docks.push_back(shown[k].at);
    }
    return docks;
}

ManagerTurn::ManagerTurn(xcb_connection_t* connection)
    : connection_(connection), window_(unmappedWindow(connection, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {}

ManagerTurn::~ManagerTurn() {
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void ManagerTurn::ask() {
    width_ = width_ % 100 + 1;
    const std::uint32_t width = width_;
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_WIDTH, &width);
    xcb_flush(connection_);
}

bool ManagerTurn::taken(const xcb_generic_event_t& event) const {
    if ((event.response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
    const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
    return configured.window == window_ && configured.width == width_;
}

bool ManagerTurn::about(const xcb_generic_event_t& event) const {
    switch (event.response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == window_;
    case XCB_PROPERTY_NOTIFY:
        return reinterpret_cast<const xcb_property_notify_event_t&>(event).window == window_;
    case XCB_CLIENT_MESSAGE:
        return reinterpret_cast<const xcb_client_message_event_t&>(event).window == window_;
    default:
        return false;
    }
}

xcb_connection_t* connectBesideQt() {
    if (!xConnection()) return nullptr;
    // The display Qt was given (its -display or DISPLAY), as Xlib, which Qt opened it through, names it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11->display();
    xcb_connection_t* connection = xcb_connect(display ? DisplayString(display) : nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) return connection;
    xcb_disconnect(connection);
    return nullptr;
}

xcb_connection_t* ownConnection() {
    static xcb_connection_t* const opened = connectBesideQt();
    return opened;
}

bool awaitEvent(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline,
                const std::function<bool(const xcb_generic_event_t&)>& wanted) {
    xcb_flush(connection);
    for (;;) {
        while (const auto event = own(xcb_poll_for_event(connection)))
            if (wanted(*event)) return true;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection)) return false;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        const int ready = poll(&readable, 1, int(left));
        if (ready == 0 || (ready < 0 && errno != EINTR)) return false;
    }
}

}  // namespace platform
