#include "window_manager_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

// The focus is on the topmost of what holds the window the user was in, also where a window
// manager leaves it on nothing: on no window, on the root, or on a window of its own; after a
// window of the program's closes, after a manager dies or another takes the screen. A key that
// reaches a window held by others goes on to the topmost of what holds it. The focus on another
// program's window, whatever its size, is that program's: the program takes none of its keys.
namespace gp {
namespace {

// Another program's window that keeps its keyboard focus on a child of its own, as GTK and Java
// keep it on a child of a pixel at (-1, -1): it moves the focus there as the user clicks into it.
// What is typed into it is read on its own connection.
class Neighbour {
public:
    enum class Child { Pixel, InputOnly };

    Neighbour(XView& view, XRect at, Child kind) : connection_(xcb_connect(qgetenv("DISPLAY").constData(), nullptr)) {
        const xcb_window_t root = platform::rootWindow(connection_);
        top_ = xcb_generate_id(connection_);
        const std::uint32_t topEvents =
            XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, top_, root, std::int16_t(at.x), std::int16_t(at.y),
                          std::uint16_t(at.width), std::uint16_t(at.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &topEvents);
        const std::string title = "Neighbour";
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, top_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::uint32_t(title.size()), title.data());
        child_ = xcb_generate_id(connection_);
        const std::uint32_t keys = XCB_EVENT_MASK_KEY_PRESS;
        if (kind == Child::Pixel)
            xcb_create_window(connection_, XCB_COPY_FROM_PARENT, child_, top_, -1, -1, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &keys);
        else
            xcb_create_window(connection_, 0, child_, top_, 0, 0, std::uint16_t(at.width), std::uint16_t(at.height), 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &keys);
        // Where it asks to lie, as the user placed it: beside the program's windows.
        const std::uint32_t hints[18] = {1 | 2, std::uint32_t(at.x), std::uint32_t(at.y), std::uint32_t(at.width),
                                         std::uint32_t(at.height)};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, top_, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        xcb_map_window(connection_, child_);
        // Whether it shows, the test's turning to it tells.
        view.mapAsItsProgram(connection_, top_);
    }
    ~Neighbour() { xcb_disconnect(connection_); }
    Neighbour(const Neighbour&) = delete;
    Neighbour& operator=(const Neighbour&) = delete;

    xcb_window_t window() const { return top_; }
    // What was typed into it so far, its clicks and the focus a manager gave it answered meanwhile.
    const std::string& typed() {
        while (const auto event = platform::own(xcb_poll_for_event(connection_))) {
            const std::uint8_t kind = event->response_type & 0x7f;
            if (kind == XCB_BUTTON_PRESS) {
                const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(*event);
                xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, child_, press.time);
                xcb_flush(connection_);
            }
            if (kind == XCB_FOCUS_IN) {
                const auto& in = reinterpret_cast<const xcb_focus_in_event_t&>(*event);
                if (in.event == top_ && in.detail != XCB_NOTIFY_DETAIL_INFERIOR && in.detail != XCB_NOTIFY_DETAIL_POINTER) {
                    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, child_, XCB_CURRENT_TIME);
                    xcb_flush(connection_);
                }
            }
            if (kind == XCB_KEY_PRESS) typed_ += letterOf(reinterpret_cast<const xcb_key_press_event_t&>(*event).detail);
        }
        return typed_;
    }
    // Whether it has the keys: its child, or its own window, where a manager handed the focus back
    // to it from its child (pekwm, as a window of the program's closes); either hears what is typed.
    bool hasKeys() {
        typed();
        const auto focus =
            platform::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus && (focus->focus == child_ || focus->focus == top_);
    }

private:
    char letterOf(xcb_keycode_t code) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const auto map = platform::own(xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, code, 1), nullptr));
        if (!map || map->keysyms_per_keycode == 0 || code < setup->min_keycode) return '?';
        const xcb_keysym_t symbol = xcb_get_keyboard_mapping_keysyms(map.get())[0];
        return symbol >= 'a' && symbol <= 'z' ? char(symbol) : '?';
    }

    xcb_connection_t* connection_;
    xcb_window_t top_ = XCB_WINDOW_NONE, child_ = XCB_WINDOW_NONE;
    std::string typed_;
};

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
    // Another program's window, once it shows, placed clear of the program's and clicked into as
    // the user turns to it; false where it never showed.
    bool turnTo(const std::string& title, std::optional<XPoint> moveTo = std::nullopt) {
        return turnTo(title, moveTo, false);
    }
    // The same where the keys were given elsewhere: through the task bar where a manager takes its
    // requests (a click would also move the text cursor of an entry), else by a click.
    bool turnBackTo(const std::string& title) { return turnTo(title, std::nullopt, true); }
    bool turnTo(const std::string& title, std::optional<XPoint> moveTo, bool byTaskbar) {
        std::optional<xcb_window_t> window;
        // Another program starts as slowly as the machine lets it: zenity took 6 seconds to show
        // at a load of eight times the cores, GTK's start alone.
        if (!waitFor(
                [&] {
                    window = view.windowTitled(title);
                    return window && view.viewable(*window);
                },
                30000))
            return false;
        if (moveTo) {
            view.moveOwnWindow(*window, moveTo->x, moveTo->y);
            if (!waitFor([&] { return std::abs(view.insideAt(*window).y - moveTo->y) < 60; })) return false;
        }
        settle();
        if (byTaskbar && view.activateFromTaskbar(*window)) return true;
        const XPoint inside = view.insideAt(*window);
        if (!view.click(inside.x + 30, inside.y + 12)) return false;
        // With no manager a click moves no focus: the user's launcher or the program itself does.
        if (!view.managed()) hand.focus(*window);
        return true;
    }
    // Types a word as the user does, a key at a time.
    bool type(const std::string& word) {
        return std::ranges::all_of(word, [&](char letter) { return view.key(std::string(1, letter)); });
    }
    // Another program that has the keyboard, as the user left it there: the program's windows open
    // and close beside it, a word typed between each of their steps, and every word reaches it
    // whole (`typedInto` tells what did, once the words were typed).
    // A manager may give a window the program opens the keys whatever the window asks (fluxbox,
    // evilwm and awesome give every new window the focus): the user then clicks back into the other
    // program (`turnBack`). The program asks for none: its time of last use is 0.
    void typeBesideTheProgram(const std::function<bool()>& hasKeys, const std::function<bool()>& turnBack,
                              const std::function<std::string(const std::string& words)>& typedInto) {
        ASSERT_TRUE(waitFor(hasKeys)) << "the other program never had the keys; they go to " << focusTold();
        // What the program makes of it, and the manager of that, done before the words.
        settle();
        const std::vector<std::pair<std::string, std::function<void()>>> steps = {
            {"", [] {}},
            {"after the score window opened", [&] {
                 const xcb_window_t score = show<LockingScore>().topLevel()->winId();
                 EXPECT_EQ(view.userTime(score), std::optional<std::uint32_t>(0))
                     << "the score window asked for the keys as it opened";
                 if (!hasKeys()) {
                     ASSERT_TRUE(turnBack()) << "could not turn back to the other program";
                     ASSERT_TRUE(waitFor(hasKeys)) << "the keys go to " << focusTold();
                     settle();
                 }
             }},
            {"after it closed", [&] {
                 platform::unload<LockingScore>();
                 settle();
             }},
            {"after the game closed", [&] {
                 platform::unload<LockingGame>();
                 settle();
             }},
        };
        std::string words;
        for (const auto& [after, step] : steps) {
            SCOPED_TRACE(after);
            step();
            // A manager may hand the focus to the other program's window itself (pekwm), which then
            // moves it on to its child as it hears of it: the keys are the other program's all along.
            EXPECT_TRUE(waitFor(hasKeys)) << "the keys go to " << focusTold();
            const std::string word = std::string("word") + char('a' + words.size() % 26);
            ASSERT_TRUE(type(word)) << "could not type";
            words += word;
        }
        EXPECT_EQ(typedInto(words), words);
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
    ASSERT_TRUE(view.settle(nullptr)) << "the window manager never settled";
    // The focus on the held game, as such a manager gives it as the pointer crosses it, and the key
    // pressed, before the program has heard of either.
    const xcb_window_t g = game.topLevel()->winId();
    hand.focus(g);
    ASSERT_EQ(hand.focused(), g) << "the game never had the focus";
    ASSERT_TRUE(view.key("Escape")) << "could not press Escape";
    EXPECT_TRUE(waitFor([] { return !platform::loaded<LockingScore>(); }))
        << "Escape did not close the score window; the keys go to " << focusTold();
}

// The program moves the focus between its windows itself, then a pager asks the manager for
// another program's window: the keys go where the manager names. spectrwm stamps its own focus
// changes with the time of the last event it heard, which X refuses where it is older than the
// last change made: the program had stamped its own with the server's time of the moment, and
// spectrwm named the other window active while the keys stayed on the game.
TEST_F(Focus, AWindowThePagerAsksForAfterTheProgramMovedTheFocusItselfHasTheKeys) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to ask";
    const xcb_window_t other = view.showOwnWindow({40, 460, 200, 80});
    ASSERT_TRUE(waitFor([&] { return view.viewable(other); })) << "the other program never showed";
    const Main& main = show<Main>();
    const LockingGame& game = show<LockingGame>();
    const xcb_window_t m = main.topLevel()->winId();
    // The user clicks the locked main window, which the manager focuses, or a manager whose focus
    // follows the pointer gives it the keys and a key reaches it: the program hands the focus on to
    // the game by itself, or the key with it.
    const std::pair<std::string, std::function<bool()>> moves[] = {
        {"a click into the locked main window", [&] { return clickUncovered(main, {game.topLevel()}); }},
        {"a key that reached the locked main window", [&] {
             hand.focus(m);
             return view.key("x");
         }},
    };
    for (const auto& [how, move] : moves) {
        SCOPED_TRACE(how);
        if (!keysGoTo(*game.topLevel())) clickUncovered(game, {});
        ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the game never had the focus; the keys go to " << focusTold();
        settle();
        ASSERT_TRUE(move()) << "could not move the focus";
        ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the program never handed the focus on; it is on " << focusTold();
        settle();
        if (!view.activateFromTaskbar(other)) GTEST_SKIP() << "the manager takes no request from a pager";
        // afterstep keeps naming the game.
        if (!waitFor([&] { return view.activeWindow() == other; }))
            GTEST_SKIP() << "the manager never named the window the pager asked for active";
        EXPECT_TRUE(waitFor([&] { return hand.focused() == other; }))
            << "the manager names it active; the keys go to " << focusTold();
    }
}

// The user turns to the locked main window by its title bar, three times: each time the focus goes
// on to the game holding it. A later time is no late step of the manager's, though the breach is
// the one put right before: afterstep, which refuses a program's request for activation, left the
// keys on the locked window when it was handed on through the manager alone. The click reaches the
// manager's frame, never the program, and the third (or the second, where the windows' showing had
// been put right already) found the corrections of the game spent.
TEST_F(Focus, TheLockedMainWindowTurnedToByItsTitleBarHandsTheFocusOnEachTime) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t m = main.topLevel()->winId();
    ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the game never had the focus";
    for (const int round : {1, 2, 3}) {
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

// A question the user minimized on its own, its manager dying, is shown again by the X server with
// the iconic state the dead manager left on it (metacity, openbox, fluxbox and marco leave it): a
// question that shows, which comes over its game with the keys as the game is turned to, not one
// taken for minimized and left beneath it.
TEST_F(Focus, AQuestionMinimizedAsTheManagerDiesComesOverItsGameAgain) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to kill";
    XSession& session = *XSession::current();
    bool minimized = false;
    whileTheGameAsks([&](QWidget& box, xcb_window_t g) {
        const xcb_window_t b = box.winId();
        minimized = minimizedAlone(b, g);
        if (!minimized) return;
        session.killWindowManager();
        ASSERT_TRUE(waitFor([&] { return view.viewable(b); })) << "the server did not show the question again";
        settle();  // the program's turn on the death, before the user's on the game
        hand.raise(g);
        hand.focus(g);
        settle();
        EXPECT_TRUE(waitFor([&] { return level(b) > level(g); })) << "the question stayed beneath its game";
        EXPECT_TRUE(focusComesTo(box)) << "the keys go to " << focusTold();
    });
    if (!minimized) GTEST_SKIP() << "the manager minimizes no question on its own";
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

// A manager started anew may take none of the windows it finds (bspwm): the program's then lie on
// the root unmanaged. Once another program's window the user was in has closed, the keys went to
// nothing as the user clicked back into the game, and stayed there as each window of the program's
// closed after it (the manager naming nothing, or the window that closed). Each time the keys go
// to the topmost of what holds the window the user was in.
TEST_F(Focus, AfterTheManagerStartsAnewTheKeysFollowTheUserThroughEveryClose) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to start anew";
    XSession& session = *XSession::current();
    const Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    ASSERT_TRUE(focusComesTo(*game.topLevel())) << "the game never had the focus";
    {
        Neighbour other(view, {420, 380, 170, 80}, Neighbour::Child::Pixel);
        ASSERT_TRUE(turnTo("Neighbour")) << "the other program never showed";
        ASSERT_TRUE(waitFor([&] { return other.hasKeys(); })) << "the keys go to " << focusTold();
        session.killWindowManager();
        session.startWindowManager();
        settle();
    }
    settle();
    clickGame(game);
    EXPECT_TRUE(focusComesTo(*game.topLevel())) << "after a click into the game the keys go to " << focusTold();
    const LockingScore& score = show<LockingScore>();
    ASSERT_TRUE(focusComesTo(*score.topLevel())) << "the score window never had the focus";
    ASSERT_TRUE(view.key("Escape")) << "could not press Escape";
    ASSERT_TRUE(waitFor([] { return !platform::loaded<LockingScore>(); })) << "the score window stayed";
    settle();
    EXPECT_TRUE(focusComesTo(*game.topLevel())) << "after the score window closed the keys go to " << focusTold();
    platform::unload<LockingGame>();
    settle();
    EXPECT_TRUE(focusComesTo(*main.topLevel())) << "after the game closed the keys go to " << focusTold();
}

// Another program's window that keeps its keyboard focus on a child of its own, a pixel at (-1, -1)
// (GTK's, Java's) or one for input only, keeps every key typed into it while the program's windows
// open and close beside it: the program took the keys back for the game under no manager, twm,
// openbox, metacity and xfwm4, as it took such a child for nothing.
TEST_F(Focus, AnotherProgramFocusedOnAChildOfItsOwnKeepsEveryKeyTypedIntoIt) {
    for (const auto& [what, kind] : {std::pair{"a pixel at (-1, -1)", Neighbour::Child::Pixel},
                                     std::pair{"a child for input only", Neighbour::Child::InputOnly}}) {
        SCOPED_TRACE(what);
        show<LockingGame>();
        Neighbour other(view, {10, 370, 170, 80}, kind);
        ASSERT_TRUE(turnTo("Neighbour")) << "the other program never showed";
        typeBesideTheProgram([&] { return other.hasKeys(); }, [&] { return turnBackTo("Neighbour"); },
                             [&](const std::string& words) {
                                 waitFor([&] { return other.typed() == words; });
                                 return other.typed();
                             });
    }
}

// A real GTK program (zenity's entry) and a real Tk program (wish with an entry, in a window of
// 186 x 23: under openbox the program took the keys from it at the first click into it) keep every
// key typed into them while the program's windows open and close beside them; Return ends the
// words, which they then write out.
TEST_F(Focus, RealProgramsBesideTheProgramKeepEveryKeyTypedIntoThem) {
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("gp-focus-entry-" + std::to_string(getpid()) + ".tcl");
    std::ofstream(script) << "wm title . Tk\nwm geometry . +10+360\nentry .e -width 25\npack .e\nfocus .e\n"
                             "bind .e <Return> {puts [.e get]; flush stdout}\n"
                             "bind .e <FocusIn> {puts focused; flush stdout}\n";
    qputenv("NO_AT_BRIDGE", "1");
    const struct {
        std::string title;
        std::vector<std::string> command;
        std::optional<XPoint> moveTo;  // where it does not place itself
        bool tellsFocus;                // it writes "focused" as its entry takes the keys
    } programs[] = {
        {"Zenity", {"zenity", "--entry", "--title=Zenity", "--text=Name"}, XPoint{10, 360}, false},
        {"Tk", {"wish", script.string()}, std::nullopt, true},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.title);
        show<LockingGame>();
        OtherProgram other(program.command);
        ASSERT_TRUE(turnTo(program.title, program.moveTo)) << program.title << " never showed";
        const std::optional<xcb_window_t> window = view.windowTitled(program.title);
        ASSERT_TRUE(window);
        const auto line = [&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (std::string told;;)
                if (told = other.line(deadline); told != "focused") return told;
        };
        // Tk hands the keys on to its entry as it hears it has them.
        if (program.tellsFocus) {
            ASSERT_EQ(other.line(std::chrono::steady_clock::now() + std::chrono::seconds(10)), "focused");
        }
        typeBesideTheProgram([&] { return view.keysGoToClientOf(*window); }, [&] { return turnBackTo(program.title); },
                             [&](const std::string&) {
                                 return view.key("Return") ? line() : std::string("(Return not pressed)");
                             });
    }
    std::filesystem::remove(script);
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
    // The game's showing done, its activation answered, before the user turns to the launcher.
    settle();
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
