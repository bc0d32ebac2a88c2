/*
 * Window tests of the spades table itself. They cover its layout at three screen sizes, what
 * loading and the first activation do, the target and sound settings kept in files under \Data,
 * the menus, and how closing the table also closes its score window. setScreen sets the screen the
 * window is laid out for, and openTable opens the table through the fixture. Each case unloads and
 * settles before the next one, so every layout and setting is read again on opening.
 */
#include "spades_fixture.h"

#include "core/cards.h"
#include "games/spades/spades_layout.h"
#include "platform/files/files.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One screen: its size, and the frame margins the window system reports (empty when it reports
// none). Then the expected factor, the window width, the label font size (0 where it is not
// checked) and the top of the user's row.
struct SizeCase {
    int width, height;
    std::optional<platform::FrameMargins> frame;
    float scale;
    double windowWidth, smallFont;
    int handtop;
};

// At 640 x 480 the window keeps its design width but for 2000 twips where it keeps its own factor
// 0.7, as it does where the window system reports frames that leave it room (here none at all);
// where it tells nothing of them, the title allowance leaves too little height for 9820 x 0.7, and
// the window takes the largest factor that fits and gives up its width with what it adds.
TEST_F(SpadesTest, TableIsLaidOutAtEachScreenSize) {
    // handtop is 5880 times the factor, rounded: 5880 x 0.86 = 5056.8 gives 5057, and 5880 x 0.68
    // = 3998.4 gives 3998. The unframed 640 x 480 case keeps 0.7 and 10605 - 2000 = 8605 twips of
    // width.
    const SizeCase cases[] = {
        {1024, 768, {}, 1.0f, 10605, 0, 5880},
        {800, 600, {}, 0.86f, 10605 * 0.86, 7, 5057},
        {640, 480, {}, 0.68f, 10605 * 0.68, 7, 3998},
        {640, 480, platform::FrameMargins{}, 0.7f, 10605 - 2000, 7, 4116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.frame ? " unframed" : ""));
        // The screen is set before opening, because the layout is chosen when the window opens.
        setScreen(c.width, c.height, {}, c.frame);
        spades& s = openTable();
        const double k = c.scale;
        EXPECT_EQ(s.scale, c.scale);
        EXPECT_NEAR(s.Width, c.windowWidth, 0.01);
        // The height is the 9120 table plus 700 for the title bar, all scaled: 9820 at factor 1.
        EXPECT_NEAR(s.Height, (9120 + 700) * k, 0.01);
        EXPECT_EQ(s.table.handtop, c.handtop);
        // The side fans, slots 1 to 26, lie sideways, so their width and height are swapped.
        const double cardWidth = 1065 * k, cardHeight = 1440 * k;
        for (int slot = 1; slot <= 52; ++slot) {
            const bool side = slot <= 26;
            EXPECT_NEAR(s.Image1[slot].Width, side ? cardHeight : cardWidth, 0.01) << slot;
            EXPECT_NEAR(s.Image1[slot].Height, side ? cardWidth : cardHeight, 0.01) << slot;
            EXPECT_NEAR(s.Image1[slot].Left, spadesrules::slotPlace(slot, c.scale, s.userstep).left, 0.01) << slot;
            EXPECT_EQ(s.Image1[slot].Top, spadesrules::slotPlace(slot, c.scale, s.userstep).top) << slot;
        }
        // The user's cards keep a full-size face's 300 twips apart, the strip that shows the whole
        // index the smaller faces keep, spread from the middle card's place.
        EXPECT_NEAR(s.userstep, 300, 0.01);
        // Slot 46, the middle of the user's 13 cards, stays at its scaled design place of 4800.
        EXPECT_NEAR(s.Image1[46].Left, 4800 * k, 0.01);
        EXPECT_NEAR(s.Image1[14].Left, 8760 * k, 0.01);
        EXPECT_NEAR(s.Image1[27].Top, 700 * k, 0.01);
        EXPECT_EQ(s.Image1[40].Top, c.handtop);
        // Everything the user reads lies inside the client area.
        const platform::Control* shownControls[] = {&s.Label10, &s.Label11, &s.Shape1[13], &s.Label17,
                                                    &s.Image1[26], &s.Image1[52], &s.Image1[39]};
        for (const platform::Control* shown : shownControls) {
            // Each control's right and bottom edges must fall within ScaleWidth and ScaleHeight.
            EXPECT_LE(shown->Top + shown->Height, s.ScaleHeight()) << shown->describe();
            EXPECT_LE(shown->Left + shown->Width, s.ScaleWidth()) << shown->describe();
        }
        EXPECT_GE(s.Label5.Top, s.ScaleHeight()) << "the trick counts lie below the table";
        // Design places in twips at factor 1, each scaled by k.
        const std::pair<platform::Label*, std::array<double, 2>> labels[] = {
            {&s.Label16, {4440, 360}}, {&s.Label17, {8520, 960}}, {&s.Label18, {240, 1080}}, {&s.Label11, {4440, 7440}},
            {&s.Label12, {6360, 360}}, {&s.Label13, {8520, 1320}}, {&s.Label14, {6360, 7440}}, {&s.Label15, {240, 1440}},
            {&s.Label9, {1080, 7920}}, {&s.Label10, {1080, 8400}}};
        for (const auto& [label, at] : labels) {
            EXPECT_NEAR(label->Left, at[0] * k, 0.01);
            EXPECT_NEAR(label->Top, at[1] * k, 0.01);
            // Label font sizes are checked only on the screens that shrink them.
            if (c.smallFont) {
                EXPECT_EQ(label->Font.Size.get(), c.smallFont);
            }
        }
        EXPECT_NEAR(s.Shape3[13].Left, (3000 + 360 * 12) * k, 0.01);
        EXPECT_NEAR(s.Shape1[1].Top, 8400 * k, 0.01);
        EXPECT_NEAR(s.Frame1.Left, 3360 * k, 0.01);
        EXPECT_NEAR(s.Frame1.Width, 4335 * k, 0.01);
        EXPECT_NEAR(s.Command3[13].Left, 3720 * k, 0.01);
        EXPECT_NEAR(s.Command3[13].Top, 1080 * k, 0.01);
        EXPECT_NEAR(s.Command5.Top, 3000 * k, 0.01);
        // Reduced screens take the smaller fonts, 9, 9 and 7, against 11.25, 9.75 and 8.25 at full
        // size.
        EXPECT_EQ(s.Frame1.Font.Size.get(), c.smallFont ? 9 : 11.25);
        EXPECT_EQ(s.Command5.Font.Size.get(), c.smallFont ? 9 : 9.75);
        EXPECT_EQ(s.Command3[0].Font.Size.get(), c.smallFont ? 7 : 8.25);
        s.Unload();
        settle();
    }
}

TEST_F(SpadesTest, LoadDealsWithoutLockingAndTheFirstActivationStartsAGame) {
    open<gp::mainstandin>();
    spades& s = platform::window<spades>();
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled) << "the load locks nothing";
    EXPECT_EQ(platform::loaded<Spadescore>(), nullptr);
    EXPECT_FALSE(s.Frame1.Visible) << "the load's deal is not bid";
    EXPECT_EQ(s.Caption.get(), "Spades");
    EXPECT_EQ(s.Label11.Caption.get(), "Guest");
    EXPECT_EQ(s.playername, "Guest");
    EXPECT_EQ(s.partnername, s.Label16.Caption.get()) << "the score card's names are the ones shown";
    EXPECT_EQ(s.rightname, s.Label17.Caption.get());
    EXPECT_EQ(s.leftname, s.Label18.Caption.get());
    // Each of the three computer seats shows one of its two names.
    EXPECT_TRUE(s.Label16.Caption.get() == "Orvena" || s.Label16.Caption.get() == "Pelko");
    EXPECT_TRUE(s.Label17.Caption.get() == "Wendro" || s.Label17.Caption.get() == "Corlan");
    EXPECT_TRUE(s.Label18.Caption.get() == "Feyla" || s.Label18.Caption.get() == "Quilla");
    // The load's deal is kept, to show that the first activation replaces it.
    const auto loadDeal = s.table.deckorder;

    boxes.expect("Bidding", platform::vbOK);
    // Showing the window is its first activation; settle runs the events this queues.
    s.Show();
    settle();
    EXPECT_FALSE(platform::window<gp::mainstandin>().Enabled);
    EXPECT_EQ(s.table.startflag, 5);
    EXPECT_NE(s.table.deckorder, loadDeal) << "the game deals afresh";
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The partner's suggestion is bid[1], seat 1's bid.
    EXPECT_EQ(boxes.shown()[0].prompt, "Your Partner suggests a bid of " + std::to_string(s.table.bid[1]));
    EXPECT_EQ(boxes.shown()[0].style, platform::vbInformation);
    EXPECT_TRUE(s.Frame1.Visible);
    EXPECT_TRUE(s.Frame1.Enabled);
    for (int k = 1; k <= 13; ++k) {
        // As many Shape1 circles show as bid[2], and no Shape3 circle shows.
        EXPECT_EQ(s.Shape1[k].Visible.get(), k <= s.table.bid[2]) << k;
        EXPECT_FALSE(s.Shape3[k].Visible) << k;
    }
    std::set<int> dealt;
    for (int slot = 1; slot <= 52; ++slot) {
        const int code = s.table.deckorder[slot];
        dealt.insert(code);
        EXPECT_EQ(s.table.tag[slot], spadesrules::kHeld);
        // Only the user's row, from slot 40 on, shows faces. The side fans show the sideways back
        // and the top row shows the upright back.
        if (slot >= 40)
            EXPECT_TRUE(showsFile(s.Image1[slot], core::facefile(code))) << slot;
        else
            EXPECT_TRUE(showsFile(s.Image1[slot], slot <= 26 ? core::sidebackfile : core::backfile)) << slot;
    }
    // 52 distinct codes means a full deck, with no card dealt twice.
    EXPECT_EQ(dealt.size(), 52u);
    EXPECT_TRUE(idle(s));
    EXPECT_TRUE(s.onsound.Checked);
    EXPECT_TRUE(s.to250.Checked) << "the shipped target";
}

TEST_F(SpadesTest, LaterActivationsStartNothing) {
    spades& s = openTable();
    const auto deal = s.table.deckorder;
    chooseMenu(s.scorecard);
    EXPECT_FALSE(s.Enabled);
    close(platform::window<Spadescore>());
    settle();
    EXPECT_TRUE(s.Enabled);
    EXPECT_FALSE(platform::window<gp::mainstandin>().Enabled);
    EXPECT_EQ(s.table.deckorder, deal);
    EXPECT_EQ(boxes.shown().size(), 1u) << "only the first activation's suggestion";
}

TEST_F(SpadesTest, TheTargetFileTicksItsItemAndAChoiceIsWritten) {
    // Only the three menu values tick an item; 300 and an empty file tick none.
    const struct { const char* file; bool t200, t250, t400; } cases[] = {
        {"200", true, false, false}, {"250", false, true, false}, {"400", false, false, true},
        {"300", false, false, false}, {"", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform::writeSetting("\\Data\\spadesto.dat", c.file);
        spades& s = openTable();
        EXPECT_EQ(s.to200.Checked.get(), c.t200);
        EXPECT_EQ(s.to250.Checked.get(), c.t250);
        EXPECT_EQ(s.to400.Checked.get(), c.t400);
        s.Unload();
        settle();
    }
    spades& s = openTable();
    chooseMenu(s.to400);
    // The choice is written with a CRLF line end and taken as the target at once.
    EXPECT_EQ(platform::readFile("\\Data\\spadesto.dat"), "400\r\n");
    EXPECT_EQ(s.target, "400");
    EXPECT_TRUE(s.to400.Checked);
    EXPECT_FALSE(s.to200.Checked || s.to250.Checked);
    s.Unload();
    settle();
    // The written choice is read again on the next opening.
    EXPECT_TRUE(openTable().to400.Checked);
}

TEST_F(SpadesTest, SoundMenuRulesAndExit) {
    spades& s = openWith({"", "", "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC", ""}, 2);
    chooseMenu(s.off);
    // Off is written as NO; On is written as YES further down.
    EXPECT_EQ(platform::readFile("\\Data\\spadessound.dat"), "NO\r\n");
    EXPECT_TRUE(s.off.Checked);
    bid(s, 3);
    // The card played with sound off makes no flick.
    click(s.Image1[40]);
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(s.onsound);
    EXPECT_EQ(platform::readFile("\\Data\\spadessound.dat"), "YES\r\n");
    // After sound is turned back on, the next computer card, due one second later, plays its
    // flick.
    advance(1000);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    chooseMenu(s.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\spades.html"});
    chooseMenu(s.exit);
    settle();
    EXPECT_EQ(platform::loaded<spades>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
}

TEST_F(SpadesTest, ClosingTheTableClosesItsScoresAndAFreshOpeningStartsAtZero) {
    spades& s = openTable();
    s.table.teamscore = {120, 40};
    chooseMenu(s.scorecard);
    ASSERT_NE(platform::loaded<Spadescore>(), nullptr);
    // Unloading the table also unloads its open score window.
    s.Unload();
    settle();
    EXPECT_EQ(platform::loaded<spades>(), nullptr);
    EXPECT_EQ(platform::loaded<Spadescore>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
    spades& again = openTable();
    // A fresh opening starts the totals at 0 and shows the bidding frame.
    EXPECT_EQ(again.table.teamscore, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(again.table.startflag, 5);
    EXPECT_TRUE(again.Frame1.Visible);
}

TEST_F(SpadesTest, MenusStandInTheirDesignOrder) {
    spades& s = openTable();
    EXPECT_EQ(gp::menuCaptions(s), (std::vector<std::string>{"File", "Scoring", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(s.file), (std::vector<std::string>{"Start Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(s.scoring), (std::vector<std::string>{"View Score", "-", "200", "250", "400"}));
    EXPECT_EQ(gp::menuCaptions(s.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(s.help), std::vector<std::string>{"Rules"});
}

}  // namespace
