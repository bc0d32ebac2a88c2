/*
 * Tests the shared game-window helpers in common on minigame, a small GameWindow with known
 * geometry, a Speed option menu and main-window locking. gp::WindowTest supplies window loading,
 * menus, recorded sounds, scripted message boxes and screen settings. The standIns member sets the
 * main-window, name and rules hooks for each test and empties them afterwards. The tests cover the
 * Sound switch read at load and written on choice, option ticks, the lock on the main window, the
 * player name, rules pages, the play-again prompt, scaling, and growing a window's client area.
 * They end with the name label.
 */
#include "common/gamewindow.h"
#include "common/locks.h"
#include "common/mainwindow.h"
#include "common/namelabel.h"
#include "common/options.h"
#include "common/playername.h"
#include "common/question.h"
#include "common/rules.h"
#include "common/scaling.h"
#include "common/support/standins.h"

#include "platform/forms/boxes.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "support/window_test.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// A game window in miniature on the shared base: a Sound menu over a switch file, an option menu,
// and the main window locked while it is open.
class minigame : public common::GameWindow {
public:
    // The fixed geometry, left 1200, top 600, width 6000 and height 4000, is what the scaling and
    // reachdown cases compute from.
    minigame() : GameWindow("golf", "golf") {
        Move(1200, 600, 6000, 4000);
        card.Move(1000, 2000, 1065, 1440);
        edge.X1 = 480, edge.Y1 = 600, edge.X2 = 4800, edge.Y2 = 4560;
    }
    platform::Menu speed{*this, "Speed", sound};
    platform::Menu slow{speed, "Slow"};
    platform::Menu fast{speed, "Fast "};
    platform::Image card{*this};
    platform::Line edge{*this};
    platform::Label Label1{*this};

    // Locking on both Load and Activate lets the window lock the main window again after something
    // else re-enabled it.
    void Form_Load() override { common::lockowner(*this); }
    void Form_Activate() override { common::lockowner(*this); }
    void Form_Unload(int&) override { common::releaseowner(*this); }
    void flick() { playsound("flick.wav"); }
    void choose(std::string_view value) {
        // settingradio stores the value in speedsetting through "\speed.dat" and ticks the item
        // whose value matches.
        common::settingradio(speedsetting, value, "\\speed.dat", speeds());
    }
    std::array<common::OptionItem, 2> speeds() { return {{{"SLOW", &slow}, {"FAST", &fast}}}; }
    std::string speedsetting;
};

class WindowHelpers : public gp::WindowTest {
protected:
    void putSwitch(const std::string& bytes) {
        std::filesystem::create_directories(programDir() / "Data");
        std::ofstream(programDir() / "Data" / "golfsound.dat", std::ios::binary) << bytes;
    }
    std::string switchBytes() {
        std::ifstream in(programDir() / "Data" / "golfsound.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Unloading and settling before opening builds a new window, so the Sound switch is read again
    // at its load.
    minigame& reopen() {
        platform::unload<minigame>();
        settle();
        return open<minigame>();
    }
    gp::CommonStandIns standIns;
};

}  // namespace

// Only "YES" turns sound on, with or without the line break. The ticks and whether flick is heard
// follow the value read at load.
TEST_F(WindowHelpers, SoundSwitchTicksOnOnlyForExactlyYes) {
    const std::pair<std::string, bool> cases[] = {
        {"YES\r\n", true}, {"YES", true}, {"yes\r\n", false}, {"NO\r\n", false}, {"", false},
    };
    for (const auto& [bytes, on] : cases) {
        putSwitch(bytes);
        auto& g = reopen();
        EXPECT_EQ(g.onsound.Checked.get(), on) << bytes;
        EXPECT_EQ(g.off.Checked.get(), !on) << bytes;
        // Recorded sounds are cleared each round so that only this window's flick is counted.
        sounds.clear();
        g.flick();
        EXPECT_EQ(sounds.played().size(), on ? 1u : 0u) << bytes;
    }
}

TEST_F(WindowHelpers, OnAndOffWriteTheSwitchAndDecideEverySound) {
    // "maybe" is neither value, so choosing Off must write "NO" over it.
    putSwitch("maybe\r\n");
    auto& g = open<minigame>();
    chooseMenu(g.off);
    EXPECT_EQ(switchBytes(), "NO\r\n");
    EXPECT_FALSE(g.soundon());
    g.flick();
    EXPECT_TRUE(sounds.played().empty());

    chooseMenu(g.onsound);
    EXPECT_EQ(switchBytes(), "YES\r\n");
    EXPECT_TRUE(g.onsound.Checked.get());
    EXPECT_FALSE(g.off.Checked.get());
    g.flick();
    g.flick();
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"flick.wav", "flick.wav"}));

    // Choosing the ticked item replaces the file, so it still holds one line.
    chooseMenu(g.onsound);  // choosing the ticked item writes once more, still one line
    EXPECT_EQ(switchBytes(), "YES\r\n");
}

TEST_F(WindowHelpers, AFailedSwitchWriteLeavesTheTicksTellingWhatSoundsDo) {
    putSwitch("YES\r\n");
    auto& g = open<minigame>();
    // The switch file cannot be created, so choosing Off fails. A box naming golfsound.dat is
    // expected and answered OK.
    platform::setWriteFaults([](platform::WriteStep step, const std::filesystem::path&) {
        return step == platform::WriteStep::Create ? EROFS : 0;
    });
    testing::internal::CaptureStderr();
    boxes.expect("golfsound.dat", platform::vbOK);
    chooseMenu(g.off);
    testing::internal::GetCapturedStderr();
    g.flick();
    const bool heard = !sounds.played().empty();
    // The test does not prescribe which state wins, only that the ticks agree with what flick
    // actually does.
    EXPECT_EQ(g.onsound.Checked.get(), heard);
    EXPECT_EQ(g.off.Checked.get(), !heard);
}

TEST_F(WindowHelpers, SoundDecisionsReadTheSwitchValueNotTheFile) {
    putSwitch("YES\r\n");
    auto& g = open<minigame>();
    // The file now says "NO", yet flick is still heard, because sound follows the value read at
    // load.
    putSwitch("NO\r\n");  // another window switched sound off: this one hears of it at its next load
    g.flick();
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
}

TEST_F(WindowHelpers, OptionItemsTickWhatTheFileReadsBack) {
    auto& g = open<minigame>();
    const auto bytes = [&] {
        std::ifstream in(programDir() / "speed.dat", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    g.choose("FAST");
    EXPECT_EQ(bytes(), "FAST\r\n");
    EXPECT_EQ(g.speedsetting, "FAST");
    EXPECT_TRUE(g.fast.Checked.get());
    EXPECT_FALSE(g.slow.Checked.get());
    g.choose("SLOW");
    EXPECT_TRUE(g.slow.Checked.get());
    EXPECT_FALSE(g.fast.Checked.get());
    // "fast" is stored exactly as given but matches no item, so the SLOW tick stays.
    g.choose("fast");
    EXPECT_EQ(g.speedsetting, "fast");
    EXPECT_TRUE(g.slow.Checked.get()) << "a value of no item leaves the ticks";
    // Both items carry "FAST". Only the first is ticked, and every other item is unticked.
    common::tickoption("FAST", std::array<common::OptionItem, 2>{{{"FAST", &g.fast}, {"FAST", &g.slow}}});
    EXPECT_TRUE(g.fast.Checked.get()) << "the first match wins";
    EXPECT_FALSE(g.slow.Checked.get());
}

TEST_F(WindowHelpers, GameWindowLocksTheMainWindowUntilItUnloads) {
    auto& main = open<gp::mainstandin>();
    auto& g = open<minigame>();
    EXPECT_FALSE(main.Enabled.get());
    // Re-enabling by hand stands in for another window's release. The lock is a plain flag, not a
    // count.
    main.Enabled = true;  // another window released it: the lock is not counted
    platform::window<gp::mainstandin>().Show();
    settle();
    g.Show();
    settle();
    EXPECT_FALSE(main.Enabled.get()) << "locked again when it became active";
    platform::unload<minigame>();
    settle();
    EXPECT_TRUE(main.Enabled.get());
}

// Releasing after the main window unloaded must not load it again. mainwindow() is null because
// the getter asks platform::loaded.
TEST_F(WindowHelpers, ReleasingNeverBringsBackAClosedMainWindow) {
    open<gp::mainstandin>();
    open<minigame>();
    platform::unload<gp::mainstandin>();
    settle();
    platform::unload<minigame>();
    settle();
    EXPECT_EQ(platform::loaded<gp::mainstandin>(), nullptr);
    EXPECT_EQ(common::mainwindow(), nullptr);
}

// The name belongs to the run, not to a window: the main window coming and going leaves it alone.
TEST_F(WindowHelpers, PlayerNameIsGuestUntilALogInSetsIt) {
    EXPECT_EQ(common::playername(), "Guest");
    open<gp::mainstandin>();
    EXPECT_EQ(common::playername(), "Guest");
    common::setplayername("alpha");
    EXPECT_EQ(common::playername(), "alpha");
    platform::unload<gp::mainstandin>();
    settle();
    EXPECT_EQ(common::playername(), "alpha");
}

TEST_F(WindowHelpers, RulesGoToTheViewerAsADataPage) {
    common::showrules("golf");
    common::showrules("scorememory");
    // Each name becomes "\Data\<name>.html", passed to the viewer in the order asked.
    EXPECT_EQ(standIns.rulesShown(), (std::vector<std::string>{"\\Data\\golf.html", "\\Data\\scorememory.html"}));
}

TEST_F(WindowHelpers, PlayAgainAsksYesNoWithTheInformationIcon) {
    boxes.expect("Keep Playing?", platform::vbYes);
    boxes.expect("Play Again?", platform::vbNo);
    // The scripted vbYes answer makes playagain return true. Without a title argument the box is
    // titled "Keep Playing?".
    EXPECT_TRUE(common::playagain("You Win! Play again?"));
    // kPlayAgain gives the box the title "Play Again?", and the scripted vbNo gives false.
    EXPECT_FALSE(common::playagain("You Lost, Play Again?", common::kPlayAgain));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].style, 68);
    EXPECT_EQ(boxes.shown()[0].title, "Keep Playing?");
    EXPECT_EQ(boxes.shown()[0].prompt, "You Win! Play again?");
    EXPECT_EQ(boxes.shown()[1].title, "Play Again?");
}

// setscale picks from the list by screen size: 640 × 480 takes the first scale (0.74), 800 × 600
// the second (0.9), and 1024 × 768 and larger take 1.0. smallscreen is true below 1.0. scaleit
// multiplies a control's place and size, so at 0.74 the card's left of 1000 becomes 740. scaleline
// multiplies both ends of a line.
TEST_F(WindowHelpers, SetScaleNamesTheScreenAndScaleItShrinksInOrder) {
    struct Case { int w, h; const char* text; float scale; bool small; };
    const Case cases[] = {
        {640, 480, "Screen Resolution: 640 x 480", 0.74f, true},
        {800, 600, "Screen Resolution: 800 x 600", 0.9f, true},
        {1024, 768, "Screen Resolution: 1024 x 768", 1.0f, false},
        {1152, 864, "Screen Resolution: 1152 x 864", 1.0f, false},
    };
    for (const auto& c : cases) {
        setScreen(c.w, c.h);
        auto& g = reopen();
        const auto choice = common::setscale(g, {0.74f, 0.9f});
        EXPECT_EQ(choice.text, c.text);
        EXPECT_EQ(choice.scale, c.scale) << c.text;
        EXPECT_EQ(core::smallscreen(choice), c.small) << c.text;
        common::scaleit(g.card, choice.scale);
        EXPECT_DOUBLE_EQ(g.card.Left.get(), 1000 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.card.Top.get(), 2000 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.card.Width.get(), 1065 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.card.Height.get(), 1440 * double(c.scale)) << c.text;
        common::scaleline(g.edge, choice.scale);
        EXPECT_DOUBLE_EQ(g.edge.X1.get(), 480 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.edge.Y1.get(), 600 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.edge.X2.get(), 4800 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.edge.Y2.get(), 4560 * double(c.scale)) << c.text;
        common::scaleit(g, choice.scale);
        EXPECT_DOUBLE_EQ(g.Width.get(), 6000 * double(c.scale)) << c.text;
        EXPECT_DOUBLE_EQ(g.Left.get(), 1200 * double(c.scale)) << c.text;
    }
}

TEST_F(WindowHelpers, HoldClientGrowsAScaledWindowJustEnoughAndNeverShrinksIt) {
    auto& g = open<minigame>();
    // At 0.5 the window's outer size becomes 3000 × 2000.
    common::scaleit(g, 0.5f);  // 3000 x 2000: the frame now takes a larger share
    const double width = g.Width, height = g.Height;
    const double clientWidth = g.ScaleWidth(), clientHeight = g.ScaleHeight();
    // Asking for less client room than the window has leaves its size unchanged.
    common::holdclient(g, clientWidth - 100, clientHeight - 100);
    EXPECT_DOUBLE_EQ(g.Width.get(), width);
    EXPECT_DOUBLE_EQ(g.Height.get(), height);
    // Asking for 40 and 70 twips more client room grows the outer size by exactly those amounts,
    // and the client height follows.
    common::holdclient(g, clientWidth + 40, clientHeight + 70);
    EXPECT_DOUBLE_EQ(g.Width.get(), width + 40);
    EXPECT_DOUBLE_EQ(g.Height.get(), height + 70);
    EXPECT_DOUBLE_EQ(g.ScaleHeight(), clientHeight + 70);
}

// A window whose table outgrows it grows downward as far as the room below it goes on a 640 x 480
// screen, and never moves: not from its place on the screen, nor from where the user dragged it.
// Before it is first shown it may take the room's whole height, as it is placed where it fits.
TEST_F(WindowHelpers, ReachDownGrowsAWindowWithoutEverMovingIt) {
    // Each case sets a 640 × 480 screen, optionally with a reported work area and frame margins.
    // It opens minigame shown or only loaded, then asks reachdown for more client height.
    struct Case {
        std::string what;
        std::optional<platform::PixelRect> available;
        std::optional<platform::FrameMargins> frame;
        bool shown;
        int draggedToY;     // pixels; 0: left at its own place, 600 twips down
        double more;        // client twips asked beyond what it has
        double height;      // its outer height after
    };
    const platform::PixelRect panelBelow{0, 0, 640, 440};
    const platform::FrameMargins framed{1, 22, 1, 4};
    // At 640 × 480 the screen is 7200 twips high and the window's top is at 600 twips. So with the
    // default frame it stops at 7200 − 450 − 600 = 6150 twips. A panel leaving 440 pixels of room
    // gives 6600 twips instead. Before the window is shown it may take 7200 − 450.
    const Case cases[] = {
        {"asks for less than it has: nothing", {}, {}, true, 0, -100, 4000},
        {"grows by what it lacks", {}, {}, true, 0, 1000, 5000},
        {"stops a title bar above the screen's bottom", {}, {}, true, 0, 20000, 7200 - 450 - 600},
        {"unframed: stops at the screen's bottom", {}, platform::FrameMargins{}, true, 0, 20000, 7200 + 405 - 600},
        {"a panel below and a reported frame", panelBelow, framed, true, 0, 20000, 6600 - (390 - 405) - 600},
        {"dragged low by the user: keeps its size", {}, {}, true, 400, 20000, 4000},
        {"not yet shown: the room's whole height", {}, {}, false, 0, 20000, 7200 - 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setScreen(640, 480, c.available, c.frame);
        platform::unload<minigame>();
        settle();
        // platform::window loads the window without showing it, for the not-yet-shown case.
        minigame& g = c.shown ? open<minigame>() : platform::window<minigame>();
        // The window is moved as a user drag would move it, to pixel (80, y), before reachdown
        // runs.
        if (c.draggedToY) windowSystemMoves(g, 80, c.draggedToY);
        const double left = g.Left, top = g.Top;
        common::reachdown(g, g.ScaleHeight() + c.more);
        EXPECT_DOUBLE_EQ(g.Height.get(), c.height);
        EXPECT_EQ(g.Left, left);
        EXPECT_EQ(g.Top, top);
    }
}

TEST_F(WindowHelpers, ANameLabelReadsYourNameCentredInLightYellowOnMenuText) {
    minigame& g = open<minigame>();
    const double defaultFontSize = g.Label1.Font.Size;
    // Sets the caption, left, top and width. The height comes out as 255, the text is centred, the
    // colours are light yellow on vbMenuText, and the font size is left at its default.
    common::namelabel(g.Label1, 3960, 4920, 1695);
    EXPECT_EQ(g.Label1.Caption.get(), "Your Name");
    EXPECT_EQ(g.Label1.Left.get(), 3960);
    EXPECT_EQ(g.Label1.Top.get(), 4920);
    EXPECT_EQ(g.Label1.Width.get(), 1695);
    EXPECT_EQ(g.Label1.Height.get(), 255);
    EXPECT_EQ(g.Label1.Alignment.get(), platform::vbCenter);
    EXPECT_EQ(g.Label1.ForeColor.get(), platform::RGB(255, 255, 128));
    EXPECT_EQ(g.Label1.BackColor.get(), platform::vbMenuText);
    EXPECT_EQ(g.Label1.Font.Size.get(), defaultFontSize) << "the system's font";
}
