#include "support/window_test.h"
#include "test_windows.h"

#include "platform/forms/registry.h"
#include "platform/forms/when_shown.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

namespace gp {
namespace {

using namespace testwin;
using platform::loaded;
using platform::window;

class Registry : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        events().clear();
        W1::refuse = W2::refuse = W3::refuse = false;
    }
};

TEST_F(Registry, TouchingLoadsOnceAndLoadedNeverCreates) {
    EXPECT_EQ(loaded<W1>(), nullptr);
    EXPECT_TRUE(events().empty());
    W1& first = window<W1>();
    W1& again = window<W1>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(loaded<W1>(), &first);
    EXPECT_EQ(events(), std::vector<std::string>{"W1.load"});
    EXPECT_FALSE(first.Visible);
}

TEST_F(Registry, UnloadedWindowComesBackFreshAndUnloadingItAgainDoesNothing) {
    window<W1>().counter = 7;
    platform::unload<W1>();
    EXPECT_EQ(loaded<W1>(), nullptr);
    platform::unload<W1>();
    EXPECT_EQ(window<W1>().counter, 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"W1.load", "W1.unload", "W1.load"}));
}

TEST_F(Registry, FormUnloadCanRefuse) {
    W1& w = open<W1>();
    W1::refuse = true;
    EXPECT_FALSE(w.Unload());
    close(w);
    EXPECT_EQ(loaded<W1>(), &w);
    EXPECT_TRUE(w.Visible);
    W1::refuse = false;
    close(w);
    EXPECT_EQ(loaded<W1>(), nullptr);
}

TEST_F(Registry, DisabledWindowRefusesItsCloseBoxWithoutAsking) {
    W1& w = open<W1>();
    w.Enabled = false;
    close(w);
    EXPECT_EQ(loaded<W1>(), &w);
    EXPECT_EQ(std::count(events().begin(), events().end(), "W1.unload"), 0);
    w.Enabled = true;
    close(w);
    EXPECT_EQ(loaded<W1>(), nullptr);
}

// A control that takes every key it is given, as an editor cancelling its edit takes Escape.
class KeyKeeper : public QWidget {
public:
    KeyKeeper(QWidget* parent, std::vector<int>& kept) : QWidget(parent), kept_(kept) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        kept_.push_back(event->key());
        event->accept();
    }

private:
    std::vector<int>& kept_;
};

// A window that, as a dialog does, closes on Escape.
class ClosesOnEscape : public testwin::Logged<4> {
public:
    bool closesOnEscape() const override { return true; }
};

// Escape reaches a window that closes on it though the control with the focus would keep it; a
// window that does not close on it leaves the key to the control.
TEST_F(Registry, EscapeClosesAWindowThatSaysSoWhateverControlHasTheFocus) {
    std::vector<int> kept;
    const auto pressOnAKeeper = [&](platform::Form& form) {
        kept.clear();
        auto* keeper = new KeyKeeper(form.topLevel(), kept);
        keeper->show();
        keeper->setFocus();
        EXPECT_EQ(form.topLevel()->focusWidget(), keeper);
        pressKey(form, Qt::Key_Escape);
        return kept;
    };
    EXPECT_EQ(pressOnAKeeper(open<ClosesOnEscape>()), std::vector<int>{});
    EXPECT_EQ(loaded<ClosesOnEscape>(), nullptr);

    W1& plain = open<W1>();
    EXPECT_EQ(pressOnAKeeper(plain), std::vector<int>{Qt::Key_Escape}) << "the key goes on to the control";
    EXPECT_EQ(loaded<W1>(), &plain);
}

TEST_F(Registry, WindowUnloadedInsideItsOwnHandlerStaysValidUntilTheHandlerReturns) {
    SelfCloser& w = open<SelfCloser>();
    click(w.Command1);
    EXPECT_EQ(loaded<SelfCloser>(), nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"closed, label reads still here"});
    EXPECT_NE(&window<SelfCloser>(), nullptr);
}

TEST_F(Registry, StartUpWindowUnloadsItselfInsideItsLoad) {
    window<Starter>();
    EXPECT_EQ(loaded<Starter>(), nullptr);
    settle();
    EXPECT_EQ(events(), (std::vector<std::string>{"W1.load", "starter.shown", "starter.after-unload", "W1.activate"}));
    EXPECT_EQ(platform::activeForm(), loaded<W1>());
    EXPECT_FALSE(programEnded());
}

TEST_F(Registry, ActivationRunsAfterTheHandlerThatShowedTheWindow) {
    W1& w = window<W1>();
    w.Show();
    EXPECT_EQ(events(), std::vector<std::string>{"W1.load"});
    EXPECT_EQ(platform::activeForm(), nullptr);
    settle();
    EXPECT_EQ(events(), (std::vector<std::string>{"W1.load", "W1.activate"}));
    w.Show();
    settle();
    EXPECT_EQ(std::count(events().begin(), events().end(), "W1.activate"), 1) << "already active";
}

TEST_F(Registry, LeavingTheActiveWindowActivatesTheMostRecentVisibleOne) {
    struct Case {
        const char* what;
        void (*leave)(W3&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"unload", [](W3& w) { w.Unload(); }, {"W3.unload", "W2.activate"}},
        {"hide", [](W3& w) { w.Hide(); }, {"W2.activate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open<W1>();
        open<W2>();
        W3& w3 = open<W3>();
        events().clear();
        c.leave(w3);
        settle();
        EXPECT_EQ(events(), c.expected);
        EXPECT_EQ(platform::activeForm(), loaded<W2>());
        platform::unloadAll();
        settle();
        events().clear();
    }
}

// Records, at each unload, whether the run was ending.
class EndWatcher : public platform::Form {
public:
    static inline std::vector<bool> ending;
    void Form_Unload(int&) override { ending.push_back(platform::runEnding()); }
};

TEST_F(Registry, AWindowUnloadedAtTheEndOfTheRunKnowsTheRunIsEnding) {
    EndWatcher::ending.clear();
    window<EndWatcher>().Unload();
    window<EndWatcher>();
    EXPECT_FALSE(platform::runEnding());
    platform::unloadAll();
    EXPECT_FALSE(platform::runEnding());
    EXPECT_EQ(EndWatcher::ending, (std::vector<bool>{false, true}));
}

TEST_F(Registry, ShowingAnotherWindowInTheSameHandlerWinsOverTheFallback) {
    open<W1>();
    W2& chooser = open<W2>();
    events().clear();
    // A chooser's picture click: show the game, then unload the chooser itself.
    window<W3>().Show();
    chooser.Unload();
    settle();
    EXPECT_EQ(events(), (std::vector<std::string>{"W3.load", "W2.unload", "W3.activate"}));
    EXPECT_EQ(platform::activeForm(), loaded<W3>());
}

TEST_F(Registry, AStepHandedOverRunsAfterTheUnloadAndBeforeTheNextActivation) {
    for (const bool showNext : {false, true}) {
        SCOPED_TRACE(showNext ? "the step shows another window" : "the owner comes back");
        HandsOver::showNext = showNext;
        open<W1>();
        HandsOver& dialog = open<HandsOver>();
        events().clear();
        close(dialog);
        const std::vector<std::string> expected =
            showNext ? std::vector<std::string>{"handsover.unload", "step, dialog gone", "W3.load", "second step",
                                                "W3.activate"}
                     : std::vector<std::string>{"handsover.unload", "step, dialog gone", "second step", "W1.activate"};
        EXPECT_EQ(events(), expected);
        EXPECT_EQ(platform::activeForm(), showNext ? static_cast<platform::Form*>(loaded<W3>()) : loaded<W1>());
        platform::unloadAll();
        settle();
    }
}

TEST_F(Registry, AStepHandedOverOutsideAnyHandlerRunsAtOnce) {
    int runs = 0;
    platform::afterHandler([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(Registry, WorkForAShownWindowRunsOnceItsEventsAreHandledAndNeverAfterItWent) {
    for (const bool unloadFirst : {false, true}) {
        SCOPED_TRACE(unloadFirst ? "unloaded first" : "left open");
        W1& w1 = open<W1>();
        events().clear();
        platform::whenShown(w1, [] { events().push_back("later"); });
        EXPECT_TRUE(events().empty());
        EXPECT_TRUE(platform::shownWorkWaits());
        if (unloadFirst) w1.Unload();
        settle();
        EXPECT_FALSE(platform::shownWorkWaits());
        EXPECT_EQ(events(), unloadFirst ? std::vector<std::string>{"W1.unload"} : std::vector<std::string>{"later"});
        platform::unloadAll();
        settle();
    }
}

TEST_F(Registry, WorkForAPaintedWindowWaitsUntilTheWindowHasPainted) {
    W1& w1 = window<W1>();
    events().clear();
    platform::whenPainted(w1, [] { events().push_back("after paint"); });
    settle();
    EXPECT_TRUE(events().empty()) << "a window never shown never paints";
    EXPECT_TRUE(platform::shownWorkWaits());
    w1.Show();
    for (int turn = 0; turn < 3; ++turn) settle();
    EXPECT_EQ(std::ranges::count(events(), "after paint"), 1);
    EXPECT_FALSE(platform::shownWorkWaits());
}

TEST_F(Registry, ReactivatingAWindowRunsFormActivateAgain) {
    W1& w1 = open<W1>();
    open<W2>();
    w1.Show();
    settle();
    EXPECT_EQ(events(), (std::vector<std::string>{"W1.load", "W1.activate", "W2.load", "W2.activate", "W1.activate"}));
}

TEST_F(Registry, MessageBoxesActivateNothing) {
    open<W1>();
    events().clear();
    boxes.expect("Hello", platform::vbOK);
    platform::MsgBox("Hello");
    settle();
    EXPECT_TRUE(events().empty());
}

TEST_F(Registry, ProgramEndsWhenNoWindowIsVisible) {
    W1& w1 = open<W1>();
    W2& w2 = open<W2>();
    w1.Hide();
    settle();
    EXPECT_FALSE(programEnded());
    w2.Unload();
    settle();
    EXPECT_TRUE(programEnded()) << "a hidden window does not keep the program alive";
    EXPECT_EQ(loaded<W1>(), &w1);
}

TEST_F(Registry, HidingAndShowingInOneHandlerDoesNotEndTheProgram) {
    W1& w1 = open<W1>();
    w1.Hide();
    window<W2>().Show();
    settle();
    EXPECT_FALSE(programEnded());
}

TEST_F(Registry, WindowsAreParentlessSoDisablingOneLeavesTheOthers) {
    W1& w1 = open<W1>();
    W2& w2 = open<W2>();
    w1.Enabled = false;
    EXPECT_FALSE(w1.topLevel()->isEnabled());
    EXPECT_TRUE(w2.topLevel()->isEnabled());
    EXPECT_EQ(w2.topLevel()->parentWidget(), nullptr);
}

// A game and its dialog: each disables the window below it while it is loaded, as the games do.
template <class Owner>
class Holding : public platform::Form {
public:
    void Form_Load() override { window<Owner>().Enabled = false; }
    void Form_Unload(int&) override {
        if (Owner* owner = loaded<Owner>()) owner->Enabled = true;
    }
};
using Game = Holding<W1>;
using Dialog = Holding<Game>;

TEST_F(Registry, AClickOnAWindowThatAnotherHoldsDisabledBringsThatOneToTheFront) {
    open<W1>();
    Game& game = open<Game>();
    open<W2>();  // a window beside them, such as the rules viewer, is the active one
    platform::userActivate(*loaded<W1>());
    settle();
    EXPECT_EQ(platform::activeForm(), &game);

    Dialog& dialog = open<Dialog>();
    platform::userActivate(*loaded<W2>());
    settle();
    platform::userActivate(*loaded<W1>());
    settle();
    EXPECT_EQ(platform::activeForm(), &dialog) << "the dialog holds the game that holds the window";

    dialog.Unload();
    game.Unload();
    settle();
    platform::userActivate(*loaded<W1>());
    settle();
    EXPECT_EQ(platform::activeForm(), loaded<W1>()) << "released, the window itself becomes active";
}

// Windows that lock the first window through the platform, as the shared lock helpers do.
template <int N>
class Locking : public platform::Form {
public:
    void Form_Load() override { platform::lockWindow(window<W1>()); }
    void Form_Unload(int&) override {
        if (W1* owner = loaded<W1>()) platform::releaseWindow(*owner);
    }
};

class Releasing : public platform::Form {
public:
    void Form_Unload(int&) override { platform::releaseWindow(window<W1>()); }
};

TEST_F(Registry, AWindowStaysDisabledWhileAnyWindowThatLockedItIsOpen) {
    W1& main = open<W1>();
    auto& login = open<Locking<1>>();
    auto& game = open<Locking<2>>();
    login.Unload();
    settle();
    EXPECT_FALSE(main.Enabled) << "the game still holds it";
    open<Releasing>().Unload();  // a window that locked nothing releases it, as the chooser does
    settle();
    EXPECT_FALSE(main.Enabled);
    game.Unload();
    settle();
    EXPECT_TRUE(main.Enabled) << "released by the last window holding it";
}

TEST_F(Registry, UnderTheWindowSystemTheHolderComesToTheFront) {
    W1& main = open<W1>();
    Game& game = open<Game>();
    open<W2>();
    platform::setFollowUserActivation(true);
    QWidget* canvas = main.canvas();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    settle();
    EXPECT_EQ(platform::activeForm(), &game);
    EXPECT_TRUE(game.topLevel()->isActiveWindow());
}

// A game the user minimized comes back when the user turns to the window it holds.
TEST_F(Registry, UnderTheWindowSystemAMinimizedHolderComesBack) {
    W1& main = open<W1>();
    Game& game = open<Game>();
    platform::setFollowUserActivation(true);
    game.topLevel()->setWindowState(Qt::WindowMinimized);
    settle();
    ASSERT_TRUE(game.topLevel()->isMinimized());
    platform::userActivate(main);
    settle();
    EXPECT_FALSE(game.topLevel()->isMinimized());
    EXPECT_EQ(platform::activeForm(), &game);
}

// A game that belongs to the first window, as every game but Backgammon belongs to the main window.
class Belonging : public Holding<W1> {
public:
    platform::Form* belongsTo() const override { return loaded<W1>(); }
};

// A window manager minimizes a window with the one it belongs to, and the user may bring it back
// alone (its own entry in the task bar): the window it belongs to comes back beneath it, as a
// manager stacks a window with its owner and, with that one minimized, may leave it and a box over
// it beneath everything.
TEST_F(Registry, UnderTheWindowSystemAWindowBroughtBackBringsBackTheOneItBelongsTo) {
    W1& main = open<W1>();
    Belonging& game = open<Belonging>();
    platform::setFollowUserActivation(true);
    for (const bool gameWasActive : {true, false}) {
        SCOPED_TRACE(gameWasActive ? "the game was the active window" : "another window was");
        if (!gameWasActive) {
            platform::userActivate(open<W2>());
            settle();
        }
        main.topLevel()->setWindowState(Qt::WindowMinimized);
        settle();
        ASSERT_TRUE(main.topLevel()->isMinimized());
        platform::userActivate(game);
        settle();
        EXPECT_FALSE(main.topLevel()->isMinimized());
        EXPECT_EQ(platform::activeForm(), &game);
    }
}

// The window the window system settles its focus on (Alt+Tab, the task bar, a manager that kept
// the focus where the program did not ask it) is the active window as it is: its activation runs
// once, and the program asks the system for nothing. While the program's own activation is on its
// way, inside a handler, or for a window held disabled, it is no activation of the program's.
TEST_F(Registry, TheWindowTheSystemSettlesOnBecomesActiveAsItIs) {
    W1& w1 = open<W1>();
    W2& w2 = open<W2>();
    ASSERT_EQ(platform::activeForm(), &w2);
    events().clear();
    platform::detail::systemActivated(w1);
    platform::detail::systemActivated(w1);
    EXPECT_EQ(platform::activeForm(), &w1);
    EXPECT_EQ(events(), std::vector<std::string>{"W1.activate"});

    events().clear();
    w2.Show();
    platform::detail::systemActivated(w1);
    EXPECT_TRUE(events().empty()) << "followed a step on the way to the window the program asked for";
    settle();
    EXPECT_EQ(platform::activeForm(), &w2);
    {
        const platform::detail::HandlerGuard handling;
        platform::detail::systemActivated(w1);
    }
    w1.Enabled = false;
    platform::detail::systemActivated(w1);
    settle();
    EXPECT_EQ(platform::activeForm(), &w2);
    EXPECT_EQ(events(), std::vector<std::string>{"W2.activate"});
}

TEST_F(Registry, CentredWindowIsPlacedOnTheTestScreenAtItsFirstShow) {
    setScreen(800, 600);
    W1& w = window<W1>();
    w.StartUpPosition = platform::vbStartUpScreen;
    w.Move(0, 0, 6000, 3000);
    w.Show();
    EXPECT_DOUBLE_EQ(w.Left, (800 * 15 - 6000) / 2.0);
    EXPECT_DOUBLE_EQ(w.Top, (600 * 15 - 3000) / 2.0);
}

// The window system moves a window by itself: the user drags it by its title bar, or a window
// manager puts it elsewhere than asked. Left and Top follow it, and no move is echoed back to the
// widget; a place the program gives reads back exactly, fractions of a pixel included. A hidden
// window shows again where Left and Top say.
TEST_F(Registry, LeftAndTopFollowTheWindowWhereverTheWindowSystemPutsIt) {
    open<W2>();  // keeps the program running while W1 is hidden
    W1& w = window<W1>();
    w.Move(1234.5, 987.6, 6000, 4000);
    w.Show();
    settle();
    const struct {
        const char* what;
        std::function<void()> act;
        double left, top;
    } steps[] = {
        {"shown where the program put it", [] {}, 1234.5, 987.6},
        {"dragged by its title bar", [&] { windowSystemMoves(w, 300, 200); }, 4500, 3000},
        {"moved by the program one side at a time",
         [&] {
             w.Left = 2000.5;
             w.Top = 1500.2;
             settle();
         },
         2000.5, 1500.2},
        {"dragged across only", [&] { windowSystemMoves(w, 50, 100); }, 750, 1500.2},
        {"moved by the program in one call",
         [&] {
             w.Move(777.7, 333.3);
             settle();
         },
         777.7, 333.3},
        {"moved by the window system while hidden, then shown where it was",
         [&] {
             w.Hide();
             windowSystemMoves(w, 120, 90);
             w.Show();
             settle();
         },
         777.7, 333.3},
        {"moved by the program while hidden, then shown",
         [&] {
             w.Hide();
             w.Move(2222.2, 1111.1);
             w.Show();
             settle();
         },
         2222.2, 1111.1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(w.Left, step.left);
        EXPECT_EQ(w.Top, step.top);
        EXPECT_EQ(w.topLevel()->pos(), QPoint(int(std::lround(step.left / 15)), int(std::lround(step.top / 15))))
            << "the window is where Left and Top say";
    }
}

// The program moves a window one side at a time and the window system reports each place after
// both moves were made, as X does: Left and Top read what the program gave all along, also once the
// report of the place passed on the way has been handled.
TEST_F(Registry, TheWindowSystemsReportsOfTheProgramsOwnMovesChangeNothing) {
    W1& w = open<W1>();
    QWindow* platformWindow = w.topLevel()->windowHandle();
    // Installed after the window's own, it sees each report first: what the reports before it left.
    struct Reports : QObject {
        W1* w = nullptr;
        std::vector<QPoint> frames;
        std::vector<std::pair<double, double>> read;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::Move || !event->spontaneous()) return false;
            const QMargins frame = static_cast<QWindow*>(watched)->frameMargins();
            frames.push_back(static_cast<QMoveEvent*>(event)->pos() - QPoint(frame.left(), frame.top()));
            read.emplace_back(w->Left, w->Top);
            return false;
        }
    } reports;
    reports.w = &w;
    platformWindow->installEventFilter(&reports);
    w.Left = 2000.5;
    w.Top = 1500.2;
    settle();
    platformWindow->removeEventFilter(&reports);
    ASSERT_EQ(reports.frames, (std::vector<QPoint>{QPoint(133, 0), QPoint(133, 100)}));
    EXPECT_EQ(reports.read.back(), std::make_pair(2000.5, 1500.2)) << "after the report of the place passed";
    EXPECT_EQ(w.Left, 2000.5);
    EXPECT_EQ(w.Top, 1500.2);
    EXPECT_EQ(w.topLevel()->pos(), QPoint(133, 100));
}

// The user drags a window to a place where the program once put it: Left and Top follow it there
// too. The window system's report of a place the program asked, once the window is there, never
// reaches the window's widget (it is there already), and a window shown again where it last was is
// not reported at all.
TEST_F(Registry, LeftAndTopFollowTheWindowToAPlaceTheProgramOncePutItAt) {
    open<W2>();  // keeps the program running while W1 is hidden
    const struct {
        const char* what;
        std::function<void(W1&)> program;
        QPoint to;  // where the window system then moves the frame, a place the program gave before
    } cases[] = {
        {"moved up step by step as it plays, as a growing window is",
         [](W1& w) {
             for (const double top : {2700.0, 2400.0, 2100.0}) {
                 w.Top = top;
                 QCoreApplication::processEvents();
             }
         },
         {200, 160}},
        {"moved away and back while hidden, shown again",
         [](W1& w) {
             w.Hide();
             w.Move(0, 0);
             w.Move(3000, 3000);
             w.Show();
         },
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        W1& w = window<W1>();
        w.Move(3000, 3000, 6000, 4000);
        w.Show();
        settle();
        c.program(w);
        settle();
        windowSystemMoves(w, c.to.x(), c.to.y());
        ASSERT_EQ(w.topLevel()->pos(), c.to);
        EXPECT_EQ(w.Left, c.to.x() * 15.0);
        EXPECT_EQ(w.Top, c.to.y() * 15.0);
        w.Unload();
        settle();
    }
}

// A window manager may ignore a move the program asks for and never report it. A report of the
// place that comes a while later is still the report of the program's move and changes nothing;
// once it is long overdue, the window at that place is the user's doing and is followed.
TEST_F(Registry, LeftAndTopFollowADragToAPlaceAskedLongAgoAndNeverReported) {
    // Installed after the window's own, it sees each report first, and swallows it.
    struct Unreported : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Move && event->spontaneous(); }
    } unreported;
    const struct {
        int laterMs;
        double top;
    } cases[] = {{300, 2400}, {1500, 2400}, {10000, 2700}};
    W1& w = open<W1>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laterMs);
        w.Move(3000, 3000, 6000, 4000);
        settle();
        QWindow* platformWindow = w.topLevel()->windowHandle();
        platformWindow->installEventFilter(&unreported);
        for (const double top : {2700.0, 2400.0}) {
            w.Top = top;
            settle();
        }
        platformWindow->removeEventFilter(&unreported);
        advance(c.laterMs);
        windowSystemMoves(w, 200, 180);
        EXPECT_EQ(w.Left, 3000.0);
        EXPECT_EQ(w.Top, c.top);
    }
}

// Only a window the user may size and that is not maximized may take other sizes; any other says
// its least and most sizes alike, a maximized one at the size it covers, so that a tiling manager
// floats it rather than cut it to a tile.
TEST_F(Registry, AWindowSaysItsSizeIsFixedUnlessTheUserMaySizeIt) {
    const struct {
        std::string what;
        bool sizable;
        int state;
        bool fixed;
    } cases[] = {
        {"plain", false, platform::vbNormal, true},
        {"sizable", true, platform::vbNormal, false},
        {"sizable, maximized", true, platform::vbMaximized, true},
        {"maximized", false, platform::vbMaximized, true},
    };
    setScreen(800, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        W1& w = window<W1>();
        w.Sizable = c.sizable;
        w.WindowState = c.state;
        w.Show();
        settle();
        const QWidget& shown = *w.topLevel();
        EXPECT_EQ(shown.minimumSize() == shown.maximumSize(), c.fixed);
        if (c.fixed) {
            EXPECT_EQ(shown.minimumSize(), shown.size());
        }
        w.Unload();
        settle();
    }
}

TEST_F(Registry, MaximizedWindowTakesTheTestScreen) {
    W1& w = window<W1>();
    w.WindowState = platform::vbMaximized;
    w.Show();
    EXPECT_DOUBLE_EQ(w.Width, 1024 * 15);
    EXPECT_DOUBLE_EQ(w.Height, 768 * 15);
}

TEST_F(Registry, MaximizedSizableWindowCoversTheTestScreenWhateverTheWindowSystemOffers) {
    setScreen(800, 600);
    W1& w = window<W1>();
    w.Sizable = true;
    w.WindowState = platform::vbMaximized;
    w.Show();
    settle();
    EXPECT_EQ(w.topLevel()->width(), 800);
    EXPECT_EQ(w.topLevel()->height(), 600);
}

// Maximized, a window's frame covers what the screen's panels leave, and its inside is what the
// frame the window system draws leaves, as a window manager maximizes it.
TEST_F(Registry, MaximizedWindowCoversTheRoomThePanelsLeaveInsideItsFrame) {
    setScreen(800, 600, platform::PixelRect{40, 0, 760, 570}, platform::FrameMargins{5, 24, 5, 5});
    W1& w = window<W1>();
    w.Sizable = true;
    w.WindowState = platform::vbMaximized;
    w.Show();
    settle();
    EXPECT_EQ(w.topLevel()->pos(), QPoint(40, 0));
    EXPECT_EQ(w.topLevel()->size(), QSize(750, 541));
    EXPECT_EQ(w.Left.get(), 40 * 15.0);
    EXPECT_EQ(w.Top.get(), 0.0);
    EXPECT_EQ(w.Width.get(), 760 * 15.0);
    EXPECT_EQ(w.Height.get(), 570 * 15.0);
}

TEST_F(Registry, ClientAreaIsTheOuterSizeLessAFixedAllowance) {
    W1& w = window<W1>();
    w.Move(0, 0, 4800, 3600);
    const double plain = w.ScaleHeight();
    EXPECT_DOUBLE_EQ(w.ScaleWidth(), 4800 - 120);
    EXPECT_DOUBLE_EQ(plain, 3600 - 405);
    platform::Menu file{w, "File"};
    EXPECT_LT(w.ScaleHeight(), plain) << "a menu bar takes its share";
}

}  // namespace
}  // namespace gp
