#include "support/x_session.h"

#include "platform/x11/x_server.h"

#include <X11/keysym.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace gp {
namespace {

using Clock = std::chrono::steady_clock;
using platform::internAtom;
using platform::own;

std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program that lives as long as the session, with its output thrown away, leading a
// process group of its own, so that whatever it starts can be stopped with it; the child keeps
// `keepOpen` across the exec, and runs in `environment` (the test's own where empty). It is killed
// when the test process ends, however it ends.
pid_t spawnChild(const std::vector<std::string>& args, int keepOpen = -1,
                 const std::vector<std::string>& environment = {}, int output = -1) {
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(environment);
    char** childEnvironment = environment.empty() ? environ : envp.data();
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
        setpgid(0, 0);
        const int null = open("/dev/null", O_WRONLY);
        dup2(output >= 0 ? output : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
        execvpe(argv[0], argv.data(), childEnvironment);
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    // Also here, so that the group is there before the child has run.
    setpgid(pid, pid);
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
    std::vector<char*> argv = pointersTo(args);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the child has ended, leaving it to be reaped (its number, the group's, stays taken).
bool ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// The processes of a process group, as they are now.
std::set<pid_t> processesOf(pid_t group) {
    std::set<pid_t> members;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid pgrp: the name may hold spaces and parentheses, so read from its end.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) continue;
        std::istringstream rest(line.substr(nameEnd + 1));
        std::string state;
        pid_t parent = 0, inGroup = 0;
        if (rest >> state >> parent >> inGroup && inGroup == group) members.insert(pid_t(std::stoi(name)));
    }
    return members;
}

// Removes the System V shared memory that the processes made and kept: a client that shares
// pictures with the X server that way removes its segments itself as it ends, and one killed
// leaves them to the machine for good (afterstep's modules a dozen each, until no program could
// make one any more).
void removeSharedMemoryOf(const std::set<pid_t>& makers) {
    if (makers.empty()) return;
    shminfo limits{};
    const int highest = shmctl(0, IPC_INFO, reinterpret_cast<shmid_ds*>(&limits));
    for (int index = 0; index <= highest; ++index) {
        shmid_ds segment{};
        const int id = shmctl(index, SHM_STAT, &segment);
        if (id >= 0 && makers.contains(segment.shm_cpid)) shmctl(id, IPC_RMID, nullptr);
    }
}

// Ends the child's process group: asks it to end where `asked` (and kills it where the child has
// not within a few seconds), else kills it at once; the shared memory its processes kept goes
// with them.
void endGroup(pid_t& pid, bool asked) {
    if (pid <= 0) return;
    const std::set<pid_t> members = processesOf(pid);
    if (asked) {
        kill(-pid, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!ended(pid) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    removeSharedMemoryOf(members);
    pid = -1;
}

// Asks the child's process group to end, kills the group where the child has not within a few
// seconds, and what is left of the group once it has.
void stop(pid_t& pid) { endGroup(pid, true); }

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

// A line a child writes on a descriptor once it is ready, or nothing when it wrote none by the
// deadline.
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

// Starts a child that tells one line once it is ready (where it listens) on a descriptor handed to
// it, whose number `command` puts in its arguments; the line, or nothing, the child then stopped,
// where it told none within twenty seconds.
std::string spawnTelling(const std::function<std::vector<std::string>(const std::string& fd)>& command, pid_t& child,
                         const std::vector<std::string>& environment = {}) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for a child to tell where it listens");
    child = spawnChild(command(std::to_string(ends[1])), ends[1], environment);
    close(ends[1]);
    const std::string told = readLine(ends[0], Clock::now() + std::chrono::seconds(20));
    close(ends[0]);
    if (told.empty()) stop(child);
    return told;
}

std::string displayName(const std::string& number) {
    std::string name(1, ':');
    name += number;
    return name;
}

// How a window manager is started, where it needs more than its name, and what it writes on the
// root as its start-up ends.
struct ManagerCommand {
    std::vector<std::string> args;
    bool needsBus = false;
    // It names a check window of its own (EWMH's), and tells the area windows may cover: twm
    // does neither, awesome and afterstep tell no work area.
    bool namesItself = true;
    bool tellsWorkArea = true;
    // The names of the windows its start-up shows (ManagerMarks).
    std::vector<std::string> shows{};
    // The argument that has it take the screen from a manager that runs; none where it has none.
    std::string replacing{};
    // The file in its home its settings write as their last step, where they run as a script of
    // their own beside it once it has taken the screen (bspwm's, herbstluftwm's); none where it
    // reads them as it starts.
    std::string settingsRead{};
};

ManagerCommand commandFor(const std::string& manager) {
    // xfwm4 reads its settings over a session bus (xfconf) and does not start without one; its
    // compositor and its session-manager client have nothing to do on a test's server.
    if (manager == "xfwm4") return {.args = {"xfwm4", "--compositor=off", "--sm-client-disable"}, .needsBus = true};
    // wmaker runs the manager proper under a monitor, which shows a dialog holding the X server
    // until the user answers where the manager ended by a signal soon after it started: the
    // manager itself runs here (its script still lays out its settings folder).
    if (manager == "wmaker") return {.args = {"wmaker", "--for-real"}};
    // marco's compositor has nothing to do on a test's server either.
    if (manager == "marco") return {.args = {"marco", "--no-composite", "--sm-disable"}, .replacing = "--replace"};
    if (manager == "awesome") return {.args = {manager}, .tellsWorkArea = false, .replacing = "--replace"};
    if (manager == "afterstep")
        return {.args = {manager},
                .tellsWorkArea = false,
                .shows = {"WinList", "MonitorWharf", "Wharf", "Pager", "term tabs"}};
    if (manager == "twm") return {.args = {manager}, .namesItself = false, .tellsWorkArea = false};
    if (manager == "i3") return {.args = {manager}, .tellsWorkArea = false};
    // notion, spectrwm and sawfish tell no work area (sawfish lists one it has not written yet);
    // ctwm, as twm, names itself nowhere.
    if (manager == "notion" || manager == "spectrwm" || manager == "sawfish")
        return {.args = {manager}, .tellsWorkArea = false};
    if (manager == "ctwm") return {.args = {manager}, .namesItself = false, .tellsWorkArea = false};
    if (manager == "bspwm" || manager == "herbstluftwm")
        return {.args = {manager}, .tellsWorkArea = false, .settingsRead = "settings-read"};
    return {.args = {manager}};
}

// twm's settings in the manager's home: its own, which place a new window where it asks to lie
// (else twm waits for the user to place it by hand) or anywhere. A window moved by its title bar
// moves whole, with the server free: twm holds the server through an outline's move until the
// button is let go, which the tests' input, a client's own, then never reaches.
void settleTwmSettings(const std::filesystem::path& home) {
    if (std::filesystem::exists(home / ".twmrc")) return;
    std::ifstream system("/etc/X11/twm/system.twmrc");
    std::stringstream text;
    text << system.rdbuf();
    std::ofstream(home / ".twmrc") << "RandomPlacement\nUsePPosition \"on\"\nOpaqueMove\nNoGrabServer\n" << text.str();
}

// i3's settings in the manager's home: a file of its own, as without one i3 asks the user to make
// one (i3-config-wizard). No bar: nothing but the program's windows on the screen.
void settleI3Settings(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / ".config" / "i3";
    if (std::filesystem::exists(folder / "config")) return;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "config") << "# i3 config file (v4)\nfont pango:DejaVu Sans 8\n";
}

// A settings script a manager runs as it starts, written where it is missing, whose last step tells
// the session the manager has read it (`ManagerCommand::settingsRead`).
void writeSettingsScript(const std::filesystem::path& file, const std::string& steps) {
    if (std::filesystem::exists(file)) return;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n" << steps << ": > \"$HOME/settings-read\"\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
}

// bspwm's settings in the manager's home (~/.config/bspwm/bspwmrc, a script it runs as it starts):
// its example's, which a user starts from, but for the key daemon and the rules for programs of
// others'. Without them it runs all the same, with no desktops named. bspwm itself floats a window
// of fixed size, one transient for another and a dialog.
void settleBspwmSettings(const std::filesystem::path& home) {
    writeSettingsScript(home / ".config" / "bspwm" / "bspwmrc",
                        "bspc monitor -d I II III IV V VI VII VIII IX X\n"
                        "bspc config border_width 2\n"
                        "bspc config window_gap 12\n"
                        "bspc config split_ratio 0.52\n"
                        "bspc config borderless_monocle true\n"
                        "bspc config gapless_monocle true\n");
}

// herbstluftwm's settings in the manager's home (~/.config/herbstluftwm/autostart, a script it runs
// as it starts): the rules and keys of the ones it comes with, which float a dialog and a window of
// fixed size, focus a new window and cycle the windows at Alt+Tab, in one call (its own, a hundred
// calls, take seconds on a busy machine), and with a program's activation taken: as it comes, it
// takes one only from a task bar, and no request of a client's then restacks or focuses anything.
void settleHerbstluftwmSettings(const std::filesystem::path& home) {
    writeSettingsScript(home / ".config" / "herbstluftwm" / "autostart",
                        "herbstclient chain"
                        " , keybind Mod1-Tab cycle_all +1 , keybind Mod1-Shift-Tab cycle_all -1"
                        " , mousebind Mod1-Button1 move , mousebind Mod1-Button3 resize"
                        " , rule focus=on , rule floatplacement=smart"
                        " , rule 'windowtype~_NET_WM_WINDOW_TYPE_(DIALOG|UTILITY|SPLASH)' floating=on"
                        " , rule windowtype=_NET_WM_WINDOW_TYPE_DIALOG focus=on"
                        " , rule 'windowtype~_NET_WM_WINDOW_TYPE_(NOTIFICATION|DOCK|DESKTOP)' manage=off"
                        " , rule fixedsize floating=on"
                        " , set focus_stealing_prevention off\n");
}

// fluxbox's settings in the manager's home: a style overlay that leaves the background alone, as
// at each start fluxbox has a picture decoded and scaled onto the root (fbsetbg), which is busy work
// beside every test; and no raise of its own a quarter of a second after it sees a window focused
// (its auto-raise), which a test reading the stacking a moment later, as a loaded machine makes
// it, could not tell from a raise of the program's.
void settleFluxboxSettings(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / ".fluxbox";
    if (std::filesystem::exists(folder / "overlay")) return;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "overlay") << "background: unset\n";
    std::ofstream(folder / "init") << "session.screen0.autoRaise: false\n";
}

// wmaker's settings in the manager's home: its own, with no animation (a window minimized or
// brought back zooms for a second or more, which only slows the tests) and no background of its
// own. Its picture is decoded and scaled onto the root at each start, busy work beside every test;
// and any background is set by a helper (wmsetbg) that first kills the client that made the
// root's last one, by the id the root names: a helper killed with its manager before it named its
// own left the id of a client gone, whose place the next client took, and the next helper killed
// that one, the new wmaker (which then ended at once) or the session's view of its start.
void settleWmakerSettings(const std::filesystem::path& home) {
    const std::filesystem::path defaults = home / "GNUstep" / "Defaults";
    if (std::filesystem::exists(defaults / "WindowMaker")) return;
    std::ifstream system("/etc/GNUstep/Defaults/WindowMaker");
    if (!system) return;
    std::stringstream text;
    text << system.rdbuf();
    std::string settings = text.str();
    const std::string animated = "DisableAnimations = NO;";
    if (const std::size_t at = settings.find(animated); at != std::string::npos)
        settings.replace(at, animated.size(), "DisableAnimations = YES;");
    const std::size_t back = settings.find("WorkspaceBack = (");
    const std::size_t backEnd = back == std::string::npos ? back : settings.find(");", back);
    if (backEnd != std::string::npos) settings.replace(back, backEnd + 2 - back, "WorkspaceBack = (none);");
    std::filesystem::create_directories(defaults);
    std::ofstream(defaults / "WindowMaker") << settings;
}

// fvwm3's settings in the manager's home: without them it reads its default configuration, which
// starts its panel, pager and clock modules beside the windows tested. These keep its decorations,
// placement and focus as the default has them, start nothing, and keep one page: the pointer at an
// edge of the screen would turn to the next, leaving every window off the screen.
void settleFvwm3Settings(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / ".fvwm";
    if (std::filesystem::exists(folder / "config")) return;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "config") << "DestroyFunc StartFunction\n"
                                        "DestroyFunc InitFunction\n"
                                        "Style * MinOverlapPlacement, GrabFocusOff, !UsePPosition\n"
                                        "Style * DecorateTransient, StackTransientParent\n"
                                        "Style * SloppyFocus, MouseFocusClickRaises\n"
                                        "Style * BorderWidth 5, HandleWidth 5, MWMButtons, FvwmBorder, FirmBorder\n"
                                        "DesktopSize 1x1\n"
                                        "EdgeScroll 0 0\n";
}

// A new folder in the temporary folder.
std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gp-window-manager-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for the window manager's home");
    return pattern;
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

// The server has handled every request the connection sent before.
void sync(xcb_connection_t* connection) {
    own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

xcb_get_property_cookie_t askText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    return xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 256);
}

// The text property asked for, of whatever type; empty where the window has none.
std::string textTold(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
    const auto reply = own(xcb_get_property_reply(connection, asked, nullptr));
    if (!reply || reply->format != 8) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
}

// A window's text property, of whatever type; empty where it has none.
std::string text(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    return textTold(connection, askText(connection, window, property));
}

}  // namespace

XSession::XSession(const std::string& windowManager, int widthPx, int heightPx) : managerName_(windowManager) {
    try {
        home_ = freshFolder();
        startServer(widthPx, heightPx);
        setenv("DISPLAY", display_.c_str(), 1);
        if (commandFor(managerName_).needsBus) startBus();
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

void XSession::startWindowManager() {
    if (managerName_ == kNoWindowManager || (manager_ > 0 && !ended(manager_))) return;
    stop(manager_);
    runManager({});
}

bool XSession::replacesWindowManager() const {
    return managerName_ != kNoWindowManager && !commandFor(managerName_).replacing.empty();
}

bool XSession::replaceWindowManager() {
    const std::string replacing = commandFor(managerName_).replacing;
    if (manager_ <= 0 || ended(manager_) || replacing.empty()) return false;
    pid_t replaced = manager_;
    runManager(replacing);
    // It ends by itself once the new one has the screen.
    stop(replaced);
    return true;
}

void XSession::runManager(const std::string& replacing) {
    const ManagerCommand command = commandFor(managerName_);
    std::vector<std::string> args = command.args;
    if (!replacing.empty()) args.push_back(replacing);
    if (managerName_ == "wmaker") settleWmakerSettings(home_);
    if (managerName_ == "fluxbox") settleFluxboxSettings(home_);
    if (managerName_ == "twm") settleTwmSettings(home_);
    if (managerName_ == "fvwm3") settleFvwm3Settings(home_);
    if (managerName_ == "i3") settleI3Settings(home_);
    if (managerName_ == "bspwm") settleBspwmSettings(home_);
    if (managerName_ == "herbstluftwm") settleHerbstluftwmSettings(home_);
    const std::vector<std::string> environment = managerEnvironment();
    XView view(display_);
    ManagerMarks marks{command.namesItself, command.tellsWorkArea, command.shows};
    marks.replaces = !replacing.empty();
    if (!command.settingsRead.empty()) {
        marks.settingsRead = home_ / command.settingsRead;
        std::filesystem::remove(marks.settingsRead);
    }
    // A manager that ended by itself without taking the screen is started once more: wmaker started
    // anew on a loaded machine now and then ends at once, which says nothing of the program.
    for (int start = 1;; ++start) {
        if (view.startManager([&] { manager_ = spawnChild(args, -1, environment); }, std::chrono::seconds(30), marks))
            return;
        if (start == 2 || manager_ <= 0 || !ended(manager_))
            throw std::runtime_error("the window manager did not take the screen");
        stop(manager_);
    }
}

// The test's environment, with the manager's own home and settings folders, and its own bus.
std::vector<std::string> XSession::managerEnvironment() const {
    std::map<std::string, std::string> ours{
        {"HOME", home_.string()},
        {"XDG_CONFIG_HOME", (home_ / ".config").string()},
        {"XDG_DATA_HOME", (home_ / ".local/share").string()},
        {"XDG_STATE_HOME", (home_ / ".local/state").string()},
        {"XDG_CACHE_HOME", (home_ / ".cache").string()},
        // A GTK manager (metacity, xfwm4) would otherwise start an accessibility bus of its own.
        {"NO_AT_BRIDGE", "1"},
    };
    if (!busAddress_.empty()) ours["DBUS_SESSION_BUS_ADDRESS"] = busAddress_;
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!ours.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : ours) environment.push_back(name + '=' + value);
    return environment;
}

void XSession::startBus() {
    busAddress_ = spawnTelling(
        [](const std::string& fd) -> std::vector<std::string> {
            return {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=" + fd};
        },
        bus_, managerEnvironment());
    if (busAddress_.empty()) throw std::runtime_error("no session bus could start");
}

void XSession::stopAll() {
    // Nothing of the manager's outlives the server: it goes at once (wmaker may take seconds to end
    // when asked).
    killWindowManager();
    stop(bus_);
    stop(server_);
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
}

void XSession::killWindowManager() { endGroup(manager_, false); }

void XSession::pauseWindowManager() {
    if (manager_ > 0) kill(-manager_, SIGSTOP);
}

void XSession::resumeWindowManager() {
    if (manager_ > 0) kill(-manager_, SIGCONT);
}

void XSession::startServer(int widthPx, int heightPx) {
    const std::string screen = std::to_string(widthPx) + "x" + std::to_string(heightPx) + "x24";
    for (const int number : displayNumbers()) {
        const std::string listening = spawnTelling(
            [&](const std::string& fd) {
                std::vector<std::string> args{"Xvfb"};
                if (number >= 0) args.push_back(displayName(std::to_string(number)));
                args.insert(args.end(), {"-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"});
                return args;
            },
            server_);
        if (!listening.empty()) {
            display_ = displayName(listening);
            return;
        }
    }
    throw std::runtime_error("no X server could start");
}

OtherProgram::OtherProgram(const std::vector<std::string>& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + command.front() + "'s output");
    try {
        pid_ = spawnChild(command, -1, {}, ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    output_ = ends[0];
}

OtherProgram::~OtherProgram() {
    stop(pid_);
    close(output_);
}

std::string OtherProgram::line(Clock::time_point deadline) {
    for (;;) {
        if (const std::size_t end = read_.find('\n'); end != std::string::npos) {
            std::string told = read_.substr(0, end);
            read_.erase(0, end + 1);
            return told;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{output_, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, int(left)) <= 0) return {};
        char chunk[256];
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got <= 0) return {};
        read_.append(chunk, std::size_t(got));
    }
}

XView::XView(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot reach the X server " + display);
    }
    root_ = platform::rootWindow(connection_);
    frameRequest_ = internAtom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    frameExtents_ = internAtom(connection_, "_NET_FRAME_EXTENTS");
    workArea_ = internAtom(connection_, "_NET_WORKAREA");
    wmState_ = internAtom(connection_, "WM_STATE");
    activeWindow_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    probe_ = platform::unmappedWindow(connection_, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
    turn_ = std::make_unique<platform::ManagerTurn>(connection_);
    // What the windows on the root do, for telling when something has changed, and who holds the
    // keyboard.
    const uint32_t mask =
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XView::~XView() {
    turn_.reset();
    xcb_disconnect(connection_);
}

bool XView::startManager(const std::function<void()>& start, std::chrono::seconds within, ManagerMarks marks) {
    const auto deadline = Clock::now() + within;
    // A manager that takes the screen from another names a check window of its own.
    std::optional<xcb_window_t> before = platform::runningManager(connection_);
    // A stopped manager's check window lives on until the server has heard its client end; the
    // next manager may get that client's ids back and name a check window of the same id, so its
    // start is told only once the old one is gone.
    while (!marks.replaces && before) {
        if (Clock::now() >= deadline) return false;
        await(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)),
              [](const xcb_generic_event_t&) { return true; });
        before = platform::runningManager(connection_);
    }
    xcb_delete_property(connection_, root_, workArea_);
    sync(connection_);
    start();
    // The windows whose own changes tell the start's end besides the root's are heard too, each
    // before it is read: the check window as it names itself, a window of its start-up as the
    // manager shows it.
    std::set<xcb_window_t> heard;
    const auto hear = [&](const char* listedOnTheRoot) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        for (const std::uint32_t window :
             platform::property32(connection_, root_, internAtom(connection_, listedOnTheRoot), XCB_ATOM_WINDOW))
            if (heard.insert(window).second) xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    };
    const auto taken = [&] {
        hear("_NET_SUPPORTING_WM_CHECK");
        if (!marks.shows.empty()) hear("_NET_CLIENT_LIST");
        const std::optional<xcb_window_t> named = platform::runningManager(connection_);
        return redirected() && (!marks.namesItself || (named && named != before)) &&
               (!marks.tellsWorkArea || hasProperty(connection_, root_, workArea_)) && shownAll(marks.shows) &&
               (marks.settingsRead.empty() || std::filesystem::exists(marks.settingsRead));
    };
    // Heard no longer once the start is told: the tests would otherwise wake at every change of
    // every listed client's properties, the program's own included.
    const auto unheard = [&] {
        const std::uint32_t none = 0;
        for (const xcb_window_t window : heard) xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &none);
    };
    // Looked at again at every change heard, and each tenth of a second besides, as the settings
    // are told read by a file.
    while (!taken()) {
        if (Clock::now() >= deadline) {
            unheard();
            return false;
        }
        await(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)),
              [](const xcb_generic_event_t&) { return true; });
    }
    unheard();
    bool moved = false;
    if (!managerTurn(deadline, moved)) return false;
    return !answersFrameRequests() || probeAnswered(deadline);
}

// A manager takes over the requests for the root's windows; one that names no check window (twm)
// runs all the same.
bool XView::managed() { return redirected(); }

namespace {

// Whether a client takes over the requests for the windows of the window whose attributes these are.
bool redirectedBy(const xcb_get_window_attributes_reply_t* attributes) {
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

}  // namespace

bool XView::redirected() {
    return redirectedBy(
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr)).get());
}

bool XView::markedManaged() {
    return hasProperty(connection_, root_, internAtom(connection_, "_NET_SUPPORTING_WM_CHECK"));
}

namespace {

// A window's children, from the bottom of their stack to its top, and its parent.
struct Tree {
    std::vector<xcb_window_t> children;
    xcb_window_t parent = XCB_WINDOW_NONE;
};

Tree treeOf(xcb_query_tree_reply_t* tree) {
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree);
    return {{children, children + xcb_query_tree_children_length(tree)}, tree->parent};
}

// The states of WM_STATE that ICCCM names.
constexpr std::uint32_t kWithdrawn = 0, kNormal = 1, kIconic = 3;

std::uint32_t stateOf(const xcb_get_property_reply_t* state, xcb_atom_t wmState) {
    const std::vector<std::uint32_t> values = platform::values32(state, wmState);
    return values.empty() ? kWithdrawn : values.front();
}

// Whether the window manager keeps the window, shown or minimized (not withdrawn).
bool kept(std::uint32_t state) { return state == kNormal || state == kIconic; }

}  // namespace

bool XView::shownAll(const std::vector<std::string>& names) {
    if (names.empty()) return true;
    std::set<std::string> shown;
    for (const std::uint32_t client :
         platform::property32(connection_, root_, internAtom(connection_, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW))
        if (wmState(client) == kNormal) shown.insert(name(client));
    return std::ranges::all_of(names, [&](const std::string& named) { return shown.contains(named); });
}

// The order the windows show in: that of their frames on the root. A manager's own lists
// (_NET_CLIENT_LIST, _NET_CLIENT_LIST_STACKING) may not follow its restacking (fluxbox keeps it in
// mapping order) nor name a window it has just framed (pekwm).
std::vector<xcb_window_t> XView::stacking() {
    // With no window manager the windows are the root's children, stacked in that order.
    const std::vector<xcb_window_t> all = onTheRoot(false);
    if (!managed()) return all;
    std::vector<xcb_window_t> stack;
    for (const std::optional<xcb_window_t>& client : clientsIn(all))
        if (client) stack.push_back(*client);
    return stack;
}

// The client window each frame holds, where it holds one: the highest in its tree that the manager
// keeps. Looked for a level of the trees at a time, the requests of a level sent together.
std::vector<std::optional<xcb_window_t>> XView::clientsIn(const std::vector<xcb_window_t>& frames) {
    std::vector<std::optional<xcb_window_t>> clients(frames.size());
    std::vector<std::pair<std::size_t, xcb_window_t>> level;
    for (std::size_t k = 0; k < frames.size(); ++k) level.emplace_back(k, frames[k]);
    while (!level.empty()) {
        std::vector<xcb_get_property_cookie_t> states;
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const auto& [frame, window] : level) {
            states.push_back(xcb_get_property(connection_, 0, window, wmState_, wmState_, 0, 2));
            trees.push_back(xcb_query_tree(connection_, window));
        }
        std::vector<std::pair<std::size_t, xcb_window_t>> below;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const auto state = own(xcb_get_property_reply(connection_, states[i], nullptr));
            const Tree tree = treeOf(own(xcb_query_tree_reply(connection_, trees[i], nullptr)).get());
            const auto [frame, window] = level[i];
            if (clients[frame]) continue;
            if (kept(stateOf(state.get(), wmState_))) {
                clients[frame] = window;
                continue;
            }
            for (const xcb_window_t child : tree.children) below.emplace_back(frame, child);
        }
        level = std::move(below);
    }
    return clients;
}

// Read often while a test waits: what it needs of the server is asked all at once, answered in one
// wait, but for the way up from a frame a manager nests the window in.
int XView::level(xcb_window_t window) {
    const xcb_get_window_attributes_cookie_t rootAsked = xcb_get_window_attributes(connection_, root_);
    const xcb_get_property_cookie_t stateAsked = xcb_get_property(connection_, 0, window, wmState_, wmState_, 0, 2);
    const xcb_query_tree_cookie_t stackAsked = xcb_query_tree(connection_, root_);
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(connection_, window);
    const bool managed = redirectedBy(own(xcb_get_window_attributes_reply(connection_, rootAsked, nullptr)).get());
    const std::uint32_t state = stateOf(own(xcb_get_property_reply(connection_, stateAsked, nullptr)).get(), wmState_);
    const Tree stack = treeOf(own(xcb_query_tree_reply(connection_, stackAsked, nullptr)).get());
    const Tree tree = treeOf(own(xcb_query_tree_reply(connection_, treeAsked, nullptr)).get());
    if ((managed && !kept(state)) || tree.parent == XCB_WINDOW_NONE) return -1;
    const xcb_window_t holder = tree.parent == root_ ? window : platform::onTheRoot(connection_, {tree.parent}).front();
    const auto at = std::ranges::find(stack.children, holder);
    return at == stack.children.end() ? -1 : int(at - stack.children.begin());
}

std::optional<xcb_window_t> XView::transientFor(xcb_window_t window) {
    const std::vector<std::uint32_t> owner =
        platform::property32(connection_, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    if (owner.empty()) return std::nullopt;
    return owner.front();
}

namespace {

XRect geometryOf(xcb_get_geometry_reply_t* geometry) {
    if (!geometry) return {};
    return {geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
            geometry->height + 2 * geometry->border_width};
}

}  // namespace

// The window on the root that holds the window: its frame, or itself where none holds it.
xcb_window_t XView::onRoot(xcb_window_t window) { return platform::onTheRoot(connection_, {window}).front(); }

platform::FrameMargins XView::frameOf(xcb_window_t window) {
    if (const std::optional<platform::FrameMargins> told = platform::frameExtents(connection_, window)) return *told;
    return platform::heldFrame(connection_, window).value_or(platform::FrameMargins{});
}

std::vector<xcb_window_t> XView::onTheRoot(bool shownOnly) {
    const std::vector<xcb_window_t> all = platform::rootChildren(connection_);
    if (!shownOnly) return all;
    std::vector<xcb_get_window_attributes_cookie_t> asked;
    for (const xcb_window_t w : all) asked.push_back(xcb_get_window_attributes(connection_, w));
    std::vector<xcb_window_t> shown;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const auto attributes = own(xcb_get_window_attributes_reply(connection_, asked[k], nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) shown.push_back(all[k]);
    }
    return shown;
}

bool XView::showsAt(xcb_window_t window, XPoint point) {
    const std::vector<xcb_window_t> shown = onTheRoot();
    std::vector<xcb_get_geometry_cookie_t> asked;
    for (const xcb_window_t w : shown) asked.push_back(xcb_get_geometry(connection_, w));
    std::optional<xcb_window_t> top;
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (geometryOf(own(xcb_get_geometry_reply(connection_, asked[k], nullptr)).get()).contains(point))
            top = shown[k];
    return top == onRoot(window);
}

XPoint XView::insideAt(xcb_window_t window) {
    const auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    return reply ? XPoint{reply->dst_x, reply->dst_y} : XPoint{};
}

XRect XView::footprint(xcb_window_t window) {
    const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return {};
    const XPoint inside = insideAt(window);
    const platform::FrameMargins frame = frameOf(window);
    return {inside.x - frame.left, inside.y - frame.top, geometry->width + frame.left + frame.right,
            geometry->height + frame.top + frame.bottom};
}

std::string XView::name(xcb_window_t window) {
    const std::string named = text(connection_, window, internAtom(connection_, "_NET_WM_NAME"));
    return named.empty() ? text(connection_, window, XCB_ATOM_WM_NAME) : named;
}

std::vector<std::uint32_t> XView::cardinals(xcb_window_t window, const char* property) {
    return platform::property32(connection_, window, internAtom(connection_, property), XCB_ATOM_CARDINAL);
}

std::uint32_t XView::wmState(xcb_window_t window) {
    const xcb_get_property_cookie_t asked = xcb_get_property(connection_, 0, window, wmState_, wmState_, 0, 2);
    return stateOf(own(xcb_get_property_reply(connection_, asked, nullptr)).get(), wmState_);
}

bool XView::minimized(xcb_window_t window) { return wmState(window) == kIconic; }

std::optional<std::uint32_t> XView::userTime(xcb_window_t window) {
    const std::vector<std::uint32_t> holder = platform::property32(
        connection_, window, internAtom(connection_, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> time = cardinals(holder.empty() ? window : holder.front(), "_NET_WM_USER_TIME");
    if (time.empty()) return std::nullopt;
    return time.front();
}

SizeLimits XView::sizeLimits(xcb_window_t window) {
    // Flags, then the place and size ICCCM no longer reads, then the least and the most size.
    const std::vector<std::uint32_t> hints =
        platform::property32(connection_, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    constexpr std::uint32_t leastGiven = 1u << 4, mostGiven = 1u << 5;
    SizeLimits limits;
    if (hints.size() < 9) return limits;
    if (hints[0] & leastGiven) limits.least = XSize{int(hints[5]), int(hints[6])};
    if (hints[0] & mostGiven) limits.most = XSize{int(hints[7]), int(hints[8])};
    return limits;
}

std::optional<xcb_window_t> XView::focused() {
    const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (!focus || platform::focusOnNothing(connection_, focus->focus)) return std::nullopt;
    const xcb_window_t frame = onRoot(focus->focus);
    // The window a manager keeps in the frame; with none, or one that keeps no state of its windows,
    // the window on the root.
    return clientsIn({frame}).front().value_or(frame);
}

xcb_window_t XView::inputFocus() {
    const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return focus ? focus->focus : xcb_window_t(XCB_NONE);
}

std::optional<xcb_window_t> XView::activeWindow() {
    if (!managed()) return std::nullopt;
    const std::vector<std::uint32_t> active = platform::property32(connection_, root_, activeWindow_, XCB_ATOM_WINDOW);
    if (active.empty() || active.front() == XCB_NONE) return std::nullopt;
    return active.front();
}

int XView::frameRequestsFor(xcb_window_t window) {
    sync(connection_);
    await(Clock::now(), [](const xcb_generic_event_t&) { return false; });
    const auto asked = frameRequests_.find(window);
    return asked == frameRequests_.end() ? 0 : asked->second;
}

bool XView::answersFrameRequests() {
    const std::optional<xcb_window_t> manager = platform::runningManager(connection_);
    if (!manager) return false;
    static std::map<std::string, bool> answering;
    const std::string name = text(connection_, *manager, internAtom(connection_, "_NET_WM_NAME"));
    const auto known = answering.find(name);
    if (known != answering.end()) return known->second;
    return answering[name] = probeAnswered(Clock::now() + std::chrono::seconds(2));
}

// Every event read passes here, so that no request for frame extents goes unseen, nor a grab of
// the keyboard (a grab moves the focus to the grabbing window and back, in grab and ungrab mode).
bool XView::await(Clock::time_point deadline, const std::function<bool(const xcb_generic_event_t&)>& wanted) {
    return awaitEvent(connection_, deadline, [&](const xcb_generic_event_t& e) {
        const std::uint8_t type = e.response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(e);
            if (message.type == frameRequest_) ++frameRequests_[message.window];
            // 1: asked by an application, with the time it stamped it with.
            if (message.type == activeWindow_ && message.format == 32 && message.data.data32[0] == 1)
                activationsAsked_[message.window].push_back(message.data.data32[1]);
        }
        if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
            const auto& focus = reinterpret_cast<const xcb_focus_in_event_t&>(e);
            if (focus.mode == XCB_NOTIFY_MODE_GRAB) keyboardHeld_ = true;
            if (focus.mode == XCB_NOTIFY_MODE_UNGRAB) keyboardHeld_ = false;
        }
        return wanted(e);
    });
}

// The manager's turn (platform::ManagerTurn), asked again each tenth of a second, as a manager may
// pass over a request made as it starts (openbox).
// Notes in `moved` whether anything else on the root's windows changed meanwhile.
// Ends early where `orElse` comes to hold.
bool XView::managerTurn(Clock::time_point deadline, bool& moved, const std::function<bool()>& orElse) {
    const auto carriedOut = [&](const xcb_generic_event_t& e) {
        if (orElse && orElse()) return true;
        if (!platform::eventAbout(e, probe_) && !turn_->about(e)) {
            moved = true;
            return false;
        }
        return turn_->taken(e);
    };
    for (;;) {
        turn_->ask();
        if (await(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)), carriedOut)) return true;
        if (Clock::now() >= deadline) return false;
    }
}

// Asks the manager for the frame it would draw round the view's own window, again each tenth of a
// second (a manager may pass over a request made as it starts), until it answers.
bool XView::probeAnswered(Clock::time_point deadline) {
    for (;;) {
        platform::requestFrameExtents(connection_, probe_);
        const bool answered = await(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)),
                                    [&](const xcb_generic_event_t& e) {
                                        if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
                                        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                                        return changed.window == probe_ && changed.atom == frameExtents_;
                                    });
        if (answered) return true;
        if (Clock::now() >= deadline) return false;
    }
}

bool XView::settle(const std::function<bool()>& programTurn) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (bool first = true;; first = false) {
        if (!programTurn()) return false;
        bool moved = false;
        if (!managerTurn(deadline, moved) || Clock::now() > deadline) return false;
        if (!first && !moved) return true;
    }
}

bool XView::settle(xcb_connection_t* other) {
    return settle([other] {
        if (other) sync(other);
        return true;
    });
}

bool XView::mapAsItsProgram(xcb_connection_t* client, xcb_window_t window) {
    xcb_map_window(client, window);
    return settle(client);
}

// The user's input, made through the X server's test extension: the window manager sees it as it
// sees the user's. Each event at the point given; done once the server has handled it all.
// Sent together and checked after: a key's press and release then reach the server one right
// after the other, and a loaded machine cannot hold the key past the server's repeat delay between
// them.
bool XView::input(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& events, XPoint at) {
    std::vector<xcb_void_cookie_t> made;
    for (const auto& [type, detail] : events)
        made.push_back(xcb_test_fake_input_checked(connection_, type, detail, XCB_CURRENT_TIME, root_,
                                                   std::int16_t(at.x), std::int16_t(at.y), 0));
    bool carried = true;
    for (const xcb_void_cookie_t cookie : made) carried = !own(xcb_request_check(connection_, cookie)) && carried;
    return carried;
}

// The pointer moved along the path, the left button pressed at its first point where `pressed`,
// and released at its last.
bool XView::pointer(const std::vector<XPoint>& path, bool pressed) {
    for (std::size_t k = 0; k < path.size(); ++k) {
        std::vector<std::pair<std::uint8_t, std::uint8_t>> events{{XCB_MOTION_NOTIFY, 0}};
        if (pressed && k == 0) events.emplace_back(XCB_BUTTON_PRESS, 1);
        if (pressed && k + 1 == path.size()) events.emplace_back(XCB_BUTTON_RELEASE, 1);
        if (!input(events, path[k])) return false;
    }
    // A manager that takes a press first, to focus or raise what is clicked, now and then reads it
    // and sleeps on it until anything else reaches it (pekwm), the click held meanwhile: its turn is
    // asked behind the click. Whether the click arrived is for the test to see.
    bool moved = false;
    if (pressed) managerTurn(Clock::now() + std::chrono::seconds(2), moved);
    return true;
}

bool XView::click(int x, int y) { return pointer({{x, y}}, true); }

bool XView::movePointer(XPoint to) { return pointer({to}, false); }

bool XView::drag(XPoint from, XPoint to) {
    return pointer({from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, true);
}

namespace {

// A key by X's name for it: a letter or digit by itself, F1 to F12, and the others the tests press.
std::optional<xcb_keysym_t> keysymNamed(const std::string& name) {
    static const std::map<std::string, xcb_keysym_t> named{
        {"alt", XK_Alt_L},     {"shift", XK_Shift_L},   {"ctrl", XK_Control_L}, {"super", XK_Super_L},
        {"Tab", XK_Tab},       {"Return", XK_Return},   {"Escape", XK_Escape},  {"space", XK_space},
        {"BackSpace", XK_BackSpace}, {"Delete", XK_Delete}, {"Home", XK_Home},  {"End", XK_End},
        {"Left", XK_Left},     {"Right", XK_Right},     {"Up", XK_Up},          {"Down", XK_Down},
    };
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return xcb_keysym_t(std::tolower(static_cast<unsigned char>(name[0])));
    const bool digits = name.size() > 1 && std::all_of(name.begin() + 1, name.end(), [](unsigned char c) {
        return std::isdigit(c);
    });
    if (name[0] == 'F' && digits && name.size() <= 3) {
        const int function = std::stoi(name.substr(1));
        if (function >= 1 && function <= 12) return xcb_keysym_t(XK_F1 + function - 1);
    }
    const auto known = named.find(name);
    if (known == named.end()) return std::nullopt;
    return known->second;
}

// The key of the keyboard that makes the symbol, where one does.
std::optional<xcb_keycode_t> keycodeOf(xcb_connection_t* connection, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto map = own(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
        nullptr));
    if (!map) return std::nullopt;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int count = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int k = 0; k < count; ++k)
        if (symbols[k] == symbol) return xcb_keycode_t(setup->min_keycode + k / map->keysyms_per_keycode);
    return std::nullopt;
}

}  // namespace

bool XView::key(const std::string& keys) {
    std::vector<xcb_keycode_t> pressed;
    std::istringstream names(keys);
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<xcb_keysym_t> symbol = keysymNamed(name);
        const std::optional<xcb_keycode_t> code = symbol ? keycodeOf(connection_, *symbol) : std::nullopt;
        if (!code) return false;
        pressed.push_back(*code);
    }
    if (pressed.empty()) return false;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> tapped, released;
    for (const xcb_keycode_t code : pressed) tapped.emplace_back(XCB_KEY_PRESS, code);
    tapped.emplace_back(XCB_KEY_RELEASE, pressed.back());
    for (auto code = pressed.rbegin() + 1; code != pressed.rend(); ++code)
        released.emplace_back(XCB_KEY_RELEASE, *code);
    if (!input(tapped)) return false;
    if (released.empty()) return true;
    // A manager that cycles through the windows while the modifier is held may read nothing but
    // keys meanwhile, from a grab taken as it handles the key (pekwm): the modifier is let go once
    // the manager has handled the key in its turn, or holds the keyboard.
    await(Clock::now(), [](const xcb_generic_event_t&) { return false; });
    bool moved = false;
    const bool taken = keyboardHeld_ || managerTurn(Clock::now() + std::chrono::seconds(10), moved,
                                                    [this] { return keyboardHeld_; });
    return input(released) && taken;
}

// A message about a window to the window manager, sent to the root window as EWMH and ICCCM ask.
bool XView::tellRoot(xcb_window_t about, const char* message, std::uint32_t first, std::uint32_t second) {
    xcb_client_message_event_t told{};
    told.response_type = XCB_CLIENT_MESSAGE;
    told.format = 32;
    told.window = about;
    told.type = internAtom(connection_, message);
    told.data.data32[0] = first;
    told.data.data32[1] = second;
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&told));
    return !own(xcb_request_check(connection_, sent));
}

// The iconic state of ICCCM's WM_CHANGE_STATE.
bool XView::minimize(xcb_window_t window) { return tellRoot(window, "WM_CHANGE_STATE", kIconic); }

bool XView::closeBox(xcb_window_t window) {
    if (managed() && platform::managerSupports(connection_, "_NET_CLOSE_WINDOW"))
        return tellRoot(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
    xcb_client_message_event_t asked{};
    asked.response_type = XCB_CLIENT_MESSAGE;
    asked.format = 32;
    asked.window = window;
    asked.type = internAtom(connection_, "WM_PROTOCOLS");
    asked.data.data32[0] = internAtom(connection_, "WM_DELETE_WINDOW");
    asked.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&asked));
    return !own(xcb_request_check(connection_, sent));
}

// As a pager asks it (source 2).
bool XView::activateFromTaskbar(xcb_window_t window, xcb_timestamp_t time) {
    if (!managed() || !platform::managerSupports(connection_, "_NET_ACTIVE_WINDOW")) return false;
    return tellRoot(window, "_NET_ACTIVE_WINDOW", 2, time);
}

std::vector<xcb_timestamp_t> XView::activationsAsked(xcb_window_t window) {
    sync(connection_);
    await(Clock::now(), [](const xcb_generic_event_t&) { return false; });
    return activationsAsked_[window];
}

// A property of the view's own window changed, whose event tells the server's time.
xcb_timestamp_t XView::serverTime() {
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, probe_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    await(Clock::now() + std::chrono::seconds(5), [&](const xcb_generic_event_t& e) {
        if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        if (changed.window != probe_ || changed.atom != XCB_ATOM_WM_NAME) return false;
        now = changed.time;
        return true;
    });
    return now;
}

xcb_window_t XView::showOwnWindow(XRect at, bool overManagers) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t overrideRedirect = overManagers ? 1 : 0;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, std::int16_t(at.x), std::int16_t(at.y),
                      std::uint16_t(at.width), std::uint16_t(at.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    const std::string title = "Another program";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(title.size()), title.data());
    // The caller waits on what it needs of the window (shown, focused), and so tells a failure.
    mapAsItsProgram(connection_, window);
    return window;
}

void XView::moveOwnWindow(xcb_window_t window, int x, int y) {
    const std::uint32_t place[] = {std::uint32_t(x), std::uint32_t(y)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
}

bool XView::viewable(xcb_window_t window) {
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<xcb_window_t> XView::windowTitled(const std::string& title) {
    // The frame, the window it holds, and a level more for a manager that wraps it twice. The tests
    // ask this each hundredth of a second while another program starts, for seconds under load, so
    // the names and children of all the windows of a level are asked at once, a round trip for the
    // level rather than up to three for each window.
    constexpr std::size_t kLevels = 3;
    const xcb_atom_t netName = internAtom(connection_, "_NET_WM_NAME");
    struct Found {
        xcb_window_t window;
        std::size_t top;  // the window on the root that holds it, by its place among them
        std::string name;
    };
    const std::vector<xcb_window_t> tops = onTheRoot();
    std::vector<std::vector<Found>> levels(kLevels);
    for (std::size_t top = 0; top < tops.size(); ++top) levels[0].push_back({tops[top], top, {}});
    for (std::size_t depth = 0; depth < kLevels; ++depth) {
        std::vector<xcb_get_property_cookie_t> netNames, plainNames;
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const Found& found : levels[depth]) {
            netNames.push_back(askText(connection_, found.window, netName));
            plainNames.push_back(askText(connection_, found.window, XCB_ATOM_WM_NAME));
            if (depth + 1 < kLevels) trees.push_back(xcb_query_tree(connection_, found.window));
        }
        for (std::size_t k = 0; k < levels[depth].size(); ++k) {
            const std::string named = textTold(connection_, netNames[k]);
            const std::string plain = textTold(connection_, plainNames[k]);
            levels[depth][k].name = named.empty() ? plain : named;
            if (depth + 1 == kLevels) continue;
            const Tree tree = treeOf(own(xcb_query_tree_reply(connection_, trees[k], nullptr)).get());
            for (const xcb_window_t child : tree.children) levels[depth + 1].push_back({child, levels[depth][k].top, {}});
        }
    }
    // The first met as each window on the root is looked through in turn from the bottom, level by level.
    for (std::size_t top = 0; top < tops.size(); ++top)
        for (const std::vector<Found>& level : levels)
            for (const Found& found : level)
                if (found.top == top && found.name == title) return found.window;
    return std::nullopt;
}

bool XView::keysGoToClientOf(xcb_window_t window) {
    const xcb_window_t focus = inputFocus();
    return !platform::focusOnNothing(connection_, focus) && platform::sameClient(connection_, focus, window);
}

bool XView::overrideRedirect(xcb_window_t window) {
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->override_redirect;
}

bool XView::screenshot(const std::string& file) { return run({"import", "-window", "root", file}); }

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
