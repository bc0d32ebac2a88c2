#pragma once

#include <vector>

// The program's windows brought forward as the program or the user turns to them. What the window
// system does beyond that is watched, not foreseen (watchStacking, x11/window_system.h).
namespace platform {
class Form;
}

namespace platform::detail {

// Whether windows are raised and lowered: a window system that stacks them, whose activation the
// program follows (not the offscreen platform, nor tests).
bool windowSystemStacks();

// Starts following the user's clicks and watching the window system, once.
void watchWindowSystem();

// The program's own activation of a window: it comes forward with the windows that belong to it
// above it, those it belongs to back beneath it where minimized, an open box above all and focused;
// else the window takes the focus.
void bringToFront(Form& form);

// Windows brought forward in this order, each back where minimized (a game, then its dialog over
// the window they hold).
void bringForward(const std::vector<Form*>& windows);

}  // namespace platform::detail
