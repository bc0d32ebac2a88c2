#pragma once

#include "platform/services.h"

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <map>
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
// takes the first free one.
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
    // Kills the window manager at once, as a crash does: it leaves its marks on the root window.
    void killWindowManager();
    // Starts the session's window manager anew once it was killed, and waits until it has taken
    // the screen; a new manager, with a check window of its own.
    void startWindowManager();
    // Stops the window manager where it is, as a manager that hangs, and lets it go on.
    void pauseWindowManager();
    void resumeWindowManager();

private:
    void startServer(int widthPx, int heightPx);
    void stopAll();

    static inline XSession* current_ = nullptr;
    std::string managerName_;
    std::string display_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

// What the window manager reports, read over a connection of the test's own, apart from Qt's.
// Nothing here throws: the tests call it from Qt's event handlers, which an exception would tear
// through. A failure shows as an answer of nothing, which the test then reports.
struct XPoint {
    int x = 0, y = 0;
    bool operator==(const XPoint&) const = default;
};

class XView {
public:
    explicit XView(const std::string& display);
    ~XView();
    XView(const XView&) = delete;
    XView& operator=(const XView&) = delete;

    // Whether a window manager runs: the window it names on the root window exists and names
    // itself (a manager killed leaves the root's mark behind).
    bool managed();
    // Whether the root window names a window manager's check window, running or not.
    bool markedManaged();
    // The managed windows from the bottom of the stack to its top, as their frames lie on the root;
    // with no window manager, the windows on the root.
    std::vector<xcb_window_t> stacking();
    // The window a window is transient for (WM_TRANSIENT_FOR), none when it names none.
    std::optional<xcb_window_t> transientFor(xcb_window_t window);
    // The frame the manager has drawn round a window (_NET_FRAME_EXTENTS): nothing before it has,
    // nor with no window manager.
    platform::FrameMargins frameOf(xcb_window_t window);
    // Where a window's inside lies on the screen.
    XPoint insideAt(xcb_window_t window);
    // How often a client has asked the window manager for the frame it would draw round the window
    // (_NET_REQUEST_FRAME_EXTENTS, which the X server sends to every client watching the root's
    // windows), up to what the server has handled of this connection's requests; read after
    // settle(), which also takes the requests of Qt's connection.
    int frameRequestsFor(xcb_window_t window);
    // Whether the window manager that runs answers requests for frame extents, learned once for
    // each manager.
    bool answersFrameRequests();
    // Returns once the manager has handled everything sent to it so far, the requests of `other`
    // (Qt's connection) included: one that answers a request for frame extents answers it in turn;
    // of one that answers none, once it has been quiet a moment. With no window manager, once the
    // server has handled them. False where the manager never settled.
    [[nodiscard]] bool settle(xcb_connection_t* other);
    // A click of the left button at a point of the screen, as the user makes it; false where it
    // could not be made.
    [[nodiscard]] bool click(int x, int y);
    // A key pressed and released as the user does (xdotool's names: "alt+Tab").
    [[nodiscard]] bool key(const std::string& keys);
    // Asks the window manager to minimize a window, as its minimize button does (WM_CHANGE_STATE);
    // false where the asking failed. A manager may refuse, or minimize others with it.
    [[nodiscard]] bool minimize(xcb_window_t window);
    // Asks the window manager to bring a window forward as a task bar does (_NET_ACTIVE_WINDOW from
    // a pager); false where the asking failed, as with no window manager.
    [[nodiscard]] bool activateFromTaskbar(xcb_window_t window);
    // Whether a window shows: mapped, in a frame that is (a manager unmaps a window it minimizes).
    bool viewable(xcb_window_t window);
    // The names of the atoms a window's property holds ("_NET_WM_WINDOW_TYPE": its kinds,
    // "_NET_WM_STATE": its states); none where it has no such property.
    std::vector<std::string> atoms(xcb_window_t window, const char* property);

private:
    bool await(std::chrono::steady_clock::time_point deadline,
               const std::function<bool(const xcb_generic_event_t&)>& wanted);
    bool probeAnswered(std::chrono::steady_clock::duration within);
    bool quiet();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t frameRequest_;
    std::map<xcb_window_t, int> frameRequests_;
};

}  // namespace gp
