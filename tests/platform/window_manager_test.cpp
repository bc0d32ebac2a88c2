#include "window_manager_fixture.h"

#include <poll.h>
#include <sys/shm.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdlib>
#include <optional>

// What a real window manager does with the program's windows and boxes, read back from what it
// reports: the stacking order, the frames it draws, where the windows lie.
namespace gp {
namespace {

// A window lies where the program puts it, which a window manager would otherwise choose for it
// (a window that belongs to another centred on its owner, a game wherever it finds room), also at
// the screen's top-left corner: its frame's top-left at the place the program gave it, which its
// Left and Top, following the window manager, no longer tell once it is shown.
TEST_F(WindowManager, AWindowLiesWhereTheProgramPutsIt) {
    const XPoint gamePlace = placeGiven<Game>();
    const xcb_window_t game = show<Game>().topLevel()->winId();
    EXPECT_EQ(frameAt(game), gamePlace) << "the game";
    const XPoint scorePlace = placeGiven<Score>(), cornerPlace = placeGiven<Corner>();
    const std::pair<const platform::Form*, XPoint> owned[] = {{&show<Score>(), scorePlace},
                                                              {&show<Corner>(), cornerPlace}};
    for (const auto& [window, place] : owned) {
        SCOPED_TRACE(window->Caption.get());
        const xcb_window_t id = window->topLevel()->winId();
        EXPECT_EQ(view.transientFor(id), game);
        EXPECT_EQ(frameAt(id), place);
    }
}

// The window manager keeps a window above the window it belongs to when the user clicks that one
// (which the program then raises as well).
TEST_F(WindowManager, AWindowStaysAboveTheWindowItBelongsToWhenThatOneIsClicked) {
    Game& game = show<Game>();
    Score& score = show<Score>();
    const xcb_window_t g = game.topLevel()->winId(), s = score.topLevel()->winId();
    clickGame(game);
    EXPECT_TRUE(waitFor([&] { return game.clicks > 0; }));
    settle();
    EXPECT_GT(level(s), level(g)) << "the score window went below its game";
}

// A game asks its question while its score window shows: the box belongs to the score window, and
// the user clicking the game (which the box keeps from the program) leaves the score window above
// the game, its totals in sight.
TEST_F(WindowManager, ABoxBelongsToTheTopWindowOfTheGameAndItsScoreStaysAboveTheGame) {
    Score::locks = true;
    Game& game = show<Game>();
    Score& score = show<Score>();
    const xcb_window_t g = game.topLevel()->winId(), s = score.topLevel()->winId();
    std::optional<xcb_window_t> boxOwner;
    int boxLevel = -1;
    whileABoxAsks("Keep Playing?", [&](QWidget& box) {
        boxOwner = view.transientFor(box.winId());
        clickGame(game);
        settle();
        boxLevel = level(box.winId());
    });
    EXPECT_EQ(boxOwner, s);
    EXPECT_GT(level(s), level(g)) << "the score window went below its game";
    EXPECT_GT(boxLevel, level(s)) << "the box went below the score window";
}

// A game shows its score window and asks its question in one step: the score window, activated
// once the box is up, comes to the front beneath the box, which stays above it.
TEST_F(WindowManager, AScoreWindowShownWithItsQuestionStaysBeneathTheBox) {
    Score::locks = true;
    Game& game = show<Game>();
    int gameLevel = -1, scoreLevel = -1, boxLevel = -1;
    whileABoxAsks(
        "Keep Playing?",
        [&](QWidget& box) {
            Score& score = *platform::loaded<Score>();
            EXPECT_TRUE(waitFor([&] { return platform::activeForm() == &score; }));
            settle();
            gameLevel = level(game.topLevel()->winId());
            scoreLevel = level(score.topLevel()->winId());
            boxLevel = level(box.winId());
        },
        [] { platform::window<Score>().Show(); });
    EXPECT_GT(scoreLevel, gameLevel);
    EXPECT_GT(boxLevel, scoreLevel) << "the score window came over the box";
}

// A box is mapped where it belongs, placed by the frame the window manager draws: leaving what the
// game watches in sight as far as the room lets it, and wholly within the room windows may cover,
// beside any panel.
TEST_F(WindowManager, ABoxShowsInItsPlaceFromItsFirstFrameWithinTheRoom) {
    Game& game = show<Game>();
    const std::vector<platform::ScreenRect> watched = game.watchedAreas();
    // The board where the window manager reports the game's inside, within the frame it drew.
    const XPoint inside = view.insideAt(game.topLevel()->winId());
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ((XPoint{int(watched[0].left / 15), int(watched[0].top / 15)}), inside) << "the board is not where it shows";
    EXPECT_EQ(watched[0].width, 470 * 15);
    const MappedPlaces mapped;
    const SeenBox box = seeBox("Placed");
    EXPECT_EQ(mapped.places.at("Placed"), box.footprint().topLeft()) << "moved after it was mapped";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box.footprint()))
        << "reaches past the room windows may cover";
    EXPECT_EQ(box.footprint().topLeft(), box.searched(watched));
    expectAskedWhereAnswered(box);
}

// A box shows in its place from its first frame also where no window shows framed as it is: beside
// windows shown maximized only (which a window manager may frame without borders), and as an input
// box (which it may frame with a grip for resizing, as no notice has). A manager that answers tells
// the box's frame before it is mapped; of one that does not (fluxbox), the program knows it from
// the box of the same kind it framed before.
TEST_F(WindowManager, EveryBoxShowsInItsPlaceFromItsFirstFrame) {
    struct Case {
        std::string title;
        std::function<const platform::Form&()> open;
        Kind kind;
    };
    const Case cases[] = {
        {"Beside maximized windows", [this]() -> const platform::Form& { return show<Maximized>(); }, Kind::Message},
        {"Enter Name", [this]() -> const platform::Form& { return show<Game>(); }, Kind::Input},
    };
    const bool toldBeforehand = view.answersFrameRequests() || !view.managed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::vector<platform::ScreenRect> watched = c.open().watchedAreas();
        if (!toldBeforehand) seeBox("Before " + c.title, c.kind);
        const MappedPlaces mapped;
        const SeenBox box = seeBox(c.title, c.kind);
        EXPECT_EQ(mapped.places.at(c.title), box.footprint().topLeft()) << "moved after it was mapped";
        EXPECT_EQ(box.footprint().topLeft(), box.searched(watched));
        expectAskedWhereAnswered(box);
        platform::unloadAll();
        settle();
    }
}

// Every box, a notice or an input box, keeps the size it showed at, and tells the manager so (its
// least size is its most): no manager then gives it a maximize button that cuts its title short
// (kwin), nor tiles it (i3).
TEST_F(WindowManager, EveryBoxIsFixedInSize) {
    show<Game>();
    for (const Kind kind : {Kind::Message, Kind::Input}) {
        SCOPED_TRACE(kind == Kind::Input ? "an input box" : "a message box");
        SizeLimits limits;
        XSize shown;
        whileABoxAsks(
            "Enter Name",
            [&](QWidget& box) {
                limits = view.sizeLimits(box.winId());
                shown = {box.width(), box.height()};
            },
            {}, kind);
        EXPECT_EQ(limits.least, shown);
        EXPECT_EQ(limits.most, shown);
    }
}

// A table with one card the player watches, at its top-left.
class CardTable : public platform::Form {
public:
    CardTable() {
        Caption = "Card table";
        Move(0, 0, 300 * 15, 240 * 15);
        card.Move(0, 0, 60 * 15, 80 * 15);
    }
    std::vector<const Control*> watched() const override { return {&card}; }

    platform::Label card{*this};
};

// A box asked while the window it speaks for is on its way elsewhere (the program puts back a
// window the manager placed elsewhere, as awesome places a game, while the game asks its question)
// is placed beside where the window lay as it was asked; once the manager has moved the window, the
// box takes its place anew where it lies over what it speaks of. Here the card comes to the middle
// of the screen, where the box first went.
TEST_F(WindowManager, ABoxAskedAsItsWindowMovesLeavesWhatItSpeaksOfInSight) {
    CardTable& table = show<CardTable>();
    const std::vector<platform::ScreenRect> before = table.watchedAreas();
    ASSERT_EQ(before.size(), 1u);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint card(int(before[0].left / 15), int(before[0].top / 15));
    const QPoint toTheMiddle = room.center() - QPoint(30, 40) - card;
    std::vector<platform::ScreenRect> watched;
    QRect box;
    whileABoxAsks(
        "Moved",
        [&](QWidget& shown) {
            watched = table.watchedAreas();
            const XRect at = view.footprint(shown.winId());
            box = {at.x, at.y, at.width, at.height};
        },
        [&] { table.Move(table.Left + toTheMiddle.x() * 15, table.Top + toTheMiddle.y() * 15); });
    ASSERT_EQ(watched.size(), 1u);
    const QRect seen(int(watched[0].left / 15), int(watched[0].top / 15), 60, 80);
    EXPECT_TRUE(room.contains(seen.center())) << "the card never came to the middle";
    EXPECT_FALSE(box.intersects(seen)) << "the box, at " << box.x() << ", " << box.y() << ", lies over the card at "
                                       << seen.x() << ", " << seen.y();
}

// With nothing to tell the frame beforehand (a manager just started, which has framed nothing of
// the program's and which the program has yet to learn, so does not wait on), a box is first placed
// by the frame it is taken to get; once the window manager has framed it otherwise, it moves to the
// place its real frame gives. The next box shows in that place from its first frame.
TEST_F(WindowManager, ABoxFramedOtherwiseThanAssumedTakesThePlaceOfItsRealFrame) {
    XSession& session = *XSession::current();
    session.killWindowManager();
    session.startWindowManager();
    settle();
    MappedPlaces mapped;
    const SeenBox first = seeBox("Alone");
    if (view.managed()) {
        EXPECT_NE(mapped.places.at("Alone"), first.footprint().topLeft()) << "was not placed by another frame first";
    }
    EXPECT_EQ(first.footprint().topLeft(), first.searched({}));
    EXPECT_EQ(first.asked, 0) << "asked a manager not known to answer";
    const SeenBox next = seeBox("Alone");
    EXPECT_EQ(mapped.places.at("Alone"), next.footprint().topLeft()) << "moved after it was mapped";
    EXPECT_EQ(next.footprint().topLeft(), next.searched({}));
    expectAskedWhereAnswered(next);
}

// A window manager played by the test that handles what it has read only once something more
// reaches it: pekwm 0.1.18 slept so on a window's map request, and the window showed only once the
// user's next input reached the manager.
class SleepyManager {
public:
    explicit SleepyManager(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* refused = xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, platform::rootWindow(connection_),
                                                              XCB_CW_EVENT_MASK, &redirect));
        taken_ = !refused;
        std::free(refused);
    }
    ~SleepyManager() { xcb_disconnect(connection_); }
    SleepyManager(const SleepyManager&) = delete;
    SleepyManager& operator=(const SleepyManager&) = delete;

    // Whether it took the root's windows over: no other manager had.
    bool taken() const { return taken_; }
    // Handles each event it had read before the one that now came, and keeps the last.
    void run() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if (held_) handle(*held_);
            held_.reset(event);
        }
        xcb_flush(connection_);
    }

private:
    void handle(const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) == XCB_MAP_REQUEST)
            xcb_map_window(connection_, reinterpret_cast<const xcb_map_request_event_t&>(event).window);
        if ((event.response_type & 0x7f) != XCB_CONFIGURE_REQUEST) return;
        const auto& asked = reinterpret_cast<const xcb_configure_request_event_t&>(event);
        // The values in the order of their bits in the mask, as the request names them.
        const std::uint32_t all[] = {std::uint32_t(asked.x),     std::uint32_t(asked.y),      asked.width,
                                     asked.height,               asked.border_width,          asked.sibling,
                                     asked.stack_mode};
        std::vector<std::uint32_t> values;
        for (int bit = 0; bit < 7; ++bit)
            if (asked.value_mask & (1u << bit)) values.push_back(all[bit]);
        xcb_configure_window(connection_, asked.window, asked.value_mask, values.data());
    }

    xcb_connection_t* connection_;
    bool taken_ = false;
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held_{nullptr, &std::free};
};

// Where the manager sleeps on the last request it read, a window and a box mapped show all the same:
// behind a window's map request comes the request for its activation, and behind a box's the
// program's request for the manager's turn.
TEST_F(WindowManager, EveryWindowShowsUnderAManagerThatSleepsOnWhatItRead) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    SleepyManager manager(XSession::current()->display());
    ASSERT_TRUE(manager.taken()) << "another client has the root's windows";
    // Waits without waking the manager, as a user who does nothing.
    const auto shows = [&](const QWidget& window) {
        for (const QDeadlineTimer deadline(3000); !deadline.hasExpired();) {
            manager.run();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (view.viewable(window.winId()) && window.windowHandle()->isExposed()) return true;
        }
        return false;
    };
    Main& main = platform::window<Main>();
    main.Show();
    EXPECT_TRUE(shows(*main.topLevel())) << "the window never showed";
    bool boxShowed = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxShowed = box && shows(*box);
        if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->done(0);
    });
    platform::MsgBox("Corlan Wins! Play again?", platform::vbYesNo + platform::vbInformation, "Keep Playing?");
    EXPECT_TRUE(boxShowed) << "the box never showed";
}

// A window manager played by the test that frames a window and moves the frame without telling the
// window where it put it, as weston's does for its X server: no ConfigureNotify reaches the window.
class UntellingManager {
public:
    explicit UntellingManager(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {}
    ~UntellingManager() { xcb_disconnect(connection_); }
    UntellingManager(const UntellingManager&) = delete;
    UntellingManager& operator=(const UntellingManager&) = delete;

    // Frames the window below a title bar, the frame's corner at the place given; the window goes
    // back to the root as the manager goes, as a manager's windows do.
    void frame(xcb_window_t window, XPoint at, int width, int height) {
        frame_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, frame_, platform::rootWindow(connection_),
                          std::int16_t(at.x), std::int16_t(at.y), std::uint16_t(width), std::uint16_t(height + kTitle),
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_save_set(connection_, XCB_SET_MODE_INSERT, window);
        xcb_reparent_window(connection_, window, frame_, 0, kTitle);
        xcb_map_window(connection_, frame_);
        handled();
    }
    void moveFrame(XPoint to) {
        const std::uint32_t place[] = {std::uint32_t(to.x), std::uint32_t(to.y)};
        xcb_configure_window(connection_, frame_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        handled();
    }
    static constexpr int kTitle = 20;

private:
    // Done by the server before the test reads where the window lies on another connection, which
    // the server may otherwise serve first.
    void handled() { platform::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    xcb_window_t frame_ = XCB_NONE;
};

// Where a manager moves a window without telling it, Qt learns where the window lies all the same
// by the time the pointer comes into it, before any click can open a menu there: the menu opens
// under its title, not where the window was asked to lie.
TEST_F(WindowManager, QtKnowsWhereAWindowLiesThatAManagerMovedUntold) {
    if (view.managed()) GTEST_SKIP() << "the test plays the window manager itself";
    Game& game = show<Game>();
    const QWindow& window = *game.topLevel()->windowHandle();
    const xcb_window_t id = game.topLevel()->winId();
    {
        UntellingManager manager(XSession::current()->display());
        manager.frame(id, {40, 30}, window.width(), window.height());
        settle();
        manager.moveFrame({70, 50});
        settle();
        const XPoint inside = view.insideAt(id);
        ASSERT_EQ(inside, (XPoint{70, 50 + UntellingManager::kTitle}));
        EXPECT_TRUE(view.movePointer({inside.x - 20, inside.y - 20}) && view.movePointer({inside.x + 100, inside.y + 100}))
            << "xdotool could not move the pointer";
        EXPECT_TRUE(waitFor([&] { return window.geometry().topLeft() == QPoint(inside.x, inside.y); }))
            << "Qt has the window at " << window.geometry().x() << ", " << window.geometry().y();
        EXPECT_EQ(game.topLevel()->mapToGlobal(QPoint(0, 0)), QPoint(inside.x, inside.y));
    }
    settle();
}

// Counts the pointer's comings into a window, as Qt tells the window.
class Entered : public QObject {
public:
    explicit Entered(QWindow& window) : window_(window) { window_.installEventFilter(this); }
    ~Entered() override { window_.removeEventFilter(this); }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter) ++count;
        return false;
    }

private:
    QWindow& window_;
};

// A window the root holds is told every move by the server itself: where Qt has it where the
// server last told it, the pointer coming into it again and again reads nothing of where it lies.
TEST_F(WindowManager, ThePointerComingIntoAWindowOnTheRootReadsNothingOfWhereItLies) {
    if (view.managed()) GTEST_SKIP() << "a manager holds the window in a frame, whose moves the window is not told";
    Game& game = show<Game>();
    QWindow& window = *game.topLevel()->windowHandle();
    const XPoint inside = view.insideAt(game.topLevel()->winId());
    ASSERT_EQ(window.geometry().topLeft(), QPoint(inside.x, inside.y));
    const XPoint in{inside.x + 100, inside.y + 100};
    // A corner of the screen the window leaves uncovered.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    XPoint out{screen.right(), screen.bottom()};
    for (const QPoint corner : {screen.topLeft(), screen.topRight(), screen.bottomLeft()})
        if (!window.geometry().contains(corner)) out = {corner.x(), corner.y()};
    ASSERT_FALSE(window.geometry().contains(QPoint(out.x, out.y))) << "the window covers the screen";
    ASSERT_TRUE(view.movePointer(out)) << "xdotool could not move the pointer";
    settle();
    const Entered entered(window);
    const std::uint64_t before = platform::placeReadings();
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(view.movePointer(in) && view.movePointer(out)) << "xdotool could not move the pointer";
        ASSERT_TRUE(waitFor([&] { return entered.count >= k; })) << "Qt never heard the pointer come in";
    }
    EXPECT_EQ(platform::placeReadings(), before);
}

// A manager started anew takes the screen whatever background the root names. wmaker's helper
// that sets a background first kills the client that made the root's last one, by the id the root
// names; one killed with its manager had left the id of a client gone, whose place the next client
// took, and the next helper killed that one: the new wmaker, which then ended at once, or the
// session's view of its start, which then never saw it.
TEST_F(WindowManager, AManagerStartedAnewTakesTheScreenWhateverBackgroundTheRootNames) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to start anew";
    XSession& session = *XSession::current();
    session.killWindowManager();
    // A background made by a client that has gone: the next client to come takes its place. It is
    // asked after on a connection made before, which keeps the place it took.
    xcb_connection_t* asking = xcb_connect(session.display().c_str(), nullptr);
    xcb_connection_t* gone = xcb_connect(session.display().c_str(), nullptr);
    if (xcb_connection_has_error(asking) || xcb_connection_has_error(gone)) {
        xcb_disconnect(asking);
        xcb_disconnect(gone);
        FAIL() << "could not connect to the X server";
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(gone)).data;
    const xcb_pixmap_t background = xcb_generate_id(gone);
    xcb_create_pixmap(gone, screen.root_depth, background, screen.root, 1, 1);
    xcb_change_property(gone, XCB_PROP_MODE_REPLACE, screen.root, platform::internAtom(gone, "_XROOTPMAP_ID"),
                        XCB_ATOM_PIXMAP, 32, 1, &background);
    platform::own(xcb_get_input_focus_reply(gone, xcb_get_input_focus(gone), nullptr));
    xcb_disconnect(gone);
    const bool went = waitFor([&] {
        xcb_generic_error_t* missing = nullptr;
        platform::own(xcb_get_geometry_reply(asking, xcb_get_geometry(asking, background), &missing));
        return platform::own(missing) != nullptr;
    });
    EXPECT_TRUE(went) << "the client that made the background never went";
    EXPECT_NO_THROW(session.startWindowManager());
    EXPECT_TRUE(view.managed()) << "the manager did not take the screen";
    // The tests after it find no background named by a client gone.
    xcb_delete_property(asking, platform::rootWindow(asking), platform::internAtom(asking, "_XROOTPMAP_ID"));
    platform::own(xcb_get_input_focus_reply(asking, xcb_get_input_focus(asking), nullptr));
    xcb_disconnect(asking);
}

// A window manager that died leaves its marks on the root window, naming a check window that is
// gone: the program takes it for none, asks it nothing (so never waits on it), and places a box as
// with no manager, by its inside, unframed where it was mapped, beside a game the dead manager had
// framed.
TEST_F(WindowManager, ABoxAfterTheManagerDiedIsPlacedAsWithNone) {
    if (!view.managed()) GTEST_SKIP() << "no window manager to kill";
    Game& game = show<Game>();
    XSession& session = *XSession::current();
    session.killWindowManager();
    settle();
    ASSERT_TRUE(view.markedManaged()) << "the dead manager left no mark";
    ASSERT_FALSE(view.managed());
    const std::vector<platform::ScreenRect> watched = game.watchedAreas();
    const MappedPlaces mapped;
    const SeenBox box = seeBox("After the manager");
    EXPECT_EQ(box.asked, 0) << "asked a manager that died";
    EXPECT_EQ(box.frame, platform::FrameMargins{});
    EXPECT_EQ(mapped.places.at("After the manager"), box.footprint().topLeft()) << "moved after it was mapped";
    EXPECT_EQ(box.footprint().topLeft(), box.searched(watched));
}

// While a game locks the main window, the main window never comes over it: a click on the main
// window, or Alt+Tab, while the game's end question waits over its score window, leaves the game,
// its score window and the box above the main window, as a desktop does for a window whose modal
// dialog is open. The game keeps a window of its own, which the task bar and the window switcher
// list.
TEST_F(Owners, TheMainWindowNeverComesOverTheGameThatLocksIt) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    LockingScore& score = show<LockingScore>();
    EXPECT_FALSE(main.Enabled.get());
    EXPECT_FALSE(game.Enabled.get());
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId(), s = score.topLevel()->winId();
    EXPECT_EQ(view.transientFor(g), m);
    EXPECT_EQ(view.atoms(g, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
    EXPECT_EQ(std::ranges::count(view.atoms(g, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"), 0);
    struct Seen {
        std::string after;
        int main, game, score, box;
    };
    std::vector<Seen> seen;
    whileABoxAsks("Keep Playing?", [&](QWidget& box) {
        const auto look = [&](std::string after) {
            settle();
            // Once the manager is done, the program puts the order right.
            waitFor([&] { return level(m) < level(g) && level(g) < level(s) && level(s) < level(box.winId()); });
            seen.push_back({std::move(after), level(m), level(g), level(s), level(box.winId())});
        };
        EXPECT_TRUE(clickUncovered(main, {game.topLevel(), score.topLevel(), &box})) << "no click on the main window";
        look("a click on the main window");
        EXPECT_TRUE(view.key("alt+Tab")) << "xdotool could not press Alt+Tab";
        look("Alt+Tab");
        EXPECT_TRUE(view.key("alt+Tab")) << "xdotool could not press Alt+Tab";
        look("Alt+Tab again");
    });
    for (const Seen& after : seen) {
        SCOPED_TRACE(after.after);
        EXPECT_GT(after.game, after.main) << "the main window came over the game";
        EXPECT_GT(after.score, after.game) << "the game came over its score window";
        EXPECT_GT(after.box, after.score) << "the score window came over the box";
    }
}

// Whether the X server answers another program while a window readies itself to show (its
// widget's show event, before Qt asks for the mapping): a server held for the program alone
// answers nobody else until it is let go.
class ServedWhileReadied : public QObject {
public:
    ServedWhileReadied(QWidget& window, const std::string& display)
        : window_(window), other_(xcb_connect(display.c_str(), nullptr)) {
        window_.installEventFilter(this);
    }
    ~ServedWhileReadied() override {
        window_.removeEventFilter(this);
        xcb_disconnect(other_);
    }
    ServedWhileReadied(const ServedWhileReadied&) = delete;
    ServedWhileReadied& operator=(const ServedWhileReadied&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) answered = answersWithin(std::chrono::seconds(1));
        return false;
    }
    std::optional<bool> answered;

private:
    bool answersWithin(std::chrono::milliseconds wait) {
        const xcb_get_input_focus_cookie_t asked = xcb_get_input_focus(other_);
        xcb_flush(other_);
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            void* reply = nullptr;
            if (xcb_poll_for_reply(other_, asked.sequence, &reply, nullptr)) {
                std::free(reply);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{xcb_get_file_descriptor(other_), POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, int(left.count())) <= 0) return false;
        }
    }
    QWidget& window_;
    xcb_connection_t* other_;
};

// A game keeps its entry in the task bar, so Qt erases the relation to its owner as it maps it and
// the program writes it again, holding the X server so that no manager reads the window between
// the two; only that long: while Qt readies the game's window to show, other programs go on.
TEST_F(Owners, OtherProgramsGoOnWhileAGameIsReadiedToShow) {
    const Main& main = show<Main>();
    LockingGame& game = platform::window<LockingGame>();
    ServedWhileReadied served(*game.topLevel(), qgetenv("DISPLAY").toStdString());
    game.Show();
    const xcb_window_t g = game.topLevel()->winId();
    EXPECT_TRUE(waitFor([&] { return game.topLevel()->windowHandle()->isExposed() && level(g) >= 0; }))
        << "the game never showed";
    ASSERT_TRUE(served.answered.has_value()) << "the game's window was never readied";
    EXPECT_TRUE(*served.answered) << "the X server was held while the game's window was readied";
    EXPECT_EQ(view.transientFor(g), main.topLevel()->winId());
}

// A box blocks every other window of the program, and Qt tells nothing of the user turning to one
// of them. Turning to the locked main window while the game and its question are minimized (a
// click on it, or the task bar where it went minimized with them), or bringing the game back alone
// from the task bar while the main window is minimized, shows them all the same, every time: the
// main window, the game over it, the question over the game.
TEST_F(Owners, TurningToALockedWindowBringsBackTheMinimizedGameAndItsQuestion) {
    Main& main = show<Main>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId();
    const auto expectStacked = [&](xcb_window_t b) {
        EXPECT_TRUE(waitFor([&] { return view.viewable(m) && view.viewable(g) && view.viewable(b); }))
            << "a window stayed minimized (main, game, question showing: " << view.viewable(m) << view.viewable(g)
            << view.viewable(b) << ')';
        settle();
        waitFor([&] { return level(m) < level(g) && level(g) < level(b); });
        EXPECT_GT(level(g), level(m)) << "the main window came over the game";
        EXPECT_GT(level(b), level(g)) << "the game came over its question";
    };
    // Asked from a handler, as the program asks every box: what waits for the handler's end (the
    // game's activation) waits for the answer.
    const platform::detail::HandlerGuard asking;
    whileABoxAsks("Keep Playing?", [&](QWidget& box) {
        const xcb_window_t b = box.winId();
        for (const int round : {1, 2}) {
            SCOPED_TRACE("round " + std::to_string(round));
            EXPECT_TRUE(view.minimize(g));
            settle();
            // A manager may refuse (icewm while the question waits), or hand the main window the
            // focus (fluxbox, metacity), which the user then clicks; one that minimizes the main
            // window with them (openbox) leaves the task bar to turn to it from.
            if (!view.viewable(m)) {
                EXPECT_TRUE(view.activateFromTaskbar(m)) << "xdotool could not bring the main window forward";
            } else if (!view.viewable(g)) {
                EXPECT_TRUE(clickUncovered(main, {})) << "no click on the main window";
            }
            expectStacked(b);
        }
        if (!view.managed()) return;
        for (const int round : {1, 2}) {
            SCOPED_TRACE("the game brought back from the task bar, round " + std::to_string(round));
            EXPECT_TRUE(view.minimize(m));
            settle();
            EXPECT_TRUE(view.activateFromTaskbar(g)) << "xdotool could not bring the game forward";
            expectStacked(b);
        }
    });
}

// A dialog of the main window's open beside the game (the deck chooser), turned to while the
// game's question waits, stays beneath the question: the question keeps the front and the focus.
TEST_F(Owners, AWindowTurnedToWhileAQuestionWaitsStaysBeneathIt) {
    show<Main>();
    const MainDialog& dialog = show<MainDialog>();
    LockingGame& game = show<LockingGame>();
    const xcb_window_t d = dialog.topLevel()->winId(), g = game.topLevel()->winId();
    whileABoxAsks("Keep Playing?", [&](QWidget& box) {
        const xcb_window_t b = box.winId();
        const std::pair<std::string, std::function<bool()>> turns[] = {
            {"a click on the dialog", [&] { return clickUncovered(dialog, {game.topLevel(), &box}); }},
            {"the dialog brought forward from the task bar",
             [&] { return !view.managed() || view.activateFromTaskbar(d); }},
        };
        for (const auto& [how, turn] : turns) {
            SCOPED_TRACE(how);
            EXPECT_TRUE(turn()) << "could not turn to the dialog";
            settle();
            EXPECT_TRUE(waitFor([&] { return level(b) > level(d) && level(b) > level(g); }))
                << "the dialog came over the question";
            EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &box; }))
                << "the question lost the focus";
        }
    });
}

// A game that locks nothing belongs to nothing (Backgammon): the main window stays usable and
// within reach beside it, a click bringing it over the game.
TEST_F(Owners, TheMainWindowComesOverAGameThatLocksNothing) {
    Main& main = show<Main>();
    Game& game = show<Game>();
    const xcb_window_t m = main.topLevel()->winId(), g = game.topLevel()->winId();
    EXPECT_EQ(view.transientFor(g), std::nullopt);
    EXPECT_TRUE(main.Enabled.get());
    EXPECT_TRUE(clickUncovered(main, {game.topLevel()})) << "no click on the main window";
    EXPECT_TRUE(waitFor([&] { return platform::activeForm() == &main; }));
    settle();
    EXPECT_GT(level(m), level(g));
}

// A window stays above the window it belongs to wherever that one's window goes while it shows:
// the owner hidden and shown again, or unloaded and loaded anew (a new window of the window
// system's), the window that belongs to it is transient for the owner's window of now.
TEST_F(Owners, AWindowStaysAboveItsOwnerShownAgainOrMadeAnew) {
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"hidden and shown again",
         [this] {
             platform::loaded<Game>()->Hide();
             settle();
             show<Game>();
         }},
        {"unloaded and loaded anew",
         [this] {
             platform::unload<Game>();
             settle();
             show<Game>();
         }},
    };
    for (const auto& [what, again] : cases) {
        SCOPED_TRACE(what);
        show<Game>();
        const Score& score = show<Score>();
        again();
        Game& game = *platform::loaded<Game>();
        const xcb_window_t g = game.topLevel()->winId(), s = score.topLevel()->winId();
        EXPECT_EQ(view.transientFor(s), g);
        clickGame(game);
        EXPECT_TRUE(waitFor([&] { return game.clicks > 0; }));
        settle();
        EXPECT_GT(level(s), level(g)) << "the score window went below its game";
        platform::unloadAll();
        settle();
    }
}

// Destroys a window as another program does (`xdotool windowclose`), over a connection of its own,
// once the server has done it.
void destroyFromOutside(xcb_window_t window) {
    xcb_connection_t* other = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    xcb_destroy_window(other, window);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
}

// A window of the program's that another program destroys is closed as it goes, with what its
// closing does: the game its score window locked is usable again, and the score window opens
// anew. A box destroyed so is answered as its close box answers it, and the program goes on.
TEST_F(Owners, AWindowDestroyedByAnotherProgramIsClosed) {
    LockingGame& game = show<LockingGame>();
    destroyFromOutside(show<LockingScore>().topLevel()->winId());
    EXPECT_TRUE(waitFor([&] { return !platform::loaded<LockingScore>() && game.Enabled; }))
        << "the score window stayed loaded, or the game locked";
    settle();
    show<LockingScore>();
    EXPECT_FALSE(game.Enabled.get()) << "the score window shown anew locked nothing";
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        const bool shown = waitFor([&] {
            box = QApplication::activeModalWidget();
            return box && box->windowHandle()->isExposed() && level(box->winId()) >= 0;
        });
        EXPECT_TRUE(shown) << "the box never showed";
        if (shown) {
            destroyFromOutside(box->winId());
            EXPECT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); })) << "the box stayed open";
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
    });
    EXPECT_EQ(platform::MsgBox("Keep Playing?", platform::vbYesNo), platform::vbNo);
    settle();
}

// A program the session ends, however it ends it, takes the System V shared memory it kept with it:
// a client killed before it could remove its segments left them on the machine for good
// (afterstep's modules, killed with the manager, a dozen each), until no program could make one.
TEST(Session, AProgramEndedLeavesNoSharedMemoryBehind) {
    int id = -1;
    {
        OtherProgram keeper({"perl", "-e", "$| = 1; print shmget(0, 4096, 0600), \"\\n\"; sleep 600"});
        const std::string told = keeper.line(std::chrono::steady_clock::now() + std::chrono::seconds(30));
        ASSERT_FALSE(told.empty()) << "perl made no segment";
        id = std::stoi(told);
    }
    shmid_ds segment{};
    const bool left = shmctl(id, IPC_STAT, &segment) == 0 && !(segment.shm_perm.mode & SHM_DEST);
    if (left) shmctl(id, IPC_RMID, nullptr);
    EXPECT_FALSE(left) << "segment " << id << " outlived the program that made it";
}

}  // namespace
}  // namespace gp
