#pragma once

#include "platform/services/services.h"
#include "platform/x11/stacking_rules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class QWindow;

// The window system as the program meets it beyond Qt: where a window manager put the program's
// windows, the frames it drew, how it stacks and focuses them, asked and read through X itself;
// elsewhere (offscreen, Wayland) what Qt reports. The one door into src/platform/x11: nothing else
// in the program knows X.
namespace platform {

// Whether the program runs on an X server.
bool onX();

// ---- Where windows may lie and where they lie

// What windows may cover of the screen: all of it less its panels and docks, and less what stands
// over the program's windows at an edge though the manager keeps no room for it (wmaker's dock).
// A test's screen gives what the test set.
PixelRect availableArea();
// The largest part of an area that none of the given rectangles covers (a dock in a corner takes the
// strip beside it, along whichever side leaves more of the area), the area itself where none covers
// any of it or they cover all of it; of parts alike in size, the first found, from the left and the top.
PixelRect clearOf(const PixelRect& area, const std::vector<PixelRect>& covering);
// The frame the window system has drawn around a window it has mapped, as it reports it: a window
// manager that tells its frames (EWMH's _NET_FRAME_EXTENTS) reports none until it has told this
// one, and where no window manager runs the frame is one of nothing; a test's screen reports the
// frame it was given, none by default.
std::optional<FrameMargins> frameDrawn(const QWindow& window);
// Where a window lies on the screen now, as the window system has it: at X the server's own record
// (Qt's may lag behind it: a window manager that goes puts windows back unheard), elsewhere Qt's.
WindowPlace windowPlace(const QWidget& window);

// The part of the screen a window can lie in where the window manager holds it within a window of
// its own together with another (a frame of its own that holds a game and the boxes that belong to
// it): none where it holds them apart, or not on X.
std::optional<PixelRect> heldWith(const QWindow& window, const QWindow& other);

// Asks for a window's frame's top-left corner at a place of the screen, and for nothing else (a
// request that names the size too may move it otherwise: wmaker then moves it by its border).
// Nothing where not on X.
void moveFrame(const QWindow& window, int x, int y);
// Asks the window manager itself for a window's frame's top-left corner at a place of the screen,
// the frame being the one given: for a manager that passed over the request `moveFrame` makes
// (spectrwm, for a window it floats), where it takes a request of its own for it; else as
// `moveFrame` asks.
void moveFrameThroughManager(const QWindow& window, int x, int y, const FrameMargins& frame);
// Asks for a window's inside at a size, and for nothing else: it stays where it lies. A window of
// fixed size says first that it is fixed at that size (its least and most sizes), as a manager
// holds a window to what it says.
void resizeInside(const QWindow& window, int width, int height, bool fixed);
// Whether the window manager keeps a window maximized both ways or full screen, as it sized it.
bool sizedByManager(const QWindow& window);
// Whether a top-level window is minimized: at X as the window manager keeps it, where it keeps the
// window's state; else as Qt has it. Qt's record may stick: it tells a change of state only where
// it differs from the last it told, so a window the program brought back and the manager minimized
// again before Qt read either change stays shown to Qt (metacity, a question minimized at once).
bool minimized(const QWidget& window);
// Brings a minimized window back: through Qt, where Qt has it minimized; where Qt's record stuck
// on shown, which Qt would leave as it is, by mapping the window, as a client brings back its own
// (ICCCM).
void bringBack(QWidget& window);
// Asks the window manager to maximize a window it keeps maximized anew, as a pager would: it sizes
// it to the room it keeps for windows afresh.
void maximizeAnew(const QWindow& window);
// Asks the window manager to float a window above the windows it tiles, where it keeps windows
// above others at all: a tiling manager that cut a window of fixed size to a tile then lets it
// take its own size (spectrwm floats a window kept above). Nothing where not on X.
void askToFloat(const QWindow& window);

// ---- Frames foreseen and told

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
// where nothing tells (not on X, or no window of the program is framed yet).
std::optional<FrameMargins> frameForeseen(const QWindow& box, const QWindow* owner, const DrawnFrames& sameKind);

// Whether the window manager that runs is asked of a box's frame and its answer awaited: it answered
// the request last asked of it about a window never mapped, however late.
bool managerAnswers();

// Calls back each time the window system tells a frame for the window, for as long as it lives: the
// window manager writes the frame it drew (_NET_FRAME_EXTENTS), the window is put in a frame (a
// manager that tells none frames it, one started late among them), or it comes back to the root,
// where nothing frames it (its manager went). The call returns whether to go on hearing; it
// must not end the watch itself. `reframed`, where given, is called first where the window was put
// in a frame or back on the root: a frame alike in its margins may be another frame (notion tells
// a frame of nothing round a window it squeezed, as nothing frames a window on the root).
class FrameTold {
public:
    FrameTold(const QWindow& window, std::function<bool()> told, std::function<void()> reframed = {});
    ~FrameTold();
    FrameTold(const FrameTold&) = delete;
    FrameTold& operator=(const FrameTold&) = delete;

private:
    class Heard;
    std::unique_ptr<Heard> heard_;
};

// Runs `then` once the window manager has had its turn: it has handled what the program asked of it
// so far, and done what that made it do (a window mapped: framed, its state taken, stacked), as a
// request of the program's own that passes through the manager tells. At once where no window
// system is there; where the manager never answers (it hangs), a second after the oldest wait.
void afterManagersTurn(std::function<void()> then);

// ---- The title bar

// What the running window manager's title bars take beside a title, as read from the frames it has
// drawn round the program's windows that show, now and before: the most any took beside the title's
// part, and the tallest such part. None until the manager has framed a window whose title bar shows
// its parts (one that draws its bar on the frame itself shows none), and none under no manager or
// where not on X.
struct TitleBar {
    int beside = 0;        // pixels of the frame's width
    int titleHeight = 0;   // pixels, a line of the manager's letters
};
std::optional<TitleBar> titleBarLearned();

// ---- Which window belongs to which

// Makes a top-level window transient for another (null: for none) at the window system's level,
// where every window manager keeps it above that window. Qt writes the relation only for a dialog,
// as it maps it, and erases it from a plain window at every show; a window already shown is told
// here at once, again each time (its owner shows again, or anew).
void setTransientFor(QWidget& window, const QWidget* owner);
// Shows a top-level window (`show` maps it) transient for `owner` from its first frame. A plain
// window, which keeps its own entry in the task bar, loses the relation to Qt as it is mapped, and
// a window manager may read it only then (icewm): it is told again before the window manager is
// served anything more.
void showTransientFor(QWidget& window, const QWidget* owner, const std::function<void()>& show);

// ---- Windows destroyed from outside

// Calls `gone` for each of the program's top-level windows whose native window another client
// destroys (`xdotool windowclose`, XDestroyWindow): the window is gone from the screen, though Qt,
// which tells nothing of it, still holds it. Called from the event loop, never from within the
// handling of the window system's events. Once; where not on X, never.
void followDestroyed(std::function<void(QWidget& top)> gone);

// ---- Stacking and focus watched

// The program's windows as the stacking rules see them, each with its top-level widget: a window's
// id is its place in `tops`. `shown` and `minimized` are the window system's to tell.
struct ProgramWindows {
    std::vector<stacking::Window> windows;
    std::vector<QWidget*> tops;
};
// What the watch asks of the program, and tells it.
struct WatchedProgram {
    // The program's windows that show, and an open box; none while the program does not follow the
    // window system (tests that play as a user).
    std::function<std::optional<ProgramWindows>()> windows;
    // The window system settled its focus on one of the program's windows.
    std::function<void(QWidget& top)> focusSettled;
};
// Watches what the window system does with the program's windows, once, where it stacks them (X),
// and puts the stacking rules right once for each change it makes.
void watchStacking(WatchedProgram program);
// Asks the window system to make a window active and give it the focus: where a window manager
// runs, through it (EWMH's _NET_ACTIVE_WINDOW, stamped with the time the user last turned to the
// program), else directly; Qt's own activation where the stacking is not watched (not X).
void askToActivate(QWidget& window);
// Whether the user is elsewhere: another program has the keyboard, or the manager names another
// program's window active, and the user has not turned to the program since. The program then
// takes no focus.
bool userElsewhere();
// The program asked the window system to activate the window: the window the focus settles on is
// followed only once that is answered.
void activationAsked(QWidget& window);

}  // namespace platform
