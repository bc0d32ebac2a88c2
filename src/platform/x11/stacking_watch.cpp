#include "platform/x11/window_system.h"

#include "platform/x11/focus_decision.h"
#include "platform/x11/watch_probe.h"
#include "platform/x11/x_server.h"

#include <xcb/xinput.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The program's windows as X has them: each window's frame on the root (the window itself where
// no window manager frames it), the frames' order there, which is the order they show in, and
// where the focus is.
class XWindows {
public:
    XWindows(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows, std::optional<xcb_window_t> manager,
             xcb_window_t ours)
        : connection_(connection), root_(rootWindow(connection)), manager_(manager), ours_(ours), windows_(windows),
          frames_(onTheRoot(connection, windows)), onRoot_(rootChildren(connection)) {}

    // Where a window's frame lies from the bottom of the stack; -1 where it is not on the root.
    long levelOf(std::size_t k) const {
        const auto at = std::ranges::find(onRoot_, frames_[k]);
        return at == onRoot_.end() ? -1 : long(at - onRoot_.begin());
    }
    bool viewable(std::size_t k) const {
        const auto attributes = own(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, windows_[k]), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Which of the windows a window of X's is, or holds it; none where it is none of them.
    std::optional<std::size_t> named(xcb_window_t window) const {
        if (window == XCB_WINDOW_NONE) return std::nullopt;
        for (std::size_t k = 0; k < windows_.size(); ++k)
            if (window == windows_[k] || window == frames_[k]) return k;
        return std::nullopt;
    }
    xcb_window_t focus() const {
        const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    }
    // The window a running window manager names active; none where it names none, or none runs.
    xcb_window_t managersActive() const {
        if (!manager_) return XCB_WINDOW_NONE;
        const std::vector<std::uint32_t> active =
            property32(connection_, root_, internAtom(connection_, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front();
    }
    // Who holds the focus: the program (also on a window of its own the rules do not hold, which it
    // leaves alone), X's own nothing, a window of the running manager's own client, else another
    // program, whatever the window's size, place or class.
    focus::Holder holderOf(xcb_window_t focus) const {
        if (named(focus) || sameClient(connection_, focus, ours_)) return focus::Holder::Program;
        if (focusOnNothing(connection_, focus)) return focus::Holder::Nothing;
        if (managers(focus)) return focus::Holder::Manager;
        return focus::Holder::AnotherProgram;
    }
    focus::Named activeNamed(xcb_window_t active) const {
        if (active == XCB_WINDOW_NONE) return focus::Named::Nothing;
        if (named(active) || sameClient(connection_, active, ours_)) return focus::Named::Program;
        if (managers(active)) return focus::Named::Nothing;
        return focus::Named::AnotherProgram;
    }
    const std::vector<xcb_window_t>& frames() const { return frames_; }
    // Whether the running manager's own client made the window: the client of its check window, or,
    // for a manager that names none (twm), of a frame it holds one of the program's windows in.
    bool managers(xcb_window_t window) const {
        if (manager_ && sameClient(connection_, *manager_, window)) return true;
        for (std::size_t k = 0; k < windows_.size(); ++k)
            if (frames_[k] != XCB_WINDOW_NONE && frames_[k] != windows_[k] && sameClient(connection_, frames_[k], window))
                return true;
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::optional<xcb_window_t> manager_;  // the running window manager's check window
    xcb_window_t ours_;                    // an id of the program's own client
    std::vector<xcb_window_t> windows_, frames_, onRoot_;
};

// The program's top-level windows as the rules see them, with what X tells of them; a window's id
// is its place in `tops`.
struct Reading {
    stacking::Seen seen;
    std::vector<QWidget*> tops;
    std::vector<xcb_window_t> frames;    // what holds each of `tops` on the root
    std::optional<xcb_window_t> xFocus;  // the window of `tops` X gives the keys, where it is one
    focus::Holder holder = focus::Holder::Nothing;
    focus::Named active = focus::Named::Nothing;
};

Reading read(xcb_connection_t* connection, ProgramWindows program, std::optional<xcb_window_t> manager,
             xcb_window_t ours) {
    Reading reading;
    reading.seen.windows = std::move(program.windows);
    reading.tops = std::move(program.tops);
    std::vector<xcb_window_t> ids;
    for (const QWidget* top : reading.tops) ids.push_back(static_cast<xcb_window_t>(top->winId()));
    const XWindows x(connection, ids, manager, ours);
    reading.frames = x.frames();
    std::vector<long> levels;
    for (std::size_t k = 0; k < reading.tops.size(); ++k) {
        stacking::Window& w = reading.seen.windows[k];
        w.shown = x.viewable(k);
        w.minimized = minimized(*reading.tops[k]);
        levels.push_back(w.shown ? x.levelOf(k) : -1);
    }
    const auto named = [&](xcb_window_t window) -> std::optional<stacking::WindowId> {
        if (const auto k = x.named(window)) return int(*k);
        return std::nullopt;
    };
    const xcb_window_t focus = x.focus();
    const xcb_window_t active = x.managersActive();
    const auto xFocus = named(focus);
    if (xFocus) reading.xFocus = ids[*xFocus];
    reading.seen.drawnActive = named(active);
    reading.seen.focus = xFocus;
    reading.holder = x.holderOf(focus);
    reading.active = x.activeNamed(active);

    // From the bottom of the stack to its top; the windows that do not show after them.
    std::vector<std::size_t> order(reading.tops.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::ranges::stable_sort(order, {}, [&](std::size_t k) { return levels[k] < 0 ? LONG_MAX : levels[k]; });
    std::vector<stacking::Window> sorted;
    for (const std::size_t k : order) sorted.push_back(reading.seen.windows[k]);
    reading.seen.windows = std::move(sorted);
    return reading;
}

bool later(xcb_timestamp_t time, xcb_timestamp_t than) { return std::int32_t(time - than) > 0; }

// When what made the program move the focus happened, as far as it knows: the user's input it
// answers (the key it hands on, else the user's last input to the program), and the latest time the
// server told it; either unknown (XCB_CURRENT_TIME) before it heard any.
struct FocusTimes {
    xcb_timestamp_t cause = XCB_CURRENT_TIME;
    xcb_timestamp_t heard = XCB_CURRENT_TIME;
};

// Sets the focus stamped with the time of what made the program move it, never with the moment
// where that can be helped: X refuses a change stamped before the last one made, and a manager that
// stamps its own with the time of the last event it heard (spectrwm) had its next change refused
// after one the program stamped with the moment, naming a window active while the keys stayed on
// the program's. Where X refuses the stamp, a change came after it, most often one stamped with
// the moment by a client the program never heard the time of: the latest time heard is tried, then
// the moment, so that the program's own change is never lost. A turn of the user's to another
// program in that same instant is overridden then, as it was before the stamps: from here, keys on
// another program's window cannot be told from keys on the manager's own, where the change is needed.
void setFocus(xcb_connection_t* connection, xcb_window_t window, FocusTimes times) {
    std::vector<xcb_timestamp_t> stamps;
    for (const xcb_timestamp_t time : {times.cause, times.heard})
        if (time != XCB_CURRENT_TIME && (stamps.empty() || later(time, stamps.back()))) stamps.push_back(time);
    stamps.push_back(XCB_CURRENT_TIME);
    for (const xcb_timestamp_t stamp : stamps) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, stamp);
        if (stamp == XCB_CURRENT_TIME) break;
        const auto focus = own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        if (!focus || focus->focus == window) break;
    }
    xcb_flush(connection);
}

// Gives a window the focus through the window manager, which draws it active (and may raise it),
// stamped with the time the user last turned to the program, as EWMH asks: a manager that keeps
// programs from stealing the focus weighs it against the user's later doings. With no manager, or one
// that takes no such request, the program sets the focus itself.
void activate(QWidget& window, FocusTimes times, bool managerActivates) {
    xcb_connection_t* connection = xConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!managerActivates) {
        setFocus(connection, id, times);
        return;
    }
    askManager(connection, id, "_NET_ACTIVE_WINDOW", {1, times.cause});  // 1: from an application
}

// Moves the focus between the program's own windows by itself, as a program may while it has the
// focus: the manager is not asked, so nothing is raised (the game, where the pointer crossed the
// locked main window under a manager whose focus follows the mouse).
void focusQuietly(QWidget& window, FocusTimes times) {
    setFocus(xConnection(), static_cast<xcb_window_t>(window.winId()), times);
}

// The program's windows that show, from the bottom of the stack to its top.
std::vector<WId> shownInOrder(const Reading& reading) {
    std::vector<WId> shown;
    for (const stacking::Window& w : reading.seen.windows)
        if (w.shown) shown.push_back(reading.tops[w.id]->winId());
    return shown;
}

// Whether the manager has taken an activation of the window: it has the focus, or the manager
// names it active.
bool activated(xcb_connection_t* connection, xcb_window_t window) {
    const auto focus = own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (focus && focus->focus == window) return true;
    const std::vector<std::uint32_t> active = property32(
        connection, rootWindow(connection), internAtom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return !active.empty() && active.front() == window;
}

// Puts the rules right: windows back from minimized, raised in order, and the focus handed on,
// quietly where nothing had to move and the manager has not yet refused, else through the manager.
// Where the manager took no raise the program asked of it before, the windows to raise, and the
// one to focus after them, are returned instead, to be focused through it in order.
std::vector<QPointer<QWidget>> apply(const stacking::Correction& c, const Reading& reading, bool firmly,
                                     bool raiseRefused, FocusTimes times, bool managerActivates) {
    for (const stacking::WindowId id : c.restore) bringBack(*reading.tops[id]);
    if (raiseRefused && managerActivates && !c.raise.empty()) {
        std::vector<QPointer<QWidget>> order;
        for (const stacking::WindowId id : c.raise) order.emplace_back(reading.tops[id]);
        if (c.focus && std::ranges::find(c.raise, *c.focus) == c.raise.end()) order.emplace_back(reading.tops[*c.focus]);
        return order;
    }
    for (const stacking::WindowId id : c.raise) reading.tops[id]->raise();
    // Sent now: Qt sends what it was asked only once its event loop would wait.
    xcb_flush(xConnection());
    if (!c.focus) return {};
    QWidget& target = *reading.tops[*c.focus];
    if (firmly || !c.raise.empty() || !c.restore.empty() || reading.xFocus == target.winId())
        activate(target, times, managerActivates);
    else
        focusQuietly(target, times);
    return {};
}

// The windows a correction moves or focuses, each once.
std::vector<stacking::WindowId> touchedBy(const stacking::Correction& c) {
    std::vector<stacking::WindowId> touched = c.restore;
    touched.insert(touched.end(), c.raise.begin(), c.raise.end());
    if (c.focus) touched.push_back(*c.focus);
    std::ranges::sort(touched);
    touched.erase(std::ranges::unique(touched).begin(), touched.end());
    return touched;
}

// What the watch keeps between two readings, changed through the transitions named below where a
// reading or the user's input changes it; the watch's own steps set a few fields as they go.
struct WatchState {
    // How often a window is put right between two inputs of the user's to the program.
    static constexpr int kCorrectionsOfAWindow = 2;
    // How often the manager naming a held window active starts the corrections afresh between two
    // such inputs, or while the same windows show: a manager that named it again each time a
    // correction had held would be fought for ever, while a user who clicks its title bar over and
    // over has the key handed on anyway.
    static constexpr int kRenewalsByNaming = 2;

    // Since the user last turned to the program, or the manager changed: how often each window was
    // put right, and the breaches put right since the rules last held.
    std::map<WId, int> corrections;
    std::vector<stacking::Seen> corrected;
    int renewalsByNaming = 0;
    // The time the user last turned to the program, and the manager last named a window active.
    xcb_timestamp_t userTime = XCB_CURRENT_TIME;
    xcb_timestamp_t activeChangedAt = XCB_CURRENT_TIME;
    // The latest time the server told, on either connection.
    xcb_timestamp_t heardAt = XCB_CURRENT_TIME;
    // The program's windows that had the focus, the latest last, while the user is in the program.
    std::vector<xcb_window_t> trail;
    // The user turned to the program since the last reading.
    bool turnedSinceReading = false;
    // The program's window the user last turned to since the last reading, and when.
    xcb_window_t turnedTo = XCB_WINDOW_NONE;
    xcb_timestamp_t turnedAt = XCB_CURRENT_TIME;
    // The boxes the program gave the focus as they opened: that is a box's opening, not a
    // correction, and it is one for each box, so that a manager that takes the focus back each
    // time is not fought.
    std::set<xcb_window_t> boxesOpened;
    // The running manager as last known (whether one runs, and its check window), and whether it
    // takes activation requests: none until read again.
    bool managerRuns = false;
    xcb_window_t managerCheck = XCB_WINDOW_NONE;
    std::optional<bool> activates;
    // The manager went or another took the screen since the last reading.
    bool managerChanged = false;
    xcb_window_t askedByTaskbar = XCB_WINDOW_NONE;  // one of the program's windows, since the last reading

    // The user's input to the program (a key, a button, a close box; a task bar's request for one
    // of its windows): every window may be put right afresh.
    void userTurnedToProgram(xcb_timestamp_t time) {
        if (time != XCB_CURRENT_TIME && (userTime == XCB_CURRENT_TIME || later(time, userTime))) userTime = time;
        turnedSinceReading = true;
        budgetRenewed();
    }
    // A pager minimized one of the program's windows on the user's behalf: what the manager makes of
    // it may be put right afresh, but the user turned away rather than to the program, so neither the
    // user's whereabouts nor the time the program's own activations are stamped with change.
    void budgetRenewed() {
        renewalsByNaming = 0;
        freshBudget();
    }
    // The user's request awaiting the manager's answer, after the time it was made (none known: the
    // next naming heard on the root); the time of the naming that answered the last.
    std::optional<xcb_timestamp_t> answerAwaited;
    xcb_timestamp_t answeredAt = XCB_CURRENT_TIME;
    // A request of the user's the manager answers by naming a window active: a click into one of
    // the program's windows (a manager focuses what is clicked), a task bar's or a pager's request
    // about one. The first naming after it is its answer, no turn of the user's of its own, and
    // spends no renewal by naming: afterstep named Euchre, clicked into under its box, and the game
    // a pager had asked to minimize the box of, and each naming spent a renewal by naming, so that
    // the user's third click on a title bar after it found them spent and the keys left on a window
    // under its box. A click answered is known by its time, as its naming may be heard first; a
    // request heard on the root, by the naming heard after it there. A request the manager answers
    // with no naming (a click into the window it names already) leaves the next naming taken for its
    // answer: that one starts the corrections afresh all the same, once.
    void clicked(xcb_timestamp_t time) {
        if (activeChangedAt != XCB_CURRENT_TIME && time != XCB_CURRENT_TIME && later(activeChangedAt, time)) {
            answeredAt = activeChangedAt;
            answerAwaited.reset();
            return;
        }
        answerAwaited = time;
    }
    // A task bar's request about one of the program's windows, or a pager's.
    void requestedOnRoot() { answerAwaited = XCB_CURRENT_TIME; }
    // The manager named a window active (none where it names none) at the time.
    void activeChanged(xcb_timestamp_t time, std::optional<xcb_window_t> named) {
        activeChangedAt = time;
        if (answerAwaited && (*answerAwaited == XCB_CURRENT_TIME || !later(*answerAwaited, time))) {
            answeredAt = time;
            answerAwaited.reset();
        }
        if (named) correctionTaken(*named);
    }
    // The user's input to one of the program's windows: the user is in that window, whether or not
    // X gave it the keys.
    void userInputTo(xcb_window_t window, xcb_timestamp_t time) {
        turnedTo = window;
        turnedAt = time;
        userTurnedToProgram(time);
    }
    void timeHeard(xcb_timestamp_t time) {
        if (time != XCB_CURRENT_TIME && (heardAt == XCB_CURRENT_TIME || later(time, heardAt))) heardAt = time;
    }
    // What the program's own focus changes are stamped with, where no key of the user's caused them.
    FocusTimes focusTimes() const { return {userTime, heardAt}; }
    // The program's own activation of a window, made while the user is in the program: the user is
    // in that window as far as the program knows, whether or not the manager gives it the keys.
    void programActivated(xcb_window_t window) {
        turnedTo = window;
        turnedAt = userTime;
    }
    // Whether the manager named a window active after the user last turned to the program. A turn of
    // no known time (an activation before any input, a close box sent untimed) cannot tell the
    // manager's naming stale, so it is kept.
    bool activeNamedSince() const {
        if (turnedAt == XCB_CURRENT_TIME) return true;
        return activeChangedAt != XCB_CURRENT_TIME && std::int32_t(activeChangedAt - turnedAt) > 0;
    }
    // The manager as it is now; where it truly changed (it went, started, or another took the
    // screen), what it leaves is put right afresh, as after the user's input, and the focus is
    // taken back for the window the user was in. Whatever merely rewrote its marks changed nothing.
    void managerSeen(bool runs, xcb_window_t check) {
        if (runs == managerRuns && check == managerCheck) return;
        managerRuns = runs;
        managerCheck = check;
        managerChanged = true;
        activates.reset();
        answerAwaited.reset();
        freshBudget();
    }
    // The program's windows as now read: what is remembered of a window gone goes with it, and a
    // breach remembered names windows by their places among them.
    void windowsRead(const std::vector<xcb_window_t>& tops, const std::vector<xcb_window_t>& before) {
        const auto gone = [&](xcb_window_t window) { return std::ranges::find(tops, window) == tops.end(); };
        if (tops != before) {
            corrected.clear();
            renewalsByNaming = 0;
        }
        std::erase_if(corrections, [&](const auto& c) { return gone(static_cast<xcb_window_t>(c.first)); });
        std::erase_if(trail, gone);
        std::erase_if(boxesOpened, gone);
    }
    // Where the focus was seen, and what that makes of the trail; consumes what was heard since the
    // last reading (a manager's change, a task bar's request).
    void focusSeen(const focus::Decision& decision, const std::vector<xcb_window_t>& tops) {
        // What was heard since is read in the decision.
        trail.clear();
        for (const stacking::WindowId id : decision.trail) trail.push_back(tops[std::size_t(id)]);
        turnedSinceReading = false;
        turnedTo = XCB_WINDOW_NONE;
        managerChanged = false;
        askedByTaskbar = XCB_WINDOW_NONE;
    }
    // The manager named one of the program's windows active as the user turned to it (Alt+Tab). A
    // window held by others named anew where that answers no correction is the user's turn to it
    // (focus::namedByTheUser): the program asks the activation of a held window only as it focuses
    // windows in order after a refused raise, a correction with windows to raise, which the naming
    // never counts; and every window may be put right afresh.
    void activeNamedByUser(stacking::WindowId named, const std::vector<stacking::Window>& windows) {
        if (activeChangedAt == XCB_CURRENT_TIME || !later(activeChangedAt, userTime)) return;
        userTime = activeChangedAt;
        if (!focus::namedByTheUser(named, windows, corrected)) return;
        // The answer may come after corrections made meanwhile (a loaded afterstep named the locked
        // main window clicked after the program had handed the keys on to the game, and undid the
        // next hand-on too): what it makes of the request is put right afresh, as the request's own,
        // and spends no renewal.
        if (activeChangedAt == answeredAt) {
            freshBudget();
        } else if (renewalsByNaming < kRenewalsByNaming) {
            ++renewalsByNaming;
            freshBudget();
        }
    }
    // The manager took no raise the last correction asked (a tiling manager's floating windows), and
    // the windows are being focused in order, the way it raises them.
    bool raiseRefused = false;
    bool focusingInOrder = false;
    // The rules hold: a breach met again is a change of its own (the user clicked the locked main
    // window's title bar twice), not the manager's late step.
    void rulesHeld() { corrected.clear(); }
    // The window the last correction gave the focus, until it has it.
    xcb_window_t focusGiven = XCB_WINDOW_NONE;
    // The window the last correction gave the focus has it: X gave it the keys, as Qt's connection
    // tells in order with the focus changes after it, or, where it had them and the correction only
    // asked the manager to name it, the manager named it active (a naming is read as it is heard, and
    // may already be a later one; the keys given are never missed so). Counted as the rules holding,
    // so what the manager names after that answers none of the corrections made: a loaded afterstep
    // took a box's correction half a second late, and the user's click on the title bar of the game
    // beneath it came 46 ms after, before any reading; the game named then was the user's turn.
    void correctionTaken(xcb_window_t window) {
        if (window == XCB_WINDOW_NONE || window != focusGiven) return;
        focusGiven = XCB_WINDOW_NONE;
        rulesHeld();
    }
    // Whether a correction touching the windows may be made: none of them spent its budget.
    bool mayCorrect(const std::vector<xcb_window_t>& touched) const {
        return std::ranges::none_of(touched, [&](xcb_window_t w) {
            const auto at = corrections.find(w);
            return at != corrections.end() && at->second >= kCorrectionsOfAWindow;
        });
    }
    // A correction made of the breach seen, giving the focus to `focused` (none where it gives none);
    // true where the same breach was met before since the rules last held: the manager's own doing,
    // put right through it.
    bool correctionMade(const std::vector<xcb_window_t>& touched, const stacking::Seen& seen, xcb_window_t focused) {
        focusGiven = focused;
        for (const xcb_window_t w : touched) ++corrections[w];
        const bool again = std::ranges::find(corrected, seen) != corrected.end();
        if (!again) corrected.push_back(seen);
        return again;
    }

private:
    void freshBudget() {
        corrections.clear();
        corrected.clear();
    }
};

// Watches what the window system does with the program's windows, and puts the rules right once for
// each change it makes: once it has done what it was given (its events have gone quiet), the
// stacking and the focus are read; where a rule breaks, one correction. The same breach met again
// before the rules have held once more is the manager's own doing: a step it took late, which one
// more correction (through the manager) puts right, or its answer to the correction, which then
// stands. Between two inputs of the user's to the program, each window takes part in two
// corrections at the most (one whose raise the manager did not take is made again by focusing in
// order, as the same correction, and the first giving an open box the focus is its opening, not a
// correction), however late a manager or another program undoes them: the program never fights.
// What it hears is the program's own: its windows' events as Qt receives them (the user's keys and
// buttons among them), and, on a connection of the watch's own, what the root's windows do that
// concerns the program's (the frames holding its windows restacked, mapped, gone; the manager's
// marks on the root; a task bar's request on the user's behalf).
// The program follows the window the system settles the focus on as its active window, once an
// activation it asked for has been answered (it may pass through other windows on its way).
class Watch : public QAbstractNativeEventFilter {
public:
    static inline std::uint64_t checks = 0;

    Watch(xcb_connection_t* connection, xcb_connection_t* rootWatch, WatchedProgram program)
        : connection_(connection), rootWatch_(rootWatch), program_(std::move(program)),
          root_(rootWindow(connection)), active_(internAtom(connection, "_NET_ACTIVE_WINDOW")),
          stacking_(internAtom(connection, "_NET_CLIENT_LIST_STACKING")),
          check_(internAtom(connection, "_NET_SUPPORTING_WM_CHECK")), supported_(internAtom(connection, "_NET_SUPPORTED")),
          wmState_(internAtom(connection, "WM_STATE")),
          changeState_(internAtom(connection, "WM_CHANGE_STATE")), protocols_(internAtom(connection, "WM_PROTOCOLS")),
          deleteWindow_(internAtom(connection, "WM_DELETE_WINDOW")),
          stamp_(unmappedWindow(rootWatch, XCB_EVENT_MASK_PROPERTY_CHANGE)), ours_(xcb_generate_id(connection)),
          notifier_(xcb_get_file_descriptor(rootWatch), QSocketNotifier::Read) {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(rootWatch_, rootWindow(rootWatch_), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(rootWatch_);
        inputOpcode_ = inputOpcode(connection_);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readRoot(); });
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto& event = *static_cast<xcb_generic_event_t*>(message);
        if (const std::optional<xcb_timestamp_t> time = timeOf(event)) state_.timeHeard(*time);
        // The focus is read after it too: where no manager gives the window the keys, the program does.
        if (const std::optional<Input> input = userInput(event)) {
            state_.userInputTo(input->window, input->time);
            if (input->click) state_.clicked(input->time);
            timer_.start(kQuietMs);
        }
        heardQtsFocus(event);
        if (handOnKey(event) || keyToItsWindow(event)) return true;
        if (handedToRoot(event)) readManager();
        if (changesAWindow(event)) timer_.start(kQuietMs);
        return false;
    }

    // The program's own activation of a window: through the manager where one runs, which may not
    // yet have taken what the program did before (awesome, whose focus then went to a window of its
    // own as Qt set it on a window while its dialog still had it); else the program sets it.
    // Never while the user is elsewhere: the keys are another program's.
    void activateNow(QWidget& window) {
        if (userElsewhere()) return;
        activate(window, state_.focusTimes(), managerActivates());
        state_.programActivated(static_cast<xcb_window_t>(window.winId()));
    }

    // Whether the user is elsewhere, as X has it now (another program may have taken the keyboard
    // since the last reading, or closed): never where the user turned to the program since.
    bool userElsewhere() {
        if (state_.turnedSinceReading) return false;
        const auto whose = [&](xcb_window_t window) {
            if (sameClient(connection_, window, ours_)) return focus::Named::Program;
            if (state_.managerCheck != XCB_WINDOW_NONE && sameClient(connection_, window, state_.managerCheck))
                return focus::Named::Nothing;
            // A manager that names no check window (twm) is told by the frames it holds the
            // program's windows in.
            for (const auto& [frame, place] : frames_)
                if (std::ranges::find(tops_, frame) == tops_.end() && sameClient(connection_, window, frame))
                    return focus::Named::Nothing;
            return focus::Named::AnotherProgram;
        };
        // Where a manager runs, the window it names active is asked with the focus, both in one
        // round trip, though it counts only where the focus lies on nothing.
        const xcb_get_input_focus_cookie_t focusAsked = xcb_get_input_focus(connection_);
        const std::optional<xcb_get_property_cookie_t> activeAsked =
            state_.managerCheck == XCB_WINDOW_NONE
                ? std::nullopt
                : std::optional(xcb_get_property(connection_, 0, root_, active_, XCB_ATOM_WINDOW, 0, 1024));
        const auto focused = own(xcb_get_input_focus_reply(connection_, focusAsked, nullptr));
        const std::vector<std::uint32_t> active =
            activeAsked ? values32(own(xcb_get_property_reply(connection_, *activeAsked, nullptr)).get(), XCB_ATOM_WINDOW)
                        : std::vector<std::uint32_t>{};
        if (focused && !focusOnNothing(connection_, focused->focus))
            return whose(focused->focus) == focus::Named::AnotherProgram;
        if (!activeAsked) return false;
        return !active.empty() && active.front() != XCB_WINDOW_NONE &&
               whose(active.front()) == focus::Named::AnotherProgram;
    }

    // A reading is due, or the windows are being focused in order, after which one is.
    bool due() const { return timer_.isActive() || state_.focusingInOrder; }

    // The program asked the window system to activate the window.
    void asked(QWidget& window) {
        asked_ = &window;
        askedAt_ = std::chrono::steady_clock::now();
        timer_.start(kQuietMs);
    }

private:
    // A window manager has done what it was given once its events pause this long.
    static constexpr int kQuietMs = 50;
    // ICCCM's iconic state, asked of the manager through WM_CHANGE_STATE.
    static constexpr std::uint32_t kIconic = 3;

    // The user's key or button on one of the program's windows, as Qt receives it (the pointer
    // through XInput 2 where the server has it), or the close box of one, which the manager passes
    // on; with the window and its time.
    struct Input {
        xcb_window_t window;
        xcb_timestamp_t time;
        // A focusing button pressed, or a touch begun, which a manager answers by focusing the window.
        bool click = false;
    };
    // The buttons a manager focuses a window on; the wheel's scroll.
    static bool focusingButton(std::uint32_t button) { return button >= 1 && button <= 3; }
    std::optional<Input> userInput(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type != protocols_ || message.format != 32 || message.data.data32[0] != deleteWindow_)
                return std::nullopt;
            return Input{message.window, message.data.data32[1]};
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
            return Input{key.event, key.time};
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto& button = reinterpret_cast<const xcb_button_press_event_t&>(event);
            return Input{button.event, button.time,
                         (event.response_type & 0x7f) == XCB_BUTTON_PRESS && focusingButton(button.detail)};
        }
        case XCB_GE_GENERIC:
            break;
        default:
            return std::nullopt;
        }
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (inputOpcode_ == 0 || generic.extension != inputOpcode_) return std::nullopt;
        switch (generic.event_type) {
        case XCB_INPUT_KEY_PRESS:
        case XCB_INPUT_KEY_RELEASE:
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE:
        case XCB_INPUT_TOUCH_BEGIN: {
            const auto& input = reinterpret_cast<const xcb_input_button_press_event_t&>(event);
            return Input{input.event, input.time,
                         (generic.event_type == XCB_INPUT_BUTTON_PRESS && focusingButton(input.detail)) ||
                             generic.event_type == XCB_INPUT_TOUCH_BEGIN};
        }
        default:
            return std::nullopt;
        }
    }

    // The server's time an event on Qt's connection tells, where it tells one; none from one another
    // client sent, whose time may be anything.
    std::optional<xcb_timestamp_t> timeOf(const xcb_generic_event_t& event) const {
        if (event.response_type & 0x80) return std::nullopt;
        switch (event.response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
        case XCB_MOTION_NOTIFY:
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY:
            // The time lies at the same place in each of them.
            return reinterpret_cast<const xcb_key_press_event_t&>(event).time;
        case XCB_PROPERTY_NOTIFY:
            return reinterpret_cast<const xcb_property_notify_event_t&>(event).time;
        case XCB_GE_GENERIC:
            // Every event of XInput 2 tells its time at the same place.
            if (inputOpcode_ != 0 && reinterpret_cast<const xcb_ge_generic_event_t&>(event).extension == inputOpcode_)
                return reinterpret_cast<const xcb_input_button_press_event_t&>(event).time;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // A key that reaches a window held by others (a manager gave it the focus as the pointer crossed
    // it, before the program could hand the focus on) goes on to the topmost of what holds it, the
    // box where one is open: the focus moves there, and the key follows it, sent to that window.
    // Qt gives a key to the window it last heard had the focus, so the key must come after.
    bool handOnKey(const xcb_generic_event_t& event) {
        const std::uint8_t kind = event.response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
        const std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return false;
        const QWidget* to = heldFor(*windows, key.event);
        if (!to) return false;
        xcb_key_press_event_t handed = key;
        handed.event = static_cast<xcb_window_t>(to->winId());
        handed.child = XCB_WINDOW_NONE;
        if (kind == XCB_KEY_PRESS) setFocus(connection_, handed.event, {key.time, state_.heardAt});
        xcb_send_event(connection_, 0, handed.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&handed));
        xcb_flush(connection_);
        return true;
    }

    // The window Qt's X plugin names its focus window, which it hands every key to, whichever of
    // the program's windows X gave the key: it follows the focus changes X tells it of, but also
    // takes a request to activate one of its windows, its own coming back, for that window's focus,
    // though the manager may not grant it and X may give the focus elsewhere meanwhile.
    void heardQtsFocus(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            const auto& change = reinterpret_cast<const xcb_focus_in_event_t&>(event);
            if (change.detail == XCB_NOTIFY_DETAIL_POINTER) return;  // as Qt, which passes these over
            qtFocus_ = (event.response_type & 0x7f) == XCB_FOCUS_IN ? change.event : xcb_window_t(XCB_WINDOW_NONE);
            if (!(event.response_type & 0x80)) state_.correctionTaken(qtFocus_);
            return;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type == active_) qtFocus_ = message.window;
            return;
        }
        default:
            return;
        }
    }

    // A key X gives one of the program's windows while Qt names another its focus window (one whose
    // request to be activated came back to Qt after X gave the focus elsewhere) reaches the window X
    // gave it: Qt is told that window has the focus, and the key follows, both sent to that window,
    // so that no key goes to a window the user is not in.
    bool keyToItsWindow(const xcb_generic_event_t& event) {
        const std::uint8_t kind = event.response_type & 0x7f;
        if ((kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) || (event.response_type & 0x80)) return false;
        const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
        if (qtFocus_ == XCB_WINDOW_NONE || qtFocus_ == key.event) return false;
        const std::optional<ProgramWindows> windows = program_.windows();
        if (!windows || std::ranges::none_of(windows->tops, [&](const QWidget* top) { return top->winId() == key.event; }))
            return false;
        xcb_focus_in_event_t focused{};
        focused.response_type = XCB_FOCUS_IN;
        focused.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        focused.event = key.event;
        focused.mode = XCB_NOTIFY_MODE_NORMAL;
        xcb_send_event(connection_, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&focused));
        xcb_send_event(connection_, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        xcb_flush(connection_);
        return true;
    }

    // The window that holds the given one, where it is held: the box, else its last holder.
    static QWidget* heldFor(const ProgramWindows& program, xcb_window_t window) {
        std::optional<std::size_t> at, box;
        for (std::size_t k = 0; k < program.tops.size(); ++k) {
            if (program.windows[k].box) box = k;
            if (program.tops[k]->winId() == window) at = k;
        }
        if (!at || at == box) return nullptr;
        if (box) return program.tops[*box];
        const stacking::Window& held = program.windows[*at];
        if (held.enabled || held.holders.empty()) return nullptr;
        return program.tops[std::size_t(held.holders.back())];
    }

    // A window of the program's handed back to the root: the manager that framed it may have gone
    // (or let the window go as it closed).
    bool handedToRoot(const xcb_generic_event_t& event) const {
        if ((event.response_type & 0x7f) != XCB_REPARENT_NOTIFY) return false;
        const auto& moved = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        return moved.parent == root_ && std::ranges::find(tops_, moved.window) != tops_.end();
    }

    // What the program's windows themselves hear of the window system's doings.
    bool changesAWindow(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
            return true;
        case XCB_PROPERTY_NOTIFY:
            return reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == wmState_;
        default:
            return false;
        }
    }

    // The manager as it is now, on the watch's own connection: whether one runs, a client taking
    // over the requests for the root's windows (twm names no check window; a manager killed leaves
    // its marks on the root), asked with its check window and answered in that one's round trips.
    void readManager() {
        const xcb_get_window_attributes_cookie_t asked = xcb_get_window_attributes(rootWatch_, root_);
        const xcb_window_t check = runningManager(rootWatch_).value_or(XCB_WINDOW_NONE);
        const auto attributes = own(xcb_get_window_attributes_reply(rootWatch_, asked, nullptr));
        state_.managerSeen(attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT), check);
    }

    void readRoot() {
        while (const auto event = own(xcb_poll_for_event(rootWatch_))) heardOnRoot(*event);
        if (xcb_connection_has_error(rootWatch_)) notifier_.setEnabled(false);
    }

    // What the root's windows do: only what concerns the program's windows counts, so that other
    // programs' windows moving about never wake the program.
    void heardOnRoot(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            // A frame's own moves and sizes change no order (the user dragging a game about); a
            // request that leaves its place and size as they were restacked it, as may one that
            // names another window beneath it.
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            const auto frame = frames_.find(configured.window);
            if (frame == frames_.end()) return;
            const FramePlace now{configured.x, configured.y, configured.width, configured.height,
                                 configured.above_sibling};
            const bool moved = frame->second && (now.x != frame->second->x || now.y != frame->second->y ||
                                                 now.width != frame->second->width || now.height != frame->second->height);
            const bool restacked = !frame->second || !moved || now.above != frame->second->above;
            frame->second = now;
            if (!restacked) return;
            break;
        }
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_REPARENT_NOTIFY: {
            // The window the event is about comes at the same place in each of them.
            const xcb_window_t about = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
            if ((event.response_type & 0x7f) == XCB_DESTROY_NOTIFY && about == state_.managerCheck) {
                readManager();
                break;
            }
            if (!frames_.contains(about)) return;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            state_.timeHeard(changed.time);
            if (changed.window == stamp_) {
                state_.userTurnedToProgram(changed.time);
                return;
            }
            if (changed.atom == active_) {
                const std::vector<std::uint32_t> named = property32(rootWatch_, root_, active_, XCB_ATOM_WINDOW);
                state_.activeChanged(changed.time, named.empty() ? std::nullopt : std::optional(xcb_window_t(named.front())));
            }
            if (changed.atom == check_) readManager();
            // What the manager takes is read again when next needed.
            if (changed.atom == supported_) state_.activates.reset();
            if (changed.atom != active_ && changed.atom != stacking_ && changed.atom != check_) return;
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            // A task bar or pager asking for one of the program's windows on the user's behalf, as
            // EWMH marks it; one asking for another program's window is no input to the program.
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            const bool ours =
                frames_.contains(message.window) || std::ranges::find(tops_, message.window) != tops_.end();
            // A pager minimizing one of them (WM_CHANGE_STATE, iconic) is the user's input to the
            // program too, as the program minimizes none of its own: what the manager then does is
            // put right afresh (afterstep, asked to minimize a box, left it shown and gave its game
            // the keys, and the box's corrections spent before were never renewed).
            if (message.type == changeState_ && message.format == 32 && message.data.data32[0] == kIconic && ours) {
                state_.budgetRenewed();
                state_.requestedOnRoot();
                break;
            }
            if (message.type != active_ || message.format != 32 || message.data.data32[0] != 2 || !ours) return;
            state_.requestedOnRoot();
            state_.askedByTaskbar = message.window;
            state_.userTurnedToProgram(message.data.data32[1]);
            // One that tells no time (xdotool) was made as it was heard: the server tells when.
            if (message.data.data32[1] == XCB_CURRENT_TIME) stampNow();
            break;
        }
        default:
            return;
        }
        timer_.start(kQuietMs);
    }

    // Asks the server for its time, which comes back as the stamp window's property changes.
    void stampNow() {
        xcb_change_property(rootWatch_, XCB_PROP_MODE_APPEND, stamp_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(rootWatch_);
    }

    void check() {
        ++checks;
        // Read once the windows are focused in order.
        if (state_.focusingInOrder) return;
        std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return;
        const std::optional<xcb_window_t> manager = runningManager(connection_);
        Reading reading = read(connection_, std::move(*windows), manager, ours_);
        learn(reading);
        const focus::Decision decision = focus::decide(momentOf(reading));
        state_.focusSeen(decision, tops_);
        reading.seen.wasIn = decision.wasIn;
        reading.seen.focusElsewhere = decision.elsewhere;
        follow(reading);
        const stacking::Correction correction = stacking::correction(reading.seen);
        const bool refused = std::exchange(state_.raiseRefused, false);
        // A breach met again once the rules have held is a change of its own (the user clicked the
        // locked main window's title bar twice), not the manager's late step.
        if (!correction.needed()) {
            state_.rulesHeld();
            return;
        }
        std::vector<xcb_window_t> touched;
        for (const stacking::WindowId id : touchedBy(correction)) touched.push_back(tops_[std::size_t(id)]);
        // A correction whose raise the manager did not take is made again, the way it takes them,
        // as the same correction; a box first given the focus is the program's own opening of it,
        // however late the manager is to give it (afterstep's on a loaded machine): neither spends
        // the budget, which a manager's later doings then found spent.
        const bool counted = !refused && !opensBox(correction, reading);
        if (counted && !state_.mayCorrect(touched)) return;
        const bool again =
            state_.correctionMade(counted ? touched : std::vector<xcb_window_t>{}, reading.seen,
                                  correction.focus ? tops_[std::size_t(*correction.focus)] : xcb_window_t(XCB_WINDOW_NONE));
        focusInOrder(apply(correction, reading, again, refused, state_.focusTimes(), managerActivates()));
        if (!correction.raise.empty() && !refused && managerActivates()) learnWhetherRaised(correction, reading);
    }

    // Whether the correction only gives an open box the focus, the first time the program gives it
    // that box: its opening.
    bool opensBox(const stacking::Correction& c, const Reading& reading) {
        if (!c.raise.empty() || !c.restore.empty() || !c.focus) return false;
        const auto at = std::ranges::find(reading.seen.windows, *c.focus, &stacking::Window::id);
        return at != reading.seen.windows.end() && at->box &&
               state_.boxesOpened.insert(tops_[std::size_t(*c.focus)]).second;
    }

    // Whether the manager took the raise a correction asked of it, read once it has taken its turn:
    // where a window raised still lies beneath one of the program's that was not (but the window
    // focused after them, which the manager may raise as it focuses it), it took none (a tiling
    // manager, which raises a floating window only as it focuses it), and the next correction
    // focuses them in order.
    void learnWhetherRaised(const stacking::Correction& c, const Reading& reading) {
        std::vector<WId> raised;
        for (const stacking::WindowId id : c.raise) raised.push_back(reading.tops[id]->winId());
        const WId focused = c.focus ? reading.tops[*c.focus]->winId() : 0;
        afterManagersTurn([this, raised = std::move(raised), focused] {
            std::optional<ProgramWindows> windows = program_.windows();
            if (!windows) return;
            const std::vector<WId> shown =
                shownInOrder(read(connection_, std::move(*windows), runningManager(connection_), ours_));
            const auto isRaised = [&](WId w) { return std::ranges::find(raised, w) != raised.end(); };
            const auto lowestRaised = std::ranges::find_if(shown, isRaised);
            state_.raiseRefused =
                std::any_of(lowestRaised, shown.end(), [&](WId w) { return !isRaised(w) && w != focused; });
            timer_.start(kQuietMs);
        });
    }

    // Whether X gives the keys to one of the program's windows.
    bool programFocused() {
        const std::optional<ProgramWindows> windows = program_.windows();
        if (!windows) return false;
        const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus && std::ranges::any_of(windows->tops, [&](const QWidget* top) { return top->winId() == focus->focus; });
    }

    // Focuses the windows through the manager one after another, each once it has taken the one
    // before: the way a manager that takes no raise of a client's stacks them. One it did not take
    // ends the order, the keys then handed quietly to the window it ends on where the program still
    // has them. The rules are read again once it ends.
    void focusInOrder(std::vector<QPointer<QWidget>> order) {
        std::erase_if(order, [](const QPointer<QWidget>& w) { return !w; });
        // The user turned to another program between two of the manager's turns: nothing more is taken.
        if (!order.empty() && userElsewhere()) order.clear();
        if (order.empty()) {
            if (std::exchange(state_.focusingInOrder, false)) timer_.start(kQuietMs);
            return;
        }
        state_.focusingInOrder = true;
        activate(*order.front(), state_.focusTimes(), true);
        afterManagersTurn([this, order = std::move(order)]() mutable {
            const QPointer<QWidget> asked = order.front();
            if (asked && !activated(connection_, static_cast<xcb_window_t>(asked->winId()))) {
                if (order.back() && programFocused()) focusQuietly(*order.back(), state_.focusTimes());
                order.clear();
            } else {
                order.erase(order.begin());
            }
            focusInOrder(std::move(order));
        });
    }

    // The frames holding the program's windows now, whose doings on the root concern it; the
    // manager as it is; the time the manager last named one of its windows active, as the user
    // turned to it (Alt+Tab).
    void learn(const Reading& reading) {
        std::map<xcb_window_t, std::optional<FramePlace>> frames;
        for (const xcb_window_t frame : reading.frames)
            if (frame != XCB_WINDOW_NONE) frames[frame] = frames_.contains(frame) ? frames_[frame] : std::nullopt;
        frames_ = std::move(frames);
        std::vector<xcb_window_t> tops;
        for (const QWidget* top : reading.tops) tops.push_back(static_cast<xcb_window_t>(top->winId()));
        state_.windowsRead(tops, tops_);
        tops_ = std::move(tops);
        readManager();
        if (const auto named = reading.seen.drawnActive) {
            state_.activeNamedByUser(*named, reading.seen.windows);
        }
    }

    // What the focus decision is made of: the reading, and the trail and what was heard since.
    focus::Moment momentOf(const Reading& reading) const {
        focus::Moment moment;
        moment.holder = reading.holder;
        moment.focus = reading.seen.focus;
        moment.active = reading.active;
        moment.activeWindow = reading.seen.drawnActive;
        moment.windows = reading.seen.windows;
        const auto idOf = [&](xcb_window_t window) -> std::optional<stacking::WindowId> {
            const auto at = std::ranges::find(tops_, window);
            if (at == tops_.end()) return std::nullopt;
            return int(at - tops_.begin());
        };
        for (const xcb_window_t window : state_.trail)
            if (const auto id = idOf(window)) moment.trail.push_back(*id);
        moment.askedByTaskbar = idOf(state_.askedByTaskbar);
        moment.turnedTo = idOf(state_.turnedTo);
        moment.activeNamedSince = state_.activeNamedSince();
        moment.managerChanged = state_.managerChanged;
        return moment;
    }

    // Whether activation goes through the manager: read once for each manager, not at every show.
    bool managerActivates() {
        if (!state_.activates) {
            readManager();
            state_.activates = state_.managerCheck != XCB_WINDOW_NONE && managerSupports(connection_, "_NET_ACTIVE_WINDOW");
        }
        return *state_.activates;
    }

    // The window the focus settled on is the program's active window, once the activation the
    // program asked for is answered, or overdue.
    void follow(const Reading& reading) {
        if (asked_) {
            const auto waited = std::chrono::steady_clock::now() - askedAt_;
            const bool answered = reading.xFocus == asked_->winId();
            if (!answered && waited < kManagerAnswersWithin) {
                timer_.start(int(std::chrono::duration_cast<std::chrono::milliseconds>(kManagerAnswersWithin - waited).count()));
                return;
            }
            asked_ = nullptr;
        }
        if (const auto followed = stacking::followed(reading.seen)) program_.focusSettled(*reading.tops[*followed]);
    }

    xcb_connection_t* connection_;
    xcb_connection_t* rootWatch_;  // the watch's own, on which it hears the root
    WatchedProgram program_;
    xcb_window_t root_;
    xcb_atom_t active_, stacking_, check_, supported_, wmState_, changeState_, protocols_, deleteWindow_;
    xcb_window_t qtFocus_ = XCB_WINDOW_NONE;  // as Qt's X plugin last heard it (heardQtsFocus)
    xcb_window_t stamp_;  // a window of the watch's own, never mapped, whose changes tell the server's time
    xcb_window_t ours_;   // an id of the program's own client (Qt's), by which its windows are told
    QSocketNotifier notifier_;
    QTimer timer_;
    std::uint8_t inputOpcode_ = 0;
    // The frames holding the program's windows on the root, each where it last lay, with the window
    // it lay on, once heard of.
    struct FramePlace {
        int x, y, width, height;
        xcb_window_t above;
    };
    std::map<xcb_window_t, std::optional<FramePlace>> frames_;
    std::vector<xcb_window_t> tops_;
    WatchState state_;
    QPointer<QWidget> asked_;
    std::chrono::steady_clock::time_point askedAt_;
};

Watch* watch = nullptr;

}  // namespace

void watchStacking(WatchedProgram program) {
    xcb_connection_t* connection = xConnection();
    if (watch || !connection) return;
    xcb_connection_t* rootWatch = connectBesideQt();
    if (!rootWatch) return;
    // Never destroyed, so that it outlives the event dispatcher.
    watch = new Watch(connection, rootWatch, std::move(program));
    qApp->installNativeEventFilter(watch);
}

void activationAsked(QWidget& window) {
    if (watch) watch->asked(window);
}

bool userElsewhere() { return watch && watch->userElsewhere(); }

std::uint64_t stackingChecks() { return Watch::checks; }

bool stackingCheckDue() { return watch && watch->due(); }

void askToActivate(QWidget& window) {
    if (watch)
        watch->activateNow(window);
    else
        window.activateWindow();
}

}  // namespace platform
