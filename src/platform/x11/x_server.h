#pragma once

#include "platform/services/services.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// What the program tells or asks the window system beyond Qt, over xcb; the tests that read back
// what a real window manager did use the same helpers over a connection of their own.
namespace platform {

// A window manager that answers a request (the frame it would draw, an activation) answers within
// this; one that has not has refused it, or answers no such request.
inline constexpr std::chrono::milliseconds kManagerAnswersWithin{250};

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
// An atom, interned once for each connection: the server keeps an atom for as long as it runs.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
// The 32-bit values a property's reply holds of the given type; none where it holds no such values
// (nor where there is no reply): for a property asked ahead of its reading.
std::vector<std::uint32_t> values32(const xcb_get_property_reply_t* reply, xcb_atom_t type);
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
// Asks the window manager, through the root, a request about a window (EWMH's client messages:
// "_NET_ACTIVE_WINDOW", "_NET_WM_STATE"), with its 32-bit data. Sent at once.
void askManager(xcb_connection_t* connection, xcb_window_t about, const char* request,
                std::initializer_list<std::uint32_t> data);
// The window a running window manager names itself by (_NET_SUPPORTING_WM_CHECK on the root window,
// naming a window that names itself so); none where none runs. A manager that died leaves the
// root's mark behind, naming a window gone.
std::optional<xcb_window_t> runningManager(xcb_connection_t* connection);
// Whether the input focus, as X tells it, lies on X's own nothing: no window, the pointer root or
// the root. Any other window is the keyboard of the client that made it, whatever its size.
bool focusOnNothing(xcb_connection_t* connection, xcb_window_t focus);
// Whether two windows were made by one client: the server hands each client its ids from a range of
// its own.
bool sameClient(xcb_connection_t* connection, xcb_window_t one, xcb_window_t other);
// The major opcode of the X input extension, by which its events are told; 0 where the server has none.
std::uint8_t inputOpcode(xcb_connection_t* connection);
// Whether the window manager says it supports a hint of EWMH's (_NET_SUPPORTED); a manager that died
// leaves its list behind, so ask only of one that runs.
bool managerSupports(xcb_connection_t* connection, const char* hint);
// A window of the root's that is never mapped, to ask the window manager about: it selects the
// events of `eventMask`. Made at once; its maker destroys it.
xcb_window_t unmappedWindow(xcb_connection_t* connection, std::uint32_t eventMask = 0);
// Where a window's inside lies on the screen now and its size, as the X server has it (Qt's own
// record may lag behind: a window manager that goes puts windows elsewhere unheard); none where the
// window is gone.
std::optional<PixelRect> insideOnScreen(xcb_connection_t* connection, xcb_window_t window);
// Where a window's inside lies on the screen, and the window that holds it, read in one round trip.
struct HeldInside {
    PixelRect inside;
    xcb_window_t parent;
};
std::optional<HeldInside> insideAndHolder(xcb_connection_t* connection, xcb_window_t window);
// Whether a window manager has taken the window into a frame of its own: its parent is not the root.
bool reparented(xcb_connection_t* connection, xcb_window_t window);
// The frame round a window as the window on the root that holds it shows it, its border included:
// for a manager that tells none (twm); none where nothing holds the window.
std::optional<FrameMargins> heldFrame(xcb_connection_t* connection, xcb_window_t window);
// What a window manager's title bar above a window takes beside the title, as the windows of the
// frame that holds the window show it: the title's own part is the widest of the frame's windows
// within the bar that hold no others, at least half as high as the bar and much wider than high
// (sawfish's, wmaker's); what shows of it is its width less the ends the windows above it cover
// (sawfish lays the icon over its start), and the rest of the frame's width is taken beside it.
// None where the manager draws the bar on the frame itself (awesome), where the frame shows no such
// part, and where the reading is unsure: no button shows as a window of its own beside the part
// (afterstep), or the window that holds them leaves a stretch beside it uncovered, where the title
// may be drawn on that window itself (twm, ctwm; openbox leaves one blank).
struct TitlePart {
    int beside = 0;  // pixels of the frame's width beside what shows of the title's part
    int height = 0;  // the part's height, which holds a line of the manager's letters
};
std::optional<TitlePart> titlePart(xcb_connection_t* connection, xcb_window_t window);
// The part of the screen a window can show in, where a window manager holds it in a window of its
// own beside another (a frame of its own that holds the window and that other): X shows a window
// only within the windows that hold it. The area of the lowest window that holds both; none where
// only the root holds both, or a window is gone.
std::optional<PixelRect> heldWithin(xcb_connection_t* connection, xcb_window_t window, xcb_window_t beside);
// Whether the window manager that runs keeps a window maximized both ways or full screen, as it
// sized it itself: it says so on the window (_NET_WM_STATE) and says it keeps such states at all.
bool sizedByManager(xcb_connection_t* connection, xcb_window_t window);
// Whether the window manager keeps a window minimized: iconic (ICCCM's WM_STATE), not shown, and
// hidden where the manager tells hidden windows (_NET_WM_STATE_HIDDEN); none where the window's
// state is kept by no manager, or withdrawn.
std::optional<bool> keptMinimized(xcb_connection_t* connection, xcb_window_t window);
// Asks the window manager to maximize a window it keeps maximized anew, both ways, as a pager
// would (_NET_WM_STATE): it sizes it to the room it keeps for windows afresh. Sent at once.
void maximizeAnew(xcb_connection_t* connection, xcb_window_t window);
// Asks the window manager to keep a window above the others (_NET_WM_STATE_ABOVE), where it says
// it keeps that state; a tiling manager then floats it over its tiles (spectrwm). Sent at once.
void askAbove(xcb_connection_t* connection, xcb_window_t window);
// Asks for a window's frame's top-left corner at a place of the screen (its own where nothing frames
// it, and a window placed by its frame's corner, as the program's are, is so placed by every window
// manager), and for nothing else: a request that names its size too may move it otherwise (wmaker
// then moves it by its border). Sent at once.
void moveFrame(xcb_connection_t* connection, xcb_window_t window, int x, int y);
// Asks the window manager itself to put a window's inside at a place of the screen (EWMH's
// _NET_MOVERESIZE_WINDOW, by static gravity: the inside where asked, whatever frame it draws), as
// a manager may pass over a client's configure request (spectrwm does, for a window it floats and
// centred); false, and nothing asked, where the manager says it takes no such request. Sent at once.
bool moveInsideThroughManager(xcb_connection_t* connection, xcb_window_t window, int x, int y);
// Writes a window's least and most sizes (WM_NORMAL_HINTS) as the one size given, keeping the rest
// of what it says of its size and place. Sent with what follows.
void fixSize(xcb_connection_t* connection, xcb_window_t window, int width, int height);
// Asks for a window's inside at a size, and for nothing else: it stays where it lies. Sent at once.
void resizeInside(xcb_connection_t* connection, xcb_window_t window, int width, int height);
// The root's children, from the bottom of the stack to its top: the order windows show in, which a
// manager's own list may not follow (fluxbox keeps it in mapping order).
std::vector<xcb_window_t> rootChildren(xcb_connection_t* connection);
// The window on the root that holds each of the given windows (its frame, or itself where nothing
// frames it), none for a window gone; found a level at a time, one round trip for each level.
std::vector<xcb_window_t> onTheRoot(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows);
// What stands over the given windows of the program's on the screen though the window manager
// keeps no room for it, as wmaker's dock and afterstep's Wharf do: the windows of other programs
// that say they are docks or panels (of the dock's kind, or with struts), wherever they are stacked
// (i3's bar lies beneath a floating window), the running manager's own windows that frame nothing
// laid along a whole edge (spectrwm's bar, which says nothing of itself), and those no manager
// frames (override-redirect) shown
// above the lowest of their frames flush with an edge of the screen,
// as a dock is (a menu or a tip of another program's, shown where it was asked, is not, nor a
// window for input only, which shows nothing); where each lies, its border included.
std::vector<PixelRect> standingOver(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows);
// The window manager's turn, asked through a window of the connection's own that is never mapped:
// the manager takes over every request for the root's windows and carries out one for a window it
// does not frame in its turn, behind all it was asked before; with no manager the server carries it
// out at once. Each turn asks a width of its own, so that only the answer to the latest counts.
class ManagerTurn {
public:
    explicit ManagerTurn(xcb_connection_t* connection);
    ~ManagerTurn();
    ManagerTurn(const ManagerTurn&) = delete;
    ManagerTurn& operator=(const ManagerTurn&) = delete;

    // Asks for a turn; sent at once.
    void ask();
    // Whether the event tells that the manager has taken the turn asked last.
    bool taken(const xcb_generic_event_t& event) const;
    // Whether the event is about the window the turns are asked through.
    bool about(const xcb_generic_event_t& event) const;

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::uint16_t width_ = 1;
};
// Whether the event is about the window, of those a window never mapped hears of itself: its
// configuration, its properties, a client message.
bool eventAbout(const xcb_generic_event_t& event, xcb_window_t window);

// A new connection to the X server Qt's connection reaches, apart from Qt's, whose events Qt never
// reads; null where none could be opened.
xcb_connection_t* connectBesideQt();
// One such connection, opened at the first call and kept for the rest of the run.
xcb_connection_t* ownConnection();
// Reads the connection's events, sleeping between them, until `wanted` takes one (true) or the
// deadline passes (false).
bool awaitEvent(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline,
                const std::function<bool(const xcb_generic_event_t&)>& wanted);

}  // namespace platform
