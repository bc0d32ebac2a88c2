#include "window_manager_fixture.h"

#include "platform/x11/x_server.h"

// The program watches how the window manager stacks and focuses its windows and puts its rules
// right once for each change the manager makes: a window above the window it belongs to, the
// windows holding the locked main window above it, a box above all, and the focus on the topmost
// of what holds a window.
namespace gp {
namespace {

class Order : public Owners {
protected:
    // Runs Qt's events for a while with nothing asked of the window system: what the program does
    // meanwhile is its own doing.
    static void letRun(int ms) {
        QEventLoop turn;
        QTimer::singleShot(ms, &turn, &QEventLoop::quit);
        turn.exec();
    }
    ManagerHand hand;
};

// The user clicks the locked main window and turns back with Alt+Tab, with no box open: whatever
// the manager raises, the game stays above the main window and its score window above the game,
// and the score window, which holds the game, has the focus. jwm raises the game and leaves its
// score window beneath the main window, which then looks frozen.
TEST_F(Order, TheWindowsHoldingTheMainWindowStayAboveItAndTheTopmostHasTheFocus) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    LockingScore& score = show<LockingScore>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId(), s = score.topLevel()->winId();
    const std::pair<std::string, std::function<bool()>> turns[] = {
        {"a click on the main window", [&] { return clickUncovered(main, {game.topLevel(), score.topLevel()}); }},
        {"Alt+Tab", [&] { return view.key("alt+Tab"); }},
        {"Alt+Tab again", [&] { return view.key("alt+Tab"); }},
    };
    for (const auto& [how, turn] : turns) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(turn()) << "could not turn";
        settle();
        EXPECT_TRUE(waitFor([&] { return level(g) > level(m) && level(s) > level(g); }))
            << "stacked main " << level(m) << ", game " << level(g) << ", score " << level(s);
        EXPECT_TRUE(waitFor([&] { return hand.focused() == s; })) << "the score window has not the focus";
    }
}

// The focus a manager gives the locked main window as the pointer crosses it (its focus follows the
// mouse) goes on to the window holding it, which stays where it lies: nothing is raised, so the
// window of another program over the game stays over it.
TEST_F(Order, TheFocusOnTheLockedMainWindowGoesOnWithoutRaisingAnything) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    Corner& other = show<Corner>();  // another program's window over the game, as far as order goes
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId(), o = other.topLevel()->winId();
    hand.raise(o);
    settle();
    ASSERT_GT(level(o), level(g));
    const auto order = [&] { return std::vector<int>{level(m), level(g), level(o)}; };
    const std::vector<int> before = order();
    hand.focus(m);
    EXPECT_TRUE(waitFor([&] { return hand.focused() == g; })) << "the focus stayed on the locked main window";
    settle();
    EXPECT_EQ(order(), before) << "the focus was handed on by raising";
}

// A question the user minimized on its own comes back over its game as the game is turned to
// (metacity left it hidden while Alt+Tab brought the game back, and the program looked frozen).
TEST_F(Order, AQuestionMinimizedOnItsOwnComesBackWithItsGame) {
    if (!view.managed()) GTEST_SKIP() << "no window manager minimizes a window";
    show<Main>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t g = game.topLevel()->winId();
    bool minimizedAlone = false;
    const platform::detail::HandlerGuard asking;
    whileABoxAsks("Keep Playing?", [&](QWidget& box) {
        const xcb_window_t b = box.winId();
        EXPECT_TRUE(view.minimize(b));
        settle();
        minimizedAlone = !view.viewable(b) && view.viewable(g);
        if (!minimizedAlone) return;
        EXPECT_TRUE(view.activateFromTaskbar(g)) << "could not turn to the game";
        EXPECT_TRUE(waitFor([&] { return view.viewable(b) && level(b) > level(g); }))
            << "the question stayed hidden or beneath its game";
        EXPECT_TRUE(waitFor([&] { return hand.focused() == b; })) << "the question has not the focus";
    });
    if (!minimizedAlone) GTEST_SKIP() << "the manager minimizes no question on its own";
}

// A manager that answers every correction of the program's by undoing it at once (it raises the
// main window again) is not fought: the program corrects its change, and once more where the
// change comes back (a step taken late), and then lets its answer stand. A later change of its
// own, once the order has been right again, is put right again.
TEST_F(Order, AManagerThatUndoesACorrectionIsNotFought) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId();
    hand.raise(m);
    int undone = 0;
    for (const QDeadlineTimer second(1000); !second.hasExpired();) {
        letRun(10);
        if (level(g) < level(m)) continue;
        hand.raise(m);
        ++undone;
    }
    EXPECT_GE(undone, 1) << "the game was never put back over the main window";
    EXPECT_LE(undone, 2) << "the manager was fought";
    EXPECT_GT(level(m), level(g)) << "the manager's answer was fought";
    hand.raise(g);
    settle();
    letRun(200);
    hand.raise(m);
    EXPECT_TRUE(waitFor([&] { return level(g) > level(m); })) << "a later change was not put right";
}

}  // namespace
}  // namespace gp
