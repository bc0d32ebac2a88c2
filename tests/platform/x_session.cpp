/*
 * Starts a virtual X server for tests, optionally a window manager on it, and reads window state
 * back over XCB. XSession's constructor tries display numbers until Xvfb reports the one it
 * listens on through a pipe, then exports DISPLAY, starts the manager and waits until the manager
 * has set its root properties. The destructor stops the manager before the server. XView opens its
 * own connection and notes once whether a manager runs, which picks how stacking is read. Its
 * settle method waits until the server, and any manager, has handled what came before.
 */
#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

// Passed to posix_spawnp so children inherit the current environment, including the DISPLAY the
// session sets.
extern char** environ;

namespace gp {
namespace {

using Clock = std::chrono::steady_clock;

// Starts a program with its output thrown away; the child keeps `keepOpen` across the exec.
pid_t spawn(const std::vector<std::string>& args, int keepOpen = -1) {
    // The file actions apply in the child only, so the test's own output stays open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Clearing the close-on-exec flag that pipe2 set lets the child inherit keepOpen; the parent
    // closes its own copy right after spawning.
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno, hence strerror(failed).
    if (failed) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(failed));
    return pid;
}

// Values of zero or less are skipped, and the reset to -1 makes a repeated stop do nothing.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The display numbers to try: those GP_TEST_DISPLAYS names, else any (-1).
std::vector<int> displayNumbers() {
    // For example, "20-22" yields 20, 21 and 22. Unset or empty yields only -1, letting Xvfb
    // choose the number itself, and a malformed or reversed range throws.
    const char* range = std::getenv("GP_TEST_DISPLAYS");
    if (!range || !*range) return {-1};
    int first = 0, last = 0;
    if (std::sscanf(range, "%d-%d", &first, &last) != 2 || first > last)
        throw std::runtime_error(std::string("GP_TEST_DISPLAYS is not a range such as 20-39: ") + range);
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// What the server writes on its display descriptor once it listens: its display number, or
// nothing when it could not start.
std::string readLine(int fd, Clock::time_point deadline) {
    std::string line;
    // One byte per read, so nothing past the newline is consumed. Each poll waits only for what is
    // left of the deadline. A timeout, a poll error or end of file all yield an empty string.
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, int(left)) <= 0) return {};
        char c = 0;
        if (read(fd, &c, 1) != 1) return {};
        line += c;
    }
    // Drops the newline so only the number remains.
    line.pop_back();
    return line;
}

// For example, "20" becomes ":20".
std::string displayName(const std::string& number) {
    std::string name(1, ':');
    name += number;
    return name;
}

// XCB replies and events are malloc'd, so they are released with free; own of a null pointer gives
// an empty Owned.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// Waits for the next event that `wanted` takes, until the deadline.
template <class Wanted>
bool awaitEvent(xcb_connection_t* connection, Clock::time_point deadline, Wanted wanted) {
    // Flushing first sends requests queued before the wait, such as an event mask or a client
    // message. Already queued events are checked before sleeping, and events the predicate rejects
    // are dropped.
    xcb_flush(connection);
    for (;;) {
        while (const auto event = own(xcb_poll_for_event(connection)))
            if (wanted(*event)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, int(left)) <= 0) return false;
    }
}

// Yields XCB_ATOM_NONE when no reply arrives; only_if_exists 0 creates the atom if it is new.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto reply =
        own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asks for zero bytes of value, since only the type matters: it is NONE exactly when the property
// is absent.
bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

}  // namespace

// DISPLAY must be set before the spawn, because the manager connects to whatever display it
// inherits.
XSession::XSession(const std::string& windowManager, int widthPx, int heightPx) {
    startServer(widthPx, heightPx);
    setenv("DISPLAY", display_.c_str(), 1);
    if (windowManager == kNoWindowManager) return;
    manager_ = spawn({windowManager});
    waitForWindowManager();
}

// The manager goes first, while its server still runs.
XSession::~XSession() {
    stop(manager_);
    stop(server_);
}

void XSession::startServer(int widthPx, int heightPx) {
    // For example, 1024 by 768 gives "1024x768x24", a 24-bit depth screen.
    const std::string screen = std::to_string(widthPx) + "x" + std::to_string(heightPx) + "x24";
    for (const int number : displayNumbers()) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the X server");
        std::vector<std::string> args{"Xvfb"};
        if (number >= 0) args.push_back(displayName(std::to_string(number)));
        args.insert(args.end(), {"-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp"});
        server_ = spawn(args, ends[1]);
        // Without this close, a server that died would leave a write end open, and readLine would
        // wait out the full 20 seconds instead of seeing end of file.
        close(ends[1]);
        const std::string listening = readLine(ends[0], Clock::now() + std::chrono::seconds(20));
        close(ends[0]);
        if (!listening.empty()) {
            display_ = displayName(listening);
            return;
        }
        // A server that gave no display number is stopped before the next number is tried.
        stop(server_);
    }
    throw std::runtime_error("no X server could start");
}

// A window manager has taken the screen once it names itself on the root window and tells the
// area windows may cover.
void XSession::waitForWindowManager() {
    // Property changes on the root are selected before the first check, so a change made between
    // the check and the wait still wakes the loop.
    xcb_connection_t* connection = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) throw std::runtime_error("cannot reach the X server " + display_);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t workarea = internAtom(connection, "_NET_WORKAREA");
    const auto ready = [&] { return hasProperty(connection, root, check) && hasProperty(connection, root, workarea); };
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    bool taken = ready();
    // Masking with 0x7f clears the bit that marks events sent with SendEvent, so those match too.
    while (!taken && awaitEvent(connection, deadline, [](const xcb_generic_event_t& e) {
               return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
           }))
        taken = ready();
    // Disconnects before any throw, so the connection is released either way.
    xcb_disconnect(connection);
    if (!taken) throw std::runtime_error("the window manager did not take the screen");
}

XView::XView(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot reach the X server " + display);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Decided once, so a manager started later is not noticed by this view.
    managed_ = hasProperty(connection_, root_, atom("_NET_SUPPORTING_WM_CHECK"));
}

XView::~XView() { xcb_disconnect(connection_); }

xcb_atom_t XView::atom(const char* name) { return internAtom(connection_, name); }

// The length argument counts 32-bit units, so at most 1024 values are read. A missing property,
// another type or a non-32-bit format gives an empty vector. The byte length divided by 4 gives
// the count, for example 16 bytes give 4 values.
std::vector<std::uint32_t> XView::cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<xcb_window_t> XView::stacking() {
    if (managed_) return cardinals(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // With no window manager the windows are the root's children, stacked in that order.
    const auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

std::optional<xcb_window_t> XView::transientFor(xcb_window_t window) {
    const std::vector<std::uint32_t> owner = cardinals(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    if (owner.empty()) return std::nullopt;
    return owner.front();
}

XFrame XView::frameOf(xcb_window_t window) {
    const std::vector<std::uint32_t> extents = cardinals(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // Anything but four values gives a default frame. The constructor receives them reordered as
    // left, top, right, bottom.
    if (extents.size() != 4) return {};
    // The property lists left, right, top, bottom.
    return XFrame{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
}

XPoint XView::insideAt(xcb_window_t window) {
    const auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    // The window's origin translated to root coordinates; a failed request yields a default point.
    return reply ? XPoint{reply->dst_x, reply->dst_y} : XPoint{};
}

void XView::settle(xcb_connection_t* other) {
    // The reply to GetInputFocus arrives only after the server has handled every earlier request
    // on other.
    if (other) own(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    if (!managed_) return;
    // A 1x1 probe window, never mapped, asks the manager for frame extents. The manager's answer,
    // a change of _NET_FRAME_EXTENTS on the probe, shows it has reached this request.
    const xcb_window_t probe = xcb_generate_id(connection_);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    const bool answered = awaitEvent(connection_, Clock::now() + std::chrono::seconds(10), [&](const xcb_generic_event_t& e) {
        if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        return changed.window == probe && changed.atom == extents;
    });
    // The probe is destroyed and the destroy flushed whether or not an answer came, before any
    // throw.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    if (!answered) throw std::runtime_error("the window manager answers no request for frame extents");
}

void XView::click(int x, int y) {
    pid_t pid = spawn({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal or a nonzero exit status both count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool could not click");
}

}  // namespace gp
