/*
 * Checks the Hearts table window from the outside: each test opens it through the HeartsTest
 * fixture, reads its controls, menus, files and sounds, then unloads it. The layout test walks
 * three screen sizes and compares every card slot with heartsrules::fanPlace, and the labels and
 * button with fixed twip positions times the window's scale. The other tests cover the first deal,
 * how unloading frees the window and its score window and re-enables the gp::mainstandin window,
 * the jack rule file's round trip, the menu order and the sound switch.
 */
#include "hearts_fixture.h"

#include "core/cards.h"
#include "platform/files/files.h"

#include <set>
#include <string>

using heartsrules::firstSlot;

namespace {

// One screen size and the layout it should get: the scale factor, twips added to the scaled design
// width and height, and the font sizes of the name labels and of the button.
struct SizeCase {
    int width, height;
    float scale;
    double extraWidth, extraHeight, nameFont, buttonFont;
};

// At 640 x 480 the window keeps its own 0.74 and its added width; the 1000 twips it adds to its
// height stop at the screen's bottom, 480 pixels less a title bar's 30.
TEST_F(HeartsTest, TableIsLaidOutAtEachScreenSize) {
    // At 640 x 480 the height extra is 450 * 15 - 8160 * 0.74 = 6750 - 6038.4, about 711.6 twips,
    // so the expected height is the full 6750 twips. The float 0.74f is widened to double just as
    // h.scale is, so the products match to the bit.
    const SizeCase cases[] = {
        {1024, 768, 1.0f, 0, 0, 8.25, 9.75},
        {800, 600, 0.9f, 0, 0, 7, 8},
        {640, 480, 0.74f, 800, (480 - 30) * 15 - 8160 * double(0.74f), 7, 8},
    };
    for (const auto& c : cases) {
        // Tags every failure inside the loop with the screen size under test.
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The size is set before the window opens, because the window is laid out as it loads.
        setScreen(c.width, c.height);
        hearts& h = openGame<hearts>();
        const double s = c.scale;
        // Compared exactly: the window must hold the very float the case lists.
        EXPECT_EQ(h.scale, c.scale);
        EXPECT_NEAR(h.Width, 10605 * s + c.extraWidth, 0.01);
        // At least the design height, and tall enough to show the user's name below the hand.
        EXPECT_GE(h.Height, 8160 * s + c.extraHeight - 0.01);
        EXPECT_GE(h.ScaleHeight(), h.Label5.Top + h.Label5.Height);
        // Upper bound: the height may grow to fit Label5, but by less than 400 twips.
        EXPECT_LT(h.Height, 8160 * s + c.extraHeight + 400);
        const double cardWidth = 1065 * s, cardHeight = 1440 * s;
        for (int slot = 1; slot <= 52; ++slot) {
            // Slots 1 to 26 get the side back picture and are drawn turned, so width and height
            // swap; at scale 1 such a card is 1440 wide and 1065 tall.
            const bool side = slot <= 26;
            EXPECT_NEAR(h.Image1[slot].Width, side ? cardHeight : cardWidth, 0.01) << slot;
            EXPECT_NEAR(h.Image1[slot].Height, side ? cardWidth : cardHeight, 0.01) << slot;
            // The expected place comes from the same rule code, given the window's own userstep,
            // so this checks that the window applies it.
            EXPECT_NEAR(h.Image1[slot].Left, heartsrules::fanPlace(slot, c.scale, h.userstep).left, 0.01) << slot;
            EXPECT_NEAR(h.Image1[slot].Top, heartsrules::fanPlace(slot, c.scale, h.userstep).top, 0.01) << slot;
        }
        // The user's cards keep a full-size face's 300 twips apart, the strip that shows the whole
        // index the smaller faces keep, spread from the middle card's place.
        EXPECT_NEAR(h.userstep, 300, 0.01);
        // Slot 46 is the middle of the user's slots 40 to 52, at 4800 twips scaled. Slot 40, six
        // places left, sits 1800 unscaled twips further left: at 800 x 600 that is 4320 - 1800 =
        // 2520.
        EXPECT_NEAR(h.Image1[46].Left, 4800 * s, 0.01);
        EXPECT_NEAR(h.Image1[40].Left, 4800 * s - 6 * 300, 0.01);
        EXPECT_NEAR(h.Image1[1].Top, 1800 * s, 0.01);
        // Each name label with its design left and top in twips, before scaling.
        const std::pair<platform::Label*, std::array<double, 2>> names[] = {
            {&h.Label5, {4440, 7440}}, {&h.Label6, {4440, 240}}, {&h.Label7, {8520, 1440}}, {&h.Label8, {240, 1440}}};
        for (const auto& [label, at] : names) {
            EXPECT_NEAR(label->Left, at[0] * s, 0.01);
            EXPECT_NEAR(label->Top, at[1] * s, 0.01);
            EXPECT_NEAR(label->Width, 1815 * s, 0.01);
            EXPECT_EQ(label->Font.Size.get(), c.nameFont);
        }
        EXPECT_NEAR(h.Command1.Left, 4320 * s, 0.01);
        EXPECT_NEAR(h.Command1.Top, 4680 * s, 0.01);
        EXPECT_NEAR(h.Command1.Width, 2055 * s, 0.01);
        EXPECT_EQ(h.Command1.Font.Size.get(), c.buttonFont);
        // Unloading and settling before the next size makes each case open a new window.
        h.Unload();
        settle();
    }
}

TEST_F(HeartsTest, LoadDealsTheUsersFacesAndBacksElsewhere) {
    hearts& h = openGame<hearts>();
    EXPECT_EQ(h.Caption.get(), "Hearts");
    EXPECT_EQ(h.Label5.Caption.get(), "Guest");
    EXPECT_TRUE(h.Label6.Caption.get() == "Orvena" || h.Label6.Caption.get() == "Pelko");
    EXPECT_TRUE(h.Label7.Caption.get() == "Wendro" || h.Label7.Caption.get() == "Corlan");
    EXPECT_TRUE(h.Label8.Caption.get() == "Feyla" || h.Label8.Caption.get() == "Quilla");
    // While the table is open the gp::mainstandin window is disabled.
    EXPECT_FALSE(platform::window<gp::mainstandin>().Enabled);
    // A set of the dealt codes proves that the 52 slots hold 52 different cards.
    std::set<int> dealt;
    for (int slot = 1; slot <= 52; ++slot) {
        const int code = h.table.deckorder[slot];
        dealt.insert(code);
        // Each slot's tag must be the seat that heartsrules::seatOfSlot gives it.
        EXPECT_EQ(h.table.tag[slot], heartsrules::seatOfSlot(slot));
        EXPECT_TRUE(h.Image1[slot].Enabled);
        // Slots 40 to 52 show the user's faces; every other slot shows a back, the side back for
        // slots up to 26.
        if (slot >= 40)
            EXPECT_TRUE(showsFile(h.Image1[slot], core::facefile(code))) << slot;
        else
            EXPECT_TRUE(showsFile(h.Image1[slot], slot <= 26 ? core::sidebackfile : core::backfile)) << slot;
    }
    EXPECT_EQ(dealt.size(), 52u);
    EXPECT_EQ(h.Command1.Caption.get(), "Pass Left");
    EXPECT_TRUE(h.Command1.Visible);
    // Right after the deal the pass button is shown but disabled.
    EXPECT_FALSE(h.Command1.Enabled);
    // All five running totals start at zero.
    EXPECT_EQ(h.table.totals, (std::array<int, 5>{}));
    EXPECT_TRUE(h.onsound.Checked);
    EXPECT_TRUE(h.jackrule.Checked) << "the shipped rule file holds YES";
    EXPECT_FALSE(h.Timer1.Enabled || h.Timer2.Enabled || h.Timer3.Enabled);
}

TEST_F(HeartsTest, ExitFreesTheMainWindow) {
    hearts& h = openGame<hearts>();
    // Exit unloads the window at once and re-enables the gp::mainstandin window.
    chooseMenu(h.exit);
    EXPECT_EQ(platform::loaded<hearts>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
}

TEST_F(HeartsTest, ClosingTheTableClosesItsScoresAndAFreshTableStartsAtZero) {
    hearts& h = openGame<hearts>();
    chooseMenu(h.showscore);
    ASSERT_NE(platform::loaded<heartsscore>(), nullptr);
    // While the score window is up, the table is disabled.
    EXPECT_FALSE(h.Enabled);
    // Unloading the table also unloads the score window it opened, and a window opened afterwards
    // starts its totals at zero.
    h.Unload();
    settle();
    EXPECT_EQ(platform::loaded<hearts>(), nullptr);
    EXPECT_EQ(platform::loaded<heartsscore>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
    hearts& again = open<hearts>();
    EXPECT_EQ(again.table.totals[1], 0);
    EXPECT_EQ(again.Command1.Caption.get(), "Pass Left");
}

TEST_F(HeartsTest, JackRuleTickShowsExactlyWhetherTheRuleIsInForce) {
    // Only the exact text YES turns the rule on; lower-case or empty text reads as off. Each click
    // writes the opposite word followed by CRLF.
    const struct { const char* file; bool ticked; const char* afterClick; } cases[] = {
        {"YES", true, "NO"}, {"NO", false, "YES"}, {"yes", false, "YES"}, {"", false, "YES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform::writeSetting("\\jackrule.dat", c.file);
        hearts& h = openGame<hearts>();
        EXPECT_EQ(h.jackrule.Checked.get(), c.ticked);
        EXPECT_EQ(h.jackruleon(), c.ticked);
        chooseMenu(h.jackrule);
        EXPECT_EQ(platform::readFile("\\jackrule.dat"), std::string(c.afterClick) + "\r\n");
        EXPECT_EQ(h.jackrule.Checked.get(), !c.ticked);
        EXPECT_EQ(h.jackruleon(), !c.ticked);
        chooseMenu(h.jackrule);
        EXPECT_EQ(h.jackrule.Checked.get(), c.ticked);
        // After two clicks only the YES and NO cases hold their first text again; the other two
        // end as NO.
        if (c.ticked || std::string(c.file) == "NO") {
            EXPECT_EQ(platform::readFile("\\jackrule.dat"), std::string(c.file) + "\r\n");
        }
        h.Unload();
        settle();
    }
}

TEST_F(HeartsTest, MenusStandInTheirDesignOrder) {
    hearts& h = openGame<hearts>();
    EXPECT_EQ(gp::menuCaptions(h), (std::vector<std::string>{"File", "View", "Settings", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(h.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(h.view), std::vector<std::string>{"Score"});
    EXPECT_EQ(gp::menuCaptions(h.options), std::vector<std::string>{"Jack of Diamonds Rule"});
    EXPECT_EQ(gp::menuCaptions(h.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(h.help), std::vector<std::string>{"Rules"});
}

TEST_F(HeartsTest, SoundMenuAndRules) {
    hearts& h = openGame<hearts>();
    chooseMenu(h.off);
    EXPECT_EQ(platform::readFile("\\Data\\heartssound.dat"), "NO\r\n");
    EXPECT_TRUE(h.off.Checked);
    // With sound off, a click on a user's card plays nothing; once sound is back on, a click plays
    // flick.wav.
    click(h.Image1[40]);
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(h.onsound);
    EXPECT_EQ(platform::readFile("\\Data\\heartssound.dat"), "YES\r\n");
    click(h.Image1[41]);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    chooseMenu(h.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\hearts.html"});
}

}  // namespace
