#pragma once

#include "platform/services/services.h"
#include "platform/x11/x_server.h"

#include <xcb/xcb.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A real X server of its own (Xvfb) with a real window manager on it, for the tests that need to
// see what a window manager does with the program's windows, and what it reports of them.
namespace gp {

// The window manager's name for a session without one.
inline constexpr const char* kNoWindowManager = "none";

// Starts Xvfb on a free display and the window manager on it, and waits until the manager has
// taken the screen; stops both when it goes. Both die with the test however it ends, a crash
// included. GP_TEST_DISPLAYS ("20-39") keeps it to those display numbers; otherwise the server
// takes the first free one. The manager runs with a home and settings folders of its own, made
// afresh (so no user's settings and no first-run question change what it does), and, where it
// needs one, a session bus of its own (xfwm4 reads its settings over one).
class XSession {
public:
    XSession(const std::string& windowManager, int widthPx, int heightPx);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The session that runs in this process, where one does.
    static XSession* current() { return current_; }
    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    // The window manager's name, as the session was asked for it ("none" for none).
    const std::string& windowManager() const { return managerName_; }
    // Kills the window manager at once, as a crash does (every process it started with it): it
    // leaves its marks on the root window.
    void killWindowManager();
    // Starts the session's window manager anew once it was killed or ended by itself, and waits
    // until it has taken the screen; a new manager, with a check window of its own.
    void startWindowManager();
    // Whether the session's window manager can take the screen from one that runs (its --replace).
    bool replacesWindowManager() const;
    // Starts another of the session's window manager, which takes the screen from the one that
    // runs, and waits until it has; false where the manager cannot or none runs.
    [[nodiscard]] bool replaceWindowManager();
    // Stops the window manager where it is, as a manager that hangs, and lets it go on.
    void pauseWindowManager();
    void resumeWindowManager();

private:
    void runManager(const std::string& replacing);
    void startServer(int widthPx, int heightPx);
    void startBus();
    std::vector<std::string> managerEnvironment() const;
    void stopAll();

    static inline XSession* current_ = nullptr;
    std::string managerName_;
    std::string display_;
    std::filesystem::path home_;
    std::string busAddress_;
    pid_t server_ = -1;
    pid_t bus_ = -1;
    // The manager's process, which leads a process group of its own, with the helpers it starts
    // (wmaker's and fluxbox's background setters).
    pid_t manager_ = -1;
};

// Another program run on the session's display beside the program tested (a GTK or a Tk program),
// whose output is read line by line; stopped as it goes.
class OtherProgram {
public:
    explicit OtherProgram(const std::vector<std::string>& command);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // The next line it wrote, read until it has written one or the deadline passed (then empty).
    std::string line(std::chrono::steady_clock::time_point deadline);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string read_;
};

// What the window manager reports, read over a connection of the test's own, apart from Qt's.
// Nothing here throws: the tests call it from Qt's event handlers, which an exception would tear
// through. A failure shows as an answer of nothing, which the test then reports.
struct XPoint {
    int x = 0, y = 0;
    bool operator==(const XPoint&) const = default;
};

struct XRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(XPoint p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

struct XSize {
    int width = 0, height = 0;
    bool operator==(const XSize&) const = default;
};

// The sizes a window lets its manager give it (ICCCM's WM_NORMAL_HINTS): the least and the most,
// none of each it names none of.
struct SizeLimits {
    std::optional<XSize> least, most;
};

// What a window manager writes on the root as its start-up ends, besides taking over the requests
// for the root's windows: a check window that names itself (EWMH's), the area windows may cover.
struct ManagerMarks {
    bool namesItself = true;
    bool tellsWorkArea = true;
    // The names of the windows its start-up shows, which its modules map a moment after it has taken
    // the screen (afterstep's WinList, two Wharfs, Pager and a window of WinTabs'): a window the test
    // shows before one of them is framed lies beneath it.
    std::vector<std::string> shows{};
    // The file the manager's settings write as their last step, where they run beside it once it
    // has taken the screen (bspwm's and herbstluftwm's scripts); none where it reads them first.
    std::filesystem::path settingsRead{};
    // It takes the screen from a manager still running; else any manager before it was stopped.
    bool replaces = false;
};

class XView {
public:
    explicit XView(const std::string& display);
    ~XView();
    XView(const XView&) = delete;
    XView& operator=(const XView&) = delete;

    // Runs `start`, which starts a window manager, and returns once the manager has taken the
    // screen: it takes over the requests for the root's windows, and writes the marks it writes as
    // its start-up ends: a check window of its own that names itself (a new one where it took the
    // screen from another), the area windows may cover (a manager that died leaves that behind, so
    // it goes first); it handles what clients ask in turn; and, where it is known to answer
    // requests for frame extents, it answers one (a manager may pass over requests made as it
    // starts: openbox). False where it has not within the time given.
    [[nodiscard]] bool startManager(const std::function<void()>& start, std::chrono::seconds within,
                                    ManagerMarks marks = {});
    // Whether a window manager runs: a client takes over the requests for the root's windows (a
    // manager killed leaves the root's marks behind; twm writes none).
    bool managed();
    // Whether the manager keeps a window of each of these names shown.
    bool shownAll(const std::vector<std::string>& names);
    // Whether the root window names a window manager's check window, running or not.
    bool markedManaged();
    // The managed windows from the bottom of the stack to its top, as their frames lie on the root
    // (the windows the manager keeps the state of, WM_STATE, normal or minimized); with no window
    // manager, the windows on the root.
    std::vector<xcb_window_t> stacking();
    // The windows on the root, from the bottom of the stack to its top: the manager's frames and its
    // own windows, windows no manager frames (a menu, a tooltip), and with no manager every window;
    // those that show, or all.
    std::vector<xcb_window_t> onTheRoot(bool shownOnly = true);
    // How high the window lies in the stack: the place among the root's windows of the one that
    // holds it (its frame), from 0 at the bottom; -1 while the manager does not keep it. Only the
    // order of two windows' levels tells anything.
    int level(xcb_window_t window);
    // The window a window is transient for (WM_TRANSIENT_FOR), none when it names none.
    std::optional<xcb_window_t> transientFor(xcb_window_t window);
    // The frame the manager has drawn round a window, as it tells it (_NET_FRAME_EXTENTS) or, where
    // it tells none (pekwm), as the window on the root that holds the window shows it: nothing before
    // it has framed it, nor with no window manager.
    platform::FrameMargins frameOf(xcb_window_t window);
    // Where a window's inside lies on the screen.
    XPoint insideAt(xcb_window_t window);
    // Where a window lies on the screen with the frame the manager drew round it.
    XRect footprint(xcb_window_t window);
    // Whether a click at the point would reach the window or its frame: nothing shows above it there,
    // neither another window nor anything of the manager's (a dock, a panel).
    bool showsAt(xcb_window_t window, XPoint point);
    // The window's title (_NET_WM_NAME, else WM_NAME).
    std::string name(xcb_window_t window);
    // The numbers a window's property of type CARDINAL holds (_NET_WM_PID: the process that shows
    // it); none where it has no such property.
    std::vector<std::uint32_t> cardinals(xcb_window_t window, const char* property);
    // The time of the user's last input a window tells (_NET_WM_USER_TIME, on the window it names
    // for it where it names one: _NET_WM_USER_TIME_WINDOW); 0 asks not to be given the focus as it
    // maps. None where it tells none.
    std::optional<std::uint32_t> userTime(xcb_window_t window);
    // The sizes the window lets its manager give it, as it tells them.
    SizeLimits sizeLimits(xcb_window_t window);
    // Whether the manager keeps the window minimized (WM_STATE iconic).
    bool minimized(xcb_window_t window);
    // The window the input focus lies in: the managed window of the frame that holds it (with no
    // manager, the window on the root that holds it); none where the focus lies on no window.
    std::optional<xcb_window_t> focused();
    // The window the input focus lies on as X has it, no frame looked through: a window of the
    // manager's where it parks the focus, XCB_NONE, the root, or XCB_INPUT_FOCUS_POINTER_ROOT.
    xcb_window_t inputFocus();
    // The window a running window manager names active (_NET_ACTIVE_WINDOW); none where none runs
    // or it names none.
    std::optional<xcb_window_t> activeWindow();
    // How often a client has asked the window manager for the frame it would draw round the window
    // (_NET_REQUEST_FRAME_EXTENTS, which the X server sends to every client watching the root's
    // windows), up to what the server has handled of this connection's requests; read after
    // settle(), which also takes the requests of Qt's connection.
    int frameRequestsFor(xcb_window_t window);
    // Whether the window manager that runs answers requests for frame extents: learned once a run
    // for each manager, by the name it gives itself, as one that answers none is known only by
    // waiting (two seconds) for an answer that never comes.
    bool answersFrameRequests();
    // Returns once the program and the window manager have both done what was asked of them, and
    // each what the other's doing asked in turn: `programTurn` is the program's turn (it has
    // handled every event sent to it and the X server every request it sent; false where it never
    // could), the manager's turn a request that passes through the manager, which handles what
    // clients ask in turn (with no manager, through the server). Rounds of both go on until one
    // after the first changes nothing on the root's windows. False where they never settled.
    [[nodiscard]] bool settle(const std::function<bool()>& programTurn);
    // The same, where the program's turn is only that the server has handled the requests of
    // `other` (a connection of the program's).
    [[nodiscard]] bool settle(xcb_connection_t* other);
    // Maps a window another client made, on that client's connection, and returns once the window
    // manager has taken it in (false where it never did): the manager's turn is asked behind the
    // map, again each tenth of a second. pekwm now and then reads a map request and sleeps on it
    // until anything else reaches it; a real program's next request wakes it, and the tests' other
    // programs make none.
    bool mapAsItsProgram(xcb_connection_t* client, xcb_window_t window);
    // A click of the left button at a point of the screen, as the user makes it; false where it
    // could not be made. Like a drag, it returns once the manager has had a turn behind it.
    [[nodiscard]] bool click(int x, int y);
    // The pointer moved to a point of the screen, no button pressed, as the user leaves it there;
    // false where it could not be moved.
    [[nodiscard]] bool movePointer(XPoint to);
    // A press of the left button at one point and its release at another, the pointer moved
    // between, as the user drags; false where it could not be made.
    [[nodiscard]] bool drag(XPoint from, XPoint to);
    // Keys pressed together and released as the user does: modifiers (alt, shift, ctrl, super) and
    // a key joined by '+', by X's names for them ("alt+Tab", "ctrl+w", "Return", "Escape", "Down",
    // "space", "alt+F4"); false where a name is not known or no key of the keyboard makes it. The
    // modifiers are held until the manager has taken the key in.
    [[nodiscard]] bool key(const std::string& keys);
    // Asks the window manager to minimize a window, as its minimize button does (WM_CHANGE_STATE);
    // false where the asking failed. A manager may refuse, or minimize others with it.
    [[nodiscard]] bool minimize(xcb_window_t window);
    // Closes a window as its close box does: asks the manager to close it (_NET_CLOSE_WINDOW, as a
    // pager asks), or, where the manager takes no such request, asks the window itself as a
    // manager does (WM_DELETE_WINDOW); false where the asking failed.
    [[nodiscard]] bool closeBox(xcb_window_t window);
    // Asks the window manager to bring a window forward as a task bar does (_NET_ACTIVE_WINDOW from
    // a pager), stamped with the time of the user's click on it (none: at no time in particular);
    // false where the asking failed, as with no window manager.
    [[nodiscard]] bool activateFromTaskbar(xcb_window_t window, xcb_timestamp_t time = XCB_CURRENT_TIME);
    // The times an application stamped its requests to activate the window with (_NET_ACTIVE_WINDOW,
    // which the X server copies to every client watching the root's windows), oldest first.
    std::vector<xcb_timestamp_t> activationsAsked(xcb_window_t window);
    // The X server's time now.
    xcb_timestamp_t serverTime();
    // A window of another program's (the view's own), shown at a place; moved about as its program
    // asks, which a manager may grant. Over the managers (override-redirect), it is one no manager
    // frames or follows: a launcher's or a menu's, which takes the keys itself.
    xcb_window_t showOwnWindow(XRect at, bool overManagers = false);
    void moveOwnWindow(xcb_window_t window, int x, int y);
    // Whether a window shows: mapped, in a frame that is (a manager unmaps a window it minimizes).
    bool viewable(xcb_window_t window);
    // The window on the screen titled so (its own or a child of the window that holds it), where one is.
    std::optional<xcb_window_t> windowTitled(const std::string& title);
    // Whether X gives the keys to a window of the client that made the window (any of them, whatever
    // its size: GTK keeps them on a child of a pixel).
    bool keysGoToClientOf(xcb_window_t window);
    // Whether a window keeps every manager off (override-redirect: a menu, a tooltip).
    bool overrideRedirect(xcb_window_t window);
    // The names of the atoms a window's property holds ("_NET_WM_WINDOW_TYPE": its kinds,
    // "_NET_WM_STATE": its states); none where it has no such property.
    std::vector<std::string> atoms(xcb_window_t window, const char* property);
    // The screen as it shows, saved as a picture (imagemagick's import); false where it was not.
    [[nodiscard]] bool screenshot(const std::string& file);

private:
    bool redirected();
    bool await(std::chrono::steady_clock::time_point deadline,
               const std::function<bool(const xcb_generic_event_t&)>& wanted);
    bool managerTurn(std::chrono::steady_clock::time_point deadline, bool& moved,
                     const std::function<bool()>& orElse = {});
    bool probeAnswered(std::chrono::steady_clock::time_point deadline);
    std::uint32_t wmState(xcb_window_t window);
    xcb_window_t onRoot(xcb_window_t window);
    bool input(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& events, XPoint at = {});
    bool pointer(const std::vector<XPoint>& path, bool pressed);
    bool tellRoot(xcb_window_t about, const char* message, std::uint32_t first, std::uint32_t second = 0);
    std::vector<std::optional<xcb_window_t>> clientsIn(const std::vector<xcb_window_t>& frames);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    // A window of the view's own, never mapped, asked about for its frame.
    xcb_window_t probe_;
    std::unique_ptr<platform::ManagerTurn> turn_;
    xcb_atom_t frameRequest_, frameExtents_, workArea_, wmState_, activeWindow_;
    std::map<xcb_window_t, int> frameRequests_;
    std::map<xcb_window_t, std::vector<xcb_timestamp_t>> activationsAsked_;
    // Whether a client (the manager) holds the keyboard, as the root's focus events tell.
    bool keyboardHeld_ = false;
};

}  // namespace gp
