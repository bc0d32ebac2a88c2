#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QWidget;
class QWindow;

// Sound, the system browser and the screen, each with a seam for tests.
namespace platform {

// One sound channel per media player: playing replaces what the channel was playing.
// No sound device means silence, never an error.
class SoundChannel {
public:
    SoundChannel();
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    void play(const std::filesystem::path& wavFile);  // asynchronous
    void stop();
private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
// Test seam: while set, channels report the file they would play here instead of playing it.
void setSoundHook(std::function<void(const std::filesystem::path&)> hook);

// Opens an address in the system browser without waiting. A web address is used as given; a local
// path, or a program-relative name such as "\Data\hearts.html", becomes a file URL.
// False when no browser could be started for it.
bool openBrowser(std::string_view address);
std::string browserUrl(std::string_view address);  // the URL openBrowser hands to the system
// Test seam: while set, the hook takes the address instead of the system and says whether a
// browser started.
void setBrowserHook(std::function<bool(const std::string&)> hook);

inline constexpr int kTwipsPerPixel = 15;
struct ScreenSize { int widthPx; int heightPx; };
// Screen pixels: a rectangle, and the frame the window system draws around a window's inside.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};
ScreenSize screenSize();                // the primary screen, unless a test set one
// The frame around a program window (title bar, borders) as the window system reports it once it
// has shown a window that is neither maximized nor minimized; none before. Without a window manager
// the report is a frame of nothing.
std::optional<FrameMargins> windowFrame();
// The frame a window just shown is about to get, for where its inside will lie: a normal window's
// where one shows, else a maximized window's, whose title bar is a normal one's though its borders
// may be thinner by a pixel; none before any window shows.
std::optional<FrameMargins> frameToCome();
// Where a window lies on the screen now (`windowPlace`, x11/window_system.h).
struct WindowPlace {
    PixelRect inside;
    // Whether the inside stays where it lies: a window manager has framed the window, or none runs
    // to frame it. A window just shown is framed once the manager has mapped it, which moves its
    // inside within the frame.
    bool framed = false;
};
// Test seam: a screen, what its panels leave of it (by default all of it) and the frame its window
// system reports (by default none, as before any window shows).
void setScreenSize(std::optional<ScreenSize> size, std::optional<PixelRect> available = {},
                   std::optional<FrameMargins> frame = {});
bool screenSizeSet();                   // whether a test set the screen
struct TestScreen {
    ScreenSize size;
    std::optional<PixelRect> available;
    std::optional<FrameMargins> frame;
};
const TestScreen* testScreen();         // the screen a test set, null where none did
inline double screenWidthTwips() { return double(screenSize().widthPx) * kTwipsPerPixel; }
inline double screenHeightTwips() { return double(screenSize().heightPx) * kTwipsPerPixel; }

}  // namespace platform
