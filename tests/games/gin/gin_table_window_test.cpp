/*
 * Tests loading the gin window and the settings and menus around play. Each test opens the window
 * through the GinTest fixture, then reads the table, controls and files. Any loop unloads and
 * settles the window before it opens the next one. The tests cover which cards show faces after
 * the deal, who may start, and the layout at three screen sizes. They also cover the target read
 * from ginto.dat and written only from the Play to menu, the sound and rules files, exit, and the
 * order of the menus.
 */
#include "gin_fixture.h"

#include "common/names.h"
#include "core/cards.h"
#include "core/chance.h"
#include "core/stock.h"
#include "platform/files/files.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace ginrules;

namespace {

using GinTable = GinTest;

TEST_F(GinTable, LoadDealsTheUsersFacesAndBacksElsewhere) {
    gin& g = openGame<gin>();
    EXPECT_EQ(g.Caption.get(), "Gin");
    EXPECT_EQ(g.Label1.Caption.get(), "Guest");
    // The opponent's name is one of common::oppnames.
    EXPECT_NE(std::ranges::find(common::oppnames, g.Label2.Caption.get()), common::oppnames.end());
    EXPECT_EQ(g.playername, g.Label1.Caption.get()) << "the names the messages use are the ones shown";
    EXPECT_EQ(g.compname, g.Label2.Caption.get());
    // The main window stays disabled while gin is open; exit enables it again, as
    // SoundRulesAndExit checks.
    EXPECT_FALSE(platform::window<gp::mainstandin>().Enabled);
    EXPECT_TRUE(g.to100.Checked);
    EXPECT_FALSE(g.to75.Checked || g.to150.Checked);
    EXPECT_TRUE(g.onsound.Checked);
    EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "0");
    EXPECT_EQ(std::to_string(g.table.gamescore[kComputer]), "0");
    // The stock image starts on the full-stock picture.
    EXPECT_TRUE(showsFile(g.Image2, core::stockfull));
    std::set<int> codes;
    for (int slot = 1; slot <= 52; ++slot) {
        SCOPED_TRACE(slot);
        const int tag = g.table.tag[slot];
        // 52 distinct codes mean every card of the deck is dealt once.
        codes.insert(g.table.deckorder[slot]);
        // Only the user's hand and the pile show faces; the computer's hand and the stock show the
        // back.
        if (inHand(tag, kUser) || onPile(tag))
            EXPECT_TRUE(faceUp(g, slot));
        else
            EXPECT_TRUE(showsFile(g.Image1[slot], core::backfile));
    }
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_EQ(score(), nullptr);
}

TEST_F(GinTable, TheLoadPlaysOneDealAndOnlyItsFirstPlayerMayStartTheComputer) {
    std::set<int> firsts;
    // Between them the twelve fixed seeds must produce both first players.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        core::setFixedSeed(seed);
        gin& g = openGame<gin>();
        firsts.insert(g.table.turn);
        // Timer1 runs and Label2 is bold only when the computer starts; Label1 is bold only when
        // the user does.
        EXPECT_EQ(g.Timer1.Enabled.get(), g.table.turn == kComputer);
        EXPECT_EQ(g.Label1.Font.Bold.get(), g.table.turn == kUser);
        EXPECT_EQ(g.Label2.Font.Bold.get(), g.table.turn == kComputer);
        EXPECT_EQ(std::to_string(g.table.gamescore[kUser]), "0");
        EXPECT_EQ(std::to_string(g.table.gamescore[kComputer]), "0");
        EXPECT_EQ(score(), nullptr);
        g.Unload();
        settle();
    }
    EXPECT_EQ(firsts, (std::set<int>{kUser, kComputer})) << "either side may begin";
}

// One screen size in pixels, with the scale and the name font size the window should choose for
// it.
struct SizeCase {
    int width, height;
    float scale;
    double nameFont;
};

// At 640 x 480 the window keeps its own 0.76: its buttons, 7935 design twips down, fit the screen's
// 6750 less the frame's 705, and the bare table below them gives way first.
TEST_F(GinTable, LaidOutAtEachScreenSizeWithBothButtonsInside) {
    // 1024 x 768 keeps full scale with the 8.25 font; 800 x 600 and 640 x 480 shrink the window
    // and use a 7 point font.
    const SizeCase cases[] = {{1024, 768, 1.0f, 8.25}, {800, 600, 0.9f, 7}, {640, 480, 0.76f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        gin& g = openGame<gin>();
        const double s = c.scale;
        EXPECT_EQ(g.scale, c.scale);
        // Width and Left are design twips times the scale.
        EXPECT_NEAR(g.Width, 9030 * s, 0.01);
        EXPECT_NEAR(g.Left, 1980 * s, 0.01);
        if (c.width == 1024)
            EXPECT_NEAR(g.Top, 735 * s, 0.01);
        else
            EXPECT_LT(g.Top, 735 * s) << "moved up: at its own place it would reach below the screen";
        EXPECT_GE(g.Top, 0);
        // Pixels convert to twips at 15 each, and 30 pixels are left for a title bar.
        EXPECT_LE(g.Top + g.Height + 30 * 15, c.height * 15.0) << "whole on the screen, a title bar included";
        // ScaleHeight is the client area, so the difference is the frame.
        const double frame = g.Height - g.ScaleHeight();  // title bar, menu bar and borders
        // The buttons' bottom on screen is the window top plus the frame plus their place in the
        // client area.
        EXPECT_LE(g.Top + frame + g.Command5.Top + g.Command5.Height, c.height * 15.0) << "the buttons on the screen";
        // The window may grow at most 600 twips past its scaled design height.
        EXPECT_LT(g.Height, 8340 * s + 600) << "grown no more than needed";
        for (platform::CommandButton* button : {&g.Command5, &g.Command8}) {
            EXPECT_NEAR(button->Top, 7560 * s, 0.01);
            EXPECT_NEAR(button->Width, 1695 * s, 0.01);
            EXPECT_LE(button->Top + button->Height, g.ScaleHeight()) << button->Caption.get();
            EXPECT_LE(button->Left + button->Width, g.ScaleWidth()) << button->Caption.get();
        }
        for (int slot = 1; slot <= 52; ++slot) {
            EXPECT_NEAR(g.Image1[slot].Width, 1065 * s, 0.01) << slot;
            EXPECT_NEAR(g.Image1[slot].Height, 1440 * s, 0.01) << slot;
        }
        // The hand keeps a full-size face's 300 twips apart, the strip that shows the whole index
        // the smaller faces keep.
        for (int k = 1; k <= 10; ++k) {
            const platform::Image& own = g.Image1[slotOfTag(g.table, 200 + k)];
            // The step stays 300 at every scale: at 1.0 card k sits at 2680 + 300 * (k - 1), at
            // 0.76 at 2036.8 + 300 * (k - 1).
            EXPECT_NEAR(own.Left, 2680 * s + 300 * (k - 1), 0.01) << k;
            EXPECT_NEAR(own.Top, 5520 * s, 0.01) << k;
            // Shapes 101 to 110 mark the user's ten places, each 50 scaled twips below its card.
            const platform::Shape& marker = g.Shape1[100 + k];
            EXPECT_NEAR(marker.Width, 127.5 * s, 0.01);
            EXPECT_NEAR(marker.Left, own.Left, 0.01);
            EXPECT_NEAR(marker.Top, own.Top + own.Height + 50 * s, 0.01);
            EXPECT_LE(marker.Top + marker.Height, g.Command5.Top) << "the markers clear the buttons";
        }
        if (c.width == 640) {
            // At 640 x 480 the first card sits at 2680 * 0.76 and the next a full 300 further.
            EXPECT_NEAR(g.Image1[slotOfTag(g.table, 201)].Left, 2036.8, 0.01);
            EXPECT_NEAR(g.Image1[slotOfTag(g.table, 202)].Left - g.Image1[slotOfTag(g.table, 201)].Left, 300, 0.01);
        }
        EXPECT_NEAR(g.Image2.Left, 3240 * s, 0.01);
        EXPECT_NEAR(g.Image2.Height, 1815 * s, 0.01);
        EXPECT_NEAR(g.Label1.Top, 5160 * s, 0.01);
        EXPECT_NEAR(g.Label2.Width, 1935 * s, 0.01);
        EXPECT_EQ(g.Label1.Font.Size.get(), c.nameFont);
        EXPECT_EQ(g.Label2.Font.Size.get(), c.nameFont);
        g.Unload();
        settle();
    }
}

// Only 75, 100 and 150 tick a menu item, and 150 is read without a line end. 120 becomes the
// target with no tick. Text, zero, a negative number, an empty file and no file fall back to 100
// with no tick.
TEST_F(GinTable, ThePlayToFileSetsTheTargetAndOnlyTheMenuWritesIt) {
    const struct {
        const char* file;  // nullptr: no file
        bool ticks75, ticks100, ticks150;
        int target;
    } cases[] = {
        {"75\r\n", true, false, false, 75},
        {"100\r\n", false, true, false, 100},
        {"150", false, false, true, 150},
        {"120\r\n", false, false, false, 120},
        {"many\r\n", false, false, false, 100},
        {"0\r\n", false, false, false, 100},
        {"-7\r\n", false, false, false, 100},
        {"", false, false, false, 100},
        {nullptr, false, false, false, 100},
    };
    // The file sits in the program's Data folder, the one the menu writes as \Data\ginto.dat.
    const std::string file = (programDir() / "Data" / "ginto.dat").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Each case starts with no file and writes its own content if it has any.
        std::filesystem::remove(file);
        if (c.file) platform::writeFileAtomic(file, c.file);
        gin& g = openGame<gin>();
        EXPECT_EQ(g.to75.Checked.get(), c.ticks75);
        EXPECT_EQ(g.to100.Checked.get(), c.ticks100);
        EXPECT_EQ(g.to150.Checked.get(), c.ticks150);
        EXPECT_EQ(g.target(), c.target);
        EXPECT_EQ(std::filesystem::exists(file), c.file != nullptr) << "the load writes nothing";
        g.Unload();
        settle();
    }
    gin& g = openGame<gin>();
    // A menu choice writes the value with a CRLF line end and moves the tick.
    chooseMenu(g.to150);
    EXPECT_EQ(platform::readFile("\\Data\\ginto.dat"), "150\r\n");
    EXPECT_TRUE(g.to150.Checked);
    EXPECT_FALSE(g.to75.Checked || g.to100.Checked);
    EXPECT_EQ(g.target(), 150);
    chooseMenu(g.to75);
    EXPECT_EQ(platform::readFile("\\Data\\ginto.dat"), "75\r\n");
    // playtotext holds the chosen target as text.
    EXPECT_EQ(g.playtotext, "75");
    EXPECT_TRUE(g.to75.Checked);
    EXPECT_FALSE(g.to100.Checked || g.to150.Checked);
}

TEST_F(GinTable, SoundRulesAndExit) {
    gin& g = openWith("2H 5H 8H JH 3C 7C QC 4D JD KS", "AS 2S 3S 4C 5C 6C 7D 8D 9D TH", "TS", "KH");
    chooseMenu(g.off);
    // Each sound choice is saved at once to ginsound.dat as YES or NO.
    EXPECT_EQ(platform::readFile("\\Data\\ginsound.dat"), "NO\r\n");
    click(g.Image2);
    // With sound off, drawing from the stock plays nothing.
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(g.onsound);
    EXPECT_EQ(platform::readFile("\\Data\\ginsound.dat"), "YES\r\n");
    // The stock click has given the user the king of hearts, the stock card, so clicking it
    // discards with sound on.
    click(card(g, "KH"));
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});

    chooseMenu(g.rules);
    // The Rules item asks for \Data\gin.html to be shown.
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\gin.html"});

    chooseMenu(g.exit);
    // Exit unloads the window.
    EXPECT_EQ(platform::loaded<gin>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
}

TEST_F(GinTable, MenusStandInTheirDesignOrder) {
    gin& g = openGame<gin>();
    EXPECT_EQ(gp::menuCaptions(g), (std::vector<std::string>{"File", "View", "Sound", "Play to", "Help"}));
    // The "-" entry is a separator line in the File menu.
    EXPECT_EQ(gp::menuCaptions(g.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(g.view), std::vector<std::string>{"Score"});
    EXPECT_EQ(gp::menuCaptions(g.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(g.playto), (std::vector<std::string>{"75", "100", "150"}));
    EXPECT_EQ(gp::menuCaptions(g.help), std::vector<std::string>{"Rules"});
}

}  // namespace
