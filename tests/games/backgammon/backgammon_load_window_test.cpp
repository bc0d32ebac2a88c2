/*
 * Checks the board window as it opens: layout at each screen size and scale factor, the menu
 * ticks, colours and cube that the settings files set, and who opens a match for each first-roll
 * text. Each case writes its settings or screen, opens the board, checks it, then unloads and
 * settles. The next case therefore opens a fresh window that reads the files again. Positions are
 * compared as design twips times the factor, within 0.01.
 */
#include "backgammon_fixture.h"

#include "art/backgammon_geometry.h"
#include "common/names.h"
#include "common/playername.h"
#include "platform/files/files.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace geo = art::bgboard;
using namespace bgrules;

namespace {

// scale is the expected board factor, nameFont the font size of both name labels, and board the
// picture file the window should show at that size.
struct SizeCase {
    int width, height;
    float scale;
    double nameFont;
    const char* board;
};

TEST_F(BackgammonTest, BoardIsLaidOutAtEachScreenSize) {
    // 1280 x 1024 keeps factor 1 and the big picture, the same as 1024 x 768.
    const SizeCase cases[] = {
        {1024, 768, 1.0f, 8.25, "\\Images\\backgammonbig.bmp"},
        {800, 600, 0.78f, 7, "\\Images\\backgammonmed.bmp"},
        {640, 480, 0.63f, 7, "\\Images\\backgammonsmall.bmp"},
        {1280, 1024, 1.0f, 8.25, "\\Images\\backgammonbig.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setFramedScreen(c.width, c.height);
        backgammon& b = openBoard();
        const double s = c.scale;
        EXPECT_EQ(b.scale, c.scale);
        EXPECT_TRUE(boardShows(b, c.board));
        EXPECT_EQ(b.Label1.Font.Size.get(), c.nameFont);
        EXPECT_EQ(b.Label2.Font.Size.get(), c.nameFont);
        EXPECT_NEAR(b.Label2.Top, geo::kComputerName.top * s, 0.01);
        // The board opens maximized at every size.
        EXPECT_EQ(b.WindowState.get(), platform::vbMaximized);
        for (int p = 1; p <= 24; ++p) {
            EXPECT_NEAR(b.Image2[p].Left, geo::kPointAreas[p].left * s, 0.01) << p;
            EXPECT_NEAR(b.Image2[p].Top, geo::kPointAreas[p].top * s, 0.01) << p;
            EXPECT_NEAR(b.Image2[p].Height, geo::kPointHeight * s, 0.01) << p;
            EXPECT_NEAR(b.Shape3[p].Left, geo::kMarkers[p].left * s, 0.01) << p;
        }
        EXPECT_NEAR(b.Image3.Left, geo::kUserTray.left * s, 0.01);
        EXPECT_NEAR(b.Image4.Top, geo::kCube.top * s, 0.01);
        for (int i = 1; i <= kCheckers; ++i) {
            // Each side's slab i comes from geo::slab with that side's first slab, the index and
            // the factor. Every slab is hidden, because nothing is borne off at the start.
            for (const auto& [slabs, first] : {std::pair{&b.Shape4, geo::kUserSlab}, std::pair{&b.Shape5, geo::kComputerSlab}}) {
                const geo::Box expected = geo::slab(first, i, c.scale);
                const platform::Shape& slab = (*slabs)[i];
                EXPECT_FALSE(slab.Visible) << i;
                EXPECT_NEAR(slab.Left, expected.left, 0.01) << i;
                EXPECT_NEAR(slab.Top, expected.top, 0.01) << i;
                EXPECT_NEAR(slab.Height, expected.height, 0.01) << i;
            }
            // A checker's drag handle (Image1) sits exactly on its shape (Shape1) and has the
            // checker's scaled width.
            EXPECT_EQ(b.Image1[i].Left.get(), b.Shape1[i].Left.get()) << i;
            EXPECT_EQ(b.Image1[i].Top.get(), b.Shape1[i].Top.get()) << i;
            EXPECT_NEAR(b.Image1[i].Width, geo::kChecker * s, 0.01) << i;
        }
        // At 800 x 600 the slabs lie a fixed 20 twips right of the scaled design.
        EXPECT_NEAR(b.Shape4[1].Left, geo::kUserSlab.left * s + (c.scale == 0.78f ? 20 : 0), 0.01);
        // Slabs overlap: each lies 0.66 of a slab's height below the one before it, at every
        // factor.
        EXPECT_NEAR(b.Shape4[2].Top - b.Shape4[1].Top, geo::kUserSlab.height * s * 0.66, 0.01);
        // The opening position: checker 1 at the edge of point 1, the computer's 11 on point 6.
        EXPECT_NEAR(b.Shape1[1].Left, 12600 * s, 0.01);
        EXPECT_NEAR(b.Shape1[1].Top, 8760 * s, 0.01);
        EXPECT_NEAR(b.Shape1[15].Left, 8040 * s, 0.01);
        EXPECT_NEAR(b.Shape1[15].Top, 3840 * s, 0.01);
        EXPECT_NEAR(b.Shape2[11].Left, 8160 * s, 0.01);
        EXPECT_NEAR(b.Shape2[7].Top, 3840 * s, 0.01);
        EXPECT_NEAR(b.die1.Left, 9720 * s, 0.01);
        EXPECT_NEAR(b.die2.Left, 10440 * s, 0.01);
        EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled);
        b.Unload();
        settle();
        EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled);
    }
}

// Where the room the screen leaves inside the frame and below the menu bar is shorter than the
// board at the window's own factor, the board takes the largest factor in whole hundredths at which
// it and the computer's name (10095 design twips down) fit, drawn at that factor, with nothing cut.
TEST_F(BackgammonTest, AShortScreenShowsTheWholeBoardAtASmallerFactor) {
    // With no available rect the whole screen is free, and with no frame the frame sizes are
    // unknown.
    struct ShortCase {
        const char* name;
        int width, height;
        std::optional<platform::PixelRect> available;
        std::optional<platform::FrameMargins> frame;
        float scale;
    };
    const ShortCase cases[] = {
        // 454 - 29 - 20 = 405 pixels of height: 6075 / 10095.
        {"a task bar", 640, 480, platform::PixelRect{0, 0, 640, 454}, platform::FrameMargins{5, 24, 5, 5}, 0.6f},
        // 480 - 37 - 20 = 423 pixels: 6345 / 10095, one pixel short of 0.63.
        {"a tall title bar", 640, 480, {}, platform::FrameMargins{0, 37, 0, 0}, 0.62f},
        // Frames unknown, a title bar of 30 pixels beyond the 27 a window counts: 403 pixels.
        {"frames unknown", 640, 480, {}, {}, 0.59f},
        // 570 - 29 - 20 = 521 pixels: 7815 / 10095.
        {"a task bar at 800 x 600", 800, 600, platform::PixelRect{0, 0, 800, 570}, platform::FrameMargins{5, 24, 5, 5},
         0.77f},
        // A wide screen of any other size, too short at the factor 1: the same 521 pixels.
        {"a task bar at 1024 x 600", 1024, 600, platform::PixelRect{0, 0, 1024, 570},
         platform::FrameMargins{5, 24, 5, 5}, 0.77f},
        // 738 - 29 - 20 = 689 pixels hold the board at its own size.
        {"a task bar at 1024 x 768", 1024, 768, platform::PixelRect{0, 0, 1024, 738},
         platform::FrameMargins{5, 24, 5, 5}, 1.0f},
    };
    // Any pixel of another colour counts as the drawn board.
    const QColor table(128, 128, 0);
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        setScreen(c.width, c.height, c.available, c.frame);
        backgammon& b = openBoard();
        EXPECT_EQ(b.scale, c.scale);
        const double s = c.scale;
        EXPECT_NEAR(b.Label2.Top, geo::kComputerName.top * s, 0.01);
        EXPECT_NEAR(b.Shape1[1].Left, 12600 * s, 0.01);
        EXPECT_NEAR(b.Shape1[1].Top, 8760 * s, 0.01);
        // The board is drawn at the factor, its wood wholly within the client area.
        ASSERT_TRUE(b.Picture.get()) << "a board is drawn";
        const QImage board = b.Picture->image();
        // The board picture is 1040 by 724 pixels at factor 1, rounded after scaling. At 0.6 that
        // is 624 by 434.
        EXPECT_EQ(board.width(), std::lround(1040 * s));
        EXPECT_EQ(board.height(), std::lround(724 * s));
        // right and bottom end as the furthest board pixels, or -1 if there are none, and both
        // must fall inside the canvas.
        int right = -1, bottom = -1;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                if (board.pixelColor(x, y) != table) right = std::max(right, x), bottom = std::max(bottom, y);
        EXPECT_LT(right, b.canvas()->width()) << "the board's right edge shows";
        EXPECT_LT(bottom, b.canvas()->height()) << "the board's foot shows";
        // Each name label's visible area equals its own size, so neither name is clipped.
        for (const platform::Label* name : {&b.Label1, &b.Label2}) {
            const platform::ScreenRect shown = gp::shownArea(*name);
            EXPECT_NEAR(shown.width, name->Width, 0.01) << name->Caption.get();
            EXPECT_NEAR(shown.height, name->Height, 0.01) << name->Caption.get();
        }
        b.Unload();
        settle();
    }
}

TEST_F(BackgammonTest, OpensWithTheNamesAndAFreshMatch) {
    // The player's name shows in Label1, and Label2 holds one of the opponent names.
    common::setplayername("Ada");
    backgammon& b = openBoard();
    EXPECT_EQ(b.Label1.Caption.get(), "Ada");
    EXPECT_NE(std::ranges::find(common::oppnames, b.Label2.Caption.get()), common::oppnames.end());
    // A freshly opened board starts a match with no points and no wins.
    EXPECT_EQ(b.table.playerscore, 0);
    EXPECT_EQ(b.table.compscore, 0);
    EXPECT_EQ(b.table.compwins, 0);
    EXPECT_EQ(b.table.playerwins, 0);
    EXPECT_EQ(b.Caption.get(), "Backgammon");
    EXPECT_TRUE(b.MinButton);
    EXPECT_TRUE(b.MaxButton);
}

// For one settings file and its text, ticked lists the items of that option expected to be ticked.
struct TickCase {
    const char* file;
    const char* text;
    std::vector<const char*> ticked;
};

TEST_F(BackgammonTest, LoadTicksTheOptionsItsFilesName) {
    // Texts are matched exactly and case-sensitively: "On" and "ON " turn the cube off, "y" and
    // "YES" pick red, "p" picks random and "yes" turns sound off. A match length other than 3, 5,
    // 7 or 9, or an empty one, ticks no length item.
    const TickCase cases[] = {
        {"\\Data\\backgammonto.dat", "3", {"f3"}},
        {"\\Data\\backgammonto.dat", "9", {"f9"}},
        {"\\Data\\backgammonto.dat", "4", {}},
        {"\\Data\\backgammonto.dat", "", {}},
        {"\\Data\\doublecube.dat", "ON", {"doublecubeon"}},
        {"\\Data\\doublecube.dat", "On", {"doublecubeoff"}},
        {"\\Data\\doublecube.dat", "OFF", {"doublecubeoff"}},
        {"\\Data\\doublecube.dat", "ON ", {"doublecubeoff"}},
        {"\\Data\\doublecube.dat", "", {"doublecubeoff"}},
        {"\\Data\\playasbackgammon.dat", "Y", {"yellow"}},
        {"\\Data\\playasbackgammon.dat", "y", {"red"}},
        {"\\Data\\playasbackgammon.dat", "YES", {"red"}},
        {"\\Data\\playasbackgammon.dat", "R", {"red"}},
        {"\\Data\\playasbackgammon.dat", "", {"red"}},
        {"\\Data\\firstroll.dat", "P", {"playerfirst"}},
        {"\\Data\\firstroll.dat", "C", {"compfirst"}},
        {"\\Data\\firstroll.dat", "R", {"random"}},
        {"\\Data\\firstroll.dat", "p", {"random"}},
        {"\\Data\\backgammonsound.dat", "YES", {"onsound"}},
        {"\\Data\\backgammonsound.dat", "yes", {"off"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " \"" + c.text + "\"");
        // All five files go back to their default texts, so each case changes exactly one option.
        platform::writeSetting("\\Data\\backgammonto.dat", "5");
        platform::writeSetting("\\Data\\doublecube.dat", "ON");
        platform::writeSetting("\\Data\\playasbackgammon.dat", "Y");
        platform::writeSetting("\\Data\\firstroll.dat", "P");
        platform::writeSetting("\\Data\\backgammonsound.dat", "YES");
        platform::writeSetting(c.file, c.text);
        backgammon& b = openBoard();
        const std::pair<const char*, platform::Menu*> items[] = {
            {"f3", &b.f3}, {"f5", &b.f5}, {"f7", &b.f7}, {"f9", &b.f9},
            {"doublecubeon", &b.doublecubeon}, {"doublecubeoff", &b.doublecubeoff},
            {"yellow", &b.yellow}, {"red", &b.red},
            {"playerfirst", &b.playerfirst}, {"compfirst", &b.compfirst}, {"random", &b.random},
            {"onsound", &b.onsound}, {"off", &b.off}};
        // Each option's items, the ticked ones of the defaults first.
        std::set<std::string> expected{"f5", "doublecubeon", "yellow", "playerfirst", "onsound"};
        const std::string file = c.file;
        // Recognises the items of the option that the case's file governs. Their default ticks are
        // erased and replaced by the case's; for example, firstroll "C" removes playerfirst and
        // adds compfirst.
        const auto sameOption = [&](const std::string& item) {
            if (file.find("backgammonto") != std::string::npos) return item[0] == 'f';
            if (file.find("doublecube") != std::string::npos) return item.starts_with("doublecube");
            if (file.find("playas") != std::string::npos) return item == "yellow" || item == "red";
            if (file.find("firstroll") != std::string::npos) return item == "playerfirst" || item == "compfirst" || item == "random";
            return item == "onsound" || item == "off";
        };
        std::erase_if(expected, sameOption);
        for (const char* item : c.ticked) expected.insert(item);
        for (const auto& [name, item] : items) EXPECT_EQ(item->Checked.get(), expected.count(name) == 1) << name;
        // The cube tick drives the setting, the computer's offers, and the cube image's visibility
        // and enabled state together.
        const bool cube = b.doublecubeon.Checked;
        EXPECT_EQ(b.settings.cube, cube);
        EXPECT_EQ(b.cubeinuse(), cube) << "the computer's offers follow the tick";
        EXPECT_EQ(b.Image4.Visible.get(), cube);
        EXPECT_EQ(b.Image4.Enabled.get(), cube);
        const bool yellow = b.yellow.Checked;
        EXPECT_EQ(b.settings.yellow, yellow);
        // Yellow gives the user yellow (192, 192, 0) and the computer red (192, 0, 0); red swaps
        // them. Checker shapes and tray slabs follow.
        const platform::Color user = yellow ? platform::RGB(192, 192, 0) : platform::RGB(192, 0, 0);
        const platform::Color computer = yellow ? platform::RGB(192, 0, 0) : platform::RGB(192, 192, 0);
        for (int i = 1; i <= kCheckers; ++i) {
            EXPECT_EQ(b.Shape1[i].BackColor.get(), user) << i;
            EXPECT_EQ(b.Shape4[i].FillColor.get(), user) << i;
            EXPECT_EQ(b.Shape2[i].BackColor.get(), computer) << i;
            EXPECT_EQ(b.Shape5[i].FillColor.get(), computer) << i;
        }
        b.Unload();
        settle();
    }
}

// Every text the first-roll file may hold: the item it ticks and who opens each new match.
TEST_F(BackgammonTest, EachFirstRollTextTicksItsItemAndChoosesWhoOpens) {
    // Either means that twelve new matches show both openers.
    enum class Opens { User, Computer, Either };
    const struct {
        const char* text;
        const char* ticked;
        Opens opens;
    } cases[] = {
        {"P", "playerfirst", Opens::User},  {"C", "compfirst", Opens::Computer}, {"R", "random", Opens::Either},
        {"p", "random", Opens::User},       {"c", "random", Opens::User},        {"r", "random", Opens::User},
        {"", "random", Opens::User},        {"X", "random", Opens::User},        {"CP", "random", Opens::User},
        {" C", "random", Opens::User},      {"C ", "random", Opens::User},       {"R\r\n", "random", Opens::User},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        platform::writeSetting("\\Data\\firstroll.dat", c.text);
        backgammon& b = openBoard();
        const std::pair<const char*, platform::Menu*> items[] = {
            {"playerfirst", &b.playerfirst}, {"compfirst", &b.compfirst}, {"random", &b.random}};
        for (const auto& [name, item] : items) EXPECT_EQ(item->Checked.get(), std::string(name) == c.ticked) << name;
        std::set<bool> userOpened;
        // Each new match from the menu starts with exactly one opener: the dice for the user, or
        // Timer3 for the computer.
        for (int match = 0; match < 12; ++match) {
            chooseMenu(b.newstuff);
            const bool user = b.die1.Enabled;
            EXPECT_NE(user, b.Timer3.Enabled.get());
            userOpened.insert(user);
        }
        const std::set<bool> expected = c.opens == Opens::Either ? std::set<bool>{false, true}
                                                                  : std::set<bool>{c.opens == Opens::User};
        EXPECT_EQ(userOpened, expected);
        b.Unload();
        settle();
    }
}

TEST_F(BackgammonTest, TheUserOpensWithPlayerOrAnyUnknownSetting) {
    for (const char* setting : {"P", "x", ""}) {
        SCOPED_TRACE(setting);
        platform::writeSetting("\\Data\\firstroll.dat", setting);
        backgammon& b = openBoard();
        // The user's dice show face one and are enabled, no timer runs, and no checker can be
        // dragged before the roll.
        for (platform::Image* dice : {&b.die1, &b.die2, &b.diespot1, &b.diespot2}) EXPECT_TRUE(dice->Enabled);
        EXPECT_EQ(b.die1.Picture.get(), b.one.Picture.get());
        EXPECT_EQ(b.die2.Picture.get(), b.one.Picture.get());
        EXPECT_FALSE(b.Timer1.Enabled || b.Timer2.Enabled || b.Timer3.Enabled);
        for (int i = 1; i <= kCheckers; ++i) EXPECT_FALSE(b.Image1[i].Enabled) << "no move before the roll";
        // Three seconds pass with no roll, because the user must click the dice.
        advance(3000);
        EXPECT_EQ(playedCount("dice.wav"), 0);
        b.Unload();
        settle();
    }
}

TEST_F(BackgammonTest, TheComputerOpensWithComputerAndRollsOnce) {
    platform::writeSetting("\\Data\\firstroll.dat", "C");
    backgammon& b = openBoard();
    for (platform::Image* dice : {&b.die1, &b.die2, &b.diespot1, &b.diespot2}) EXPECT_FALSE(dice->Enabled);
    EXPECT_TRUE(b.Timer3.Enabled);
    // Timer3 rolls once after 20 ms, then hands over to Timer1 for the computer's moves.
    advance(20);
    EXPECT_EQ(playedCount("dice.wav"), 1);
    EXPECT_GE(b.table.compdie1, 1);
    EXPECT_GE(b.table.compdie2, 1);
    // The computer's dice lie at 4680 and 3960 twips, with die1 to the right of die2.
    EXPECT_DOUBLE_EQ(b.die1.Left, 4680);
    EXPECT_DOUBLE_EQ(b.die2.Left, 3960);
    const platform::Image* faces[] = {&b.one, &b.two, &b.three, &b.four, &b.five, &b.six};
    // Die value v shows the picture of face v, taken as faces[v - 1].
    EXPECT_EQ(b.die1.Picture.get(), faces[b.table.compdie1 - 1]->Picture.get());
    EXPECT_EQ(b.die2.Picture.get(), faces[b.table.compdie2 - 1]->Picture.get());
    EXPECT_TRUE(b.Timer1.Enabled);
    EXPECT_FALSE(b.Timer3.Enabled);
    // The dice stay disabled during the computer's turn.
    for (platform::Image* dice : {&b.die1, &b.die2, &b.diespot1, &b.diespot2}) EXPECT_FALSE(dice->Enabled);
}

TEST_F(BackgammonTest, RandomDrawsTheFirstRollerOfEachNewMatch) {
    platform::writeSetting("\\Data\\firstroll.dat", "R");
    backgammon& b = openBoard();
    std::set<bool> userFirst;
    // Each new match redraws the opener, so twelve draws are expected to give both sides.
    for (int match = 0; match < 12; ++match) {
        chooseMenu(b.newstuff);
        const bool user = b.die1.Enabled;
        EXPECT_NE(user, b.Timer3.Enabled.get());
        userFirst.insert(user);
    }
    EXPECT_EQ(userFirst.size(), 2u) << "both sides open some matches";
}

}  // namespace
