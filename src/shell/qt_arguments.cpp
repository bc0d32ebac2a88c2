/*
 * Builds the argument list handed to Qt, adding "-platform xcb;wayland" when DISPLAY is set and no
 * platform is chosen.
 */
#include "shell/qt_arguments.h"

#include <algorithm>
#include <string_view>

namespace shell {
namespace {

bool set(const char* variable) { return variable && *variable; }

// Qt reads "-platform name" and "--platform name".
bool choosesPlatform(std::string_view argument) { return argument == "-platform" || argument == "--platform"; }

}  // namespace

std::vector<char*> qtArguments(int argc, char* argv[], const char* display, const char* platform) {
    // Static arrays keep the inserted pointers valid after return, and give Qt the writable char*
    // it takes.
    static char flag[] = "-platform";
    static char throughX[] = "xcb;wayland";
    std::vector<char*> arguments(argv, argv + argc);
    const bool chosen = set(platform) || std::ranges::any_of(arguments, choosesPlatform);
    if (set(display) && !chosen) arguments.insert(arguments.end(), {flag, throughX});
    arguments.push_back(nullptr);
    return arguments;
}

}  // namespace shell
