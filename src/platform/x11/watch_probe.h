#pragma once

#include <cstdint>

// What tests read of the stacking watch (watchStacking, window_system.h), which the program itself
// never asks; defined beside the watch, in stacking_watch.cpp, and beside the following of the
// windows' places, in window_system.cpp.
namespace platform {

// How often the watch has read the window system since the program started, and whether it is
// about to read it again: for tests that wait on it, or check that it lies idle.
std::uint64_t stackingChecks();
bool stackingCheckDue();
// How often the place of one of the program's windows has been read from the server as it showed,
// the pointer came into it or it took the focus.
std::uint64_t placeReadings();

}  // namespace platform
