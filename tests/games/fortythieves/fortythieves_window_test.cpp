/*
 * Checks the Forty Thieves window through the test fixture, which opens the game, sets screen
 * sizes, chooses menus, drags cards and turns the stock. The tests cover the layout at each screen
 * size: the scale, the window's size and place, and the positions of the cards, foundations,
 * column placeholders, drop areas and stock. They also cover the deal order, the menus, the sound
 * switch and its setting file, the rules page, locking of the main window, and play when pictures
 * are missing. Each test that loops over screens or settings unloads the window and settles before
 * its next pass.
 */
#include "fortythieves_fixture.h"

#include "games/fortythieves/fortythieves_rules.h"

#include "common/rules.h"
#include "core/cards.h"
#include "core/stock.h"
#include "platform/files/files.h"
#include "platform/forms/input.h"

#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using fortythievestest::at;
using fortythievestest::code;
using fortythievestest::second;

// The picture each foundation slot shows while it is still empty.
constexpr const char* kMaroon = "\\Images\\maroon.bmp";

// One screen size with the scale the window should pick and the column and row steps in twips,
// both before scaling.
struct ScreenCase {
    int width;
    int height;
    float scale;
    double columnStep;
    double rowStep;
};

// The window's own factor at every size; at 640 x 480 the 1000 twips it adds stop at the screen's
// bottom, a title bar's 30 pixels short of it, and the dealt rows lie the 10.5 pixels apart that
// show a face's whole index (225 x 0.7 twips) rather than 300 x 0.7 x 0.7.
TEST_F(FortyThievesTest, LoadScalesTheTableAndDealsAtEachScreenSize) {
    // Column steps are 1200 times the scale (1200 x 0.87 = 1044). The row step is 300 x 0.87 = 261
    // at 800 x 600, but at 640 x 480 it is 225 rather than 210. The 1280 x 1024 screen keeps the
    // 1024 x 768 factor.
    const ScreenCase cases[] = {
        {1024, 768, 1.0f, 1200, 300},
        {800, 600, 0.87f, 1044, 261},
        {640, 480, 0.7f, 840, 225},
        {1280, 1024, 1.0f, 1200, 300},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        auto& w = openGame<fortythieves>();
        const double s = c.scale;
        EXPECT_EQ(w.table.scale, c.scale);
        EXPECT_EQ(w.Caption.get(), "Forty Thieves");
        // Example at 640 x 480: 8310 x 0.7 + 1000 = 6817 twips, which is capped at (480 - 30) x 15
        // = 6750. At 800 x 600 the 7229.7 twips stay under the 8550 cap.
        EXPECT_DOUBLE_EQ(w.Height, std::min(8310 * s + (c.width == 640 ? 1000 : 0), (c.height - 30) * 15.0));
        // Ten column steps, one card width and 400 twips of margin; at 1024 x 768 that is 12000 +
        // 1065 + 400 = 13465.
        EXPECT_NEAR(w.Width, c.columnStep * 10 + 1065 * s + 400, 0.01);
        // Centred once sized, and whole on the screen: moved up just enough where a title bar would
        // otherwise take its bottom edge past the screen's, once the deepest column has grown it.
        const double deepest = fortythievesrules::deepesttop(w.table) + 1440 * s + (w.Height - w.ScaleHeight());
        EXPECT_DOUBLE_EQ(w.Left, (c.width * 15 - w.Width) / 2);
        // Top is centred unless the taller of the window and its deepest column would cross the
        // screen's bottom less a title bar, and it never goes above zero.
        EXPECT_NEAR(w.Top,
                    std::max(0.0, std::min((c.height * 15 - w.Height) / 2,
                                           c.height * 15 - std::max(w.Height.get(), deepest) - 30 * 15)),
                    0.01);
        EXPECT_GE(w.Left, 0);
        EXPECT_GE(w.Top, 0);

        // Every one of the 104 cards keeps a scaled card's size, whether it is dealt or not.
        for (int k = 1; k <= 104; ++k) {
            EXPECT_DOUBLE_EQ(w.Image1[k].Width, 1065 * s) << k;
            EXPECT_DOUBLE_EQ(w.Image1[k].Height, 1440 * s) << k;
        }
        // The first forty cards fill four rows of ten: card 11 is column 1, row 2, at top (2760 +
        // 261) x 0.87 on an 800 x 600 screen.
        for (int k = 1; k <= 40; ++k) {
            const int column = (k - 1) % 10 + 1;
            const int row = (k - 1) / 10 + 1;
            EXPECT_DOUBLE_EQ(w.Image1[k].Left, c.columnStep * column) << k;
            EXPECT_DOUBLE_EQ(w.Image1[k].Top, (2760 + (row - 1) * c.rowStep) * s) << k;
        }
        // Card 41, the waste's first card, sits to the right of the stock picture.
        EXPECT_DOUBLE_EQ(w.Image1[41].Left, 2040 * s);
        EXPECT_DOUBLE_EQ(w.Image1[41].Top, 480 * s);
        // Only the bottom dealt row (31 to 40) and card 41 may be dragged after the deal.
        std::set<int> free;
        for (int k = 31; k <= 41; ++k) free.insert(k);
        EXPECT_EQ(draggable(w), free);
        expectMirrorsTable(w);
        // The four dealt rows lie inside the client area.
        EXPECT_LE(w.Image1[40].Top + w.Image1[40].Height, w.ScaleHeight());
        EXPECT_LE(w.Image1[40].Left + w.Image1[40].Width, w.ScaleWidth());

        // The eight foundations run 1200 twips apart from 3600, level with the waste card.
        for (int k = 1; k <= 8; ++k) {
            const platform::Image& f = w.slot[k];
            EXPECT_DOUBLE_EQ(f.Left, (3600 + 1200 * (k - 1)) * s) << k;
            EXPECT_DOUBLE_EQ(f.Top, 480 * s) << k;
            EXPECT_DOUBLE_EQ(f.Width, 1065 * s) << "a card's size";
            EXPECT_DOUBLE_EQ(f.Height, 1440 * s);
            EXPECT_TRUE(showsFile(f, kMaroon)) << k;
        }
        // Each column has a placeholder behind its cards and a drop area 1455 wide. Because the
        // column step is only 1200, neighbouring drop areas overlap.
        for (int k = 1; k <= 10; ++k) {
            const platform::Image& p = w.blankslot[k];
            EXPECT_DOUBLE_EQ(p.Left, 1200 * k * s) << k;
            EXPECT_DOUBLE_EQ(p.Top, 2760 * s) << k;
            EXPECT_DOUBLE_EQ(p.Width, 1065 * s);
            EXPECT_DOUBLE_EQ(p.Height, 1440 * s);
            EXPECT_FALSE(onTop(w, p)) << "the column's cards lie in front of its placeholder";
            EXPECT_NEAR(w.Image1[at(k, 1)].Left, p.Left, 0.001);
            const platform::Image& area = w.Image2[k];
            EXPECT_EQ(area.Left, p.Left);
            EXPECT_EQ(area.Top, p.Top);
            EXPECT_DOUBLE_EQ(area.Width, 1455 * s);
            EXPECT_DOUBLE_EQ(area.Height, 7215 * s);
        }
        EXPECT_DOUBLE_EQ(w.deckpic.Left, 360 * s);
        EXPECT_DOUBLE_EQ(w.deckpic.Top, 360 * s);
        EXPECT_DOUBLE_EQ(w.deckpic.Width, 1365 * s);
        EXPECT_DOUBLE_EQ(w.deckpic.Height, 1695 * s);
        EXPECT_TRUE(w.deckpic.Visible);
        EXPECT_TRUE(w.deckpic.Enabled);
        EXPECT_TRUE(showsFile(w.deckpic, core::stockfull));
        // The window is unloaded and settled so the next screen size opens a fresh one.
        w.Unload();
        settle();
    }
}

TEST_F(FortyThievesTest, DealIsNeverOfferedAndNewGameAlwaysIs) {
    auto& w = openGame<fortythieves>();
    EXPECT_FALSE(w.deal.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
    EXPECT_EQ(w.div.Caption.get(), "-");
    chooseMenu(w.newgame);
    EXPECT_FALSE(w.deal.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
}

// Each deal shuffles the two decks apart: the tableau and the waste's first card are forty-one
// different faces of deck one.
TEST_F(FortyThievesTest, EveryDealShufflesBothDecksApart) {
    auto& w = openGame<fortythieves>();
    // Index 0 of deckorder is unused. Positions 1 to 52 must hold 52 distinct values topping at
    // 52, and 53 to 104 must hold values from 53 up, so no card crosses between the halves.
    std::vector<std::array<std::int16_t, 105>> deals;
    for (int game = 0; game < 3; ++game) {
        SCOPED_TRACE(game);
        std::set<int> one(w.table.deckorder.begin() + 1, w.table.deckorder.begin() + 53);
        std::set<int> two(w.table.deckorder.begin() + 53, w.table.deckorder.end());
        EXPECT_EQ(one.size(), 52u);
        EXPECT_EQ(*one.rbegin(), 52);
        EXPECT_EQ(two.size(), 52u);
        EXPECT_EQ(*two.begin(), 53);
        expectMirrorsTable(w);
        deals.push_back(w.table.deckorder);
        chooseMenu(w.newgame);
    }
    // Only neighbouring deals are compared.
    EXPECT_NE(deals[0], deals[1]);
    EXPECT_NE(deals[1], deals[2]);
}

TEST_F(FortyThievesTest, MenusStandInTheirDesignOrder) {
    auto& w = openGame<fortythieves>();
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "Deal", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
}

// Off writes NO to the sound file and two turns stay silent. On writes YES, and one turn plays the
// flick.
TEST_F(FortyThievesTest, SoundMenuWritesTheSwitchAndSilencesTheFlick) {
    auto& w = openGame<fortythieves>();
    EXPECT_TRUE(w.onsound.Checked);
    EXPECT_FALSE(w.off.Checked);
    chooseMenu(w.off);
    EXPECT_EQ(platform::readFile("\\Data\\fortythievessound.dat"), "NO\r\n");
    EXPECT_TRUE(w.off.Checked);
    EXPECT_FALSE(w.onsound.Checked);
    turn(w, 2);
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(w.onsound);
    EXPECT_EQ(platform::readFile("\\Data\\fortythievessound.dat"), "YES\r\n");
    EXPECT_TRUE(w.onsound.Checked);
    EXPECT_FALSE(w.off.Checked);
    turn(w);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
}

TEST_F(FortyThievesTest, OnlyExactlyYesLoadsWithSoundAndTheChoiceHoldsForTheNextLoad) {
    // The match is case sensitive: "yes", "NO" and an empty file all load with sound off.
    for (const char* text : {"NO", "yes", ""}) {
        SCOPED_TRACE(text);
        platform::writeSetting("\\Data\\fortythievessound.dat", text);
        auto& w = openGame<fortythieves>();
        EXPECT_TRUE(w.off.Checked);
        EXPECT_FALSE(w.onsound.Checked);
        turn(w);
        EXPECT_TRUE(sounds.played().empty());
        w.Unload();
        settle();
    }
    // The choice of On made in one window must be read back when the window next loads.
    chooseMenu(openGame<fortythieves>().onsound);
    close(*platform::loaded<fortythieves>());
    auto& again = openGame<fortythieves>();
    EXPECT_TRUE(again.onsound.Checked);
    EXPECT_FALSE(again.off.Checked);
}

TEST_F(FortyThievesTest, RulesShowTheFortyThievesPage) {
    auto& w = openGame<fortythieves>();
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{common::rulesfile("fortythieves")});
}

TEST_F(FortyThievesTest, GameLocksTheMainWindowUntilItCloses) {
    auto& w = openGame<fortythieves>();
    auto& main = platform::window<gp::mainstandin>();
    EXPECT_FALSE(main.Enabled);
    main.Enabled = true;
    open<gp::mainstandin>();
    w.Show();
    settle();
    EXPECT_FALSE(main.Enabled) << "each activation locks it again";
    chooseMenu(w.exit);
    settle();
    EXPECT_EQ(platform::loaded<fortythieves>(), nullptr);
    EXPECT_TRUE(main.Enabled);
}

// A move to a foundation and five turns must not survive a close. 63 is 104 cards less the 40
// dealt and the waste's first card.
TEST_F(FortyThievesTest, OpeningTheWindowAgainDealsANewGame) {
    auto& w = openWith({{at(1, 4), code("AS")}});
    drag(w.Image1[at(1, 4)], w.slot[1]);
    turn(w, 5);
    close(w);
    EXPECT_EQ(platform::loaded<fortythieves>(), nullptr);
    auto& again = openGame<fortythieves>();
    EXPECT_EQ(again.table.stockleft, 63);
    EXPECT_EQ(again.table.nextrank[1], 1);
    EXPECT_TRUE(showsFile(again.slot[1], kMaroon));
    EXPECT_TRUE(showsFile(again.deckpic, core::stockfull));
    expectMirrorsTable(again);
}

// Where two drop areas overlap, the right-hand one lies in front: the overlap covers its own
// column's cards, not its neighbour's.
TEST_F(FortyThievesTest, TheOverlapOfTwoDropAreasBelongsToTheRightHandColumn) {
    // The point lies 100 twips into the right-hand area. Since areas are 1455 wide on a 1200 step,
    // it also lies inside the left-hand area.
    auto& w = openWith({{at(2, 4), code("6H")}, {at(5, 4), code("5H")}, {at(1, 4), code("7H")}});
    for (int c = 1; c < 10; ++c) {
        const platform::Image& right = w.Image2[c + 1];
        const double x = right.windowX() + 100;
        const double y = right.windowY() + 4000;
        ASSERT_LT(x, w.Image2[c].windowX() + w.Image2[c].Width) << "inside the overlap";
        EXPECT_EQ(platform::input::hitTest(w, x, y), &right) << c;
    }
    // Dropping the 5H at that point lands on column 2 and gives the card tag "102", with one flick
    // played.
    drag(w.Image1[at(5, 4)], w.Image2[2], 100, 4000);
    EXPECT_EQ(tagOf(w, w.Image1[at(5, 4)]), "102");
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
}

// A missing face, stock or empty-foundation picture leaves that picture empty; the cards keep a
// face's size and the game plays on.
TEST_F(FortyThievesTest, MissingPicturesNeverStopTheGame) {
    namespace fs = std::filesystem;
    for (int c = 1; c <= 52; ++c) fs::remove(programDir() / "Images" / core::facefile(c).substr(8));
    for (const char* f : {"carddeckfull1.bmp", "carddeckhalf1.bmp", "carddeckthin1.bmp", "maroon.bmp"})
        fs::remove(programDir() / "Images" / f);
    setScreen(800, 600);
    auto& w = openGame<fortythieves>();
    const double s = 0.87f;
    for (int k = 1; k <= 104; ++k) {
        EXPECT_FALSE(w.Image1[k].Picture.get()) << k;
        EXPECT_DOUBLE_EQ(w.Image1[k].Width, 1065 * s) << k;
        EXPECT_DOUBLE_EQ(w.Image1[k].Height, 1440 * s) << k;
    }
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(w.slot[k].Picture.get());
        EXPECT_DOUBLE_EQ(w.slot[k].Width, 1065 * s);
        EXPECT_DOUBLE_EQ(w.slot[k].Height, 1440 * s);
    }
    EXPECT_FALSE(w.deckpic.Picture.get());
    // 10440 is ten column steps of 1044 at the 0.87 scale.
    EXPECT_NEAR(w.Width, 10440 + 1065 * s + 400, 0.01);

    // A known deal puts an ace on a column's bottom so it can start foundation 6, and a 3C onto a
    // 4C.
    w.dealKnown(fortythievestest::order({{at(3, 4), code("AD")}, {at(4, 4), code("3C")}, {at(5, 4), code("4C")}}));
    drag(w.Image1[at(3, 4)], w.slot[6]);
    EXPECT_EQ(w.table.nextrank[6], 2);
    drag(w.Image1[at(4, 4)], w.Image1[at(5, 4)]);
    EXPECT_EQ(tagOf(w, w.Image1[at(4, 4)]), "105");
    // After 40 turns the stock is still showing, with no picture. The 23 further turns use the
    // last of the 63 stock cards and hide it.
    turn(w, 40);
    EXPECT_TRUE(w.deckpic.Visible);
    EXPECT_FALSE(w.deckpic.Picture.get());
    turn(w, 23);
    EXPECT_FALSE(w.deckpic.Visible);
    // 65 sounds are the 63 turns plus the two drags.
    EXPECT_EQ(sounds.played().size(), 65u);
}

}  // namespace
