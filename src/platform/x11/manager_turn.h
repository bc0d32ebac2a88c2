#pragma once

#include <functional>

// The window manager's turn, for the program to act on what the manager has done rather than on
// half of it.
namespace platform {

// Runs `then` once the window manager has had its turn: it has handled what the program asked of it
// so far, and done what that made it do (a window mapped: framed, its state taken, stacked), as a
// request of the program's own that passes through the manager tells. At once where no window
// system is there; where the manager never answers (it hangs), a second after the oldest wait.
void afterManagersTurn(std::function<void()> then);

}  // namespace platform
