#include "platform/x11/stacking_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The rules of stacking and focus over what a window manager did, and the one correction each
// breach gets. The windows: the main window, a game that belongs to it and holds it disabled, the
// game's score window that holds the game, a dialog of the main window's, a game that belongs to
// nothing (as Backgammon), and a box the game (or its score window) asks.
namespace gp {
namespace {

using platform::stacking::Correction;
using platform::stacking::Seen;
using platform::stacking::Window;
using platform::stacking::WindowId;

enum : WindowId { Main, Game, Score, Dialog, Free, Box };

struct Case {
    std::string what;
    std::vector<WindowId> stack;      // the windows that show, bottom first
    std::vector<WindowId> minimized;  // the windows minimized
    std::optional<WindowId> focus;
    std::optional<WindowId> drawnActive;  // the manager's
    bool elsewhere;                       // another program has the focus, where the program has none
    bool scoreLocks = true;           // the score window shows and holds the game
    std::optional<WindowId> boxOver;  // the window a box speaks over, where one is open
    std::vector<WindowId> restore, raise;
    std::optional<WindowId> focused;  // the correction's
    std::optional<WindowId> followed;
    std::optional<WindowId> wasIn{};  // where nothing has the focus: the window the user was in or turned to
    std::vector<WindowId> unmapped{};  // shown by the program, not yet mapped by the manager
};

bool in(const std::vector<WindowId>& ids, WindowId id) { return std::ranges::find(ids, id) != ids.end(); }

Seen seen(const Case& c) {
    const auto present = [&](WindowId id) { return in(c.stack, id) || in(c.minimized, id) || in(c.unmapped, id); };
    const bool score = present(Score);
    const auto window = [&](WindowId id) {
        Window w;
        w.id = id;
        w.shown = in(c.stack, id);
        w.minimized = in(c.minimized, id);
        switch (id) {
        case Main:
            if (!present(Game)) break;
            w.enabled = false;
            w.holders = score && c.scoreLocks ? std::vector<WindowId>{Game, Score} : std::vector<WindowId>{Game};
            break;
        case Game:
            w.owner = Main;
            w.enabled = !(score && c.scoreLocks);
            if (!w.enabled) w.holders = {Score};
            break;
        case Score: w.owner = Game; break;
        case Dialog: w.owner = Main; break;
        case Box:
            w.owner = c.boxOver;
            w.box = true;
            break;
        default: break;
        }
        return w;
    };
    Seen s;
    for (const WindowId id : c.stack) s.windows.push_back(window(id));
    for (const WindowId id : c.minimized) s.windows.push_back(window(id));
    for (const WindowId id : c.unmapped) s.windows.push_back(window(id));
    s.focus = c.focus;
    s.drawnActive = c.drawnActive;
    s.focusElsewhere = c.elsewhere;
    s.wasIn = c.wasIn;
    return s;
}

TEST(StackingRules, EachBreachGetsTheOneCorrectionThatPutsItRight) {
    const Case cases[] = {
        {"the rules hold", {Main, Game, Score}, {}, Score, {}, false, true, {}, {}, {}, {}, Score},
        {"the locked main window clicked over its game and score window",
         {Game, Score, Main}, {}, Main, {}, false, true, {}, {}, {Game, Score}, Score, {}},
        {"the game raised over the main window, its score window left beneath",
         {Score, Main, Game}, {}, Game, {}, false, true, {}, {}, {Score}, Score, {}},
        {"the focus on the locked main window, the stacking right (focus following the mouse)",
         {Main, Game}, {}, Main, {}, false, true, {}, {}, {}, Game, {}},
        {"a box's window raised over it, the box coming up with the windows it speaks over",
         {Main, Game, Box, Score}, {}, Score, {}, false, true, Score, {}, {Game, Score, Box}, Box, {}},
        {"the main window clicked while the game and its question are minimized",
         {Main}, {Game, Box}, Main, {}, false, true, Game, {Game, Box}, {Game, Box}, Box, {}},
        {"the game brought back, its question left minimized",
         {Main, Game}, {Box}, Game, {}, false, true, Game, {Box}, {Game, Box}, Box, {}},
        {"the question turned to while the game it speaks over stays minimized",
         {Main, Box}, {Game}, Box, {}, false, true, Game, {Game}, {Game, Box}, Box, {}},
        {"the manager draws the main window active while the question has the focus",
         {Main, Game, Box}, {}, Box, Main, false, true, Game, {}, {}, Box, {}},
        {"a dialog of the main window's turned to while the question waits",
         {Main, Game, Box, Dialog}, {}, Dialog, {}, false, true, Game, {}, {Game, Box}, Box, {}},
        {"another program has the focus", {Game, Score, Main}, {}, {}, {}, true, true, {}, {}, {}, {}, {}},
        {"another program has the focus, the question minimized", {Main, Game}, {Box}, {}, {}, true, true, Game, {}, {}, {}, {}},
        {"nothing has the focus as the user turns to the game whose question he minimized alone (metacity)",
         {Main, Game}, {Box}, {}, {}, false, true, Game, {Box}, {Game, Box}, Box, {}, Game},
        {"nothing has the focus, the question minimized alone, the user turned nowhere",
         {Main, Game}, {Box}, {}, {}, false, true, Game, {}, {}, {}, {}},
        {"nothing has the focus, no question open", {Game, Score, Main}, {}, {}, {}, false, true, {}, {}, {}, {}, {}},
        {"nothing has the focus while the manager names the game active, its score window gone (awesome)",
         {Main, Game}, {}, {}, Game, false, true, {}, {}, {}, Game, {}, Game},
        {"nothing has the focus, the user was in the game while its score window shows",
         {Main, Game, Score}, {}, {}, {}, false, true, {}, {}, {}, Score, {}, Game},
        {"nothing has the focus, the user was in the main window beneath its game",
         {Game, Main}, {}, {}, {}, false, false, {}, {}, {Game}, Game, {}, Main},
        {"the score window shown and yet to be mapped, the game focused",
         {Main, Game}, {}, Game, {}, false, true, {}, {}, {}, {}, {}, {}, {Score}},
        {"nothing has the focus as a question asks over the score window",
         {Main, Game, Score, Box}, {}, {}, {}, false, true, Score, {}, {}, Box, {}, Box},
        {"the main window over a game that belongs to nothing", {Free, Main}, {}, Main, {}, false, true, {}, {}, {}, {}, Main},
        {"the game turned to while its score window holds nothing",
         {Main, Game, Score}, {}, Game, {}, false, false, {}, {}, {}, {}, Game},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen s = seen(c);
        const Correction made = platform::stacking::correction(s);
        EXPECT_EQ(made.restore, c.restore);
        EXPECT_EQ(made.raise, c.raise);
        EXPECT_EQ(made.focus, c.focused);
        EXPECT_EQ(made.needed(), !c.restore.empty() || !c.raise.empty() || c.focused.has_value());
        EXPECT_EQ(platform::stacking::followed(s), c.followed);
    }
}

// A correction is what the rules ask of the windows as they are, and asks nothing of the windows as
// the correction leaves them: applied, it is the last one (the program never fights a manager that
// does as asked).
TEST(StackingRules, WhatACorrectionLeavesNeedsNoOther) {
    Seen s = seen({"", {Score, Game, Dialog, Box, Main}, {}, Main, {}, false, true, Game, {}, {}, {}, {}});
    const Correction made = platform::stacking::correction(s);
    ASSERT_TRUE(made.needed());
    std::vector<Window> after;
    for (const Window& w : s.windows)
        if (!in(made.raise, w.id)) after.push_back(w);
    for (const WindowId id : made.raise)
        after.push_back(*std::ranges::find(s.windows, id, &Window::id));
    s.windows = after;
    s.focus = made.focus;
    EXPECT_FALSE(platform::stacking::correction(s).needed());
}

// Declarations that come back on themselves (each window names the other) still give a correction,
// and one that ends.
TEST(StackingRules, DeclarationsThatComeBackOnThemselvesEnd) {
    Seen s;
    for (const WindowId id : {0, 1}) {
        Window w;
        w.id = id;
        w.owner = 1 - id;
        w.shown = true;
        s.windows.push_back(w);
    }
    s.focus = 0;
    const Correction made = platform::stacking::correction(s);
    EXPECT_EQ(made.raise.size(), 2u);
}

}  // namespace
}  // namespace gp
