#include "platform/x11/focus_decision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Whose the keyboard is, over who holds X's focus and what the manager names active, and which of
// the program's windows the user was in where nothing holds it. The windows: the main window, a game
// that belongs to it, the game's score window, and a box.
namespace gp {
namespace {

using platform::focus::Decision;
using platform::focus::Holder;
using platform::focus::Moment;
using platform::focus::Named;
using platform::stacking::Window;
using platform::stacking::WindowId;

enum : WindowId { Main, Game, Score, Box };

struct Case {
    std::string what;
    Holder holder;
    std::optional<WindowId> focus;  // where the program holds it
    Named active;
    std::optional<WindowId> activeWindow;  // where the program's window is named
    std::vector<WindowId> trail;
    // What the decision says: another program's moment, the window the user was in, the trail.
    bool elsewhere;
    std::optional<WindowId> wasIn;
    std::vector<WindowId> trailAfter;
    std::vector<WindowId> shown = {Main, Game};
    std::vector<WindowId> minimized = {};
    std::optional<WindowId> askedByTaskbar = {};
    bool managerChanged = false;
    std::optional<WindowId> turnedTo = {};
    bool activeNamedSince = false;
};

Moment momentOf(const Case& c) {
    Moment m;
    m.holder = c.holder;
    m.focus = c.focus;
    m.active = c.active;
    m.activeWindow = c.activeWindow;
    m.trail = c.trail;
    m.askedByTaskbar = c.askedByTaskbar;
    m.managerChanged = c.managerChanged;
    m.turnedTo = c.turnedTo;
    m.activeNamedSince = c.activeNamedSince;
    for (const WindowId id : {Main, Game, Score, Box}) {
        const bool shown = std::ranges::find(c.shown, id) != c.shown.end();
        const bool minimized = std::ranges::find(c.minimized, id) != c.minimized.end();
        if (!shown && !minimized) continue;
        Window w;
        w.id = id;
        w.shown = shown;
        w.minimized = minimized;
        w.box = id == Box;
        m.windows.push_back(w);
    }
    return m;
}

TEST(FocusDecision, WhoseTheKeyboardIsAndWhereTheUserWas) {
    const std::optional<WindowId> none;
    const Case cases[] = {
        // The program holds it: the window goes to the end of the trail.
        {"the game focused", Holder::Program, Game, Named::Program, Game, {Game, Main}, false, none, {Main, Game}},
        {"the program focused while the manager names another's window (its name lags)", Holder::Program, Main,
         Named::AnotherProgram, none, {Game}, false, none, {Game, Main}},
        {"a window of the program's own the rules do not hold focused", Holder::Program, none, Named::Program,
         none, {Main, Game}, false, none, {Main, Game}},
        // Another program holds it, whatever the manager names: the user is elsewhere, the trail ends.
        {"another program focused", Holder::AnotherProgram, none, Named::AnotherProgram, none, {Main, Game}, true,
         none, {}},
        {"another program focused, the manager still naming the game", Holder::AnotherProgram, none, Named::Program,
         Game, {Main, Game}, true, none, {}},
        {"another program focused while a box asks", Holder::AnotherProgram, none, Named::Nothing, none, {Main}, true,
         none, {}, {Main, Game, Box}},
        {"another program focused while a task bar asked for the game", Holder::AnotherProgram, none, Named::Nothing,
         none, {Main}, true, none, {}, {Main, Game}, {}, Game},
        // X's focus on nothing a moment while the manager names another program's window active.
        {"nothing focused, another program's window named", Holder::Nothing, none, Named::AnotherProgram, none,
         {Main, Game}, true, none, {}},
        {"the manager's window focused, another program's window named", Holder::Manager, none,
         Named::AnotherProgram, none, {Main, Game}, true, none, {}},
        // Nothing holds it: the window the user was in or turned to.
        {"nothing focused, the manager names the main window", Holder::Nothing, none, Named::Program, Main,
         {Main, Game}, false, Main, {Main, Game}},
        {"the manager's window focused, a task bar asked for the main window", Holder::Manager, none, Named::Nothing,
         none, {Game}, false, Main, {Game}, {Main, Game}, {}, Main},
        {"nothing focused, a box that never had it asks", Holder::Nothing, none, Named::Nothing, none, {Main, Game},
         false, Box, {Main, Game}, {Main, Game, Box}},
        {"nothing focused, the box had it: the latest that shows", Holder::Nothing, none, Named::Nothing, none,
         {Main, Box, Game}, false, Game, {Main, Box, Game}, {Main, Game, Box}},
        {"the score window closed onto nothing", Holder::Nothing, none, Named::Nothing, none, {Main, Game, Score},
         false, Game, {Main, Game, Score}},
        {"the manager's window focused after the game minimized", Holder::Manager, none, Named::Nothing, none,
         {Main, Game}, false, none, {Main, Game}, {Main}, {Game}},
        {"the game minimized, then the manager went", Holder::Nothing, none, Named::Nothing, none, {Main, Game}, false,
         Main, {Main, Game}, {Main}, {Game}, none, true},
        {"nothing focused and no trail", Holder::Nothing, none, Named::Nothing, none, {}, false, none, {}},
        // The user turned to a window of the program's (a click, a key, the program's activation),
        // whether or not X gave it the keys (no manager took it): the user is in it, whatever the
        // manager named before.
        {"nothing focused after a click into the game, a window that closed still named", Holder::Nothing, none,
         Named::AnotherProgram, none, {}, false, Game, {Game}, {Main, Game}, {}, none, false, Game},
        {"nothing focused after a key reached the game, the main window named before", Holder::Nothing, none,
         Named::Program, Main, {Main}, false, Game, {Main, Game}, {Main, Game}, {}, none, false, Game},
        {"nothing focused, another program's window named after a click into the game", Holder::Nothing, none,
         Named::AnotherProgram, none, {Main}, true, none, {}, {Main, Game}, {}, none, false, Game, true},
        {"the score window, opened from the game clicked, focused", Holder::Program, Score, Named::Program, Score, {},
         false, none, {Game, Score}, {Main, Game, Score}, {}, none, false, Game},
        {"nothing focused after the game closed, the main window activated by the program", Holder::Nothing, none,
         Named::Nothing, none, {}, false, Main, {Main}, {Main}, {}, none, false, Main},
        {"another program focused after a click into the game", Holder::AnotherProgram, none, Named::AnotherProgram,
         none, {Main}, true, none, {}, {Main, Game}, {}, none, false, Game},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = platform::focus::decide(momentOf(c));
        EXPECT_EQ(d.elsewhere, c.elsewhere);
        EXPECT_EQ(d.wasIn, c.wasIn);
        EXPECT_EQ(d.trail, c.trailAfter);
    }
}

// The manager names a window that others hold active after the user's last input (the locked main
// window, a game under its box): the user's turn to it by its title bar, unless it may answer a
// breach put right since the rules last held. A window no other holds, or the box itself, named
// active is no such turn.
TEST(FocusDecision, TheManagerNamingAHeldWindowIsTheUsersTurnUnlessItAnswersACorrection) {
    using platform::stacking::Seen;
    Window main, game, box;
    main.id = Main;
    game.id = Game;
    box.id = Box;
    game.owner = Main;
    box.owner = Game;
    box.box = true;
    main.enabled = false;
    main.shown = game.shown = box.shown = true;
    Window freeMain = main;
    freeMain.enabled = true;
    // The game above the main window, the user in it; the keys where told.
    const auto seen = [&](std::optional<WindowId> focus, std::optional<WindowId> named) {
        Seen s;
        s.windows = {main, game};
        s.focus = focus;
        s.wasIn = focus ? std::nullopt : std::optional<WindowId>(Game);
        s.drawnActive = named;
        return s;
    };
    Seen gameBeneath = seen({}, {});
    std::ranges::reverse(gameBeneath.windows);
    const std::vector<Window> locked = {main, game}, boxOpen = {main, game, box}, none = {freeMain, game};
    const struct {
        std::string what;
        WindowId named;
        std::vector<Window> windows;
        std::vector<Seen> putRight;
        bool usersTurn;
    } cases[] = {
        {"nothing put right since the rules held", Main, locked, {}, true},
        {"the focus lost to nothing put right, twice", Main, locked, {seen({}, {}), seen({}, {})}, true},
        {"the main window focused, put right", Main, locked, {seen(Main, {})}, false},
        {"the main window named active, put right", Main, locked, {seen({}, Main)}, false},
        {"the game named while nothing had the keys, put right", Main, locked, {seen({}, Game)}, false},
        {"the focus lost to nothing, then the main window focused, put right", Main, locked,
         {seen({}, {}), seen(Main, Main)}, false},
        {"nothing focused, the game beneath the main window, put right", Main, locked, {gameBeneath}, false},
        {"the game under its box, nothing put right", Game, boxOpen, {}, true},
        {"the game under its box, the focus lost to nothing put right", Game, boxOpen, {seen({}, {})}, true},
        {"the game under its box, the game named active, put right", Game, boxOpen, {seen({}, Game)}, false},
        {"the box itself", Box, boxOpen, {}, false},
        {"the game, no box open", Game, locked, {}, false},
        {"the main window, nothing holding it", Main, none, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::focus::namedByTheUser(c.named, c.windows, c.putRight), c.usersTurn);
    }
}

}  // namespace
}  // namespace gp
