#pragma once

#include <functional>

namespace platform {
class Form;
}

// The main window as the shell makes it known: the games lock it, but common cannot name the
// shell's windows.
namespace common {

// The shell's main window while it is loaded, else null. An empty function: no main window, nothing
// to lock.
void setmainwindow(std::function<platform::Form*()> loaded);

// The main window if it is loaded. Never creates it: a window unloading after the main window
// closed must not bring back a hidden main window that keeps the program alive.
platform::Form* mainwindow();

}  // namespace common
