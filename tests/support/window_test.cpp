/*
 * Drives a window the way a user would: every gesture picks a point in client twips, sends press,
 * move and release through platform::input, the same routing real input takes, and then calls
 * settle so that Qt's events and the program's posted work both run before the test looks. The
 * point comes from pressPoint, which tries the control's centre and then a 24 x 24 grid of hit
 * tests through exposedPoint. SetUp pins the screen, the random seed, the clock and the quit hook.
 * TearDown unloads every window and settles before it checks the scripted boxes, then undoes each
 * override.
 */
#include "support/window_test.h"

#include "core/chance.h"
#include "platform/files/files.h"
#include "platform/forms/input.h"
#include "platform/services/scheduler.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace gp {
namespace {

using platform::Control;
using platform::Form;

using Point = ClientPoint;

// The centre in client twips: the control's offset in the window plus half its size.
Point centre(const Control& c) { return {c.windowX() + c.Width / 2, c.windowY() + c.Height / 2}; }

// A point where the control is the frontmost one under the pointer: its centre if possible, else
// the first point of a 24 x 24 grid over it, column by column.
std::optional<Point> exposedPoint(Control& c) {
    Form& form = c.form();
    // One hit test at the centre settles most cases; the grid is tested only when something else
    // lies in front there.
    if (platform::input::hitTest(form, centre(c).x, centre(c).y) == &c) return centre(c);
    constexpr int kSteps = 24;
    std::array<double, kSteps> xs{}, ys{};
    for (std::size_t i = 0; i < kSteps; ++i) {
        // Each point is the middle of a cell. A 2400-twip-wide control gives 100-twip cells, so
        // xs[0] is windowX + 50 and xs[23] is windowX + 2350.
        xs[i] = c.windowX() + (i + 0.5) * c.Width / kSteps;
        ys[i] = c.windowY() + (i + 0.5) * c.Height / kSteps;
    }
    // As read here, each entry is a mask for column i whose bit j is set where the control is
    // frontmost at (xs[i], ys[j]).
    const std::vector<std::uint64_t> columns = platform::input::hitGrid(form, c, xs, ys);
    for (std::size_t i = 0; i < kSteps; ++i)
        if (columns[i]) return Point{xs[i], ys[std::countr_zero(columns[i])]};
    return std::nullopt;
}

// Null stands for the background, which is how dragTo names its drop point.
std::string name(const Control* c) { return c ? c->describe() : "the window's background"; }

// A drop outside the client area lands nowhere, as the user's would.
bool inClient(const Form& form, Point p) {
    const QWidget* canvas = form.canvas();
    // The canvas size is in pixels and is turned into twips to match p; the right and bottom edges
    // lie outside.
    const double width = canvas->width() * platform::kTwipsPerPixel;
    const double height = canvas->height() * platform::kTwipsPerPixel;
    return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
}

void expectInClient(const Form& form, Point p, const std::string& what) {
    if (!inClient(form, p))
        ADD_FAILURE() << "the drop onto " << what << " at " << p.x << ", " << p.y
                      << " lies outside the window's client area";
}

// A gesture on an unloaded or hidden window is recorded as a failure and then skipped, so the test
// goes on and reports what follows.
bool usable(const Form& form, const std::string& what) {
    if (!form.isLoaded()) {
        ADD_FAILURE() << what << ": its window is not loaded";
        return false;
    }
    if (!form.Visible) {
        ADD_FAILURE() << what << ": its window is hidden";
        return false;
    }
    return true;
}

// Where the user would press the control: where it shows; hidden or disabled ones at their centre.
std::optional<Point> pressPoint(Control& c) {
    // A control that takes no pointer events gets its centre with no cover check, so whatever lies
    // there receives the gesture.
    if (!c.takesPointer()) return centre(c);
    if (auto p = exposedPoint(c)) return p;
    // The failure names what is in front at the centre, which is usually the control that hides
    // it.
    ADD_FAILURE() << name(&c) << " is covered everywhere, at its centre by "
                  << name(platform::input::hitTest(c.form(), centre(c).x, centre(c).y));
    return std::nullopt;
}

}  // namespace

std::optional<ClientPoint> reachablePoint(Control& control) {
    // Unlike pressPoint, this neither fails the test nor falls back to the centre.
    if (!control.takesPointer()) return std::nullopt;
    return exposedPoint(control);
}

void WindowTest::SetUp() {
    folder_.emplace(ProgramFolder::Storage::MemoryIfAvailable);
    platform::setScreenSize(platform::ScreenSize{1024, 768});
    // The seed is fixed and then applied through Randomize, so core's chance starts each test from
    // the same state.
    core::setFixedSeed(20240611u);
    core::Randomize();
    // On the virtual clock, timers move only when advance moves them.
    platform::scheduler::useVirtualClock(true);
    platform::setFollowUserActivation(false);
    // The hook records that the program quit, for programEnded.
    platform::setQuitHook([this] { ended_ = true; });
}

void WindowTest::TearDown() {
    // Unloading comes first and is settled, so any box shown while windows unload has been taken
    // before verifyAllUsed counts the scripted boxes.
    platform::unloadAll();
    settle();
    boxes.verifyAllUsed();
    // A test stopped by a failure between making writes fail and ending that leaves them failing;
    // the next test of the same program must not inherit them.
    platform::setWriteFaults({});
    platform::setLockFaults({});
    platform::setQuitHook({});
    platform::setFollowUserActivation(true);
    // The overrides are undone roughly in reverse of SetUp, and the folder goes last.
    platform::scheduler::useVirtualClock(false);
    core::setFixedSeed(std::nullopt);
    platform::setScreenSize(std::nullopt);
    folder_.reset();
}

void WindowTest::click(Control& control) {
    Form& form = control.form();
    if (!usable(form, "click on " + name(&control))) return;
    const auto p = pressPoint(control);
    if (!p) return;
    // Press and release happen at one point with no move between them, so this is a plain click,
    // not a drag.
    platform::input::press(form, p->x, p->y, platform::vbLeftButton);
    platform::input::release(form, p->x, p->y, platform::vbLeftButton);
    settle();
}

void WindowTest::slowClick(Control& control, int holdMs) {
    Form& form = control.form();
    if (!usable(form, "slow click on " + name(&control))) return;
    const auto p = pressPoint(control);
    if (!p) return;
    platform::input::press(form, p->x, p->y, platform::vbLeftButton);
    // Timers that fall due while the button is held run with the button still down.
    advance(holdMs);
    platform::input::release(form, p->x, p->y, platform::vbLeftButton);
    settle();
}

void WindowTest::clickAt(Form& form, double x, double y) {
    if (!usable(form, "click on a window")) return;
    platform::input::press(form, x, y, platform::vbLeftButton);
    platform::input::release(form, x, y, platform::vbLeftButton);
    settle();
}

void WindowTest::mouseMove(Control& control) {
    Form& form = control.form();
    if (!usable(form, "mouse move onto " + name(&control))) return;
    const auto p = pressPoint(control);
    if (!p) return;
    platform::input::move(form, p->x, p->y);
    settle();
}

void WindowTest::drag(Control& source, Control& target, std::optional<double> x, std::optional<double> y) {
    Form& form = source.form();
    if (!usable(form, "drag of " + name(&source))) return;
    const auto from = pressPoint(source);
    if (!from) return;
    // The offset is relative to the target and defaults to its centre. Adding the target's window
    // position turns it into client coordinates.
    const Point to{target.windowX() + x.value_or(target.Width / 2), target.windowY() + y.value_or(target.Height / 2)};
    // The pointer reaches the source before the press, as a real pointer does. The move that
    // carries vbLeftButton is the drag itself.
    platform::input::move(form, from->x, from->y);
    platform::input::press(form, from->x, from->y, platform::vbLeftButton);
    platform::input::move(form, to.x, to.y, platform::vbLeftButton);
    expectInClient(form, to, name(&target));
    // Checked at the release: the press may have brought a drop zone to the front.
    Control* front = platform::input::hitTest(form, to.x, to.y);
    if (front != &target)
        ADD_FAILURE() << "the drop onto " << name(&target) << " lands on " << name(front);
    platform::input::release(form, to.x, to.y, platform::vbLeftButton);
    settle();
}

void WindowTest::dragTo(Control& source, double x, double y) {
    Form& form = source.form();
    if (!usable(form, "drag of " + name(&source))) return;
    const auto from = pressPoint(source);
    if (!from) return;
    platform::input::move(form, from->x, from->y);
    platform::input::press(form, from->x, from->y, platform::vbLeftButton);
    platform::input::move(form, x, y, platform::vbLeftButton);
    expectInClient(form, {x, y}, name(nullptr));
    // Any control frontmost at the point means the drop would not land on the background.
    if (Control* front = platform::input::hitTest(form, x, y))
        ADD_FAILURE() << "the drop onto the window's background lands on " << name(front);
    platform::input::release(form, x, y, platform::vbLeftButton);
    settle();
}

void WindowTest::chooseMenu(platform::Menu& item) {
    item.userChoose();
    settle();
}

void WindowTest::close(Form& form) {
    if (!form.isLoaded()) {
        ADD_FAILURE() << "closing a window that is not loaded";
        return;
    }
    // Closing the top-level widget goes through the window's own close handling, as the close box
    // does.
    form.topLevel()->close();
    settle();
}

void WindowTest::doubleClick(platform::ListBox& list) {
    if (!usable(list.form(), "double-click on " + name(&list))) return;
    // A list that takes no pointer events ignores the double-click, but posted work still settles.
    if (list.takesPointer()) list.userDoubleClick();
    settle();
}

void WindowTest::clickNode(platform::TreeView& tree, std::string_view text) {
    if (!usable(tree.form(), "click in " + name(&tree))) return;
    // Nodes are numbered from 1; only the first node with matching text gets the click.
    for (int i = 1; i <= tree.Count(); ++i) {
        platform::Node& node = tree.Nodes(i);
        if (node.Text.get() != text) continue;
        if (tree.takesPointer()) tree.userClickNode(&node);
        settle();
        return;
    }
    ADD_FAILURE() << "no entry \"" << text << "\" in the tree";
}

void WindowTest::keyUp(platform::TreeView& tree, int keyCode) {
    if (!usable(tree.form(), "key on " + name(&tree))) return;
    if (tree.takesPointer()) tree.userKeyUp(keyCode);
    settle();
}

void WindowTest::pressKey(Form& form, Qt::Key key) {
    if (!usable(form, "key in a window")) return;
    // A window closed by the press goes only once the key's handling has returned.
    const QPointer<QWindow> window = form.topLevel()->windowHandle();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (window) QApplication::sendEvent(window, &release);
    settle();
}

void WindowTest::advance(int ms) {
    // From one tick's time to the next, so that what a tick posts runs before the next tick, as in a
    // run, and at the time of the tick that posted it.
    namespace scheduler = platform::scheduler;
    // A negative ms counts as zero; the end time is fixed before any tick runs.
    const std::int64_t end = scheduler::now() + std::max(ms, 0);
    // Each pass jumps to the next due tick and runs what it posted. From 0, with ms 100 and ticks
    // due at 30 and 80, the clock goes to 30 and then 80, and the final step adds 20. The max
    // guards a due time that has already passed.
    for (auto due = scheduler::nextDue(); ms > 0 && due && *due <= end; due = scheduler::nextDue()) {
        scheduler::advance(static_cast<int>(std::max<std::int64_t>(*due - scheduler::now(), 0)));
        platform::runPosted();
    }
    // This final step is zero when the last tick fell exactly at the end.
    scheduler::advance(static_cast<int>(end - scheduler::now()));
    settle();
}

void WindowTest::windowSystemMoves(platform::Form& form, int x, int y) {
    // The platform window moves, not the widget: the widget learns of it only from the report.
    form.topLevel()->windowHandle()->setFramePosition(QPoint(x, y));
    settle();
}

void WindowTest::dragToTheMiddle(platform::Form& form, const std::vector<const platform::Control*>& controls) {
    std::optional<QRectF> shown;
    for (const platform::Control* control : controls) {
        if (!control->Visible || !control->container()->showing()) continue;
        const platform::ScreenRect area = shownArea(*control);
        const QRectF rect(area.left, area.top, area.width, area.height);
        shown = shown ? shown->united(rect) : rect;
    }
    ASSERT_TRUE(shown) << "none of the controls shows";
    const platform::ScreenSize screen = platform::screenSize();
    // The offset is in pixels: the screen's middle minus the middle of the shown area, converted
    // from twips. A centre at 400 px across on a 1024-pixel screen moves the window by 112.
    const QPointF away = QPointF(screen.widthPx, screen.heightPx) / 2 - shown->center() / platform::kTwipsPerPixel;
    const QPoint frame = form.topLevel()->frameGeometry().topLeft();
    // int() truncates each offset toward zero.
    windowSystemMoves(form, frame.x() + int(away.x()), frame.y() + int(away.y()));
}

void WindowTest::settle() {
    // Qt's queued events run first, then what the program posted.
    QCoreApplication::processEvents();
    platform::runPosted();
}

void WindowTest::setScreen(int widthPx, int heightPx, std::optional<platform::PixelRect> available,
                           std::optional<platform::FrameMargins> frame) {
    platform::setScreenSize(platform::ScreenSize{widthPx, heightPx}, available, frame);
}

namespace {
std::vector<std::string> captions(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    // A separator reads as "-", and any other item reads as its text.
    for (QAction* a : actions) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}
}  // namespace

std::vector<std::string> menuCaptions(platform::Form& window) { return captions(window.menuBar()->actions()); }

std::vector<std::string> menuCaptions(platform::Menu& menu) {
    // An item with no submenu has no captions.
    return menu.action()->menu() ? captions(menu.action()->menu()->actions()) : std::vector<std::string>{};
}

}  // namespace gp
