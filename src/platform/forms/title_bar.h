#pragma once

#include <string_view>

// The title bar a window manager draws over every window and box.
namespace platform {

// Room a window manager takes in a title bar beside the title itself: the window's icon, its
// buttons and the margins. No manager tells how wide they are, and they differ: sawfish draws six
// buttons of 32 pixels beside a 22-pixel icon (207 pixels of the window's width), awesome five of
// its title bar's height. Room for the widest seen.
inline constexpr int kTitleBarRoomPixels = 230;
// The title's letters as large as a manager writes them: its own font may be larger than the
// system's title font (sawfish writes 16 pixels high where Qt's title font has 12).
inline constexpr int kTitleLettersPixels = 16;

// How wide, in pixels, the inside of a window or box must be for its title to show whole: the title
// in a bold title font, as window managers write it as a rule, at least kTitleLettersPixels high,
// and the room beside it. Never wider than the screen.
int titleWidth(std::string_view title);

}  // namespace platform
