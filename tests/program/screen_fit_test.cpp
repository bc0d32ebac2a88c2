#include "program_test.h"

#include "games/accordion/accordion.h"
#include "games/crazy8s-war/crazy8s.h"
#include "games/crazy8s-war/wargame.h"
#include "games/euchre/euchre.h"
#include "games/fortythieves/fortythieves.h"
#include "games/gin/gin.h"
#include "games/hearts/hearts.h"
#include "games/memory/memorycompbig.h"
#include "games/memory/memoryscorebig.h"
#include "games/seawar/seawar.h"
#include "games/smallsolitaires/calculation.h"
#include "games/smallsolitaires/nestor.h"
#include "games/spades/spades.h"
#include "games/tictactoe-hangman/hangman.h"
#include "games/towers-foreaft/towers.h"
#include "platform/forms/boxes.h"
#include "platform/forms/frame.h"
#include "platform/forms/screen_fit.h"
#include "platform/forms/title_bar.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

// Every window and dialog of the program lies wholly within the room the screen leaves it, with a
// title bar's room where the window system tells nothing of its frames, at the small screens; at
// 1024 x 768 the windows keep their own size and place.
namespace {

// A screen, what its panels leave of it and the frame its window system reports, if any.
struct Screen {
    const char* name;
    int width, height;
    std::optional<platform::PixelRect> available;
    std::optional<platform::FrameMargins> frame;
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// The room such a screen leaves a window, in twips: what the panels leave, and beyond a window's
// outer size (which counts a frame of 120 across and 405 down) the frame reported, or where none
// is, a title bar.
platform::ScreenRoom roomOf(const Screen& screen) {
    const platform::PixelRect area = screen.available.value_or(platform::PixelRect{0, 0, screen.width, screen.height});
    platform::ScreenRoom room{{area.left * 15.0, area.top * 15.0, area.width * 15.0, area.height * 15.0}};
    if (screen.frame) {
        room.beyondWidth = (screen.frame->left + screen.frame->right) * 15.0 - 120;
        room.beyondHeight = (screen.frame->top + screen.frame->bottom) * 15.0 - 405;
    }
    return room;
}
// What a window manager needs beside a title, in pixels: the title in a bold title font and the
// frame's icon, buttons and margins.
int titleRoom(const std::string& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(title)) + platform::kTitleBarRoomPixels;
}

// A window manager's frame: a 22-pixel title bar, a 4-pixel bottom border, 1-pixel sides.
constexpr platform::FrameMargins kFramed{1, 22, 1, 4};
// No window manager: nothing around a window's inside.
constexpr platform::FrameMargins kUnframed{};

class ScreenFit : public ProgramTest {
protected:
    // Every registered window: the games first, then the dialogs, whose owners are open by then.
    void openEveryWindow() {
        boxes.answerWith([](const platform::BoxRequest&) { return platform::BoxReply{platform::vbNo, {}}; });
        mainWindow();
        for (bool games : {true, false})
            for (const gp::PlayedWindow& window : gp::playedWindows())
                if (window.played == games) {
                    window.show();
                    settle();
                }
    }
    std::string nameOf(const platform::Form& form) {
        for (const gp::PlayedWindow& window : gp::playedWindows())
            if (window.type == std::type_index(typeid(form))) return window.name;
        return typeid(form).name();
    }
    // How wide each window's inside is at 1024 x 768, where none is scaled, in pixels; the program
    // is then started afresh.
    std::map<std::string, int> unscaledWidths() {
        setScreen(1024, 768);
        openEveryWindow();
        std::map<std::string, int> widths;
        for (const platform::Form* form : platform::loadedForms()) widths[nameOf(*form)] = form->topLevel()->width();
        TearDown();
        SetUp();
        return widths;
    }
};

class ScreenFitAt : public ScreenFit, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenFitAt, EveryWindowLiesWhollyOnTheScreen) {
    const Screen& screen = GetParam();
    const int width = screen.width, height = screen.height;
    const std::map<std::string, int> unscaled = unscaledWidths();
    setScreen(width, height, screen.available, screen.frame);
    openEveryWindow();
    const platform::ScreenRoom room = roomOf(screen);
    std::vector<std::string> shown;
    for (platform::Form* form : platform::loadedForms()) {
        if (!form->Visible) continue;
        shown.push_back(nameOf(*form));
        const platform::ScreenRect outer{form->Left, form->Top, form->Width, form->Height};
        if (form->WindowState == platform::vbMaximized) {
            // The window system frames a maximized window within the room it covers.
            EXPECT_EQ(outer.width, room.area.width) << nameOf(*form);
            EXPECT_EQ(outer.height, room.area.height) << nameOf(*form);
            continue;
        }
        EXPECT_TRUE(platform::fitsOnScreen(outer, room))
            << nameOf(*form) << " at " << screen.name << ": left " << outer.left << ", top " << outer.top << ", "
            << outer.width << " x " << outer.height << " twips";
        // Scaled down, a window still shows its whole title where the room holds it.
        const int roomInside = int((room.area.width - room.beyondWidth - platform::kFrameWidthTwips) / 15);
        EXPECT_GE(form->topLevel()->width(),
                  std::min({titleRoom(form->Caption), roomInside, unscaled.at(nameOf(*form))}))
            << nameOf(*form) << " at " << screen.name << ": \"" << form->Caption.get() << "\"";
    }
    EXPECT_EQ(shown.size(), gp::playedWindows().size() - 1) << "every window but the start-up window is shown";
}

// The windows that add a fixed amount to their size at a small screen (or, Accordion, carry empty
// margin below their rows). Where that amount does not fit, it is cut to the room left and the
// window keeps its own factor; the factor shrinks only for a window whose design, or whatever its
// additions hold (Crazy 8s: a hand of 28; Gin: its buttons), is too large without them, and then to
// the largest that fits. A screen whose window system tells nothing of its frames leaves a window
// 480 - 30 or 600 - 30 pixels of height.
TEST_F(ScreenFit, AWindowGivesUpWhatItAddsBeforeItsFactorShrinks) {
    struct Row {
        std::string name;
        int width, height;
        float scale;           // the window's own factor on that screen, or the largest that fits
        bool fillsWidth, fillsHeight;  // its addition cut to the screen's width or height
        std::function<float()> scaleOf;
    };
    using platform::loaded;
    const auto accordion = [] { return loaded<Accordian>()->table.scale; };
    const auto euchreScale = [] { return loaded<euchre>()->scale; };
    const Row rows[] = {
        // 9255 twips of rows and the 705 of the frame: (6750 - 705) / 9255.
        {"accordion", 640, 480, 0.65f, false, true, accordion},
        {"accordion", 800, 600, 0.78f, false, true, accordion},
        // Its piles' slots end 8535 design twips down: (6750 - 705) / 8535.
        {"calculation", 640, 480, 0.7f, false, false, [] { return loaded<calculation>()->scale; }},
        // A hand of 28 reaches 7800 design twips down: (6750 - 705) / 7800.
        {"crazy8s", 640, 480, 0.77f, false, true, [] { return loaded<crazy8s>()->scale; }},
        {"euchre", 640, 480, 0.68f, false, true, euchreScale},
        {"euchre", 800, 600, 0.89f, false, true, euchreScale},
        {"fortythieves", 640, 480, 0.7f, false, true, [] { return loaded<fortythieves>()->table.scale; }},
        // Knock and Continue end 7935 design twips down: (6750 - 705) / 7935 keeps 0.76.
        {"gin", 640, 480, 0.76f, false, true, [] { return loaded<gin>()->scale; }},
        {"hangman", 640, 480, 0.78f, true, false, [] { return loaded<hangman>()->scale; }},
        {"hearts", 640, 480, 0.74f, false, true, [] { return loaded<hearts>()->scale; }},
        {"memorybig", 640, 480, 0.78f, true, true, [] { return loaded<memorycompbig>()->scale; }},
        // 9000 x 0.76 is taller than 6750: 6750 / 9000.
        {"memorytimed", 640, 480, 0.75f, false, true, [] { return loaded<memoryscorebig>()->scale; }},
        // 9075 x 0.78 is taller than 6750, but its cards end 6600 design twips down, the reserve's
        // foot: (6750 - 705) / 6600 keeps 0.78.
        {"nestor", 640, 480, 0.78f, true, true, [] { return loaded<nestor>()->scale; }},
        // Its grids end 11310 design twips across and its enemy side 5775 down, which its frame holds.
        {"seawar", 640, 480, 0.78f, true, false, [] { return loaded<seawar>()->scale; }},
        // 9820 x 0.7 is taller than 6750: 6750 / 9820. Its width gives up what it keeps unscaled.
        {"spades", 640, 480, 0.68f, false, false, [] { return loaded<spades>()->scale; }},
        // Its pegs show its factor.
        {"towers3", 640, 480, 0.78f, false, false,
         [] { return float(loaded<towers3>()->Image1[1].Width / towersrules::kPegWidth); }},
        {"war", 640, 480, 0.78f, false, false, [] { return loaded<wargame>()->scale; }},
    };
    for (const int screen : {640, 800}) {
        setScreen(screen, screen * 3 / 4);
        openEveryWindow();
        for (const Row& row : rows) {
            if (row.width != screen) continue;
            SCOPED_TRACE(row.name + " at " + std::to_string(row.width) + " x " + std::to_string(row.height));
            platform::Form* form = nullptr;
            for (platform::Form* f : platform::loadedForms())
                if (nameOf(*f) == row.name) form = f;
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(row.scaleOf(), row.scale);
            if (row.fillsWidth) {
                EXPECT_NEAR(form->Width, row.width * 15.0, 0.01);
            }
            if (row.fillsHeight) {
                EXPECT_NEAR(form->Height, (row.height - 30) * 15.0, 0.01);
            }
        }
        for (platform::Form* f : platform::loadedForms()) f->Unload();
        settle();
    }
}

// Where the window system reports its frames, the fit counts them in place of the title allowance:
// Accordion and Calculation, which give up height to the screen, then reach down to the room's
// bottom edge, with the factor as large as that room allows (Calculation its own 0.76 at 640 x 480,
// which the allowance took down to 0.7).
TEST_F(ScreenFit, AWindowTakesTheRoomTheWindowSystemReports) {
    struct Row {
        std::string name;
        float scale;
        std::function<float()> scaleOf;
    };
    using platform::loaded;
    const auto accordion = [] { return loaded<Accordian>()->table.scale; };
    const auto calculationScale = [] { return loaded<calculation>()->scale; };
    struct OnScreen {
        Screen screen;
        std::vector<Row> rows;
    };
    const std::vector<OnScreen> screens{
        // (7200 + 405 - 705) / 9255 for Accordion's rows.
        {{"640x480Unframed", 640, 480, {}, kUnframed},
         {{"accordion", 0.74f, accordion}, {"calculation", 0.76f, calculationScale}}},
        // (7200 - (390 - 405) - 705) / 9255, and Calculation's slots fit at 0.76.
        {{"640x480Framed", 640, 480, {}, kFramed},
         {{"accordion", 0.7f, accordion}, {"calculation", 0.76f, calculationScale}}},
        {{"800x600Framed", 800, 600, {}, kFramed}, {{"accordion", 0.78f, accordion}}},
    };
    for (const auto& [screen, rows] : screens) {
        setScreen(screen.width, screen.height, screen.available, screen.frame);
        openEveryWindow();
        const platform::ScreenRoom room = roomOf(screen);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name + " at " + std::string(screen.name));
            platform::Form* form = nullptr;
            for (platform::Form* f : platform::loadedForms())
                if (nameOf(*f) == row.name) form = f;
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(row.scaleOf(), row.scale);
            EXPECT_NEAR(form->Top + form->Height + room.beyondHeight, room.area.top + room.area.height, 0.01)
                << "the window ends at the room's bottom edge";
        }
        for (platform::Form* f : platform::loadedForms()) f->Unload();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallScreens, ScreenFitAt,
    ::testing::Values(Screen{"640x480", 640, 480, {}, {}}, Screen{"800x600", 800, 600, {}, {}},
                      Screen{"640x480Unframed", 640, 480, {}, kUnframed},
                      // A 32-pixel panel along the bottom and one of 40 along the left.
                      Screen{"640x480PanelsAndFrames", 640, 480, platform::PixelRect{40, 0, 600, 448}, kFramed},
                      Screen{"800x600PanelsAndFrames", 800, 600, platform::PixelRect{40, 0, 760, 568}, kFramed}),
    [](const auto& info) { return std::string(info.param.name); });

// A maximized window shows all of itself within the room the screen's panels leave, inside the
// frame its window system draws there and below its menu bar, at every screen size. Measured from
// the widgets: the window's inside, which the window manager puts where the frame leaves it, is no
// larger than the frame leaves of the room, and every control that shows in its client area shows
// whole there, cut by no edge of it.
class MaximizedFitAt : public ScreenFit, public ::testing::WithParamInterface<Screen> {
protected:
    // The visible controls of a container and of the frames it holds.
    static void visibleControls(const platform::Container& container, std::vector<const platform::Control*>& out) {
        for (const auto* layer : {&container.lightControls(), &container.windowedControls()})
            for (const platform::Control* control : *layer) {
                if (!control->Visible) continue;
                out.push_back(control);
                if (const auto* frame = dynamic_cast<const platform::Frame*>(control)) visibleControls(*frame, out);
            }
    }
};

TEST_P(MaximizedFitAt, EveryControlOfAMaximizedWindowShowsWithinTheRoom) {
    const Screen& screen = GetParam();
    setScreen(screen.width, screen.height, screen.available, screen.frame);
    openEveryWindow();
    const platform::PixelRect area =
        screen.available.value_or(platform::PixelRect{0, 0, screen.width, screen.height});
    const platform::FrameMargins frame = screen.frame.value_or(kUnframed);
    std::vector<std::string> maximized;
    for (const platform::Form* form : platform::loadedForms()) {
        if (!form->Visible || form->WindowState != platform::vbMaximized) continue;
        maximized.push_back(nameOf(*form));
        EXPECT_LE(form->topLevel()->width(), area.width - frame.left - frame.right) << nameOf(*form);
        EXPECT_LE(form->topLevel()->height(), area.height - frame.top - frame.bottom) << nameOf(*form);
        std::vector<const platform::Control*> controls;
        visibleControls(*form, controls);
        for (const platform::Control* control : controls) {
            if (!control->container()->showing()) continue;
            // Kept above or left of the window, as a store of pictures, it is never meant to show.
            if (control->windowX() + control->Width <= 0 || control->windowY() + control->Height <= 0) continue;
            const platform::ScreenRect shown = gp::shownArea(*control);
            SCOPED_TRACE(nameOf(*form) + ": a control at " + std::to_string(control->Left) + ", " +
                         std::to_string(control->Top) + ", " + std::to_string(control->Width) + " x " +
                         std::to_string(control->Height));
            EXPECT_NEAR(shown.width, control->Width, 0.01) << "cut off at the client area's side";
            EXPECT_NEAR(shown.height, control->Height, 0.01) << "cut off at the client area's foot";
        }
    }
    std::ranges::sort(maximized);
    EXPECT_EQ(maximized, (std::vector<std::string>{"backgammon", "shell"})) << "the main window and Backgammon";
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, MaximizedFitAt,
    ::testing::Values(
        // A task bar of 26 pixels and a frame of 24 above and 5 around, as icewm's; a title bar of 37
        // and no borders, as metacity's; nothing known of the frames; no window manager.
        Screen{"640x480TaskBar", 640, 480, platform::PixelRect{0, 0, 640, 454}, platform::FrameMargins{5, 24, 5, 5}},
        Screen{"640x480TallTitleBar", 640, 480, {}, platform::FrameMargins{0, 37, 0, 0}},
        Screen{"640x480", 640, 480, {}, {}}, Screen{"640x480Unframed", 640, 480, {}, kUnframed},
        Screen{"640x480PanelsAndFrames", 640, 480, platform::PixelRect{40, 0, 600, 448}, kFramed},
        Screen{"800x600TaskBar", 800, 600, platform::PixelRect{0, 0, 800, 570}, platform::FrameMargins{5, 24, 5, 5}},
        Screen{"800x600TallTitleBar", 800, 600, {}, platform::FrameMargins{0, 37, 0, 0}},
        Screen{"1024x768TaskBar", 1024, 768, platform::PixelRect{0, 0, 1024, 738}, platform::FrameMargins{5, 24, 5, 5}},
        Screen{"1024x600TaskBar", 1024, 600, platform::PixelRect{0, 0, 1024, 570}, platform::FrameMargins{5, 24, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFit, At1024x768WindowsKeepTheirOwnSizeAndPlace) {
    struct Kept {
        std::string name;
        platform::ScreenRect outer;
    };
    const std::vector<Kept> kept{
        {"hearts", {2378, 1530, 10605, 8460}},   {"euchre", {2415, 1030, 10530, 9460}},
        {"calculation", {2385, 1080, 10590, 9360}}, {"spades", {2378, 850, 10605, 9820}},
        {"nestor", {1778, 1222, 11805, 9075}},   {"login", {4770, 435, 4050, 5940}},
        {"decks", {4380, 4260, 6600, 3000}},
    };
    openEveryWindow();
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        platform::Form* form = nullptr;
        for (platform::Form* f : platform::loadedForms())
            if (nameOf(*f) == k.name) form = f;
        ASSERT_NE(form, nullptr);
        EXPECT_NEAR(form->Left, k.outer.left, 1);
        EXPECT_NEAR(form->Top, k.outer.top, 1);
        EXPECT_NEAR(form->Width, k.outer.width, 1);
        EXPECT_NEAR(form->Height, k.outer.height, 1);
    }
}

}  // namespace
