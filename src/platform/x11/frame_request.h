#pragma once

#include "platform/services/services.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <optional>

class QWindow;

// What the window manager tells of the frames it draws, beyond what Qt reports: the frame it will
// draw round a window before it maps it, and when it has drawn one. The program never waits on a
// manager that has not shown it answers: a manager counts only while it runs (its check window
// names itself), and one is asked of a box's frame only once it has answered a request about a
// window of the program's that is never mapped, asked as the program starts or as a box first
// finds it, and heard whenever the answer comes. One that leaves a box's request unanswered a moment
// is not waited on again until it has answered that window again, asked at every box meanwhile; a
// new manager (a new check window) is learned afresh.
namespace platform {

// The frames a window manager has drawn round windows of one kind (message boxes, input boxes):
// the last one, under the manager that drew it, which another manager knows nothing of.
class DrawnFrames {
public:
    void remember(const FrameMargins& frame);  // drawn by the manager learned, that runs
    std::optional<FrameMargins> recalled() const;

private:
    std::uint64_t learning_ = 0;  // the manager's, as learned
    FrameMargins frame_;
};

// The frame a box about to be mapped will get, as far as the window system can tell: none at all
// where no window manager runs; where one runs, its answer to a request for it, asked where it has
// shown that it answers and awaited a moment; else the frame it last drew round a box of the same
// kind, else the one it has drawn round the program's window most like the box (framed as it
// will be: not maximized, as resizable or not; a dialog such as a score window; its owner). None
// where nothing tells (the platform is not X, or no window of the program is framed yet).
std::optional<FrameMargins> frameForeseen(const QWindow& box, const QWindow* owner, const DrawnFrames& sameKind);

// Whether the window manager that runs is asked of a box's frame and its answer awaited: it answered
// the request last asked of it about a window never mapped, however late.
bool managerAnswers();

// Calls back each time the window system tells a frame for the window, for as long as it lives: the
// window manager writes the frame it drew (_NET_FRAME_EXTENTS), or the window comes back to the
// root, where nothing frames it (its manager went). The call returns whether to go on hearing; it
// must not end the watch itself.
class FrameTold : public QAbstractNativeEventFilter {
public:
    FrameTold(const QWindow& window, std::function<bool()> told);
    ~FrameTold() override;
    FrameTold(const FrameTold&) = delete;
    FrameTold& operator=(const FrameTold&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    std::uint32_t root_ = 0;
    std::uint32_t extents_ = 0;
    std::function<bool()> told_;
};

}  // namespace platform
