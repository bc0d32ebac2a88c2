#pragma once

#include <string_view>

// The title bar a window manager draws over every window and box.
namespace platform {

// Room a window manager takes in a title bar beside the title itself: the window's icon, up to
// three buttons and the margins. Taken where the running manager's title bars have shown nothing
// of themselves yet, and where they take less.
inline constexpr int kTitleBarRoomPixels = 120;

// How wide, in pixels, the inside of a window or box must be for its title to show whole: the title
// in a bold title font, as window managers write it as a rule, and the room beside it. Once the
// running manager has framed a window of the program's and its title bar showed its parts, the room
// is at least what that bar took beside its title, and where that is more than the usual room, the
// letters as tall as its title's part holds where that is taller. Never wider than the screen.
int titleWidth(std::string_view title);

}  // namespace platform
