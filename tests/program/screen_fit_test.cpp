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
#include "games/smallsolitaires/calculation.h"
#include "games/smallsolitaires/nestor.h"
#include "games/tictactoe-hangman/hangman.h"
#include "platform/boxes.h"
#include "platform/screen_fit.h"
#include "platform/services.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

// Every window and dialog of the program lies wholly on the screen, with room for a title bar, at
// the small screens; at 1024 x 768 the windows keep their own size and place.
namespace {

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
};

class ScreenFitAt : public ScreenFit, public ::testing::WithParamInterface<platform::ScreenSize> {};

TEST_P(ScreenFitAt, EveryWindowLiesWhollyOnTheScreen) {
    const auto [width, height] = GetParam();
    setScreen(width, height);
    openEveryWindow();
    std::vector<std::string> shown;
    for (platform::Form* form : platform::loadedForms()) {
        if (!form->Visible) continue;
        shown.push_back(nameOf(*form));
        const platform::ScreenRect outer{form->Left, form->Top, form->Width, form->Height};
        if (form->WindowState == platform::vbMaximized) {
            // The window system frames a maximized window within the screen it covers.
            EXPECT_EQ(outer.width, width * 15.0) << nameOf(*form);
            EXPECT_EQ(outer.height, height * 15.0) << nameOf(*form);
            continue;
        }
        EXPECT_TRUE(platform::fitsOnScreen(outer, width * 15.0, height * 15.0))
            << nameOf(*form) << " at " << width << " x " << height << ": left " << outer.left << ", top " << outer.top
            << ", " << outer.width << " x " << outer.height << " twips";
    }
    EXPECT_EQ(shown.size(), gp::playedWindows().size() - 1) << "every window but the start-up window is shown";
}

// The windows that add a fixed amount to their size at a small screen (or, Accordion, carry empty
// margin below their rows). Where that amount does not fit, it is cut to the room left and the
// window keeps its own factor; the factor shrinks only for a window whose design, or whatever its
// additions hold (Crazy 8s: a hand of 28; Gin: its buttons), is too large without them, and then to
// the largest that fits. The screen leaves a window 480 - 30 or 600 - 30 pixels of height.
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

INSTANTIATE_TEST_SUITE_P(SmallScreens, ScreenFitAt,
                         ::testing::Values(platform::ScreenSize{640, 480}, platform::ScreenSize{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.widthPx) + "x" + std::to_string(info.param.heightPx);
                         });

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
