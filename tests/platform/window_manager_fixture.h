#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/form.h"
#include "platform/forms/registry.h"
#include "platform/x11/watch_probe.h"
#include "platform/x11/window_system.h"
#include "platform/x11/x_server.h"
#include "support/board_game.h"
#include "support/mapped_places.h"
#include "support/plain_place.h"
#include "support/x_session.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The windows and fixtures of the tests that read back what a real window manager does with the
// program's windows and boxes: the stacking order, the frames it draws, where the windows lie.
namespace gp {

inline void PrintTo(const XPoint& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(const XSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }

using platform::Control;

using Game = BoardGame;

// Its score window, placed by the program over the right part of the game. It may lock the game,
// as a game's dialogs do.
class Score : public platform::Form {
public:
    Score() {
        Caption = "Score";
        Move(340 * 15, 120 * 15, 200 * 15, 180 * 15);
    }
    platform::Form* belongsTo() const override { return platform::loaded<Game>(); }
    void Form_Load() override {
        if (locks) platform::lockWindow(*platform::loaded<Game>());
    }
    void Form_Unload(int&) override {
        if (locks) platform::releaseWindow(*platform::loaded<Game>());
    }
    static inline bool locks = false;
};

// A window of the game's at the screen's top-left corner, where its game lies too.
class Corner : public platform::Form {
public:
    Corner() {
        Caption = "Corner";
        Move(0, 0, 150 * 15, 100 * 15);
    }
    platform::Form* belongsTo() const override { return platform::loaded<Game>(); }
};

// A game shown maximized, as Backgammon is: its board takes all but the screen's top left corner.
class Maximized : public platform::Form {
public:
    Maximized() {
        Caption = "Maximized";
        MaxButton = true;
        Sizable = true;
        WindowState = platform::vbMaximized;
        board.Move(300 * 15, 0, 2000 * 15, 2000 * 15);
    }
    std::vector<const Control*> watched() const override { return {&board}; }

    platform::Label board{*this};
};

inline xcb_connection_t* qtConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The program's turn: Qt has handled every event the X server sent it and what they posted, and
// the server every request Qt sent. A note Qt sends itself through the server comes back behind
// all of them.
class ProgramTurn : public QAbstractNativeEventFilter {
public:
    ProgramTurn()
        : connection_(qtConnection()), window_(platform::unmappedWindow(connection_)),
          note_(platform::internAtom(connection_, "_GP_TEST_TURN")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ProgramTurn() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
    ProgramTurn(const ProgramTurn&) = delete;
    ProgramTurn& operator=(const ProgramTurn&) = delete;

    // False where the note never came back.
    bool operator()() {
        QCoreApplication::processEvents();
        xcb_client_message_event_t note{};
        note.response_type = XCB_CLIENT_MESSAGE;
        note.format = 32;
        note.window = window_;
        note.type = note_;
        note.data.data32[0] = ++sent_;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&note));
        xcb_flush(connection_);
        QEventLoop back;
        waiting_ = &back;
        QTimer::singleShot(10000, &back, &QEventLoop::quit);
        if (seen_ != sent_) back.exec();
        waiting_ = nullptr;
        QCoreApplication::processEvents();
        return seen_ == sent_;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* note = static_cast<const xcb_client_message_event_t*>(message);
        if (note->window != window_ || note->type != note_) return false;
        seen_ = note->data.data32[0];
        if (seen_ == sent_ && waiting_) waiting_->quit();
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t note_;
    std::uint32_t sent_ = 0, seen_ = 0;
    QEventLoop* waiting_ = nullptr;
};

// What a window manager does to the program's windows, done by a client of the test's own on the
// X server: as a manager raises a window over the others, or gives one the focus as the pointer
// crosses it. With a manager running, a raise is a request the manager may grant or not.
class ManagerHand {
public:
    ManagerHand() : connection_(xcb_connect(qgetenv("DISPLAY").constData(), nullptr)) {}
    ~ManagerHand() {
        // The marks of a manager it played go with it.
        if (check_ != XCB_WINDOW_NONE)
            for (const char* mark : {"_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW"})
                xcb_delete_property(connection_, platform::rootWindow(connection_), platform::internAtom(connection_, mark));
        xcb_disconnect(connection_);
    }
    ManagerHand(const ManagerHand&) = delete;
    ManagerHand& operator=(const ManagerHand&) = delete;

    void raise(xcb_window_t window) {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        handled();
    }
    void focus(xcb_window_t window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        handled();
    }
    // A task bar's or a pager's request to bring a window forward, on the user's behalf (EWMH's
    // _NET_ACTIVE_WINDOW from a pager), at no time in particular; sent also where no manager runs.
    void askFromTaskbar(xcb_window_t window) {
        xcb_client_message_event_t asked{};
        asked.response_type = XCB_CLIENT_MESSAGE;
        asked.format = 32;
        asked.window = window;
        asked.type = platform::internAtom(connection_, "_NET_ACTIVE_WINDOW");
        asked.data.data32[0] = 2;
        xcb_send_event(connection_, 0, platform::rootWindow(connection_),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&asked));
        handled();
    }
    // Writes the root's mark of a running manager (_NET_SUPPORTING_WM_CHECK) naming the window, as
    // any client may; no manager takes the screen by it.
    void markManager(xcb_window_t window) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, platform::rootWindow(connection_),
                            platform::internAtom(connection_, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1,
                            &window);
        xcb_flush(connection_);
    }
    // Plays a running manager as far as the program reads one: a check window of the hand's own,
    // named on the root and on itself; it takes no requests.
    void markManagerRunning() {
        check_ = xcb_generate_id(connection_);
        const xcb_window_t root = platform::rootWindow(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, check_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t mark = platform::internAtom(connection_, "_NET_SUPPORTING_WM_CHECK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, check_, mark, XCB_ATOM_WINDOW, 32, 1, &check_);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root, mark, XCB_ATOM_WINDOW, 32, 1, &check_);
        handled();
    }
    // Names the window active on the root, as a manager does as it focuses it.
    void nameActive(xcb_window_t window) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, platform::rootWindow(connection_),
                            platform::internAtom(connection_, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &window);
        handled();
    }
    // Minimizes a window as a manager does: keeps it iconic (WM_STATE) and unmaps it.
    void minimize(xcb_window_t window) {
        keepState(window, kIconic);
        xcb_unmap_window(connection_, window);
        handled();
    }
    // Keeps a window normal (WM_STATE), as a manager does as it maps it.
    void keepNormal(xcb_window_t window) {
        keepState(window, kNormal);
        handled();
    }
    xcb_window_t focused() {
        const auto focus =
            platform::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    }

private:
    static constexpr std::uint32_t kNormal = 1, kIconic = 3;  // ICCCM's states
    void keepState(xcb_window_t window, std::uint32_t state) {
        const xcb_atom_t wmState = platform::internAtom(connection_, "WM_STATE");
        const std::uint32_t value[] = {state, XCB_WINDOW_NONE};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, value);
    }
    // Each of the hand's doings is done by the server before it returns: the server takes each
    // client's requests in an order of its own, so a request only flushed may come after what the
    // test reads next on another connection.
    void handled() { platform::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    xcb_window_t check_ = XCB_WINDOW_NONE;  // the check window of a manager the hand plays
};

class WindowManager : public ::testing::Test {
protected:
    void SetUp() override { platform::setQuitHook([] {}); }
    void TearDown() override {
        platform::unloadAll();
        platform::setQuitHook({});
        Score::locks = false;
        // A test that stopped or killed the manager and failed before it let it go on leaves the
        // tests after it a manager all the same, started once the windows unloaded are gone from
        // the server: a manager that starts takes every window it finds on the root, and one that
        // goes meanwhile is gone under its hands.
        EXPECT_TRUE(programTurn()) << "the program's windows never went";
        if (XSession* session = XSession::current()) {
            session->resumeWindowManager();
            session->startWindowManager();
        }
        settle();
    }

    // Runs Qt's events until the condition holds, for at most ten seconds unless told: looked at
    // again after each event of Qt's, and each hundredth of a second for what shows only on the X
    // server (the stacking). The manager is left alone meanwhile, as an idle user leaves it.
    bool waitFor(const std::function<bool()>& done, int withinMs = 10000) {
        const QDeadlineTimer deadline(withinMs);
        QTimer tick;
        tick.start(10);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    // The program and the window manager have both done what was asked of them, and what each
    // asked of the other in turn.
    // The program's turn includes the watch's reading of what the manager did, and its correction.
    void settle() {
        EXPECT_TRUE(view.settle([this] {
            return programTurn() && waitFor([] { return !platform::stackingCheckDue(); });
        })) << "the window manager never settled";
    }
    // The main window, the game that locks it, and the game's question "Keep Playing?": `asks` runs
    // while the question asks, given it and the game's window.
    void whileTheGameAsks(const std::function<void(QWidget& question, xcb_window_t game)>& asks);
    // Minimizes a question alone, as its minimize button does; false where the manager minimized its
    // game with it (openbox) or nothing.
    bool minimizedAlone(xcb_window_t question, xcb_window_t game) {
        EXPECT_TRUE(view.minimize(question));
        settle();
        return !view.viewable(question) && view.viewable(game);
    }
    // How high the window lies in the stack, higher above: only the order of two windows' levels
    // tells anything; -1 while it is not managed.
    int level(xcb_window_t window) { return view.level(window); }
    template <class T>
    T& show() {
        T& w = platform::window<T>();
        w.Show();
        const xcb_window_t id = w.topLevel()->winId();
        EXPECT_TRUE(waitFor([&] { return w.topLevel()->windowHandle()->isExposed() && level(id) >= 0; }))
            << w.Caption.get() << " never showed";
        settle();
        return w;
    }
    // The place the program gives a window as it loads it, before it shows: its frame's top-left.
    template <class T>
    // A place outside the room windows may cover (pekwm keeps a pixel at each edge of the screen)
    // is given as the nearest within it.
    static XPoint placeGiven() {
        const T& w = platform::window<T>();
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        return {std::max(int(w.Left / 15), room.left()), std::max(int(w.Top / 15), room.top())};
    }
    // Where a window's frame lies, as the window manager reports it.
    XPoint frameAt(xcb_window_t window) {
        const platform::FrameMargins frame = view.frameOf(window);
        const XPoint inside = view.insideAt(window);
        return {inside.x - frame.left, inside.y - frame.top};
    }
    // A click on the game where the score window leaves it free.
    void clickGame(const Game& game) {
        const XPoint inside = view.insideAt(game.topLevel()->winId());
        EXPECT_TRUE(view.click(inside.x + 40, inside.y + 200)) << "xdotool could not click";
    }
    // Opens a box (a question, or an input box), right after `first` in the same step, and runs
    // `look` on it once the window manager has it; then closes it.
    enum class Kind { Message, Input };
    void whileABoxAsks(const std::string& title, const std::function<void(QWidget&)>& look,
                       const std::function<void()>& first = {}, Kind kind = Kind::Message) {
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            const bool managed = waitFor([&] {
                box = QApplication::activeModalWidget();
                return box && box->windowHandle()->isExposed() && level(box->winId()) >= 0;
            });
            EXPECT_TRUE(managed) << "the box never showed";
            if (managed) {
                settle();
                look(*box);
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        if (first) first();
        if (kind == Kind::Input)
            platform::InputBox("Enter Your Name", title);
        else
            platform::MsgBox("Corlan Wins! Play again?", platform::vbYesNo + platform::vbInformation, title);
    }

    // A box as the window manager had it: where its inside lay, the frame it drew round it, how
    // often the program asked the manager for that frame before mapping it, and the room windows
    // might cover as it was asked (less a dock that stood over the program's windows, as wmaker's).
    struct SeenBox {
        QPoint inside, size;
        platform::FrameMargins frame;
        int asked = 0;
        platform::PixelRect room;
        QRect footprint() const {
            return {inside.x() - frame.left, inside.y() - frame.top, size.x() + frame.left + frame.right,
                    size.y() + frame.top + frame.bottom};
        }
        // Where the plain search puts the frame's top-left of a box this size so framed, within the
        // room.
        QPoint searched(const std::vector<platform::ScreenRect>& keepVisible) const {
            const platform::ScreenRect place = plainSearch(
                (size.x() + frame.left + frame.right) * 15.0, (size.y() + frame.top + frame.bottom) * 15.0,
                keepVisible, {room.left * 15.0, room.top * 15.0, room.width * 15.0, room.height * 15.0});
            return {int(place.left / 15), int(place.top / 15)};
        }
    };
    SeenBox seeBox(const std::string& title, Kind kind = Kind::Message) {
        SeenBox seen;
        const platform::PixelRect room = platform::availableArea();
        whileABoxAsks(
            title,
            [&](QWidget& box) {
                const XPoint at = view.insideAt(box.winId());
                seen = {{at.x, at.y},
                        {box.width(), box.height()},
                        view.frameOf(box.winId()),
                        view.frameRequestsFor(box.winId()),
                        room};
            },
            {}, kind);
        // The box's frame may stand a moment after the box has gone (fluxbox), where a box shown
        // next would keep clear of it as of a dock: the next step begins once the manager is done.
        settle();
        return seen;
    }
    // The program asks a manager for a box's frame, and waits for its answer, only where the
    // manager answers such requests; never one that does not, nor where none runs.
    void expectAskedWhereAnswered(const SeenBox& box) {
        EXPECT_EQ(box.asked, view.answersFrameRequests() ? 1 : 0) << "asked the manager for the box's frame";
    }

    XView view{qgetenv("DISPLAY").toStdString()};
    ProgramTurn programTurn;
};

// The main window, which the games that lock it belong to. It spans the screen's width, so that
// some of it always shows beside a game.
class Main : public platform::Form {
public:
    Main() {
        Caption = "Main";
        Move(0, 0, 640 * 15, 430 * 15);
    }
};

// A game as every game but Backgammon is: it belongs to the main window, locks it while it is loaded
// (again at each activation), and keeps its own entry in the task bar.
class LockingGame : public Game {
public:
    LockingGame() {
        Caption = "Locking game";
        ShowInTaskbar = true;
        Move(200 * 15, 40 * 15, 420 * 15, 300 * 15);
        board.Move(0, 0, 300 * 15, ScaleHeight());
    }
    platform::Form* belongsTo() const override { return platform::loaded<Main>(); }
    void Form_Load() override { platform::lockOwner(*this); }
    void Form_Activate() override { platform::lockOwner(*this); }
    void Form_Unload(int&) override { platform::releaseOwner(*this); }
};

inline void WindowManager::whileTheGameAsks(const std::function<void(QWidget&, xcb_window_t)>& asks) {
    show<Main>();
    const xcb_window_t game = show<LockingGame>().topLevel()->winId();
    const platform::detail::HandlerGuard asking;
    whileABoxAsks("Keep Playing?", [&](QWidget& question) { asks(question, game); });
}

// Its score window over the right part of it, locking it as a game's dialogs do.
class LockingScore : public platform::Form {
public:
    LockingScore() {
        Caption = "Locking score";
        Move(450 * 15, 100 * 15, 160 * 15, 150 * 15);
    }
    platform::Form* belongsTo() const override { return platform::loaded<LockingGame>(); }
    void Form_Load() override { platform::lockOwner(*this); }
    void Form_Unload(int&) override { platform::releaseOwner(*this); }
};

// A dialog of the main window's, such as the deck chooser, at its left where a game leaves it free.
class MainDialog : public platform::Form {
public:
    MainDialog() {
        Caption = "Main's dialog";
        Move(20 * 15, 60 * 15, 170 * 15, 200 * 15);
    }
    platform::Form* belongsTo() const override { return platform::loaded<Main>(); }
    void Form_Load() override { platform::lockOwner(*this); }
    void Form_Unload(int&) override { platform::releaseOwner(*this); }
};

class Owners : public WindowManager {
protected:
    // Where the window manager has a window: its frame round its inside.
    QRect footprint(const QWidget& window) {
        const XRect at = view.footprint(window.winId());
        return {at.x, at.y, at.width, at.height};
    }
    // A click on the window where none of the others covers it, nor anything of the manager's (a
    // dock), as the user clicks a window that shows beside them; false where it is covered
    // everywhere or the click could not be made.
    bool clickUncovered(const platform::Form& form, const std::vector<const QWidget*>& others) {
        const xcb_window_t window = form.topLevel()->winId();
        const XPoint inside = view.insideAt(window);
        for (int y = 10; y < form.topLevel()->height(); y += 20)
            for (int x = 10; x < form.topLevel()->width(); x += 20) {
                const XPoint at{inside.x + x, inside.y + y};
                const auto covers = [&](const QWidget* w) { return footprint(*w).contains(at.x, at.y); };
                if (std::ranges::none_of(others, covers) && view.showsAt(window, at)) return view.click(at.x, at.y);
            }
        return false;
    }
};

}  // namespace gp
