#pragma once

#include <optional>
#include <vector>

// What must hold of the program's windows however a window manager stacks and focuses them, and
// the one correction that puts it right where it does not. Plain data in, plain data out: the
// window system is read and told elsewhere (stacking_watch.cpp).
//
// The rules, over the windows that show:
// - a window lies above the window it belongs to;
// - a window that holds another disabled lies above it (a game over the locked main window);
// - an open box lies above every window of the program;
// - while the program has the focus, it is on the topmost of what holds the focused window (the
//   box, else the last window holding it), which comes back where minimized, and drawn active;
// - while nothing has the focus and the user was in one of the program's windows, or turned to one
//   (the manager names it active, a task bar asked for it, the window that had the focus went, the
//   manager went or was replaced, a box asks), the same holds of that window: what holds it comes
//   back and the topmost takes the focus (a manager may focus nothing as the user turns to a window
//   whose box he minimized alone).
namespace platform::stacking {

using WindowId = int;

struct Window {
    WindowId id = 0;
    std::optional<WindowId> owner;  // the window it belongs to
    // While it is disabled: the windows holding it so, to bring forward in this order (a game, then
    // its dialog); the last is the one to turn to.
    std::vector<WindowId> holders;
    bool enabled = true;
    bool box = false;  // a message or input box, which blocks every other window
    bool shown = false;
    bool minimized = false;
    bool operator==(const Window&) const = default;
};

struct Seen {
    // The windows that show from the bottom of the stack to its top; the others anywhere.
    std::vector<Window> windows;
    // The program's window that has the focus at X (the keys go to it); none while another program
    // has it, or nothing does (no window, the root, the pointer root, a window of the manager's).
    std::optional<WindowId> focus;
    // While nothing has the focus: the program's window the user was in or turned to, where the
    // program takes the focus back for it; none where the user left the program (a click on the
    // desktop, a window minimized).
    std::optional<WindowId> wasIn;
    // The user is elsewhere: another program's window has the focus, whatever its size, or the
    // manager names another program's window active (focus::decide).
    bool focusElsewhere = false;
    // The program's window the window manager draws active; a manager may draw one active while the
    // focus went on to another (the box, which Qt hands the focus to).
    std::optional<WindowId> drawnActive;
    bool operator==(const Seen&) const = default;
};

struct Correction {
    std::vector<WindowId> restore;  // back from minimized, first of all
    std::vector<WindowId> raise;    // raised in this order, each above those before it
    std::optional<WindowId> focus;  // given the focus, last (also where it has it, but moved)
    bool needed() const { return !restore.empty() || !raise.empty() || focus.has_value(); }
};

// What to do so that every rule holds again; nothing where they hold.
Correction correction(const Seen& seen);

// An open box and the windows that come up with it, in the order they are raised, the box last:
// the windows it speaks over that belong to another and show, the farthest first. None where no
// box is open.
std::vector<WindowId> comingUpWithBox(const Seen& seen);

// The window the window system has made active, which the program follows as its active window:
// the focused window, unless a box is open (it blocks every other window) or the window is held
// by others (the focus goes on to them).
std::optional<WindowId> followed(const Seen& seen);

}  // namespace platform::stacking
