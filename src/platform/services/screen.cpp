/*
 * Answers the screen's size and a window's frame from Qt, or from a screen a test set, which wins
 * over Qt whenever it is set. The frame is read from the first visible, exposed top-level window
 * whose state leaves it framed. frameToCome widens that search to maximized windows only when no
 * normal window shows.
 */
#include "platform/services/services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Empty until setScreenSize is given a size, and emptied again by a call without one.
std::optional<TestScreen>& screenOverride() {
    static std::optional<TestScreen> screen;
    return screen;
}

// The design size of every window, used when no screen can be asked.
constexpr ScreenSize kDesignScreen{1024, 768};

const QScreen* primaryScreen() {
    // Screens need a QGuiApplication; with none, screenSize falls back to kDesignScreen and the
    // frame calls answer none.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

// The frame around a shown window: one of normal size, or a maximized one where none shows.
std::optional<FrameMargins> frameOfAWindow(bool maximizedToo) {
    // A test screen answers even when its frame is unset, so a test sees no frame rather than the
    // real window system's.
    if (screenOverride()) return screenOverride()->frame;
    if (!primaryScreen()) return std::nullopt;
    // Minimized and full-screen windows show no frame; maximized ones are skipped too unless
    // maximizedToo is set.
    const Qt::WindowStates unframed = maximizedToo ? Qt::WindowMinimized | Qt::WindowFullScreen
                                                   : Qt::WindowMinimized | Qt::WindowFullScreen | Qt::WindowMaximized;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || !window->isExposed() || window->type() != Qt::Window ||
            (window->windowStates() & unframed))
            continue;
        const QMargins frame = window->frameMargins();
        return FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()};
    }
    return std::nullopt;
}

}  // namespace

ScreenSize screenSize() {
    if (screenOverride()) return screenOverride()->size;
    const QScreen* screen = primaryScreen();
    if (!screen) return kDesignScreen;
    return {screen->size().width(), screen->size().height()};
}

std::optional<FrameMargins> windowFrame() { return frameOfAWindow(false); }

std::optional<FrameMargins> frameToCome() {
    if (const std::optional<FrameMargins> normal = frameOfAWindow(false)) return normal;
    return frameOfAWindow(true);
}

void setScreenSize(std::optional<ScreenSize> size, std::optional<PixelRect> available,
                   std::optional<FrameMargins> frame) {
    if (!size) {
        screenOverride().reset();
        return;
    }
    screenOverride() = TestScreen{*size, available, frame};
}

bool screenSizeSet() { return screenOverride().has_value(); }

const TestScreen* testScreen() { return screenOverride() ? &*screenOverride() : nullptr; }

}  // namespace platform
