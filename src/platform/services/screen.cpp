#include "platform/services/services.h"

#include "platform/forms/screen_fit.h"
#include "platform/x11/x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

struct TestScreen {
    ScreenSize size;
    std::optional<PixelRect> available;
    std::optional<FrameMargins> frame;
};

std::optional<TestScreen>& screenOverride() {
    static std::optional<TestScreen> screen;
    return screen;
}

// The design size of every window, used when no screen can be asked.
constexpr ScreenSize kDesignScreen{1024, 768};

const QScreen* primaryScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

// The frame around a shown window: one of normal size, or a maximized one where none shows.
std::optional<FrameMargins> frameOfAWindow(bool maximizedToo) {
    if (screenOverride()) return screenOverride()->frame;
    if (!primaryScreen()) return std::nullopt;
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

// The program's windows and dialogs that show, at X.
std::vector<xcb_window_t> shownWindows() {
    std::vector<xcb_window_t> shown;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->isExposed() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            shown.push_back(static_cast<xcb_window_t>(window->winId()));
    return shown;
}

}  // namespace

ScreenSize screenSize() {
    if (screenOverride()) return screenOverride()->size;
    const QScreen* screen = primaryScreen();
    if (!screen) return kDesignScreen;
    return {screen->size().width(), screen->size().height()};
}

PixelRect availableArea() {
    if (screenOverride()) {
        const TestScreen& test = *screenOverride();
        return test.available.value_or(PixelRect{0, 0, test.size.widthPx, test.size.heightPx});
    }
    const QScreen* screen = primaryScreen();
    if (!screen) return {0, 0, kDesignScreen.widthPx, kDesignScreen.heightPx};
    const QRect area = screen->availableGeometry();
    const PixelRect room{area.x(), area.y(), area.width(), area.height()};
    xcb_connection_t* connection = xConnection();
    if (!connection) return room;
    return clearOf(room, standingOver(connection, shownWindows()));
}

std::optional<FrameMargins> windowFrame() { return frameOfAWindow(false); }

std::optional<FrameMargins> frameToCome() {
    if (const std::optional<FrameMargins> normal = frameOfAWindow(false)) return normal;
    return frameOfAWindow(true);
}

std::optional<FrameMargins> frameDrawn(const QWindow& window) {
    if (screenOverride()) return screenOverride()->frame;
    if (xcb_connection_t* connection = xConnection(); connection && window.handle()) {
        // Nothing frames a window where no manager runs, whatever one that went left written on it.
        if (!runningManager(connection)) return FrameMargins{};
        // A manager that tells its frames tells this one once it has drawn it, which may be after the
        // window is first exposed (fluxbox): what Qt reports before then is a frame of nothing.
        if (managerSupports(connection, "_NET_FRAME_EXTENTS"))
            return frameExtents(connection, static_cast<xcb_window_t>(window.winId()));
    }
    const QMargins frame = window.frameMargins();
    return FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()};
}

WindowPlace windowPlace(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    xcb_connection_t* connection = screenOverride() ? nullptr : xConnection();
    if (connection && handle && handle->handle()) {
        const auto id = static_cast<xcb_window_t>(handle->winId());
        if (const std::optional<PixelRect> inside = insideOnScreen(connection, id))
            return {*inside, reparented(connection, id) || !runningManager(connection)};
    }
    const QRect inside = window.geometry();
    return {{inside.x(), inside.y(), inside.width(), inside.height()}, handle && !handle->frameMargins().isNull()};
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

}  // namespace platform
