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
#include <utility>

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

std::vector<std::uint32_t> values32(const xcb_get_property_reply_t* reply, xcb_atom_t type) {
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    return {first, first + xcb_get_property_value_length(reply) / 4};
}

std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
    return values32(
        own(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr))
            .get(),
        type);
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

std::optional<HeldInside> insideAndHolder(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_translate_coordinates_cookie_t where =
        xcb_translate_coordinates(connection, window, rootWindow(connection), 0, 0);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, window);
    const xcb_query_tree_cookie_t holder = xcb_query_tree(connection, window);
    const auto at = own(xcb_translate_coordinates_reply(connection, where, nullptr));
    const auto geometry = own(xcb_get_geometry_reply(connection, size, nullptr));
    const auto tree = own(xcb_query_tree_reply(connection, holder, nullptr));
    if (!at || !geometry || !tree) return std::nullopt;
    return HeldInside{{at->dst_x, at->dst_y, geometry->width, geometry->height}, tree->parent};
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

namespace {

// The windows that hold a window, from its parent up to the root; none where it is gone.
std::vector<xcb_window_t> holders(xcb_connection_t* connection, xcb_window_t window) {
    std::vector<xcb_window_t> chain;
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree) return {};
        chain.push_back(tree->parent);
        if (tree->parent == tree->root) return chain;
        window = tree->parent;
    }
}

}  // namespace

namespace {

// A window a frame holds, where it shows on the screen, among its siblings from the lowest up.
struct FramePiece {
    xcb_window_t window = XCB_WINDOW_NONE, parent = XCB_WINDOW_NONE;
    PixelRect place;
    bool shows = false;
    bool holdsOthers = false;
};

// Every window a frame holds but the client and what the client holds, a level at a time: one
// round trip for the children of a level and one for where they lie.
std::vector<FramePiece> piecesOf(xcb_connection_t* connection, xcb_window_t frame, int left, int top,
                                 xcb_window_t client) {
    std::vector<FramePiece> pieces;
    // The windows whose children are asked next, each with its inside's corner on the screen and,
    // where it is a piece, its place among them.
    struct Opening {
        xcb_window_t window;
        int left, top;
        std::optional<std::size_t> piece;
    };
    std::vector<Opening> level{{frame, left, top, std::nullopt}};
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const Opening& opening : level) trees.push_back(xcb_query_tree(connection, opening.window));
        struct Asked {
            FramePiece piece;
            const Opening* from;
            xcb_get_geometry_cookie_t geometry;
            xcb_get_window_attributes_cookie_t attributes;
        };
        std::vector<Asked> asked;
        for (std::size_t k = 0; k < level.size(); ++k) {
            const auto tree = own(xcb_query_tree_reply(connection, trees[k], nullptr));
            if (!tree) continue;
            const xcb_window_t* child = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            if (count > 0 && level[k].piece) pieces[*level[k].piece].holdsOthers = true;
            for (int n = 0; n < count; ++n)
                if (child[n] != client)
                    asked.push_back({{child[n], level[k].window, {}, false, false},
                                     &level[k],
                                     xcb_get_geometry(connection, child[n]),
                                     xcb_get_window_attributes(connection, child[n])});
        }
        std::vector<Opening> next;
        for (Asked& one : asked) {
            const auto geometry = own(xcb_get_geometry_reply(connection, one.geometry, nullptr));
            const auto attributes = own(xcb_get_window_attributes_reply(connection, one.attributes, nullptr));
            if (!geometry || !attributes) continue;
            const int x = one.from->left + geometry->x, y = one.from->top + geometry->y;
            one.piece.place = {x, y, geometry->width + 2 * geometry->border_width,
                               geometry->height + 2 * geometry->border_width};
            one.piece.shows = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            pieces.push_back(one.piece);
            next.push_back({one.piece.window, x + geometry->border_width, y + geometry->border_width, pieces.size() - 1});
        }
        level = std::move(next);
    }
    return pieces;
}

}  // namespace

std::optional<TitlePart> titlePart(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t frame = onTheRoot(connection, {window}).front();
    if (frame == XCB_WINDOW_NONE || frame == window) return std::nullopt;
    const auto outer = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    const std::optional<PixelRect> inside = insideOnScreen(connection, window);
    if (!outer || !inside) return std::nullopt;
    const std::vector<FramePiece> pieces =
        piecesOf(connection, frame, outer->x + outer->border_width, outer->y + outer->border_width, window);
    // Within the bar: above the inside, within the frame's width.
    const auto inBar = [&](const PixelRect& place) {
        return place.top >= outer->y && place.top + place.height <= inside->top && place.left >= outer->x &&
               place.left + place.width <= outer->x + outer->width + 2 * outer->border_width;
    };
    // As high as half the bar at least: the lines of its border are as wide, and low.
    const int bar = inside->top - outer->y;
    const FramePiece* title = nullptr;
    for (const FramePiece& piece : pieces)
        if (piece.shows && !piece.holdsOthers && inBar(piece.place) && 2 * piece.place.height >= bar &&
            piece.place.width > 2 * piece.place.height && (!title || piece.place.width > title->place.width))
            title = &piece;
    if (!title) return std::nullopt;
    const auto& place = title->place;
    // The windows beside it on its rows (on half of them at least: lines of a border cross their
    // ends), its own among them. Where none is a button (as high as half the bar), the manager draws
    // its buttons on the part itself, or has none (afterstep's part is the whole bar): unsure, none.
    // A stretch of the window that holds them that none of them covers may show the title drawn on
    // that window itself (twm writes the name on the bar and lays a window of stripes after it,
    // which is no title's part; openbox leaves such a stretch blank): unsure, none.
    std::vector<std::pair<int, int>> covered;
    bool buttons = false;
    for (const FramePiece& piece : pieces)
        if (piece.parent == title->parent && piece.shows &&
            2 * (std::min(place.top + place.height, piece.place.top + piece.place.height) -
                 std::max(place.top, piece.place.top)) >= place.height) {
            covered.emplace_back(piece.place.left, piece.place.left + piece.place.width);
            buttons = buttons || (&piece != title && !piece.holdsOthers && 2 * piece.place.height >= bar);
        }
    if (!buttons) return std::nullopt;
    std::ranges::sort(covered);
    const auto holder = std::ranges::find(pieces, title->parent, &FramePiece::window);
    int reached = holder == pieces.end() ? outer->x : holder->place.left;
    const int end = holder == pieces.end() ? outer->x + outer->width + 2 * outer->border_width
                                           : holder->place.left + holder->place.width;
    covered.emplace_back(end, end);
    for (const auto& [from, to] : covered) {
        if (from - reached > place.height) return std::nullopt;
        reached = std::max(reached, to);
    }
    int left = place.left, right = place.left + place.width;
    for (auto above = pieces.begin() + (title - pieces.data()) + 1; above != pieces.end(); ++above) {
        const PixelRect& over = above->place;
        if (above->parent != title->parent || !above->shows || over.top >= place.top + place.height ||
            over.top + over.height <= place.top)
            continue;
        if (over.left <= left && left < over.left + over.width) left = over.left + over.width;
        if (over.left < right && right <= over.left + over.width) right = over.left;
    }
    if (right <= left) return std::nullopt;
    return TitlePart{outer->width + 2 * outer->border_width - (right - left), place.height};
}

std::optional<PixelRect> heldWithin(xcb_connection_t* connection, xcb_window_t window, xcb_window_t beside) {
    const std::vector<xcb_window_t> mine = holders(connection, window), theirs = holders(connection, beside);
    const auto holdsBoth = [&theirs](xcb_window_t holder) { return std::ranges::find(theirs, holder) != theirs.end(); };
    const auto shared = std::ranges::find_if(mine, holdsBoth);
    if (shared == mine.end() || *shared == rootWindow(connection)) return std::nullopt;
    return insideOnScreen(connection, *shared);
}

bool sizedByManager(xcb_connection_t* connection, xcb_window_t window) {
    // Qt writes the states it asks for on the window itself as it maps it: they tell what a manager
    // did only where one runs that keeps them (twm keeps none, and names itself nowhere).
    if (!runningManager(connection)) return false;
    const std::vector<std::uint32_t> states =
        property32(connection, window, internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    const auto kept = [&](const char* state) {
        return std::ranges::find(states, internAtom(connection, state)) != states.end() &&
               managerSupports(connection, state);
    };
    return kept("_NET_WM_STATE_FULLSCREEN") ||
           (kept("_NET_WM_STATE_MAXIMIZED_VERT") && kept("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

std::optional<bool> keptMinimized(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t kNormal = 1, kIconic = 3;  // ICCCM's states
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    const std::vector<std::uint32_t> state = property32(connection, window, wmState, wmState);
    if (state.empty() || (state.front() != kNormal && state.front() != kIconic)) return std::nullopt;
    if (state.front() == kNormal) return false;
    // Iconic is not minimized where the window shows: a manager that ended leaves the property on
    // the windows the server then maps.
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return false;
    // Nor on another desktop, which a manager that says which windows it hides keeps iconic unsaid
    // (as Qt reads it); the states a dead manager listed say nothing of the one that runs.
    if (!runningManager(connection) || !managerSupports(connection, "_NET_WM_STATE_HIDDEN")) return true;
    const std::vector<std::uint32_t> states =
        property32(connection, window, internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::ranges::find(states, internAtom(connection, "_NET_WM_STATE_HIDDEN")) != states.end();
}

void maximizeAnew(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t vertical = internAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = internAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    // Removed, then added (_NET_WM_STATE_REMOVE, _ADD), as a pager asks (2), which no manager passes
    // over as a program's whim.
    for (const std::uint32_t action : {0u, 1u})
        askManager(connection, window, "_NET_WM_STATE", {action, vertical, horizontal, 2});
}

void askAbove(xcb_connection_t* connection, xcb_window_t window) {
    if (!runningManager(connection) || !managerSupports(connection, "_NET_WM_STATE_ABOVE")) return;
    // Added (_NET_WM_STATE_ADD), asked by the program itself (1).
    askManager(connection, window, "_NET_WM_STATE", {1u, internAtom(connection, "_NET_WM_STATE_ABOVE"), 0u, 1u});
}

void moveFrame(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
    const std::uint32_t place[] = {std::uint32_t(x), std::uint32_t(y)};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection);
}

bool moveInsideThroughManager(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
    if (!runningManager(connection) || !managerSupports(connection, "_NET_MOVERESIZE_WINDOW")) return false;
    // Static gravity (10), x and y given (bits 8 and 9), from an application (1 in bits 12 and 13).
    constexpr std::uint32_t kStaticGravity = 10, kPlace = (1u << 8) | (1u << 9), kFromApplication = 1u << 12;
    askManager(connection, window, "_NET_MOVERESIZE_WINDOW",
               {kStaticGravity | kPlace | kFromApplication, std::uint32_t(x), std::uint32_t(y), 0, 0});
    return true;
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

// Laid along a whole edge of the screen, as a bar is, without covering it all (a manager's own
// window behind every other, as spectrwm's and notion's are, does).
bool alongAnEdge(const PixelRect& at, const xcb_screen_t& screen) {
    const bool across = at.left <= 0 && at.left + at.width >= screen.width_in_pixels;
    const bool down = at.top <= 0 && at.top + at.height >= screen.height_in_pixels;
    return across != down && flushWithAnEdge(at, screen);
}

// What a window says of itself: whether it is a dock or a panel (of the dock's kind, or keeping room
// at an edge of the screen for itself, struts, which a manager that tells no work area keeps for
// none), and whether a manager keeps it (ICCCM's WM_STATE, normal or minimized), which tells a
// frame's client from the frame's own parts.
struct Said {
    bool dock = false;
    bool kept = false;
};

// A window of another program's that shows on the screen, and what is read of it.
struct OthersWindow {
    xcb_window_t window = XCB_WINDOW_NONE;
    PixelRect at;                        // where it lies, its border included
    bool unframed = false;               // override-redirect: no manager frames it or keeps it anywhere
    bool beneath = false;                // below the lowest of the program's frames
    std::optional<xcb_window_t> client;  // the window the manager lists that it holds: it is its frame
    Said itself;                         // what it says of itself, or its client where it has one
    bool managers = false;               // made by the running window manager's own client
    std::vector<Said> inside;            // what its children say, where it has no client
};

// Whether another program's window stands over the program's windows though the manager keeps no
// room for it. A window a manager keeps is known by what it says of itself, wherever it lies
// (afterstep's Wharf, a little off the corner): a frame by what its client says, or, where the
// manager lists none (twm), or not yet (pekwm), or frames windows in windows it keeps from its own
// hands (pekwm), by what the window it holds that the manager keeps says. Any other is known by
// what it says too, or, one no manager keeps, by standing at an edge unframed, as wmaker's dock,
// whose clip and icons lie below (a menu or a tip of another program's, shown where it was asked,
// does not); but beneath the program's windows only a window that says it is a dock keeps its room
// (i3's bar, under a floating window, where i3 tells no work area): a window merely at an edge there
// is covered by the program's, as another program's window may be.
bool standsOver(const OthersWindow& other, const xcb_screen_t& screen) {
    if (other.client) return other.itself.dock;
    if (std::ranges::any_of(other.inside, &Said::kept))
        return std::ranges::any_of(other.inside, [](const Said& child) { return child.kept && child.dock; });
    // The manager's own bar, which says nothing of itself and lies beneath a window the manager
    // floats (spectrwm's): a window of the manager's that frames nothing, along a whole edge.
    const bool managersBar = other.managers && !other.unframed && alongAnEdge(other.at, screen);
    return other.itself.dock || managersBar ||
           (!other.beneath && other.unframed && flushWithAnEdge(other.at, screen));
}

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
    struct Asking {
        OthersWindow other;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };
    std::vector<Asking> asked;
    for (std::size_t k = 0; k < stack.size(); ++k) {
        const xcb_window_t window = stack[k];
        if ((window & ~setup.resource_id_mask) == setup.resource_id_base || std::ranges::find(framed, window) != framed.end())
            continue;
        OthersWindow other;
        other.window = window;
        other.beneath = k < lowest;
        asked.push_back({other, xcb_get_window_attributes(connection, window), xcb_get_geometry(connection, window)});
    }
    managed = values32(own(xcb_get_property_reply(connection, listed, nullptr)).get(), XCB_ATOM_WINDOW);
    std::vector<OthersWindow> shown;
    for (Asking& asking : asked) {
        const auto attributes = own(xcb_get_window_attributes_reply(connection, asking.attributes, nullptr));
        const auto at = own(xcb_get_geometry_reply(connection, asking.geometry, nullptr));
        // A window for input only shows nothing (pekwm's screen edges, a pixel wide).
        if (!attributes || !at || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        asking.other.at = {at->x, at->y, at->width + 2 * at->border_width, at->height + 2 * at->border_width};
        asking.other.unframed = attributes->override_redirect != 0;
        if (onTheScreen(asking.other.at, screen)) shown.push_back(asking.other);
    }
    return shown;
}

// What a window says of itself, asked ahead of its reading.
struct SayingAsked {
    xcb_get_property_cookie_t kind, strut, partial, state;
};

SayingAsked askWhatItSays(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = internAtom(connection, "WM_STATE");
    return {xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
            xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 0, 4),
            xcb_get_property(connection, 0, window, internAtom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 0,
                             12),
            xcb_get_property(connection, 0, window, state, state, 0, 1)};
}

// Every answer is read, so that none is left behind on the connection.
Said whatItSays(xcb_connection_t* connection, const SayingAsked& asked) {
    const auto values = [connection](xcb_get_property_cookie_t cookie, xcb_atom_t type) {
        return values32(own(xcb_get_property_reply(connection, cookie, nullptr)).get(), type);
    };
    const std::vector<std::uint32_t> kinds = values(asked.kind, XCB_ATOM_ATOM);
    const std::vector<std::uint32_t> strut = values(asked.strut, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> partial = values(asked.partial, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> state = values(asked.state, internAtom(connection, "WM_STATE"));
    const auto keepsRoom = [](const std::vector<std::uint32_t>& v) {
        return v.size() >= 4 && std::ranges::any_of(v.begin(), v.begin() + 4, [](std::uint32_t n) { return n > 0; });
    };
    return {std::ranges::find(kinds, internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK")) != kinds.end() ||
                keepsRoom(strut) || keepsRoom(partial),
            !state.empty() && (state[0] == 1 || state[0] == 3)};
}

// What each window says of itself, or its client; and, for one that holds no window the manager
// lists, what its children say: all asked before any answer is read, a round trip for the manager's
// windows' frames, one a level, one for the windows' children and one for what all say.
void readWhatTheySay(xcb_connection_t* connection, std::vector<OthersWindow>& shown,
                     const std::vector<std::uint32_t>& clients) {
    const std::vector<xcb_window_t> holders = onTheRoot(connection, {clients.begin(), clients.end()});
    struct Asking {
        OthersWindow& other;
        std::optional<xcb_query_tree_cookie_t> opened;
        SayingAsked itself{};
        std::vector<SayingAsked> inside;
    };
    std::vector<Asking> asked;
    for (OthersWindow& other : shown) {
        const auto holding = std::ranges::find(holders, other.window);
        if (holding != holders.end()) other.client = clients[std::size_t(holding - holders.begin())];
        const auto opened = other.client ? std::nullopt : std::optional(xcb_query_tree(connection, other.window));
        asked.push_back({other, opened, {}, {}});
    }
    for (Asking& asking : asked) {
        asking.itself = askWhatItSays(connection, asking.other.client.value_or(asking.other.window));
        if (!asking.opened) continue;
        const auto tree = own(xcb_query_tree_reply(connection, *asking.opened, nullptr));
        if (!tree) continue;
        const xcb_window_t* child = xcb_query_tree_children(tree.get());
        for (int n = 0; n < xcb_query_tree_children_length(tree.get()); ++n)
            asking.inside.push_back(askWhatItSays(connection, child[n]));
    }
    for (Asking& asking : asked) {
        for (const SayingAsked& child : asking.inside) asking.other.inside.push_back(whatItSays(connection, child));
        asking.other.itself = whatItSays(connection, asking.itself);
    }
}

}  // namespace

std::vector<PixelRect> standingOver(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows) {
    std::vector<std::uint32_t> clients;
    std::vector<OthersWindow> shown = othersShown(connection, windows, clients);
    if (shown.empty()) return {};
    readWhatTheySay(connection, shown, clients);
    if (const std::optional<xcb_window_t> manager = runningManager(connection))
        for (OthersWindow& other : shown) other.managers = sameClient(connection, *manager, other.window);
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::vector<PixelRect> docks;
    for (const OthersWindow& other : shown)
        if (standsOver(other, screen)) docks.push_back(other.at);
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

bool ManagerTurn::about(const xcb_generic_event_t& event) const { return eventAbout(event, window_); }

bool eventAbout(const xcb_generic_event_t& event, xcb_window_t window) {
    switch (event.response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == window;
    case XCB_PROPERTY_NOTIFY:
        return reinterpret_cast<const xcb_property_notify_event_t&>(event).window == window;
    case XCB_CLIENT_MESSAGE:
        return reinterpret_cast<const xcb_client_message_event_t&>(event).window == window;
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
