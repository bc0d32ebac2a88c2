#pragma once

#include "platform/x11/stacking_rules.h"

#include <optional>
#include <vector>

// Whose the keyboard is, and which of the program's windows the user was in where nothing has it.
// Plain data in, plain data out: the watch (stacking_watch.cpp) reads X and keeps the trail.
//
// The focus on any window another program made is that program's, whatever its size, place or
// class (GTK and Java keep it on a child of a pixel at (-1, -1), Tk on a child of its wrapper): the
// user is there, and the program takes nothing back. So it is where the running manager names
// another program's window active, though X's focus lies on nothing a moment. Only X's own nothing
// (no window, the pointer root, the root) and the windows of the running manager's own client are
// nothing.
namespace platform::focus {

using stacking::WindowId;

enum class Holder {
    Program,         // one of the program's windows (the rules hold it, where `focus` names it)
    AnotherProgram,  // a window any other client made
    Manager,         // a window of the running manager's own client
    Nothing,         // no window, the pointer root, the root
};

// What the running manager names active (_NET_ACTIVE_WINDOW).
enum class Named { Nothing, Program, AnotherProgram };

struct Moment {
    Holder holder = Holder::Nothing;
    std::optional<WindowId> focus;  // the program's window that holds it, where the program does
    Named active = Named::Nothing;
    std::optional<WindowId> activeWindow;  // the program's window named active, where one is
    // The program's windows as the rules see them (which show, which are minimized, an open box).
    std::vector<stacking::Window> windows;
    // The program's windows that had the focus, the latest last, while the user is in the program.
    std::vector<WindowId> trail;
    std::optional<WindowId> askedByTaskbar;  // a task bar asked for it on the user's behalf
    bool managerChanged = false;             // the manager went or another took the screen
    // The window the user last turned to, whether or not X gave it the keys: the user's input (a key,
    // a button, a close box) went to it, or the program activated it while the user was in the
    // program; and whether the manager named a window active after that.
    std::optional<WindowId> turnedTo;
    bool activeNamedSince = false;
};

struct Decision {
    // Another program has the keyboard, or the manager names another program's window active.
    bool elsewhere = false;
    // Where nothing has the focus: the window the user was in or turned to, where the program takes
    // the focus back for it; none where the user left the program.
    std::optional<WindowId> wasIn;
    std::vector<WindowId> trail;  // the trail as it now stands
    bool operator==(const Decision&) const = default;
};

// Where the focus is on nothing, the window the user was in or turned to: the one the manager names
// active, or a task bar asked for; a box that asks and never had the focus; else the latest window
// to have had the focus, or been turned to, that shows (the one before a box or a score window
// that closed). The window that last had it minimized is the user leaving: nothing is taken back,
// unless the manager went meanwhile. The user elsewhere ends the trail; a manager's naming older
// than the user's turn to the program tells nothing of where the user is.
Decision decide(const Moment& moment);

// Whether the manager naming a window active, after the user last turned to the program, is the
// user's turn to it (its title bar clicked, which the program never hears): the window is one that
// others hold, disabled (the locked main window) or under an open box, which blocks every window but
// itself (the program asks its activation only in a correction with windows to raise, focusing them
// in order, which is never counted here); and the naming is not the manager's answer to the
// breaches put right since the rules last held: so where none was, or where each was the focus
// lost to nothing alone (no window named active, nothing to raise or bring back), which naming the
// held window answers nothing of (openbox, slow to focus the main window clicked, first left the
// focus on nothing past both of the game's corrections).
bool namedByTheUser(WindowId named, const std::vector<stacking::Window>& windows,
                    const std::vector<stacking::Seen>& putRight);

// The user is elsewhere: another program holds the keyboard, or the manager names another
// program's window active.
bool elsewhere(Holder holder, Named active);

}  // namespace platform::focus
