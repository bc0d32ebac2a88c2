#pragma once

#include <vector>

// Which window system the program goes through.
namespace shell {

// The arguments to hand Qt: the program's own, and "-platform xcb;wayland" where the desktop offers
// an X server (`display`, the DISPLAY variable) and the user has chosen no platform (`platform`, the
// QT_QPA_PLATFORM variable, empty or unset, and no -platform argument). Qt 6 picks Wayland wherever
// its Wayland plugin is installed, and under Wayland no window can place itself or its boxes; where
// X cannot be reached after all, Wayland is still tried. Ends with a null entry, as argv does.
std::vector<char*> qtArguments(int argc, char* argv[], const char* display, const char* platform);

}  // namespace shell
