#include "support/x_session.h"

#include "platform/x11.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <utility>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace gp {
namespace {

using Clock = std::chrono::steady_clock;
using platform::internAtom;
using platform::own;

std::vector<char*> argvOf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Starts a program that lives as long as the session, with its output thrown away; the child keeps
// `keepOpen` across the exec. It is killed when the test process ends, however it ends.
pid_t spawnChild(const std::vector<std::string>& args, int keepOpen = -1) {
    std::vector<char*> argv = argvOf(args);
    // The child reports a failed exec through this pipe, which a successful exec closes unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to start " + args[0]);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork for " + args[0]);
    if (pid == 0) {
        // Only calls safe between fork and exec from here on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
        execvp(argv[0], argv.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    const ssize_t told = read(report[0], &error, sizeof error);
    close(report[0]);
    if (told == sizeof error) {
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    }
    return pid;
}

// Runs a short command to its end; false where it could not run or failed.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv = argvOf(args);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Asks the child to end, and kills it where it has not within a few seconds.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

// The display numbers to try: those GP_TEST_DISPLAYS names, else any (-1).
std::vector<int> displayNumbers() {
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
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, int(left)) <= 0) return {};
        char c = 0;
        if (read(fd, &c, 1) != 1) return {};
        line += c;
    }
    line.pop_back();
    return line;
}

std::string displayName(const std::string& number) {
    std::string name(1, ':');
    name += number;
    return name;
}

// Waits for the next event that `wanted` takes, until the deadline.
template <class Wanted>
bool awaitEvent(xcb_connection_t* connection, Clock::time_point deadline, Wanted wanted) {
    xcb_flush(connection);
    for (;;) {
        while (const auto event = own(xcb_poll_for_event(connection)))
            if (wanted(*event)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, int(left)) <= 0) return false;
    }
}

// Asks for the frame of a window never mapped and waits for the answer, reading events with
// `await` (awaitEvent or one that notes what it reads).
template <class Await>
bool probeAnswered(xcb_connection_t* connection, Clock::duration within, Await await) {
    const xcb_window_t probe = platform::unmappedWindow(connection, XCB_EVENT_MASK_PROPERTY_CHANGE);
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    platform::requestFrameExtents(connection, probe);
    const bool answered = await(Clock::now() + within, [&](const xcb_generic_event_t& e) {
        if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        return changed.window == probe && changed.atom == extents;
    });
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answered;
}

bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

}  // namespace

XSession::XSession(const std::string& windowManager, int widthPx, int heightPx) : managerName_(windowManager) {
    try {
        startServer(widthPx, heightPx);
        setenv("DISPLAY", display_.c_str(), 1);
        startWindowManager();
    } catch (...) {
        stopAll();
        throw;
    }
    current_ = this;
}

XSession::~XSession() {
    current_ = nullptr;
    stopAll();
}

// A window manager has taken the screen once it names itself on the root window and tells the
// area windows may cover, which a manager writes as its start-up ends; a manager that died leaves
// that behind, so it goes first.
void XSession::startWindowManager() {
    if (managerName_ == kNoWindowManager || manager_ > 0) return;
    xcb_connection_t* connection = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        throw std::runtime_error("cannot reach the X server " + display_);
    }
    const xcb_window_t root = platform::rootWindow(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t workarea = internAtom(connection, "_NET_WORKAREA");
    xcb_delete_property(connection, root, workarea);
    own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    manager_ = spawnChild({managerName_});
    const auto ready = [&] { return platform::runningManager(connection) && hasProperty(connection, root, workarea); };
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    bool taken = ready();
    while (!taken && awaitEvent(connection, deadline, [](const xcb_generic_event_t& e) {
               return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
           }))
        taken = ready();
    // A manager may pass over requests made as it starts (openbox): one that answers them has
    // done starting once it answers one; one that answers none is given a second.
    const auto await = [connection](Clock::time_point until, const auto& wanted) {
        return awaitEvent(connection, until, wanted);
    };
    for (int round = 0; taken && round < 10; ++round)
        if (probeAnswered(connection, std::chrono::milliseconds(100), await)) break;
    xcb_disconnect(connection);
    if (!taken) throw std::runtime_error("the window manager did not take the screen");
}

void XSession::stopAll() {
    stop(manager_);
    stop(server_);
}

void XSession::killWindowManager() {
    if (manager_ <= 0) return;
    kill(manager_, SIGKILL);
    waitpid(manager_, nullptr, 0);
    manager_ = -1;
}

void XSession::pauseWindowManager() {
    if (manager_ > 0) kill(manager_, SIGSTOP);
}

void XSession::resumeWindowManager() {
    if (manager_ > 0) kill(manager_, SIGCONT);
}

void XSession::startServer(int widthPx, int heightPx) {
    const std::string screen = std::to_string(widthPx) + "x" + std::to_string(heightPx) + "x24";
    for (const int number : displayNumbers()) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the X server");
        std::vector<std::string> args{"Xvfb"};
        if (number >= 0) args.push_back(displayName(std::to_string(number)));
        args.insert(args.end(), {"-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp"});
        server_ = spawnChild(args, ends[1]);
        close(ends[1]);
        const std::string listening = readLine(ends[0], Clock::now() + std::chrono::seconds(20));
        close(ends[0]);
        if (!listening.empty()) {
            display_ = displayName(listening);
            return;
        }
        stop(server_);
    }
    throw std::runtime_error("no X server could start");
}

XView::XView(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot reach the X server " + display);
    }
    root_ = platform::rootWindow(connection_);
    frameRequest_ = internAtom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    // What the windows on the root do, for telling when a manager has gone quiet.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XView::~XView() { xcb_disconnect(connection_); }

bool XView::managed() { return platform::runningManager(connection_).has_value(); }

bool XView::markedManaged() {
    return hasProperty(connection_, root_, internAtom(connection_, "_NET_SUPPORTING_WM_CHECK"));
}

namespace {

// A window's children, from the bottom of their stack to its top, and its parent.
struct Tree {
    std::vector<xcb_window_t> children;
    xcb_window_t parent = XCB_WINDOW_NONE;
};

Tree treeOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {{children, children + xcb_query_tree_children_length(tree.get())}, tree->parent};
}

}  // namespace

// The order the windows show in: that of their frames on the root. A manager's own list
// (_NET_CLIENT_LIST_STACKING) may not follow its restacking (fluxbox keeps it in mapping order).
std::vector<xcb_window_t> XView::stacking() {
    // With no window manager the windows are the root's children, stacked in that order.
    const std::vector<xcb_window_t> onRoot = treeOf(connection_, root_).children;
    if (!managed()) return onRoot;
    const std::vector<std::uint32_t> clients =
        platform::property32(connection_, root_, internAtom(connection_, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    std::vector<std::pair<std::ptrdiff_t, xcb_window_t>> placed;
    for (const xcb_window_t client : clients) {
        xcb_window_t frame = client;
        for (Tree up = treeOf(connection_, frame); up.parent != XCB_WINDOW_NONE && up.parent != root_;
             up = treeOf(connection_, frame))
            frame = up.parent;
        const auto at = std::ranges::find(onRoot, frame);
        if (at != onRoot.end()) placed.emplace_back(at - onRoot.begin(), client);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<std::ptrdiff_t, xcb_window_t>::first);
    std::vector<xcb_window_t> stack;
    for (const auto& [depth, client] : placed) stack.push_back(client);
    return stack;
}

std::optional<xcb_window_t> XView::transientFor(xcb_window_t window) {
    const std::vector<std::uint32_t> owner =
        platform::property32(connection_, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    if (owner.empty()) return std::nullopt;
    return owner.front();
}

platform::FrameMargins XView::frameOf(xcb_window_t window) {
    return platform::frameExtents(connection_, window).value_or(platform::FrameMargins{});
}

XPoint XView::insideAt(xcb_window_t window) {
    const auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    return reply ? XPoint{reply->dst_x, reply->dst_y} : XPoint{};
}

int XView::frameRequestsFor(xcb_window_t window) {
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    await(Clock::now(), [](const xcb_generic_event_t&) { return false; });
    const auto asked = frameRequests_.find(window);
    return asked == frameRequests_.end() ? 0 : asked->second;
}

// Learned once a run for each manager: one that answers takes milliseconds, one that does not
// would cost the wait at every test.
bool XView::answersFrameRequests() {
    static std::map<xcb_window_t, bool> answering;
    const std::optional<xcb_window_t> manager = platform::runningManager(connection_);
    if (!manager) return false;
    const auto known = answering.find(*manager);
    if (known != answering.end()) return known->second;
    return answering[*manager] = probeAnswered(std::chrono::seconds(2));
}

// Every event read passes here, so that no request for frame extents goes unseen.
bool XView::await(Clock::time_point deadline, const std::function<bool(const xcb_generic_event_t&)>& wanted) {
    return awaitEvent(connection_, deadline, [&](const xcb_generic_event_t& e) {
        if ((e.response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(e);
            if (message.type == frameRequest_) ++frameRequests_[message.window];
        }
        return wanted(e);
    });
}

bool XView::probeAnswered(Clock::duration within) {
    return gp::probeAnswered(connection_, within, [this](Clock::time_point until, const auto& wanted) {
        return await(until, wanted);
    });
}

// No event on the root's windows for a tenth of a second: the manager has done what it was given.
bool XView::quiet() {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline)
        if (!await(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)),
                   [](const xcb_generic_event_t&) { return true; }))
            return true;
    return false;
}

bool XView::settle(xcb_connection_t* other) {
    if (other) own(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    if (!managed()) {
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return true;
    }
    if (answersFrameRequests()) return probeAnswered(std::chrono::seconds(10));
    return quiet();
}

bool XView::click(int x, int y) {
    return run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

bool XView::key(const std::string& keys) { return run({"xdotool", "key", keys}); }

bool XView::minimize(xcb_window_t window) { return run({"xdotool", "windowminimize", std::to_string(window)}); }

bool XView::activateFromTaskbar(xcb_window_t window) {
    return run({"xdotool", "windowactivate", std::to_string(window)});
}

bool XView::viewable(xcb_window_t window) {
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<std::string> XView::atoms(xcb_window_t window, const char* property) {
    std::vector<std::string> names;
    for (const std::uint32_t atom :
         platform::property32(connection_, window, internAtom(connection_, property), XCB_ATOM_ATOM)) {
        const auto name = own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
        if (name) names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

}  // namespace gp
