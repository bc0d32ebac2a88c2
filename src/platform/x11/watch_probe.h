#pragma once

#include <cstdint>

// What tests read of the stacking watch (watchStacking, window_system.h), which the program itself
// never asks; defined beside the watch, in stacking_watch.cpp.
namespace platform {

// How often the watch has read the window system since the program started, and whether it is
// about to read it again: for tests that wait on it, or check that it lies idle.
std::uint64_t stackingChecks();
bool stackingCheckDue();

}  // namespace platform
