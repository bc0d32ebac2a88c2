/*
 * Drives the Fore and Aft puzzle window through simulated clicks, menu choices and a virtual
 * clock, then checks the board, the piece positions, the sounds, the message boxes and the
 * settings files that result. The fixture writes the backward-move setting before the window
 * opens, so each test picks its rule at load. A click that the rules allow starts a move, which
 * one of two timers animates, and the helpers advance the clock in 15-unit ticks until both timers
 * stop. Pieces are numbered 1 to 16 and cells 1 to 17, and at the start cell 9 is empty. Tests
 * that open the window more than once unload it and settle before the next open.
 */
#include "foreaft_solver.h"

#include "games/towers-foreaft/foreaft.h"

#include "common/scaling.h"
#include "platform/files/files.h"
#include "support/game_window_test.h"

#include <set>
#include <string>
#include <vector>

namespace {

using platform::vbNo;
using platform::vbYes;

constexpr const char* kWin = "You Win! Play again?";

class ForeAftTest : public gp::GameWindowTest {
protected:
    ForeAftTest() : GameWindowTest("foreaft") {}

    // The setting is written before openGame so that the window's load reads it. The text goes in
    // exactly as given, so an empty string and case or whitespace variants reach the window
    // unchanged.
    foreaft& openWith(const std::string& backwards) {
        platform::writeSetting("\\backwards.dat", backwards);
        return openGame<foreaft>();
    }

    // Either timer running counts as a move in progress; the tests never ask which of the two it
    // is.
    static bool moving(const foreaft& w) { return w.Timer1.Enabled || w.Timer2.Enabled; }

    // Runs the virtual clock until the move has ended; returns the ticks it took.
    int finish(foreaft& w) {
        int ticks = 0;
        // The 200-tick cap stops a move that never ends from hanging the test, and the expectation
        // below then reports it. Each tick advances the clock by 15 units.
        while (moving(w) && ticks < 200) {
            advance(15);
            ++ticks;
        }
        EXPECT_FALSE(moving(w)) << "the move never ends";
        return ticks;
    }

    // A click on the piece and the move it starts, played to its end; false when nothing moved.
    bool play(foreaft& w, int piece) {
        click(w.picture2[piece]);
        // A refused click starts no timer, so no clock time passes and the board stays as it was.
        if (!moving(w)) return false;
        finish(w);
        return true;
    }

    // A piece rests 160 twips right of and 150 twips below its cell picture, scaled as the window
    // scales. At scale 1, a cell whose Left is 1000 puts its piece's Left at 1160.
    static double restLeft(const foreaft& w, int cell, float scale) {
        return w.Picture1[cell].Left + core::scaled(160, scale);
    }
    static double restTop(const foreaft& w, int cell, float scale) {
        return w.Picture1[cell].Top + core::scaled(150, scale);
    }

    // Every piece at rest on its cell, or less than a step past it along its last move.
    static void expectAtRest(const foreaft& w, float scale) {
        for (int p = 1; p <= 16; ++p) {
            const int cell = w.board.piecepos[p];
            // The band of 40 twips either side allows for a last step that lands past the rest by
            // less than one step; no step is longer than 40 twips.
            EXPECT_GE(w.picture2[p].Left, restLeft(w, cell, scale) - 40) << "piece " << p;
            EXPECT_LT(w.picture2[p].Left, restLeft(w, cell, scale) + 40) << "piece " << p;
            EXPECT_GE(w.picture2[p].Top, restTop(w, cell, scale) - 40) << "piece " << p;
            EXPECT_LT(w.picture2[p].Top, restTop(w, cell, scale) + 40) << "piece " << p;
            EXPECT_TRUE(w.picture2[p].Enabled) << "piece " << p;
        }
    }

    static void expectStart(const foreaft& w) {
        for (int p = 1; p <= 16; ++p) {
            // At the start, pieces 1 to 8 stand on cells 1 to 8 and pieces 9 to 16 one cell
            // further on, on cells 10 to 17, which leaves cell 9 empty. Piece 12, for example,
            // stands on cell 13.
            EXPECT_EQ(w.board.piecepos[p], p <= 8 ? p : p + 1) << p;
            EXPECT_DOUBLE_EQ(w.picture2[p].Left, restLeft(w, w.board.piecepos[p], 1)) << p;
            EXPECT_DOUBLE_EQ(w.picture2[p].Top, restTop(w, w.board.piecepos[p], 1)) << p;
            EXPECT_TRUE(w.picture2[p].Enabled) << p;
        }
        EXPECT_EQ(w.board.emptycell, 9);
        EXPECT_FALSE(moving(w));
    }
};

TEST_F(ForeAftTest, ThePuzzleIsSolvedByClicksWithEveryMoveAnimated) {
    auto& w = openWith("NO");
    const std::vector<int> clicks = foreafttest::solution();
    ASSERT_FALSE(clicks.empty());
    boxes.expect(kWin, vbYes);
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        const int p = clicks[k];
        const double left = w.picture2[p].Left;
        const double top = w.picture2[p].Top;
        click(w.picture2[p]);
        ASSERT_TRUE(moving(w)) << "move " << k + 1 << ": piece " << p;
        advance(15);
        // Sampled after a single tick, so a move that jumped to its end in one step would still
        // pass here but fail the tick count below.
        EXPECT_TRUE(w.picture2[p].Left != left || w.picture2[p].Top != top) << "the first step shows";
        EXPECT_GT(finish(w), 10) << "a move takes many steps";
        // The win question comes only when the last move has finished: shown() holds no box after
        // each earlier move and exactly one after the last.
        EXPECT_EQ(boxes.shown().size(), k + 1 == clicks.size() ? 1u : 0u) << "move " << k + 1;
    }
    // One squirt.wav for each click, because the sound starts switched on.
    EXPECT_EQ(sounds.played(), std::vector<std::string>(clicks.size(), "squirt.wav"));
    // Yes: the start again.
    expectStart(w);
}

TEST_F(ForeAftTest, TheQuestionWaitsForTheLastMoveToEndAndNoKeepsTheBoard) {
    auto& w = openWith("NO");
    const std::vector<int> clicks = foreafttest::solution();
    // Every move but the last is played to its end, so only the final move is observed tick by
    // tick.
    for (std::size_t k = 0; k + 1 < clicks.size(); ++k) ASSERT_TRUE(play(w, clicks[k]));
    click(w.picture2[clicks.back()]);
    // One tick into the last move, the question must not be up yet.
    advance(15);
    EXPECT_TRUE(boxes.shown().empty()) << "asked while the last piece still moves";
    boxes.expect(kWin, vbNo);
    finish(w);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Keep Playing?");
    EXPECT_TRUE(foreaftrules::won(w.board));
    expectAtRest(w, 1);
    // Without backward moves no piece can move on the won board.
    for (int p = 1; p <= 16; ++p) EXPECT_FALSE(play(w, p)) << p;
}

TEST_F(ForeAftTest, ExactlyEightPiecesMoveAtTheStart) {
    auto& w = openWith("NO");
    // The control arrays start at index 1: the pieces, the cells and the lines have no element 0.
    EXPECT_FALSE(w.picture2.exists(0));
    EXPECT_FALSE(w.Picture1.exists(0));
    EXPECT_FALSE(w.Line1.exists(0));
    expectStart(w);
    std::set<int> movers;
    for (int p = 1; p <= 16; ++p) {
        click(w.picture2[p]);
        if (moving(w)) movers.insert(p);
        // New Game after each click puts the start layout back, so every piece is tried from the
        // same board. Only pieces that can reach the empty cell 9 start a move.
        chooseMenu(w.new_);
    }
    EXPECT_EQ(movers, (std::set<int>{3, 6, 7, 8, 9, 10, 11, 14}));
    // Each accepted click plays its sound at once, even though New Game cuts the move short.
    EXPECT_EQ(sounds.played().size(), 8u);
    expectStart(w);
}

TEST_F(ForeAftTest, JumpsPassOverEitherColourAndLeaveItInPlace) {
    auto& w = openWith("NO");
    ASSERT_TRUE(play(w, 3));  // over green 6, down into cell 9
    EXPECT_EQ(w.board.piecepos[3], 9);
    EXPECT_EQ(w.board.piecepos[6], 6);
    EXPECT_EQ(w.board.emptycell, 3);
    // New Game resets the board before the second scenario starts.
    chooseMenu(w.new_);
    ASSERT_TRUE(play(w, 8));  // green 8 slides right into cell 9
    ASSERT_TRUE(play(w, 9));  // red 9 jumps left from cell 10 over green 8 into cell 8
    EXPECT_EQ(w.board.piecepos[9], 8);
    EXPECT_EQ(w.board.piecepos[8], 9);
    EXPECT_EQ(w.board.emptycell, 10);
    expectAtRest(w, 1);
}

// The setting file's text decides the rule and the tick: only "YES" allows backward moves.
TEST_F(ForeAftTest, BackwardMovesFollowTheSettingAndItsTick) {
    struct Case {
        const char* setting;
        bool backwards;
    };
    // Only the exact text YES turns backward moves on. Lowercase, mixed case, surrounding spaces,
    // an empty file and a trailing CRLF all give the forward-only rule.
    const Case cases[] = {{"YES", true},   {"NO", false},   {"", false},      {"maybe", false},
                          {"yes", false},  {"Yes", false},  {"YES ", false},  {" YES", false},
                          {"NO ", false},  {"YES\r\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.setting) + '"');
        auto& w = openWith(c.setting);
        EXPECT_EQ(w.backwordsmoves.Checked, c.backwards);
        EXPECT_EQ(w.nobackwardsmoves.Checked, !c.backwards);
        // Green 8 first slides right into cell 9. The next click asks it to go back left, which is
        // a backward move.
        ASSERT_TRUE(play(w, 8));
        EXPECT_EQ(play(w, 8), c.backwards) << "green 8 back to the left";
        EXPECT_EQ(w.board.piecepos[8], c.backwards ? 8 : 9);
        // Unload and settle so that the next case opens a fresh window that reads the new setting.
        w.Unload();
        settle();
    }
}

TEST_F(ForeAftTest, TheSettingsMenuWritesTheRuleForTheNextClick) {
    auto& w = openWith("NO");
    ASSERT_TRUE(play(w, 8));
    // The menu choice takes effect for the very next click and leaves the board as it stands.
    chooseMenu(w.backwordsmoves);
    // The menu writes the setting with a CRLF ending.
    EXPECT_EQ(platform::readFile("\\backwards.dat"), "YES\r\n");
    EXPECT_TRUE(w.backwordsmoves.Checked);
    EXPECT_FALSE(w.nobackwardsmoves.Checked);
    EXPECT_EQ(w.board.piecepos[8], 9) << "the board stays";
    EXPECT_TRUE(play(w, 8));
    chooseMenu(w.nobackwardsmoves);
    EXPECT_EQ(platform::readFile("\\backwards.dat"), "NO\r\n");
    EXPECT_FALSE(w.backwordsmoves.Checked);
    EXPECT_TRUE(w.nobackwardsmoves.Checked);
    ASSERT_TRUE(play(w, 8));
    EXPECT_FALSE(play(w, 8));
}

TEST_F(ForeAftTest, AClickDuringAMoveIsIgnored) {
    auto& w = openWith("NO");
    click(w.picture2[8]);
    advance(15);
    const double left3 = w.picture2[3].Left, top3 = w.picture2[3].Top;
    // While a move runs, every other piece is disabled, so clicks on them are dropped and
    // board.clicked keeps the moving piece.
    EXPECT_FALSE(w.picture2[3].Enabled);
    click(w.picture2[3]);
    click(w.picture2[10]);
    EXPECT_EQ(w.board.clicked, 8);
    finish(w);
    EXPECT_EQ(w.board.piecepos[8], 9);
    EXPECT_EQ(w.board.piecepos[3], 3);
    EXPECT_DOUBLE_EQ(w.picture2[3].Left, left3);
    EXPECT_DOUBLE_EQ(w.picture2[3].Top, top3);
    // Only the one accepted click made a sound.
    EXPECT_EQ(sounds.played().size(), 1u);
    expectAtRest(w, 1);
}

// At 640 x 480 a step right, down or up is 40 x 0.78 twips, a step left 40 twips, and a move ends
// on the first step that reaches or passes its rest.
TEST_F(ForeAftTest, MovesStepAtTheScaleButLeftAlwaysByFortyTwips) {
    setScreen(640, 480);
    auto& w = openWith("YES");
    const float scale = 0.78f;
    // At scale 0.78 a step is 31.2 twips; scaled must give exactly 40 times the scale.
    const double step = core::scaled(40, scale);
    EXPECT_DOUBLE_EQ(step, double(40 * scale));
    struct Case {
        int piece;
        bool vertical;
        double stride;
        const char* what;
    };
    // The cases run in order on one board, each starting where the one before left off. The target
    // is read from emptycell just before each click.
    const Case cases[] = {
        {8, false, step, "green 8 right into 9"},   {8, false, -40, "green 8 back left into 8"},
        {6, true, step, "green 6 down into 9"},     {6, true, -step, "green 6 back up into 6"},
        {7, false, step, "green 7 jumps right into 9"}, {7, false, -40, "green 7 jumps back left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int target = w.board.emptycell;
        click(w.picture2[c.piece]);
        ASSERT_TRUE(moving(w));
        std::vector<double> places;
        for (int ticks = 0; moving(w) && ticks < 100; ++ticks) {
            advance(15);
            places.push_back(c.vertical ? w.picture2[c.piece].Top : w.picture2[c.piece].Left);
        }
        ASSERT_GE(places.size(), 2u);
        // Every step after the first sample must differ from the one before by exactly the stride.
        for (std::size_t k = 1; k < places.size(); ++k) EXPECT_NEAR(places[k] - places[k - 1], c.stride, 1e-9);
        const double rest = c.vertical ? restTop(w, target, scale) : restLeft(w, target, scale);
        // past is how far the final place lies beyond the rest, measured in the direction of
        // travel. It must fall in [0, |stride|).
        const double past = (places.back() - rest) * (c.stride > 0 ? 1 : -1);
        EXPECT_GE(past, 0);
        EXPECT_LT(past, std::abs(c.stride));
        const double before = places[places.size() - 2];
        // The place before the last must lie short of the rest by more than 0 and at most one
        // stride. For example, with a stride of 31.2 and the rest 20 ahead of that place, the last
        // step lands 11.2 past the rest.
        EXPECT_LT((rest - before) * (c.stride > 0 ? 1 : -1), std::abs(c.stride) + 1e-9) << "ended a step late";
        EXPECT_GT((rest - before) * (c.stride > 0 ? 1 : -1), 0) << "ended a step late";
        EXPECT_EQ(w.board.piecepos[c.piece], target);
    }
}

// New Game during a move drops the move: both timers stop, every piece takes clicks again, and the
// moving piece is back on its start cell. A vertical move whose piece already stands in the new
// empty cell's column would otherwise never end.
TEST_F(ForeAftTest, NewGameDuringAMoveStartsACleanBoard) {
    // Piece 8 moves sideways into cell 9 and piece 3 moves down into it, so both directions are
    // covered.
    for (int piece : {8, 3}) {
        SCOPED_TRACE(piece);
        auto& w = openWith("NO");
        click(w.picture2[piece]);
        // 45 units is three ticks, so the move is under way when New Game is chosen.
        advance(45);
        ASSERT_TRUE(moving(w));
        chooseMenu(w.new_);
        expectStart(w);
        // A long wait after the reset shows that no timer keeps moving a piece.
        advance(1000);
        expectStart(w);
        EXPECT_TRUE(play(w, piece)) << "the piece moves again from its start";
        EXPECT_EQ(w.board.piecepos[piece], 9);
        w.Unload();
        settle();
    }
}

TEST_F(ForeAftTest, TheSoundIsHeardOncePerAcceptedMoveWhileSwitchedOn) {
    auto& w = openWith("NO");
    EXPECT_TRUE(w.onsound.Checked);
    // Piece 1 cannot move at the start, so the click is refused.
    EXPECT_FALSE(play(w, 1));
    EXPECT_TRUE(sounds.played().empty()) << "a refused click is silent";
    ASSERT_TRUE(play(w, 8));
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"squirt.wav"});
    chooseMenu(w.off);
    EXPECT_EQ(platform::readFile("\\Data\\foreaftsound.dat"), "NO\r\n");
    EXPECT_TRUE(w.off.Checked);
    EXPECT_FALSE(w.onsound.Checked);
    // With the sound off, an accepted move adds nothing to the played list.
    ASSERT_TRUE(play(w, 9));
    EXPECT_EQ(sounds.played().size(), 1u);
    chooseMenu(w.onsound);
    EXPECT_EQ(platform::readFile("\\Data\\foreaftsound.dat"), "YES\r\n");
    ASSERT_TRUE(play(w, 10));
    EXPECT_EQ(sounds.played().size(), 2u);
}

// Settings stands after Sound, and the board has no Help menu.
TEST_F(ForeAftTest, MenusStandInTheirDesignOrder) {
    auto& w = openWith("NO");
    // The menu bar still holds four captions; Help is among them but hidden.
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "Sound", "Settings", "Help"}));
    EXPECT_FALSE(w.help.Visible);
    EXPECT_TRUE(w.Settings.Visible);
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.Settings), (std::vector<std::string>{"Backwards Moves", "No Backwards Moves"}));
}

// A click on the main window made while the game just shown has yet to become active (the program
// busy opening it) comes after that activation: the game locks the main window all the same.
TEST_F(ForeAftTest, AClickOnTheMainWindowAsTheGameOpensLeavesItLocked) {
    // The window the game is opened from, as the game chooser, which goes as the game shows.
    class Opener : public platform::Form {};
    // The main window, then the opener, then the game are set up. The opener is unloaded and the
    // user activates main before settle delivers the game's own activation.
    auto& main = open<gp::mainstandin>();
    open<Opener>();
    auto& w = platform::window<foreaft>();
    w.Show();
    platform::unload<Opener>();
    platform::userActivate(main);
    settle();
    EXPECT_FALSE(main.Enabled) << "the main window was left usable beside the game";
    EXPECT_EQ(platform::activeForm(), &w);
}

TEST_F(ForeAftTest, OpensAtItsDesignPlaceAndLocksTheMainWindowOnlyWhenActive) {
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {{640, 480, 0.78f}, {800, 600, 1}, {1024, 768, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        auto& main = open<gp::mainstandin>();
        auto& w = platform::window<foreaft>();
        // Loading the game window alone leaves main enabled; only showing it and settling disables
        // main.
        EXPECT_TRUE(main.Enabled) << "the load leaves the main window alone";
        w.Show();
        settle();
        EXPECT_FALSE(main.Enabled);
        const double s = c.scale;
        EXPECT_EQ(w.Caption.get(), "Fore and Aft");
        // At 640 x 480, s = 0.78 and ScaleWidth = 4725 x 0.78 - 120 x 0.22 = 3685.5 - 26.4 =
        // 3659.1. At scale 1 the second term vanishes.
        EXPECT_DOUBLE_EQ(w.ScaleWidth(), 4725 * s - 120 * (1 - s));
        // Not centred: the client area's left edge at 4290 twips of the design.
        EXPECT_DOUBLE_EQ(w.Left, (4290 - 60) * s);
        EXPECT_DOUBLE_EQ(w.Picture1[17].Left, 3480 * s);
        EXPECT_DOUBLE_EQ(w.Picture1[17].Width, 735 * s);
        EXPECT_DOUBLE_EQ(w.picture2[16].Width, 495 * s);
        EXPECT_DOUBLE_EQ(w.Line1[12].X2, 4200 * s);
        EXPECT_DOUBLE_EQ(w.Line1[12].Y1, 4080 * s);
        EXPECT_DOUBLE_EQ(w.picture2[16].Left, w.Picture1[17].Left + core::scaled(160, c.scale));
        EXPECT_TRUE(showsFile(w.Picture1[1], "\\Images\\white.bmp"));
        EXPECT_EQ(w.picture2[1].Picture, w.Image2.Picture);
        EXPECT_EQ(w.picture2[16].Picture, w.Image3.Picture);
        EXPECT_FALSE(w.Image2.Visible);
        // Exit closes the game and gives the main window back.
        chooseMenu(w.exit);
        settle();
        EXPECT_TRUE(main.Enabled);
        main.Unload();
        settle();
    }
}

}  // namespace
