#include "window_manager_fixture.h"

#include "platform/x11/window_system.h"
#include "platform/x11/x_server.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

// What a real window manager does with the frames of the program's windows, and what the program
// makes of it once it is told: every window wholly on the screen, a box beside its window where
// that window lies now, a manager that answers late asked again.
namespace gp {
namespace {

// A window placed at the screen's top right corner, where a dock may stand over it.
class TopRight : public platform::Form {
public:
    TopRight() {
        Caption = "Top right";
        Move((640 - 200) * 15, 0, 200 * 15, 150 * 15);
    }
};

// A window placed at the screen's top left corner, where a manager may lay its frame's border
// beyond the corner (twm), put the window's inside where the frame was asked (i3), or keep a dock of
// its own a little off the corner (afterstep's Wharf).
class TopLeft : public platform::Form {
public:
    TopLeft() {
        Caption = "Top left";
        Move(0, 0, 200 * 15, 150 * 15);
    }
};

// A second game shown maximized beside the first, as Backgammon beside the main window: a tiling
// manager would cut both to tiles, unless they say their size is fixed.
class MaximizedToo : public Maximized {
public:
    MaximizedToo() { Caption = "Maximized too"; }
};

// A window whose design puts it at the screen's foot: placed by the frame the program foresees
// before any window is framed, it reaches past the foot where the manager's frame is taller.
class AtTheFoot : public platform::Form {
public:
    AtTheFoot() {
        Caption = "At the foot";
        Move(100 * 15, (480 - 200) * 15, 300 * 15, 200 * 15);
    }
};

// A game whose board runs across its middle, over the middle of the screen: a box goes flush above
// or below it, so that where the board lies decides where the box goes.
class BandGame : public platform::Form {
public:
    BandGame() {
        Caption = "Band";
        Move(0, 40 * 15, 640 * 15, 400 * 15);
        band.Move(0, 120 * 15, ScaleWidth(), 100 * 15);
    }
    std::vector<const Control*> watched() const override { return {&band}; }

    platform::Label band{*this};
};

// A game of fixed size, narrower than a frame of notion's at 640 x 480, whose board runs across it
// and down most of it: a box goes beside it where the screen has room, flush above or below it
// where only the game's width has.
class TallBoard : public platform::Form {
public:
    TallBoard() {
        Caption = "Tall board";
        Move(170 * 15, 40 * 15, 300 * 15, 400 * 15);
        board.Move(0, 40 * 15, ScaleWidth(), 240 * 15);
    }
    std::vector<const Control*> watched() const override { return {&board}; }

    platform::Label board{*this};
};

// A window of fixed size wider than a tile or a frame of a tiling manager's at 640 x 480 (notion's
// two frames side by side, spectrwm's tiles), as the game chooser is.
class Wide : public platform::Form {
public:
    Wide() {
        Caption = "Wide";
        Move(60 * 15, 60 * 15, 440 * 15, 280 * 15);
    }
    // Its inside as its design gives it: its outer size less the frame it counts.
    static constexpr XSize kInside{440 - 8, 280 - 27};
};

class Frames : public WindowManager {
protected:
    // Where the window lies as the X server has it, its frame included as the manager tells it.
    QRect footprint(const QWidget& window) {
        const std::optional<platform::PixelRect> inside = platform::insideOnScreen(qtConnection(), window.winId());
        if (!inside) return {};
        const platform::FrameMargins frame = view.frameOf(window.winId());
        return {inside->left - frame.left, inside->top - frame.top, inside->width + frame.left + frame.right,
                inside->height + frame.top + frame.bottom};
    }
    // What of the window lies outside the screen's room (its work area) or under a window of another
    // program's standing over it: nothing, once the program has fitted it, and the corner of its
    // inside, where its menu bar begins, takes a click. A manager that maximized the window itself may
    // lay its borders beyond the screen's edges (icewm): its inside counts. Not where the window only
    // says it is maximized, as Qt writes it as it maps it, and a manager that keeps no such state
    // (twm) leaves it written.
    bool wholly(const QWidget& window) {
        const XPoint inside = view.insideAt(window.winId());
        return view.showsAt(window.winId(), {inside.x + 5, inside.y + 5}) && withinTheRoom(window);
    }
    bool withinTheRoom(const QWidget& window) {
        const XPoint inside = view.insideAt(window.winId());
        const QRect at = platform::sizedByManager(qtConnection(), window.winId())
                             ? QRect(inside.x, inside.y, window.width(), window.height())
                             : footprint(window);
        if (at.isEmpty() || !QGuiApplication::primaryScreen()->availableGeometry().contains(at)) return false;
        return std::ranges::none_of(platform::standingOver(qtConnection(), {xcb_window_t(window.winId())}),
                                    [&at](const platform::PixelRect& over) {
                                        return at.intersects(QRect(over.left, over.top, over.width, over.height));
                                    });
    }
    // Whether a maximized window covers the room it may take, the clear part beside what stands
    // over it included, with the frame drawn round it.
    // Whether the window says it is kept above the others: asked of a manager only where it holds a
    // window of fixed size at another size than its own.
    bool saysAbove(const QWidget& window) {
        xcb_connection_t* qt = qtConnection();
        const std::vector<std::uint32_t> states = platform::property32(
            qt, window.winId(), platform::internAtom(qt, "_NET_WM_STATE"), XCB_ATOM_ATOM);
        return std::ranges::find(states, platform::internAtom(qt, "_NET_WM_STATE_ABOVE")) != states.end();
    }
    bool coversTheRoom(const QWidget& window) {
        const platform::PixelRect room = platform::availableArea();
        const QRect at = footprint(window);
        return at.width() >= room.width && at.height() >= room.height;
    }
};

// Every window lies wholly within the room windows may cover once its frame is known, and under
// nothing that stands over it: a maximized window (which a manager may maximize across only, as
// wmaker does, or not at all, as twm, after the program sized it to the room by a frame it could
// only foresee), a window at the screen's foot placed by a foreseen title bar, one at the top right
// corner (wmaker's dock stands there) and one at the top left corner (afterstep's Wharf stands a
// little off it, twm lays its border beyond it, i3 its title bar above it).
TEST_F(Frames, EveryWindowLiesWhollyOnTheScreenOnceItsFrameIsKnown) {
    const std::pair<std::string, std::function<const platform::Form&()>> cases[] = {
        {"maximized", [this]() -> const platform::Form& { return show<Maximized>(); }},
        {"at the foot", [this]() -> const platform::Form& { return show<AtTheFoot>(); }},
        {"at the top right", [this]() -> const platform::Form& { return show<TopRight>(); }},
        {"at the top left", [this]() -> const platform::Form& { return show<TopLeft>(); }},
    };
    for (const auto& [what, open] : cases) {
        SCOPED_TRACE(what);
        const QWidget& window = *open().topLevel();
        EXPECT_TRUE(waitFor([&] { return wholly(window); }))
            << "reaches past the room or under what stands over it: (" << footprint(window).x() << ", "
            << footprint(window).y() << ") " << footprint(window).width() << " x " << footprint(window).height();
        // A manager that gives each its own size is never asked to keep it above the others.
        EXPECT_FALSE(saysAbove(window));
        platform::unloadAll();
        settle();
    }
}

// Two windows shown maximized, the second beside the first as Backgammon beside the main window,
// each cover the room: a tiling manager (i3) floats a window that says its size is fixed, where it
// would cut two resizable ones to tiles side by side.
TEST_F(Frames, MaximizedWindowsBesideEachOtherEachCoverTheRoom) {
    const QWidget& first = *show<Maximized>().topLevel();
    const QWidget& second = *show<MaximizedToo>().topLevel();
    for (const QWidget* window : {&first, &second}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(waitFor([&] { return coversTheRoom(*window) && withinTheRoom(*window); }))
            << "(" << footprint(*window).x() << ", " << footprint(*window).y() << ") " << footprint(*window).width()
            << " x " << footprint(*window).height() << ", inside " << window->width() << " x " << window->height()
            << ", the room " << platform::availableArea().width << " x " << platform::availableArea().height;
    }
}

// A maximized window, sized by the program rather than the manager, follows the room as a panel of
// another program's takes some of it and gives it back: clear of the panel while it shows, and
// covering the whole room again once it has gone. Where the manager keeps room for panels.
TEST_F(Frames, AMaximizedWindowFollowsTheRoomAsAPanelComesAndGoes) {
    xcb_connection_t* qt = qtConnection();
    if (platform::property32(qt, platform::rootWindow(qt), platform::internAtom(qt, "_NET_WORKAREA"), XCB_ATOM_CARDINAL)
            .empty())
        GTEST_SKIP() << "the manager keeps no room for panels";
    const QWidget& window = *show<Maximized>().topLevel();
    const auto fitted = [&] { return coversTheRoom(window) && withinTheRoom(window); };
    const auto told = [&] {
        std::ostringstream at;
        const QRect shows = footprint(window);
        const platform::PixelRect room = platform::availableArea();
        at << "(" << shows.x() << ", " << shows.y() << ") " << shows.width() << " x " << shows.height() << ", the room ("
           << room.left << ", " << room.top << ") " << room.width << " x " << room.height;
        return at.str();
    };
    ASSERT_TRUE(waitFor(fitted)) << told();
    const QRect whole = QGuiApplication::primaryScreen()->availableGeometry();
    // The panel's client, gone with the panel also where the test stops early: a panel left
    // behind would keep its room from the tests after this one.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> panelsClient(
        xcb_connect(XSession::current()->display().c_str(), nullptr), &xcb_disconnect);
    xcb_connection_t* other = panelsClient.get();
    ASSERT_FALSE(xcb_connection_has_error(other));
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    const xcb_window_t panel = xcb_generate_id(other);
    xcb_create_window(other, XCB_COPY_FROM_PARENT, panel, platform::rootWindow(other), 0, 0, std::uint16_t(width), 40, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t dockKind = platform::internAtom(other, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, panel, platform::internAtom(other, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dockKind);
    const std::uint32_t atTheTop[12] = {0, 0, 40, 0, 0, 0, 0, 0, 0, std::uint32_t(width - 1), 0, 0};
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, panel, platform::internAtom(other, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, atTheTop);
    const std::uint32_t strut[4] = {0, 0, 40, 0};
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, panel, platform::internAtom(other, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    // A manager keeps room for the panel as it takes it, in its turn (wmaker keeps none).
    ASSERT_TRUE(view.mapAsItsProgram(other, panel)) << "the manager never took the panel in";
    ASSERT_TRUE(waitFor([&] { return view.viewable(panel); })) << "the panel never showed";
    settle();
    const bool roomTaken = QGuiApplication::primaryScreen()->availableGeometry().height() < whole.height();
    if (roomTaken) {
        settle();
        EXPECT_TRUE(waitFor(fitted)) << "with the panel: " << told();
    }
    xcb_destroy_window(other, panel);
    xcb_flush(other);
    if (!roomTaken) GTEST_SKIP() << "the manager kept no room for the panel";
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::primaryScreen()->availableGeometry() == whole; }));
    settle();
    EXPECT_TRUE(waitFor(fitted)) << "with the panel gone: " << told();
}

// What stands over the program's windows though no manager keeps room for it: a window of another
// program's that no manager frames, shown above them, flush with an edge of the screen, as a dock;
// not one for input only, which shows nothing, nor one in the middle (a menu), nor one beyond the
// screen, nor one beneath.
TEST_F(Frames, AnUnframedWindowAtAnEdgeAboveTheProgramsStandsOverThem) {
    const xcb_window_t window = show<TopRight>().topLevel()->winId();
    xcb_connection_t* other = xcb_connect(XSession::current()->display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const struct {
        std::string what;
        platform::PixelRect at;
        std::uint16_t kind;
        bool beneath;
        bool stands;
    } cases[] = {
        {"a dock at the right edge", {576, 0, 64, 256}, XCB_WINDOW_CLASS_INPUT_OUTPUT, false, true},
        {"a window for input only at the edge", {639, 0, 1, 480}, XCB_WINDOW_CLASS_INPUT_ONLY, false, false},
        {"a menu in the middle", {200, 150, 120, 90}, XCB_WINDOW_CLASS_INPUT_OUTPUT, false, false},
        {"a window beyond the screen's left edge", {-300, 40, 200, 100}, XCB_WINDOW_CLASS_INPUT_OUTPUT, false, false},
        {"a dock beneath the program's windows", {576, 0, 64, 256}, XCB_WINDOW_CLASS_INPUT_OUTPUT, true, false},
    };
    for (const auto& c : cases) {
        const xcb_window_t dock = xcb_generate_id(other);
        const std::uint32_t unframed = 1;
        xcb_create_window(other, XCB_COPY_FROM_PARENT, dock, platform::rootWindow(other), std::int16_t(c.at.left),
                          std::int16_t(c.at.top), std::uint16_t(c.at.width), std::uint16_t(c.at.height), 0, c.kind,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unframed);
        xcb_map_window(other, dock);
        const std::uint32_t bottom = XCB_STACK_MODE_BELOW;
        if (c.beneath) xcb_configure_window(other, dock, XCB_CONFIG_WINDOW_STACK_MODE, &bottom);
        platform::own(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        // The manager may restack as it hears of the dock: metacity lifts one lowered to the bottom
        // back over the lowest of its frames, where it stands over the program's window after all.
        settle();
        const std::vector<xcb_window_t> stack = view.onTheRoot(false);
        const auto place = [&stack](xcb_window_t w) { return std::ranges::find(stack, w) - stack.begin(); };
        const bool liftedOver = c.beneath && place(dock) > place(platform::onTheRoot(qtConnection(), {window}).front());
        const std::vector<platform::PixelRect> over = platform::standingOver(qtConnection(), {window});
        EXPECT_EQ(std::ranges::count_if(over,
                                        [&c](const platform::PixelRect& r) {
                                            return r.left == c.at.left && r.top == c.at.top &&
                                                   r.width == c.at.width && r.height == c.at.height;
                                        }) == 1,
                  c.stands || liftedOver)
            << c.what << (liftedOver ? ", lifted over the program's window by the manager" : "");
        xcb_destroy_window(other, dock);
    }
    xcb_disconnect(other);
}

// What stands over the program's windows, among the windows a manager manages: one that says it is
// a dock (afterstep's Wharf, a little off the screen's corner, in no work area, with no struts) or a
// panel keeping room at an edge (struts, which a manager that tells no work area keeps for none),
// wherever the manager stacks it (i3 keeps its bar beneath a floating window); not a plain window
// at the edge.
TEST_F(Frames, AManagedWindowThatSaysItIsADockStandsOverThem) {
    const xcb_window_t window = show<TopRight>().topLevel()->winId();
    xcb_connection_t* other = xcb_connect(XSession::current()->display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_atom_t kind = platform::internAtom(other, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dockKind = platform::internAtom(other, "_NET_WM_WINDOW_TYPE_DOCK");
    const xcb_atom_t partial = platform::internAtom(other, "_NET_WM_STRUT_PARTIAL");
    const struct {
        std::string what;
        platform::PixelRect at;
        bool dock, struts;
    } cases[] = {
        {"a dock a little off the corner", {5, 31, 128, 64}, true, false},
        {"a panel keeping room at the top", {0, 0, 640, 24}, false, true},
        {"a plain window at the edge", {0, 0, 100, 100}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const xcb_window_t dock = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, dock, platform::rootWindow(other), std::int16_t(c.at.left),
                          std::int16_t(c.at.top), std::uint16_t(c.at.width), std::uint16_t(c.at.height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Named and placed by the user, as a program's window is: afterstep shrinks one that says
        // nothing of its place and size to a pixel.
        const std::uint32_t placed[18] = {1 | 2, std::uint32_t(c.at.left), std::uint32_t(c.at.top),
                                          std::uint32_t(c.at.width), std::uint32_t(c.at.height)};
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, dock, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, placed);
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, dock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::uint32_t(c.what.size()), c.what.data());
        if (c.dock) xcb_change_property(other, XCB_PROP_MODE_REPLACE, dock, kind, XCB_ATOM_ATOM, 32, 1, &dockKind);
        const std::uint32_t atTheTop[12] = {0, 0, 24, 0, 0, 0, 0, 0, 0, 639, 0, 0};
        if (c.struts) xcb_change_property(other, XCB_PROP_MODE_REPLACE, dock, partial, XCB_ATOM_CARDINAL, 32, 12, atTheTop);
        ASSERT_TRUE(view.mapAsItsProgram(other, dock)) << "the manager never took it in";
        ASSERT_TRUE(waitFor([&] { return level(dock) >= 0 && view.footprint(dock).width > 0; })) << "never shown";
        settle();
        const XRect shows = view.footprint(dock);
        const QRect where(shows.x, shows.y, shows.width, shows.height);
        const bool onTheScreen = where.intersects(QGuiApplication::primaryScreen()->geometry());
        const bool over = std::ranges::any_of(platform::standingOver(qtConnection(), {window}),
                                              [&where](const platform::PixelRect& r) {
                                                  return QRect(r.left, r.top, r.width, r.height).intersects(where);
                                              });
        EXPECT_EQ(over, (c.dock || c.struts) && onTheScreen)
            << "at (" << where.x() << ", " << where.y() << ") " << where.width() << " x " << where.height() << ", "
            << (level(dock) > level(window) ? "above" : "beneath") << " the program's window";
        xcb_destroy_window(other, dock);
        xcb_flush(other);
        ASSERT_TRUE(waitFor([&] { return level(dock) < 0; }));
        settle();
    }
    xcb_disconnect(other);
}

// A window of fixed size says the size its design gives it is its own (its least and most sizes),
// whatever size a manager gives it: notion squeezed one into a frame, spectrwm cut one to a tile,
// and each then said the squeezed size was its own, which it kept once the manager went. Where the
// manager floats a window it keeps above the others, it floats whole; once the manager has gone,
// it takes its own size back.
TEST_F(Frames, AWindowOfFixedSizeKeepsTheSizeItsDesignGivesIt) {
    const QWidget& widget = *show<Wide>().topLevel();
    const xcb_window_t window = widget.winId();
    const auto inside = [&] {
        const std::optional<platform::PixelRect> at = platform::insideOnScreen(qtConnection(), window);
        return at ? XSize{at->width, at->height} : XSize{};
    };
    const auto limits = [&] {
        const SizeLimits said = view.sizeLimits(window);
        std::ostringstream told;
        told << "least " << (said.least ? said.least->width : 0) << " x " << (said.least ? said.least->height : 0)
             << ", most " << (said.most ? said.most->width : 0) << " x " << (said.most ? said.most->height : 0)
             << ", the inside " << inside().width << " x " << inside().height;
        return told.str();
    };
    const auto saysItsOwn = [&] {
        const SizeLimits said = view.sizeLimits(window);
        return said.least == Wide::kInside && said.most == Wide::kInside;
    };
    EXPECT_TRUE(saysItsOwn()) << limits();
    xcb_connection_t* qt = qtConnection();
    if (platform::runningManager(qt) && platform::managerSupports(qt, "_NET_WM_STATE_ABOVE")) {
        EXPECT_TRUE(waitFor([&] { return inside() == Wide::kInside; })) << "not whole while managed: " << limits();
    }
    XSession::current()->killWindowManager();
    settle();
    EXPECT_TRUE(waitFor([&] { return inside() == Wide::kInside && saysItsOwn(); }))
        << "once the manager went: " << limits();
    // Squeezed by another client, as a manager squeezes it with nothing told of its frame; carried
    // out by the time the client hears back from the server.
    xcb_connection_t* other = xcb_connect(XSession::current()->display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const std::uint32_t squeezed[] = {300, 200};
    xcb_configure_window(other, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, squeezed);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    // The widget has heard the squeeze, or the program gave its size back after it, where what it
    // did as the manager went came after the squeeze: either way its size is still its own.
    const QSize own(Wide::kInside.width, Wide::kInside.height);
    ASSERT_TRUE(waitFor([&] {
        return widget.size() == QSize(300, 200) || (inside() == Wide::kInside && widget.size() == own);
    })) << "never heard the squeeze: " << limits();
    EXPECT_EQ(widget.minimumSize(), own);
    EXPECT_EQ(widget.maximumSize(), own);
    settle();
    EXPECT_TRUE(saysItsOwn()) << "squeezed: " << limits();
}

// A maximized window of fixed size a tiling manager gives the room its bar leaves (spectrwm's bar
// says nothing of itself, nor does spectrwm tell a work area) takes that room as its own: it is never
// asked to float over the bar, as the main window once was.
TEST_F(Frames, AMaximizedWindowTakesTheRoomATilingManagerTilesItTo) {
    const QWidget& window = *show<Maximized>().topLevel();
    EXPECT_TRUE(waitFor([&] { return wholly(window) && coversTheRoom(window); }))
        << "(" << footprint(window).x() << ", " << footprint(window).y() << ") " << footprint(window).width() << " x "
        << footprint(window).height();
    settle();
    EXPECT_FALSE(saysAbove(window));
}

// A manager started anew frames the program's windows with its own frames, which it may tell
// nowhere (sawfish, ctwm): every window is fitted again once it is framed, a maximized one (as
// Backgammon at 640 x 480) to cover the room once more, one at the screen's foot back within it.
// sawfish had the maximized one 8 pixels past the right edge and 28 past the foot, ctwm 43 past the
// foot, awesome started where none ran before 20 past the foot.
TEST_F(Frames, EveryWindowIsFittedAgainOnceANewManagerHasFramedIt) {
    const QWidget& maximized = *show<Maximized>().topLevel();
    const QWidget& atTheFoot = *show<AtTheFoot>().topLevel();
    XSession& session = *XSession::current();
    session.killWindowManager();
    settle();
    session.startWindowManager();
    settle();
    for (const QWidget* window : {&maximized, &atTheFoot}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const bool covers = window == &maximized;
        EXPECT_TRUE(waitFor([&] { return wholly(*window) && (!covers || coversTheRoom(*window)); }))
            << "(" << footprint(*window).x() << ", " << footprint(*window).y() << ") " << footprint(*window).width()
            << " x " << footprint(*window).height() << ", the room " << platform::availableArea().width << " x "
            << platform::availableArea().height;
    }
}

// A window manager that goes puts the program's windows back on the root where it likes, and Qt
// hears nothing of the move (fluxbox put a game a title bar higher): a box goes beside its window
// where that window lies now, not where Qt last had it.
TEST_F(Frames, ABoxGoesBesideItsWindowWhereItLiesNow) {
    const BandGame& game = show<BandGame>();
    XSession::current()->killWindowManager();
    settle();
    const xcb_window_t window = game.topLevel()->winId();
    const XPoint before = view.insideAt(window);
    // As a manager puts a window back as it goes: moved with the window back on the root, unheard.
    xcb_connection_t* other = xcb_connect(XSession::current()->display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    xcb_reparent_window(other, window, platform::rootWindow(other), std::int16_t(before.x),
                        std::int16_t(before.y - 20));
    platform::own(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    settle();
    const XPoint inside = view.insideAt(window);
    ASSERT_EQ(inside, (XPoint{before.x, before.y - 20})) << "the window was not moved";
    const std::vector<platform::ScreenRect> band{
        {inside.x * 15.0, (inside.y + 120) * 15.0, game.ScaleWidth(), 100 * 15.0}};
    const SeenBox box = seeBox("Where it lies now");
    EXPECT_EQ(box.footprint().topLeft(), box.searched(band));
}

// A manager may hold a box within a window of its own together with the window the box belongs to
// (notion puts a dialog in the frame of the window it is transient for, wherever it was asked to
// lie): the box then takes its place within that, where it leaves what it speaks of in sight.
// Placed beside the board by the whole screen, notion had it over the board. Where the manager
// holds each in a window of its own on the root, the box is the rest of the suite's.
TEST_F(Frames, ABoxHeldWithItsWindowLeavesWhatItSpeaksOfInSight) {
    const TallBoard& game = show<TallBoard>();
    const xcb_window_t window = game.topLevel()->winId();
    const auto board = [&] {
        const XPoint inside = view.insideAt(window);
        return QRect(inside.x, inside.y + 40, game.topLevel()->width(), 240);
    };
    bool together = false;
    whileABoxAsks("Held", [&](QWidget& box) {
        const std::vector<xcb_window_t> held = platform::onTheRoot(qtConnection(), {xcb_window_t(box.winId()), window});
        together = held[0] != XCB_WINDOW_NONE && held[0] == held[1];
        if (!together) return;
        const auto footprint = [&] {
            const XPoint inside = view.insideAt(box.winId());
            const platform::FrameMargins frame = view.frameOf(box.winId());
            return QRect(inside.x - frame.left, inside.y - frame.top, box.width() + frame.left + frame.right,
                         box.height() + frame.top + frame.bottom);
        };
        EXPECT_TRUE(waitFor([&] { return !footprint().intersects(board()); }))
            << "the box (" << footprint().x() << ", " << footprint().y() << ") " << footprint().width() << " x "
            << footprint().height() << " lies over the board (" << board().x() << ", " << board().y() << ") "
            << board().width() << " x " << board().height();
    });
    if (!together) GTEST_SKIP() << "the manager holds the box apart from its window";
}

// A box shows its whole title beside what the manager draws in its title bar, once the manager
// has framed a window of the program's: sawfish's six buttons and icon took more than the room
// a bar of three buttons leaves, and "Enter Name" and "Error" showed no title at all there, "Play
// Again?" nothing, "Bidding" "Biddi". Read where the bar shows its parts as windows of their own:
// what shows of the title's part holds the title, in letters a line of which fills the part where
// the bar takes more than the usual room beside it (sawfish's; wmaker's part is taller than its
// letters, and the room it leaves holds them). The
// bar is read as it is when the box is sized, from whatever window of the program's shows, not as
// it was when a window was first framed: sawfish built the maximized main window's bar anew, the
// frame's extents unchanged, and gave it its buttons only then. The window here is no form, so
// nothing reads its frame before the boxes do.
TEST_F(Frames, ABoxShowsItsWholeTitleBesideTheManagersTitleBar) {
    if (XSession::current()->windowManager() == kNoWindowManager) GTEST_SKIP() << "no manager frames a window";
    QWidget window;
    window.setWindowTitle("Tolvane");
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(waitFor([&] {
        return window.windowHandle()->isExposed() && platform::reparented(qtConnection(), window.winId());
    })) << "the window was never framed";
    settle();
    if (!platform::titlePart(qtConnection(), window.winId()))
        GTEST_SKIP() << "the manager's title bar shows none of its parts";
    struct Case {
        std::string title, prompt;
        int style = platform::vbOKOnly;
        bool input = false;
    };
    const Case cases[] = {
        {"Enter Name", "Enter Your Name", 0, true},
        {"Error", "Select a User", platform::vbOKOnly + platform::vbInformation},
        {"Bidding", "Your Partner suggests a bid of 4", platform::vbInformation},
        {"Play Again?", "You Win, Play again?", platform::vbYesNo + platform::vbInformation},
        {"Cat", "Cat", platform::vbOKOnly + platform::vbInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::optional<platform::TitlePart> part;
        int frameWidth = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            const bool framed = waitFor([&] {
                box = QApplication::activeModalWidget();
                return box && box->windowHandle()->isExposed() && level(box->winId()) >= 0 &&
                       platform::reparented(qtConnection(), box->winId());
            });
            EXPECT_TRUE(framed) << "the box never showed";
            if (framed) {
                settle();
                part = platform::titlePart(qtConnection(), box->winId());
                const platform::FrameMargins frame = view.frameOf(box->winId());
                frameWidth = box->width() + frame.left + frame.right;
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        if (c.input)
            platform::InputBox(c.prompt, c.title);
        else
            platform::MsgBox(c.prompt, c.style, c.title);
        settle();
        ASSERT_TRUE(part) << "no title shows in the box's title bar, " << frameWidth << " pixels wide";
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        if (part->beside > platform::kTitleBarRoomPixels && QFontMetrics(font).height() < part->height)
            font.setPixelSize(QFontInfo(font).pixelSize() * part->height / QFontMetrics(font).height());
        const int shows = frameWidth - part->beside;
        EXPECT_GE(shows, QFontMetrics(font).horizontalAdvance(QString::fromStdString(c.title)))
            << "of a frame " << frameWidth << " pixels wide, the bar takes " << part->beside << " beside the title";
    }
}

// A manager that has shown it answers but leaves a box's request unanswered (it hangs) holds that
// box a moment, and the boxes after it not at all; it is asked again all the same, and once it has
// answered, however late, a box is asked and placed by its answer from its first frame again.
TEST_F(Frames, AManagerThatAnswersLateIsAskedAgain) {
    if (!view.answersFrameRequests()) GTEST_SKIP() << "the manager answers no request";
    show<Game>();
    // A manager started by a test before is learned as a box first finds it, and asked after.
    seeBox("Learning");
    ASSERT_EQ(seeBox("Answered").asked, 1) << "the program has not learned that the manager answers";
    XSession& session = *XSession::current();
    // Paused only once it has done all it was given: a manager stopped while it holds the server
    // (as some do while they frame or unframe a window) would hold every client with it.
    settle();
    session.pauseWindowManager();
    std::vector<xcb_window_t> boxes;
    for (const char* title : {"Unanswered", "Not held"}) {
        // Closed once shown: the paused manager maps nothing.
        QTimer::singleShot(0, [&boxes] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            boxes.push_back(box->winId());
            box->done(0);
        });
        platform::MsgBox("Corlan Wins! Play again?", platform::vbYesNo, title);
    }
    EXPECT_FALSE(platform::managerAnswers()) << "still waited on";
    session.resumeWindowManager();
    settle();
    ASSERT_EQ(boxes.size(), 2u) << "a box never showed";
    EXPECT_EQ(view.frameRequestsFor(boxes[0]), 1);
    EXPECT_EQ(view.frameRequestsFor(boxes[1]), 0) << "held on a manager that left the box before unanswered";
    EXPECT_TRUE(waitFor([] { return platform::managerAnswers(); })) << "its late answer was never heard";
    const MappedPlaces mapped;
    const SeenBox again = seeBox("Asked again");
    EXPECT_EQ(again.asked, 1) << "not asked again";
    EXPECT_EQ(mapped.places.at("Asked again"), again.footprint().topLeft()) << "moved after it was mapped";
}

}  // namespace
}  // namespace gp
