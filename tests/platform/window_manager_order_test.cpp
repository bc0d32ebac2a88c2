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
    // Plays a manager that undoes each correction, with no manager running, until the program's
    // corrections of the main window raised over the game are spent; true once they are.
    bool correctionsSpent(xcb_window_t main, xcb_window_t game) {
        // The game's own coming forward as it shows is no correction: done before the first is asked.
        settle();
        for (const int round : {1, 2}) {
            hand.raise(main);
            if (!waitFor([&] { return level(game) > level(main); })) {
                ADD_FAILURE() << "correction " << round << " never came";
                return false;
            }
            settle();
        }
        hand.raise(main);
        settle();
        return level(main) > level(game);
    }
    // The main window and the game that locks it, shown for a test that plays the manager itself,
    // with the mark of a running one written on the root where `managerMarked`.
    struct Locked {
        Main& main;
        LockingGame& game;
        xcb_window_t m, g;
    };
    Locked showLocked(bool managerMarked) {
        Main& main = show<Main>();
        LockingGame& game = show<LockingGame>();
        if (managerMarked) hand.markManagerRunning();
        return {main, game, xcb_window_t(main.topLevel()->winId()), xcb_window_t(game.topLevel()->winId())};
    }
    ManagerHand hand;
};

// The user clicks the locked main window or the locked game, and turns back with Alt+Tab, with no
// box open: whatever the manager raises, the game stays above the main window and its score window
// above the game, and the score window, which holds the game, has the focus. jwm raises the game
// and leaves its score window beneath the main window, which then looks frozen. A manager that
// takes no raise of a client's and raises a floating window only as it focuses it has them focused
// in order: i3 and bspwm left the main window over the game, herbstluftwm the game over its score
// window with the focus on the game.
TEST_F(Order, TheWindowsHoldingTheMainWindowStayAboveItAndTheTopmostHasTheFocus) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    LockingScore& score = show<LockingScore>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId(), s = score.topLevel()->winId();
    const std::pair<std::string, std::function<bool()>> turns[] = {
        {"a click on the main window", [&] { return clickUncovered(main, {game.topLevel(), score.topLevel()}); }},
        {"a click on the game", [&] { return clickUncovered(game, {score.topLevel()}); }},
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
// (metacity left it hidden while Alt+Tab brought the game back, and the program looked frozen),
// whether the task bar tells the time of the user's click or not (xdotool). The program asks the
// manager to activate it stamped with that time, never later: a manager that keeps programs from
// stealing the focus weighs the stamp against the user's doings.
TEST_F(Order, AQuestionMinimizedOnItsOwnComesBackWithItsGame) {
    if (!view.managed()) GTEST_SKIP() << "no window manager minimizes a window";
    bool minimized = false;
    whileTheGameAsks([&](QWidget& box, xcb_window_t g) {
        const xcb_window_t b = box.winId();
        for (const bool timed : {false, true}) {
            SCOPED_TRACE(timed ? "the task bar tells the time" : "the task bar tells no time");
            minimized = minimizedAlone(b, g);
            if (!minimized) return;
            const std::size_t asked = view.activationsAsked(b).size();
            const xcb_timestamp_t clicked = timed ? view.serverTime() : XCB_CURRENT_TIME;
            EXPECT_TRUE(view.activateFromTaskbar(g, clicked)) << "could not turn to the game";
            EXPECT_TRUE(waitFor([&] { return view.viewable(b) && level(b) > level(g); }))
                << "the question stayed hidden or beneath its game";
            EXPECT_TRUE(waitFor([&] { return hand.focused() == b; })) << "the question has not the focus";
            if (!timed) continue;
            const std::vector<xcb_timestamp_t> stamps = view.activationsAsked(b);
            for (std::size_t k = asked; k < stamps.size(); ++k)
                EXPECT_EQ(stamps[k], clicked) << "an activation stamped otherwise than the user's click";
        }
    });
    if (!minimized) GTEST_SKIP() << "the manager minimizes no question on its own";
}

// A question the user minimizes again as it comes back, before the program has read the manager
// taking it back, comes back once more as its game is turned to: Qt, reading the change late, finds
// the question minimized as it last told, and tells nothing; the program that went by Qt's record
// took the question for one not minimized and left it hidden (metacity, now and then). The test
// plays the manager.
TEST_F(Order, AQuestionMinimizedAgainAsItCameBackComesBackAgain) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    whileTheGameAsks([&](QWidget& box, xcb_window_t g) {
        const xcb_window_t b = box.winId();
        // Back over its game as the manager maps it; true once it is.
        const auto cameBack = [&] {
            return waitFor([&] {
                if (!view.viewable(b)) return false;
                hand.keepNormal(b);
                return level(b) > level(g);
            });
        };
        hand.keepNormal(b);
        hand.minimize(b);
        settle();
        ASSERT_FALSE(view.viewable(b)) << "the question was not minimized";
        hand.askFromTaskbar(g);
        ASSERT_TRUE(cameBack()) << "the question did not come back the first time";
        // No turn of the program's between the manager taking it back and minimizing it again.
        hand.minimize(b);
        settle();
        ASSERT_FALSE(view.viewable(b)) << "the question was not minimized again";
        hand.askFromTaskbar(g);
        EXPECT_TRUE(cameBack()) << "the question stayed hidden or beneath its game";
        EXPECT_TRUE(waitFor([&] { return hand.focused() == b; })) << "the question has not the focus";
    });
}

// A manager (or another program) that answers every correction of the program's by undoing it, at
// once or after a while (it raises the main window again), is not fought: between two inputs of the
// user's to the program, a window is put right twice at the most, however late the answer comes.
// The user's next click on the program starts afresh: a later change is put right again.
TEST_F(Order, AManagerThatUndoesACorrectionIsNotFought) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    auto [main, game, m, g] = showLocked(false);
    for (const int lateMs : {0, 150, 400}) {
        SCOPED_TRACE("undone after " + std::to_string(lateMs) + " ms");
        hand.raise(m);
        int undone = 0;
        for (const QDeadlineTimer run(1500); !run.hasExpired();) {
            letRun(10);
            if (level(g) < level(m)) continue;
            letRun(lateMs);
            hand.raise(m);
            ++undone;
        }
        EXPECT_LE(undone, 2) << "the manager was fought";
        EXPECT_GT(level(m), level(g)) << "the manager's answer was fought";
        ASSERT_TRUE(clickUncovered(main, {game.topLevel()})) << "no click on the main window";
        EXPECT_TRUE(waitFor([&] { return level(g) > level(m); })) << "the click did not bring the game back";
        settle();
        hand.raise(m);
        EXPECT_TRUE(waitFor([&] { return level(g) > level(m); })) << "a change after the user's click was not put right";
        settle();
    }
}

// Only the user's requests about the program's own windows start its corrections afresh. A task
// bar's request for another program's window, a pager's minimizing of one, and a client writing the
// manager's mark on the root where no manager changed leave the corrections spent on a manager that
// undoes them spent (each had started them afresh, so that the program fought on). A pager
// minimizing one of the program's windows does so on the user's behalf, as the program minimizes
// none of its own: what the manager makes of it is put right afresh (afterstep, asked to minimize a
// box, left it shown and gave its game the keys, with the box's corrections spent).
TEST_F(Order, OnlyTheUsersRequestsAboutTheProgramsOwnWindowsStartCorrectionsAfresh) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    auto [main, game, m, g] = showLocked(false);
    ASSERT_TRUE(correctionsSpent(m, g)) << "the manager was fought";
    const xcb_window_t other = view.showOwnWindow({400, 300, 100, 80});
    settle();
    const std::pair<std::string, std::function<bool()>> notTheProgramsOwn[] = {
        {"a task bar turned to another program", [&] {
             hand.askFromTaskbar(other);
             return true;
         }},
        {"a pager minimized another program's window", [&] { return view.minimize(other); }},
        {"a client wrote the manager's mark", [&] {
             hand.markManager(other);
             return true;
         }},
    };
    for (const auto& [what, ask] : notTheProgramsOwn) {
        ASSERT_TRUE(ask()) << what;
        settle();
        EXPECT_GT(level(m), level(g)) << "the manager was fought again after " << what;
    }
    // With no manager, nothing minimizes the game: the request alone is heard.
    ASSERT_TRUE(view.minimize(g));
    EXPECT_TRUE(waitFor([&] { return level(g) > level(m); })) << "a pager minimizing the game started no corrections afresh";
}

// A manager names a window active as it answers a request of the user's: a click into one of the
// program's windows, a task bar's request for one, a pager's to minimize one. That naming is no
// turn of the user's of its own: each of the user's next three turns to the locked main window by
// its title bar, which reach the manager alone, hands the keys on to the game holding it (afterstep
// named Euchre, clicked into under its box, and the game a pager had asked to minimize the box of,
// each naming counted as a turn, and the third click on a title bar after it left the keys under the
// box). The test plays a manager that focuses the main window and names it active, and names the
// game active as the program gives it the keys.
TEST_F(Order, TheManagersAnswerToTheUsersRequestIsNoTurnOfTheUsers) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    auto [main, game, m, g] = showLocked(true);
    settle();
    const auto turnToMain = [&] {
        hand.focus(m);
        hand.nameActive(m);
        const bool handedOn = waitFor([&] {
            if (hand.focused() != g) return false;
            hand.nameActive(g);
            return true;
        });
        settle();
        return handedOn;
    };
    const std::pair<std::string, std::function<bool()>> requests[] = {
        {"a click into the locked main window",
         [&] { return clickUncovered(main, {game.topLevel()}) && waitFor([&] { return hand.focused() == g; }); }},
        {"a task bar's request for the main window", [&] {
             hand.askFromTaskbar(m);
             return true;
         }},
        {"a pager's request to minimize the game", [&] { return view.minimize(g); }},
    };
    for (const auto& [what, request] : requests) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(request()) << "could not ask";
        settle();
        ASSERT_TRUE(turnToMain()) << "the manager's answer left the keys on the locked main window";
        for (const int click : {1, 2, 3})
            EXPECT_TRUE(turnToMain()) << "title bar click " << click << " left the keys on the locked main window";
    }
    // A click into the game the manager names active already gets no naming in answer: the user's
    // next turn by the main window's title bar, after the focus was twice lost to nothing and given
    // back since the click, hands the keys on again, whether or not it is taken for the answer.
    ASSERT_TRUE(clickUncovered(game, {}));
    settle();
    for (const int lost : {1, 2}) {
        hand.focus(XCB_WINDOW_NONE);
        ASSERT_TRUE(waitFor([&] { return hand.focused() == g; })) << "the focus lost " << lost << " never came back";
        settle();
    }
    EXPECT_TRUE(turnToMain()) << "the title bar click after the click into the game left the keys on the main window";
}

// The manager's answer to a click into the locked main window may come after the program has put
// right what the click did: it raises the main window again and names it active, and then undoes
// the next correction too with a late step of its own (a loaded afterstep did, and the keys stayed
// on the main window). What the answer makes of the request is put right afresh, as the request's
// own, so the game ends above the main window with the keys. The test plays the manager.
TEST_F(Order, AManagersLateAnswerToAClickIsPutRightAfresh) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    auto [main, game, m, g] = showLocked(true);
    settle();
    const auto gameOnTop = [&] { return level(g) > level(m) && hand.focused() == g; };
    ASSERT_TRUE(clickUncovered(main, {game.topLevel()}));
    settle();
    hand.raise(m);
    ASSERT_TRUE(waitFor(gameOnTop)) << "the click was not put right";
    settle();
    hand.raise(m);
    hand.nameActive(m);
    ASSERT_TRUE(waitFor(gameOnTop)) << "the manager's answer was not put right";
    settle();
    hand.raise(m);
    EXPECT_TRUE(waitFor(gameOnTop)) << "the manager's late step was not put right";
    settle();
    EXPECT_TRUE(gameOnTop()) << "the keys left the game";
}

// The manager takes the program's hand-on of the keys to the game, and the user clicks the locked
// main window's title bar again before the program has read anything since: the turn is the
// user's, not the manager's answer to the hand-on, and the keys go on to the game each time (a
// loaded afterstep took a box's correction half a second late, and the click on the title bar of
// the game beneath it came 46 ms after). The manager's naming of the game is gone by the time the
// program hears it; the keys X gave the game tell the hand-on taken, in order with the click.
TEST_F(Order, ATitleBarClickedRightAfterTheManagerTookAHandOnIsTheUsersTurn) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    auto [main, game, m, g] = showLocked(true);
    // The user's click into the game, which the manager names active, starts the turns afresh.
    ASSERT_TRUE(clickUncovered(game, {}));
    ASSERT_TRUE(waitFor([&] { return hand.focused() == g; })) << "the click gave the game no keys";
    hand.nameActive(g);
    settle();
    hand.focus(m);
    hand.nameActive(m);
    for (const int click : {1, 2, 3}) {
        SCOPED_TRACE("title bar click " + std::to_string(click));
        ASSERT_TRUE(waitFor([&] { return hand.focused() == g; })) << "the keys stayed on the locked main window";
        hand.nameActive(g);
        if (click == 3) break;
        hand.focus(m);
        hand.nameActive(m);
    }
    settle();
    EXPECT_EQ(hand.focused(), g) << "the keys left the game";
}

// The program hears only what concerns its own windows: another program's window dragged about
// (moved fifty times) never wakes its watch, nor does Qt hear the requests clients make of the
// manager through the root.
TEST_F(Order, AnotherProgramsWindowMovingAboutLeavesTheProgramIdle) {
    show<Main>();
    show<LockingGame>();
    // The pointer out of the way, where the window never passes: a manager whose focus follows it
    // would otherwise hand the focus about as the window passes under it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(view.movePointer({screen.right() - 1, screen.bottom() - 1}));
    const xcb_window_t other = view.showOwnWindow({300, 250, 120, 90});
    // A manager gives a new window the focus, at its own pace (pekwm's comes late).
    if (view.managed()) waitFor([&] { return view.focused() == other; });
    settle();
    const std::uint64_t before = platform::stackingChecks();
    for (int k = 0; k < 50; ++k) view.moveOwnWindow(other, 300 - 2 * k, 250 - k);
    settle();
    letRun(100);
    EXPECT_EQ(platform::stackingChecks(), before) << "another program's window woke the watch";
    const auto heard = platform::own(xcb_get_window_attributes_reply(
        qtConnection(), xcb_get_window_attributes(qtConnection(), platform::rootWindow(qtConnection())), nullptr));
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, 0u)
        << "Qt hears every request clients make of the manager";
}

}  // namespace
}  // namespace gp
