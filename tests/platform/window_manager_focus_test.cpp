#include "window_manager_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include <optional>

// The focus is on the topmost of what holds the window the user was in, also where a window
// manager leaves it on nothing: on no window, on the root, or on a window of its own that shows
// nothing; after a window of the program's closes, after a manager dies or another takes the
// screen. A key that reaches a window held by others goes on to the topmost of what holds it.
namespace gp {
namespace {

class Focus : public Owners {
protected:
    // Whether X gives the keys to the window itself: not to a window of the manager's while the
    // manager names the window active, nor to the pointer root while the pointer lies over it.
    bool keysGoTo(const QWidget& window) { return hand.focused() == window.winId(); }
    // Waits until X gives the keys to the window; false where it never does.
    bool focusComesTo(const QWidget& window) {
        return waitFor([&] { return keysGoTo(window); });
    }
    std::string focusTold() {
        const xcb_window_t focus = hand.focused();
        return view.name(focus) + " (" + std::to_string(focus) + ")";
    }
    // Runs `answer`, which answers the box as the user does, and waits until the box has gone.
    bool answered(QWidget& box, const std::function<bool()>& answer) {
        const QPointer<QWidget> asking(&box);
        return answer() && waitFor([&] { return !asking || !asking->isVisible(); });
    }
    // A click on a button of a box, where X has it.
    bool clickButton(QWidget& box, QMessageBox::StandardButton which) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        QAbstractButton* button = message ? message->button(which) : nullptr;
        if (!button) return false;
        const XPoint inside = view.insideAt(box.winId());
        const QPoint centre = button->mapTo(&box, button->rect().center());
        return view.click(inside.x + centre.x(), inside.y + centre.y());
    }
    // The pointer left where nothing of the program's lies: the screen's lower right corner.
    bool pointerAway() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return view.movePointer({screen.right() - 2, screen.bottom() - 2});
    }
    ManagerHand hand;
};

// The score window closed (Escape, or its close box) gives the focus back to the game it held.
// awesome drew the game active and named it so while X gave the keys to a window of its own: the
// program had set the focus on the game itself as the score window went, while awesome had yet to
// take the score window's going, which then moved the focus to nothing and kept the game as focused.
TEST_F(Focus, TheGameHasTheFocusOnceItsScoreWindowCloses) {
    show<Main>();
    LockingGame& game = show<LockingGame>();
    const std::pair<std::string, std::function<bool(const QWidget&)>> ways[] = {
        {"Escape", [&](const QWidget&) { return view.key("Escape"); }},
        {"the close box", [&](const QWidget& score) { return view.closeBox(score.winId()); }},
    };
    for (const auto& [how, close] : ways)
        for (const int round : {1, 2, 3}) {
            SCOPED_TRACE(how + ", round " + std::to_string(round));
            const LockingScore& score = show<LockingScore>();
            ASSERT_TRUE(focusComesTo(*score.topLevel())) << "the score window never had the focus";
            ASSERT_TRUE(close(*score.topLevel())) << "could not close the score window";
            ASSERT_TRUE(waitFor([] { return !platform::loaded<LockingScore>(); })) << "the score window stayed";
            settle();
            ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the keys go to " << focusTold();
        }
}

// A box closed gives the focus back to the window it was asked over, and the next box asked takes
// it: no manager gave it back to Log in after its "Enter Name" box (the focus went to the root),
// and afterstep left it on nothing after Hangman's question answered with Return, naming the box
// gone active, so that the next box showed without the focus.
TEST_F(Focus, TheWindowABoxWasAskedOverHasTheFocusOnceTheBoxCloses) {
    show<Main>();
    const MainDialog& dialog = show<MainDialog>();
    const struct {
        std::string what;
        Kind kind;
        std::string key;
    } boxes[] = {
        {"an input box answered with Return", Kind::Input, "Return"},
        {"a question answered with Return", Kind::Message, "Return"},
        {"a question answered with Escape", Kind::Message, "Escape"},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.what);
        {
            const platform::detail::HandlerGuard asking(platform::loaded<MainDialog>());
            whileABoxAsks(
                "Enter Name",
                [&](QWidget& asked) {
                    EXPECT_TRUE(focusComesTo(asked)) << "the box never had the focus";
                    // Where the pointer lies, a manager whose focus follows it may give the dialog the
                    // focus; the program must not need it to. Leaving the box for the desktop, it may
                    // give the keys to nothing (twm): the program takes them back for the box.
                    EXPECT_TRUE(pointerAway());
                    settle();
                    EXPECT_TRUE(focusComesTo(asked)) << "the keys go to " << focusTold();
                    EXPECT_TRUE(answered(asked, [&] { return view.key(box.key); })) << "the box was not answered";
                },
                {}, box.kind);
        }
        settle();
        EXPECT_TRUE(focusComesTo(*dialog.topLevel())) << "the keys go to " << focusTold();
        const platform::detail::HandlerGuard asking(platform::loaded<MainDialog>());
        whileABoxAsks("Error", [&](QWidget& next) {
            EXPECT_TRUE(focusComesTo(next)) << "the next box has not the focus; the keys go to " << focusTold();
        });
    }
}

// The end question answered No by a click, the pointer left over the game, which its score window
// holds: a manager whose focus follows the pointer (twm) gives the keys to the game, and Escape,
// pressed before the program could move the focus on, goes on to the score window, which it closes.
TEST_F(Focus, AKeyThatReachesAHeldWindowGoesOnToTheTopmostOfItsHolders) {
    show<Main>();
    LockingGame& game = show<LockingGame>();
    show<LockingScore>();
    {
        const platform::detail::HandlerGuard asking(platform::loaded<LockingScore>());
        whileABoxAsks("Keep Playing?", [&](QWidget& box) {
            EXPECT_TRUE(answered(box, [&] { return clickButton(box, QMessageBox::No); })) << "No was not clicked";
        });
    }
    settle();
    // Where the game shows beside its score window, as the table does beside Hearts' score.
    const XPoint inside = view.insideAt(game.topLevel()->winId());
    ASSERT_TRUE(view.movePointer({inside.x + 40, inside.y + 200})) << "could not move the pointer";
    // The manager's part done, and the key pressed, before the program has heard of either.
    ASSERT_TRUE(view.settle(nullptr)) << "the window manager never settled";
    ASSERT_TRUE(view.key("Escape")) << "could not press Escape";
    EXPECT_TRUE(waitFor([] { return !platform::loaded<LockingScore>(); }))
        << "Escape did not close the score window; the keys go to " << focusTold();
}

// The user turns to the locked main window by its title bar, twice: each time the focus goes on to
// the game holding it. The second time is no late step of the manager's, though the breach is the
// one put right before: afterstep, which refuses a program's request for activation, left the keys
// on the locked window when it was handed on through the manager alone.
TEST_F(Focus, TheLockedMainWindowTurnedToByItsTitleBarHandsTheFocusOnEachTime) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t m = main.topLevel()->winId();
    ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the game never had the focus";
    for (const int round : {1, 2}) {
        SCOPED_TRACE("click " + std::to_string(round));
        const XRect frame = view.footprint(m);
        const int y = frame.y + (view.insideAt(m).y - frame.y) / 2;
        std::optional<XPoint> title;
        for (int x = frame.x + 5; !title && x < frame.x + frame.width - 5; x += 10)
            if (y > frame.y && view.showsAt(m, {x, y})) title = XPoint{x, y};
        if (!title) GTEST_SKIP() << "the main window has no title bar that shows";
        ASSERT_TRUE(view.click(title->x, title->y)) << "could not click the title bar";
        ASSERT_TRUE(view.settle(nullptr)) << "the window manager never settled";
        // twm moves a window clicked by its title bar, and names no window active.
        if (!view.activeWindow()) GTEST_SKIP() << "the manager names no window active";
        settle();
        EXPECT_TRUE(focusComesTo(*game.topLevel())) << "the keys go to " << focusTold();
    }
}

// A manager's death is a change like any other: the windows the dead manager leaves on the root are
// stacked by the rules again, the score window over its game over the main window (evilwm's left
// the main window over both), and the focus is on the topmost of them, the box where one is open
// (it had none once the manager was killed, and Return was lost unless the pointer lay on it).
TEST_F(Focus, AfterTheManagerDiesTheStackingAndTheFocusArePutRight) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to kill";
    XSession& session = *XSession::current();
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    const LockingScore& score = show<LockingScore>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId(), s = score.topLevel()->winId();
    ASSERT_TRUE(focusComesTo(*score.topLevel())) << "the score window never had the focus";
    ASSERT_TRUE(pointerAway());
    session.killWindowManager();
    // The X server gives the windows the dead manager held back to the root in the order the manager
    // took them, the last above, which may put the main window above the others (evilwm's did).
    hand.raise(m);
    settle();
    EXPECT_TRUE(waitFor([&] { return level(m) < level(g) && level(g) < level(s); }))
        << "stacked main " << level(m) << ", game " << level(g) << ", score " << level(s);
    EXPECT_TRUE(focusComesTo(*score.topLevel())) << "the keys go to " << focusTold();

    session.startWindowManager();
    settle();
    const platform::detail::HandlerGuard asking(platform::loaded<LockingScore>());
    whileABoxAsks("Computer Wins", [&](QWidget& box) {
        ASSERT_TRUE(focusComesTo(box)) << "the box never had the focus";
        ASSERT_TRUE(pointerAway());
        session.killWindowManager();
        settle();
        EXPECT_TRUE(focusComesTo(box)) << "the keys go to " << focusTold();
        EXPECT_TRUE(answered(box, [&] { return view.key("Return"); })) << "Return did not answer the box";
    });
}

// Another manager taking the screen (marco --replace) is a change like any other: the focus, which
// the new manager leaves on a window of its own, goes back to the topmost of what holds the window
// the user was in.
TEST_F(Focus, AfterAnotherManagerTakesTheScreenTheFocusIsPutRight) {
    XSession& session = *XSession::current();
    if (!session.replacesWindowManager()) GTEST_SKIP() << "the manager takes the screen from no other";
    show<Main>();
    show<LockingGame>();
    const LockingScore& score = show<LockingScore>();
    ASSERT_TRUE(focusComesTo(*score.topLevel())) << "the score window never had the focus";
    ASSERT_TRUE(pointerAway());
    ASSERT_TRUE(session.replaceWindowManager()) << "the manager did not take the screen";
    settle();
    EXPECT_TRUE(focusComesTo(*score.topLevel())) << "the keys go to " << focusTold();
}

// Another program's window that takes the keys itself, where no manager follows it (a launcher
// over the managers), keeps them: the focus on another program's window that shows is the user's
// elsewhere, whatever the manager names active (metacity names none then).
TEST_F(Focus, AnotherProgramsWindowOverTheManagersKeepsTheKeysItTook) {
    show<Main>();
    const LockingGame& game = show<LockingGame>();
    // Where the focus follows the pointer (twm), the game has it while the pointer rests on it.
    const XPoint inside = view.insideAt(game.topLevel()->winId());
    ASSERT_TRUE(view.movePointer({std::int16_t(inside.x + 20), std::int16_t(inside.y + 20)}));
    ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the game never had the focus";
    // Away from the pointer, which would otherwise come into it.
    const xcb_window_t launcher = view.showOwnWindow({inside.x + 100, inside.y + 100, 200, 30}, true);
    ASSERT_TRUE(waitFor([&] { return view.viewable(launcher); })) << "the launcher never showed";
    const std::uint64_t checks = platform::stackingChecks();
    hand.focus(launcher);
    ASSERT_TRUE(waitFor([&] { return platform::stackingChecks() > checks; })) << "the program never looked";
    settle();
    EXPECT_EQ(hand.focused(), launcher) << "the keys go to " << focusTold();
}

}  // namespace
}  // namespace gp
