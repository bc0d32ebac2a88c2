// The seeded random-gesture run: the real program (the built gamepack, run from a program folder of
// its own so the built one stays as built) on an X server of its own under a real window manager,
// played by a stream of the user's gestures drawn from a seed: clicks and drags on the program's
// windows, Alt+Tab, the task bar (as a pager asks), minimizing and bringing back, games opened
// through the main window's menu and the chooser, menu items chosen, boxes answered (Return,
// Escape, a click), a window closed (Alt+F4). After every step, once the manager has settled, it
// checks from the X server what must always hold: the program runs (a crash fails the run; an end
// the user asked for starts it again); every shown window transient for another lies above it; a
// box the program holds modal lies above every other window of the program; the focus is not left
// on a window that a shown box or window of the program blocks; while the manager names one of the
// program's windows active, the keys reach it: the focus is on what holds that window, held by nothing,
// not on no window, the root or a window of the manager's; something of the program shows, rolled up
// or minimized at least; and the main window, with no other window of the program open,
// opens its File menu at a click (no lock is left on it). A rule broken, and still broken two
// seconds on, ends the run: it prints the step, the seed, the steps before, the stacking with each
// window's properties and the focus, saves a screenshot and exits 1.
//
//   gesture_run [--wm=openbox] [--seed=1] [--steps=200] [--size=1024x768] [--shots=.] [--trace] [--go-on]
//
// --shots: where the screenshot of a broken rule goes; --trace: every step printed as it is played;
// --go-on: a broken rule told, and the run goes on (a crashed program started again).
//
// The same seed plays the same gestures while the program and the manager answer alike; a manager
// answers in its own time, so a run may take another way from a step on.
#include "support/program_folder.h"
#include "support/x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <iostream>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string manager = "openbox";
    std::uint32_t seed = 1;
    int steps = 200;
    int width = 1024, height = 768;
    fs::path shots = ".";
    bool trace = false;
    bool goOn = false;
};

std::optional<Options> parse(int argc, char* argv[]) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const auto value = [&](const char* name) -> std::optional<std::string> {
            const std::string prefix = std::string("--") + name + "=";
            if (arg.rfind(prefix, 0) != 0) return std::nullopt;
            return arg.substr(prefix.size());
        };
        if (const auto v = value("wm")) {
            options.manager = *v;
        } else if (const auto v = value("seed")) {
            options.seed = std::uint32_t(std::stoul(*v));
        } else if (const auto v = value("steps")) {
            options.steps = std::stoi(*v);
        } else if (const auto v = value("size")) {
            if (std::sscanf(v->c_str(), "%dx%d", &options.width, &options.height) != 2) return std::nullopt;
        } else if (const auto v = value("shots")) {
            options.shots = *v;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--go-on") {
            options.goOn = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The built program in a program folder of its own: the built folder's data laid out as for a
// test, and the program and its sound module beside it (linked where the file system lets it).
class Program {
public:
    Program() { folder_.holdPrograms(); }
    ~Program() { stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts it on the session's display, its output kept in a file of the folder.
    void start() {
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const std::string program = (folder_.path() / "gamepack").string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &output, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&output);
        if (failed) throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
        ++starts_;
    }
    // Whether it still runs; once it has ended, how it ended is told by crashed() and ending().
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        pid_ = -1;
        crashed_ = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        ending_ = WIFSIGNALED(status) ? std::string("killed by signal ") + strsignal(WTERMSIG(status))
                                      : "ended with status " + std::to_string(WEXITSTATUS(status));
        return false;
    }
    bool crashed() const { return crashed_; }
    const std::string& ending() const { return ending_; }
    pid_t pid() const { return pid_; }
    int starts() const { return starts_; }
    // The last lines it wrote.
    std::string tail() const {
        std::ifstream in(log());
        std::deque<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
            if (lines.size() > 20) lines.pop_front();
        }
        std::string told;
        for (const std::string& line : lines) told += "    " + line + "\n";
        return told;
    }

private:
    fs::path log() const { return folder_.path() / "program-output.txt"; }
    void stop() {
        if (!running()) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    gp::ProgramFolder folder_;
    pid_t pid_ = -1;
    int starts_ = 0;
    bool crashed_ = false;
    std::string ending_;
};

// One of the program's windows as the X server shows it.
struct Window {
    xcb_window_t id = XCB_NONE;
    std::string name;
    int level = 0;  // in the stacking, from 0 at the bottom
    bool viewable = false, minimized = false, shaded = false, modal = false;
    std::optional<xcb_window_t> owner;  // WM_TRANSIENT_FOR
    std::vector<std::string> types, states;
    gp::XRect footprint, inside;
};

// What shows of the program now.
struct Scene {
    std::vector<Window> windows;  // from the bottom of the stack to its top
    std::optional<xcb_window_t> focus;
    xcb_window_t keys = XCB_NONE;         // where X gives the keys, no frame looked through
    std::optional<xcb_window_t> active;  // the window the manager names active

    const Window* find(xcb_window_t id) const {
        const auto at = std::ranges::find(windows, id, &Window::id);
        return at == windows.end() ? nullptr : &*at;
    }
    std::vector<const Window*> shown() const {
        std::vector<const Window*> shown;
        for (const Window& w : windows)
            if (w.viewable) shown.push_back(&w);
        return shown;
    }
    const Window* box() const {
        const std::vector<const Window*> boxes = modals();
        return boxes.empty() ? nullptr : boxes.back();
    }
    std::vector<const Window*> modals() const {
        std::vector<const Window*> boxes;
        for (const Window* w : shown())
            if (w->modal) boxes.push_back(w);
        return boxes;
    }
    // The shown box or window of the program that keeps the user from the window: a box it holds
    // modal blocks every other window but the boxes, a window shown transient for it (a game over
    // the main window it locks, a game's dialog) blocks that one; the topmost of them.
    const Window* blocker(const Window& window) const {
        const std::vector<const Window*> boxes = modals();
        if (!window.modal && !boxes.empty()) return boxes.back();
        const std::vector<const Window*> all = shown();
        const auto over = std::ranges::find_if(all | std::views::reverse, [&](const Window* w) { return w->owner == window.id; });
        return over == (all | std::views::reverse).end() ? nullptr : *over;
    }
    // What holds the window and is held by nothing: the box; else, for each shown window transient
    // for it (two may hold one window: a game and the deck chooser each lock the main window), what
    // holds that one, and so on; the window itself where nothing holds it.
    std::vector<const Window*> freeHolders(const Window& window) const {
        std::vector<const Window*> found, next{&window};
        std::vector<const Window*> met;
        while (!next.empty()) {
            const Window* at = next.back();
            next.pop_back();
            if (std::ranges::count(met, at)) continue;
            met.push_back(at);
            const std::vector<const Window*> boxes = modals();
            std::vector<const Window*> over;
            if (!at->modal && !boxes.empty()) over.push_back(boxes.back());
            else
                for (const Window* w : shown())
                    if (w->owner == at->id && w != at) over.push_back(w);
            if (over.empty()) found.push_back(at);
            next.insert(next.end(), over.begin(), over.end());
        }
        return found;
    }
};

bool ownedBy(gp::XView& view, xcb_window_t window, pid_t pid) {
    const std::vector<std::uint32_t> owner = view.cardinals(window, "_NET_WM_PID");
    return !owner.empty() && pid_t(owner.front()) == pid;
}

// Reads the program's windows off the X server: under a manager the windows it keeps, shown or
// minimized; with none the program's windows on the root that show, but its menus and tooltips.
Scene look(gp::XView& view, pid_t pid) {
    Scene scene;
    const bool managed = view.managed();
    int level = 0;
    for (const xcb_window_t id : view.stacking()) {
        if (!ownedBy(view, id, pid)) continue;
        Window w;
        w.id = id;
        w.name = view.name(id);
        w.viewable = view.viewable(id);
        if (!managed && (!w.viewable || view.overrideRedirect(id))) continue;
        w.level = level++;
        w.minimized = view.minimized(id);
        w.owner = view.transientFor(id);
        w.types = view.atoms(id, "_NET_WM_WINDOW_TYPE");
        w.states = view.atoms(id, "_NET_WM_STATE");
        w.modal = std::ranges::count(w.states, "_NET_WM_STATE_MODAL") > 0;
        w.shaded = std::ranges::count(w.states, "_NET_WM_STATE_SHADED") > 0;
        w.footprint = view.footprint(id);
        const platform::FrameMargins frame = view.frameOf(id);
        w.inside = {w.footprint.x + frame.left, w.footprint.y + frame.top, w.footprint.width - frame.left - frame.right,
                    w.footprint.height - frame.top - frame.bottom};
        scene.windows.push_back(std::move(w));
    }
    scene.focus = view.focused();
    scene.keys = view.inputFocus();
    scene.active = view.activeWindow();
    return scene;
}

std::string describe(const Window& w) {
    std::ostringstream out;
    out << "0x" << std::hex << w.id << std::dec << " \"" << w.name << '"';
    return out.str();
}

// Something of the program shows, rolled up or minimized at least: no process the user cannot see.
void somethingShows(const Scene& scene, std::vector<std::string>& wrong) {
    if (std::ranges::none_of(scene.windows, [](const Window& w) { return w.viewable || w.minimized || w.shaded; }))
        wrong.push_back("the program runs with no window shown, rolled up or minimized");
}

// A shown window lies above the window it is transient for, and a box above every other window.
void stackedAbove(const Scene& scene, std::vector<std::string>& wrong) {
    const std::vector<const Window*> shown = scene.shown();
    for (const Window* w : shown) {
        const Window* owner = w->owner ? scene.find(*w->owner) : nullptr;
        if (owner && owner->viewable && owner->level > w->level)
            wrong.push_back(describe(*w) + " lies beneath " + describe(*owner) + ", which it is transient for");
        if (!w->modal) continue;
        for (const Window* other : shown)
            if (!other->modal && other->level > w->level)
                wrong.push_back("the box " + describe(*w) + " lies beneath " + describe(*other));
    }
}

// The focus is on no window that a box or a window of the program blocks.
void focusFree(const Scene& scene, std::vector<std::string>& wrong) {
    const Window* focus = scene.focus ? scene.find(*scene.focus) : nullptr;
    if (const Window* over = focus ? scene.blocker(*focus) : nullptr)
        wrong.push_back("the focus is on " + describe(*focus) + ", which " + describe(*over) + " blocks");
}

std::string windowNamed(const Scene& scene, xcb_window_t id) {
    if (id == XCB_NONE) return "no window";
    if (id == XCB_INPUT_FOCUS_POINTER_ROOT) return "the pointer root";
    if (const Window* w = scene.find(id)) return describe(*w);
    std::ostringstream out;
    out << "0x" << std::hex << id << std::dec << ", not the program's";
    return out.str();
}

// The window of the program's the user last clicked into, and the window the manager named active
// just before: while the manager names that one still, it has not followed the click.
struct ClickedInto {
    xcb_window_t window = XCB_NONE;
    std::optional<xcb_window_t> activeBefore;
};

// While the manager names a shown window of the program's active, the keys reach the program: X
// gives them to what holds that window and is held by nothing (the box; of two windows that each
// hold it, either, as the user last turned to one), where the user turns to it, and not to no
// window, the root or a window of the manager's (awesome drew a game active while its own window
// had the keys, and every key was lost). A window rolled up takes none: its manager may keep them on
// the title bar it leaves (afterstep). Where the user clicked into a window since the manager last
// named one, the keys may be where that click put them: evilwm names active only what it focused
// itself, as the pointer crossed into a frame or a task bar asked, and takes no program's request,
// so a click into the window the pointer already lay in leaves its naming behind.
void keysReachTheProgram(const Scene& scene, const ClickedInto& clicked, std::vector<std::string>& wrong) {
    const Window* active = scene.active ? scene.find(*scene.active) : nullptr;
    if (!active || !active->viewable || active->shaded) return;
    std::vector<const Window*> free = scene.freeHolders(*active);
    if (const Window* into = scene.find(clicked.window); into && into->viewable && clicked.activeBefore == scene.active)
        std::ranges::copy(scene.freeHolders(*into), std::back_inserter(free));
    if (std::ranges::find(free, scene.keys, &Window::id) != free.end()) return;
    std::string holders;
    for (const Window* w : free) holders += (holders.empty() ? "" : " or ") + describe(*w);
    wrong.push_back("the manager names " + describe(*active) + " active, and the keys go to " +
                    windowNamed(scene, scene.keys) + ", not to " + holders);
}

// What is wrong with the scene, one line a rule broken; nothing where every rule holds.
std::vector<std::string> broken(const Scene& scene, const ClickedInto& clicked) {
    std::vector<std::string> wrong;
    somethingShows(scene, wrong);
    stackedAbove(scene, wrong);
    focusFree(scene, wrong);
    keysReachTheProgram(scene, clicked, wrong);
    return wrong;
}

std::string report(const Scene& scene) {
    std::ostringstream out;
    out << "  the program's windows, from the bottom of the stack:\n";
    for (const Window& w : scene.windows) {
        out << "    " << w.level << ' ' << describe(w) << (w.viewable ? " shown" : "")
            << (w.minimized ? " minimized" : "") << (w.shaded ? " rolled up" : "");
        if (w.owner) out << ", transient for 0x" << std::hex << *w.owner << std::dec;
        out << ", at " << w.footprint.x << ',' << w.footprint.y << ' ' << w.footprint.width << 'x'
            << w.footprint.height << "\n      types:";
        for (const std::string& type : w.types) out << ' ' << type;
        out << "\n      states:";
        for (const std::string& state : w.states) out << ' ' << state;
        out << '\n';
    }
    out << "  the focus: ";
    if (!scene.focus) out << "on no window\n";
    else if (const Window* w = scene.find(*scene.focus)) out << describe(*w) << '\n';
    else out << "0x" << std::hex << *scene.focus << std::dec << ", not the program's\n";
    out << "  the keys go to " << windowNamed(scene, scene.keys) << "; the manager names active "
        << (scene.active ? windowNamed(scene, *scene.active) : std::string("none")) << '\n';
    return out.str();
}

// A point inside a rectangle, drawn from the generator.
gp::XPoint pointIn(std::mt19937& generator, gp::XRect r) {
    std::uniform_int_distribution<int> x(r.x + 2, r.x + std::max(2, r.width - 3));
    std::uniform_int_distribution<int> y(r.y + 2, r.y + std::max(2, r.height - 3));
    return {x(generator), y(generator)};
}

std::string at(gp::XPoint p) {
    std::ostringstream out;
    out << '(' << p.x << ", " << p.y << ')';
    return out.str();
}

class Run {
public:
    explicit Run(const Options& options)
        : options_(options), session_(options.manager, options.width, options.height), view_(session_.display()),
          generator_(options.seed) {}

    int play() {
        startProgram();
        for (step_ = 1; step_ <= options_.steps; ++step_) {
            if (!program_.running()) startAgain();
            steps_.push_back(std::to_string(step_) + ": " + gesture());
            if (options_.trace) std::cout << steps_.back() << std::endl;
            if (steps_.size() > 12) steps_.pop_front();
            const std::vector<std::string> wrong = afterStep();
            if (wrong.empty()) continue;
            tell(wrong);
            ++broken_;
            if (!options_.goOn) return 1;
        }
        std::cout << options_.steps << " steps under " << options_.manager << " from seed " << options_.seed << ": "
                  << (broken_ ? std::to_string(broken_) + " broke a rule" : std::string("every rule held")) << " ("
                  << gamesOpened_ << " games opened, " << boxesAnswered_ << " boxes answered, the program started "
                  << program_.starts() << " times)\n";
        return broken_ ? 1 : 0;
    }

private:
    using Gesture = std::string (Run::*)();

    void startProgram() {
        program_.start();
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (look().shown().empty()) {
            if (Clock::now() > deadline || !program_.running())
                throw std::runtime_error("the program never showed a window");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!view_.settle(nullptr)) throw std::runtime_error("the window manager never settled");
    }

    // The program ended, as the user asked (its main window closed) or by a crash told already.
    void startAgain() {
        std::cout << "step " << step_ << ": the program " << program_.ending() << "; started again\n";
        startProgram();
    }

    // What the step broke, once the manager has settled.
    std::vector<std::string> afterStep() {
        if (!view_.settle(nullptr)) return {"the window manager never settled"};
        std::vector<std::string> wrong = holdsWithin(std::chrono::seconds(2));
        // A manager may close a window at Alt+F4 by dropping the program's connection (afterstep's
        // feel binds it to Destroy): Qt then ends the program with status 1, as the user asked.
        const bool dropped = std::exchange(closedByKey_, false) && program_.tail().find("X11 connection broke") !=
                                                                       std::string::npos;
        if (!program_.running() && program_.crashed() && !dropped)
            wrong.push_back("the program " + program_.ending());
        if (std::exchange(lockLeft_, false))
            wrong.push_back("the main window opened no menu at a click, with no other window of the program open: "
                            "a lock was left on it");
        return wrong;
    }

    Scene look() { return ::look(view_, program_.pid()); }

    // The rules, looked at again each twentieth of a second until they hold, or until the time is
    // up; a program that ended meanwhile breaks none (whether it crashed is looked at after).
    std::vector<std::string> holdsWithin(Clock::duration time) {
        const auto deadline = Clock::now() + time;
        for (;;) {
            std::vector<std::string> wrong = broken(look(), clicked_);
            if (wrong.empty() || !program_.running()) return {};
            if (Clock::now() > deadline) return wrong;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    void tell(const std::vector<std::string>& wrong) {
        const Scene scene = program_.running() ? look() : Scene{};
        std::cerr << "gesture run under " << options_.manager << ", seed " << options_.seed << ", size "
                  << options_.width << 'x' << options_.height << ": step " << step_ << " broke a rule:\n";
        for (const std::string& line : wrong) std::cerr << "  " << line << '\n';
        std::cerr << "  the steps, up to it:\n";
        for (const std::string& line : steps_) std::cerr << "    " << line << '\n';
        std::cerr << report(scene) << unmanaged();
        const std::string name = "gesture-run-" + options_.manager + "-seed" + std::to_string(options_.seed) + "-step" +
                                 std::to_string(step_) + ".png";
        const fs::path shot = options_.shots / name;
        if (view_.screenshot(shot.string()))
            std::cerr << "  screenshot: " << fs::absolute(shot).lexically_normal().string() << '\n';
        std::cerr << "  the program's last words:\n" << program_.tail();
        std::cerr << "  again: gesture_run --wm=" << options_.manager << " --seed=" << options_.seed
                  << " --steps=" << step_ << " --size=" << options_.width << 'x' << options_.height << '\n';
    }

    // The program's windows on the root that no manager keeps: hidden ones, menus.
    std::string unmanaged() {
        std::string told = "  the program's other windows on the root:\n";
        if (!program_.running()) return told;
        const Scene scene = look();
        for (const xcb_window_t w : view_.onTheRoot(false)) {
            if (!ownedBy(view_, w, program_.pid()) || scene.find(w)) continue;
            Window shown;
            shown.id = w;
            shown.name = view_.name(w);
            told += "    " + describe(shown) + (view_.viewable(w) ? " shown\n" : " hidden\n");
        }
        return told;
    }

    std::string gesture() {
        const bool box = look().box() != nullptr;
        struct Weighted {
            int weight;
            Gesture act;
        };
        const Weighted gestures[] = {
            {30, &Run::clickWindow}, {10, &Run::dragWindow},     {10, &Run::altTab},
            {10, &Run::fromTaskbar}, {8, &Run::minimizeWindow},  {box ? 30 : 0, &Run::answerBox},
            {10, &Run::openGame},    {12, &Run::chooseMenu},     {3, &Run::closeWithAltF4},
            {4, &Run::pressKey},
        };
        std::vector<int> weights;
        for (const Weighted& g : gestures) weights.push_back(g.weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return (this->*gestures[pick(generator_)].act)();
    }

    const Window* anyOf(const std::vector<const Window*>& windows) {
        if (windows.empty()) return nullptr;
        return windows[std::uniform_int_distribution<std::size_t>(0, windows.size() - 1)(generator_)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(generator_); }

    // A point of a shown window where it shows (a few tried; where none shows, the last, covered):
    // inside it mostly, on its frame's top (its title bar) at times, and there only where the
    // manager rolled it up.
    std::optional<std::pair<std::string, gp::XPoint>> pointOnAWindow() {
        const Scene scene = look();
        std::vector<const Window*> targets = scene.shown();
        for (const Window& w : scene.windows)
            if (w.shaded && !w.viewable) targets.push_back(&w);
        const Window* w = anyOf(targets);
        if (!w) return std::nullopt;
        gp::XRect area = w->inside;
        if (w->inside.y > w->footprint.y && (!w->viewable || chance(0.2)))
            area = {w->footprint.x, w->footprint.y, w->footprint.width, w->inside.y - w->footprint.y};
        area = onScreen(area);
        for (int tries = 0;; ++tries) {
            const gp::XPoint p = pointIn(generator_, area);
            if (view_.showsAt(w->id, p)) return std::pair{describe(*w), p};
            if (tries == 10) return std::pair{describe(*w) + ", covered there,", p};
        }
    }

    // The part of the rectangle on the screen.
    gp::XRect onScreen(gp::XRect r) const {
        const int left = std::max(r.x, 0), top = std::max(r.y, 0);
        const int right = std::min(r.x + r.width, options_.width), bottom = std::min(r.y + r.height, options_.height);
        return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    }

    std::string clickWindow() {
        const auto target = pointOnAWindow();
        if (!target) return "a click on no window (none shows)";
        click(target->second.x, target->second.y);
        return "a click on " + target->first + " at " + at(target->second);
    }

    std::string dragWindow() {
        const auto target = pointOnAWindow();
        if (!target) return "a drag from no window (none shows)";
        const gp::XPoint to = pointIn(generator_, {0, 0, options_.width, options_.height});
        pressedInto(target->second);
        (void)view_.drag(target->second, to);
        pressedAt_ = Clock::now();
        return "a drag on " + target->first + " from " + at(target->second) + " to " + at(to);
    }

    std::string altTab() {
        const bool back = chance(0.3);
        (void)view_.key(back ? "alt+shift+Tab" : "alt+Tab");
        return back ? "Alt+Shift+Tab" : "Alt+Tab";
    }

    std::string fromTaskbar() {
        const Scene scene = look();
        std::vector<const Window*> all;
        for (const Window& w : scene.windows) all.push_back(&w);
        const Window* w = anyOf(all);
        if (!w) return "the task bar, with no window to bring forward";
        const bool asked = view_.activateFromTaskbar(w->id);
        return describe(*w) + (w->minimized ? " (minimized)" : "") + " brought forward from the task bar" +
               (asked ? "" : " (refused: no window manager)");
    }

    std::string minimizeWindow() {
        const Scene scene = look();
        const Window* w = anyOf(scene.shown());
        if (!w) return "a minimize of no window (none shows)";
        (void)view_.minimize(w->id);
        return describe(*w) + " minimized";
    }

    std::string answerBox() {
        const Scene scene = look();
        const Window* box = scene.box();
        if (!box) return "no box to answer";
        ++boxesAnswered_;
        switch (std::uniform_int_distribution<int>(0, 2)(generator_)) {
        case 0:
            (void)view_.key("Return");
            return "Return on the box " + describe(*box);
        case 1:
            (void)view_.key("Escape");
            return "Escape on the box " + describe(*box);
        default: {
            const gp::XPoint p = pointIn(generator_, onScreen(box->inside));
            click(p.x, p.y);
            return "a click on the box " + describe(*box) + " at " + at(p);
        }
        }
    }

    std::string pressKey() {
        static const char* keys[] = {"Return", "Escape", "space", "Tab"};
        const char* key = keys[std::uniform_int_distribution<int>(0, 3)(generator_)];
        (void)view_.key(key);
        return std::string("the key ") + key;
    }

    std::string closeWithAltF4() {
        const Scene scene = look();
        const Window* focus = scene.focus ? scene.find(*scene.focus) : nullptr;
        (void)view_.key("alt+F4");
        closedByKey_ = true;
        return "Alt+F4" + (focus ? " on " + describe(*focus) : std::string());
    }

    // A menu of a shown window's menu bar opened with a click, and one of its items chosen with
    // another: dialogs and boxes come mostly this way.
    std::string chooseMenu() {
        const Scene scene = look();
        const Window* w = anyOf(scene.shown());
        if (!w) return "a menu of no window (none shows)";
        const gp::XPoint bar{w->inside.x + std::uniform_int_distribution<int>(8, 220)(generator_), w->inside.y + 8};
        if (!gp::XRect{0, 0, options_.width, options_.height}.contains(bar))
            return "the menu bar of " + describe(*w) + ", off the screen";
        click(bar.x, bar.y);
        const std::optional<gp::XRect> menu = awaitMenu();
        if (!menu) return "a click on the menu bar of " + describe(*w) + " at " + at(bar) + "; no menu came";
        const gp::XPoint item = pointIn(generator_, *menu);
        click(item.x, item.y);
        return "a menu of " + describe(*w) + " opened at " + at(bar) + ", its item at " + at(item) + " chosen";
    }

    // File > Select Game on the main window, a game chosen in the chooser's tree with the keys, and
    // its picture clicked. The chooser lays its tree out at its left and the picture at the upper
    // middle of its right half, at every scale.
    std::string openGame() {
        const std::optional<Window> main = shownNamed("Tolvane Game Pack v 1.0", {});
        if (!main) return "File > Select Game, with the main window not shown";
        std::string clicked;
        bool alone = false;
        const auto clickFile = [&](const Window& where) {
            const gp::XPoint file{where.inside.x + 20, where.inside.y + 8};
            clicked += (clicked.empty() ? " at " : ", again at ") + at(file);
            // Where the menu shows to be clicked, the main window alone of the program's windows.
            alone = look().windows.size() == 1 && !where.shaded &&
                    gp::XRect{0, 0, options_.width, options_.height}.contains(file) && view_.showsAt(where.id, file);
            // A click apart from the last, as a user's: sawfish reads a press of the same button
            // within 250 ms of its last as the second of a double click, wherever it falls, and
            // passes it to no window, so the menu would not open for a cause of the manager's.
            std::this_thread::sleep_until(pressedAt_ + std::chrono::milliseconds(500));
            click(file.x, file.y);
            return awaitMenu();
        };
        std::optional<gp::XRect> menu = clickFile(*main);
        // Clicked again where the main window lies now, where it moved after it was read: the
        // program may still be fitting it after the manager's turn, which no settling tells (i3 puts
        // the inside where the frame was asked, and the program then asks again).
        if (!menu)
            if (const std::optional<Window> now = shownNamed(main->name, {});
                now && (now->inside.x != main->inside.x || now->inside.y != main->inside.y))
                menu = clickFile(*now);
        if (!menu) {
            // Still alone once the menu was waited for: a game opened a step before may show late.
            lockLeft_ = alone && look().windows.size() == 1;
            return "a click on the main window's File menu" + clicked + "; no menu came";
        }
        click(menu->x + menu->width / 2, menu->y + 12);
        const std::optional<Window> chooser =
            shownNamed("Select Game (Click Picture to Play Game)", std::chrono::seconds(5));
        if (!chooser) return "File > Select Game; no chooser came";
        const gp::XRect tree = chooser->inside;
        click(tree.x + tree.width * 18 / 100, tree.y + tree.height * 11 / 100);
        // The chooser focused, as the manager does on the click, before the keys go to it.
        (void)view_.settle(nullptr);
        const int down = std::uniform_int_distribution<int>(1, 26)(generator_);
        for (int k = 0; k < down; ++k) (void)view_.key("Down");
        click(tree.x + tree.width * 74 / 100, tree.y + tree.height * 38 / 100);
        ++gamesOpened_;
        return "File > Select Game, the chooser's entry " + std::to_string(down + 1) + " and its picture";
    }

    // A click of the left button, its time kept, and the window of the program's it went into.
    void click(int x, int y) {
        pressedInto({x, y});
        (void)view_.click(x, y);
        pressedAt_ = Clock::now();
    }

    // The window of the program's whose inside shows at the point, which a press there goes into.
    void pressedInto(gp::XPoint p) {
        const Scene scene = look();
        clicked_ = {XCB_NONE, scene.active};
        for (const Window* w : scene.shown() | std::views::reverse)
            if (w->inside.contains(p) && view_.showsAt(w->id, p)) {
                clicked_.window = w->id;
                return;
            }
    }

    // The shown window of that title, looked for until it shows or the time is up.
    std::optional<Window> shownNamed(const std::string& name, Clock::duration time) {
        const auto deadline = Clock::now() + time;
        for (;;) {
            const Scene scene = look();
            const std::vector<const Window*> shown = scene.shown();
            const auto at = std::ranges::find_if(shown, [&](const Window* w) { return w->name == name; });
            if (at != shown.end()) return **at;
            if (Clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The program's menu once it shows: a window of its own on the root that keeps every manager
    // off, looked for for two seconds.
    std::optional<gp::XRect> awaitMenu() {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        for (;;) {
            for (const xcb_window_t w : view_.onTheRoot())
                if (ownedBy(view_, w, program_.pid()) && view_.overrideRedirect(w)) return view_.footprint(w);
            if (Clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    Options options_;
    gp::XSession session_;
    gp::XView view_;
    Program program_;
    std::mt19937 generator_;
    int step_ = 0, gamesOpened_ = 0, boxesAnswered_ = 0, broken_ = 0;
    // The main window, alone of the program's windows, opened no menu at the step's click.
    bool lockLeft_ = false;
    bool closedByKey_ = false;  // the step was Alt+F4
    Clock::time_point pressedAt_;  // the run's last press of the left button
    ClickedInto clicked_;
    std::deque<std::string> steps_;
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << "usage: gesture_run [--wm=openbox] [--seed=1] [--steps=200] [--size=1024x768] [--shots=.] "
                     "[--trace] [--go-on]\n";
        return 2;
    }
    try {
        return Run(*options).play();
    } catch (const std::exception& failure) {
        std::cerr << "gesture run under " << options->manager << ": " << failure.what() << '\n';
        return 2;
    }
}
