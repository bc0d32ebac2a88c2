#include "program_test.h"

#include "common/faces.h"
#include "core/chance.h"
#include "platform/forms/boxes.h"
#include "platform/forms/controls.h"

#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Where cards are fanned, every face that is not wholly covered shows one of its corner indices
// whole, as large as the screen shows it: a fan's step leaves at least the strip that holds it.
namespace {

QRectF placeOf(const platform::Control& c) { return QRectF(c.Left, c.Top, c.Width, c.Height); }

// What the container shows of its controls: a window its client area, a frame its inside.
QRectF areaOf(const platform::Container& container) {
    if (const auto* frame = dynamic_cast<const platform::Frame*>(&container)) return QRectF(0, 0, frame->Width, frame->Height);
    const platform::Form& form = container.form();
    return QRectF(0, 0, form.ScaleWidth(), form.ScaleHeight());
}

// A picture shown where the player can see it.
bool showsPicture(const platform::Control& c) {
    return c.Visible && c.Picture.get() && dynamic_cast<const platform::Image*>(&c) != nullptr &&
           placeOf(c).intersects(areaOf(*c.container()));
}

bool isFace(const platform::Control& c) { return showsPicture(c) && common::facecode(c.Picture->image()) != 0; }

// The face's two indices, top left and turned at the bottom right; a hair short of the strip's
// edge, so that a card lying exactly a strip away leaves it clear.
std::vector<QRectF> indicesOf(const platform::Control& face) {
    const core::Extent strip = common::indexstrip(face.Width, face.Height);
    const QRectF card = placeOf(face);
    const QSizeF index(strip.width - 0.5, strip.height - 0.5);
    return {QRectF(card.topLeft(), index), QRectF(card.bottomRight() - QPointF(index.width(), index.height()), index)};
}

// The faces a container and its frames show, and what is wrong with them: each face under a card
// that covers part of it and part of both its indices.
struct FacesSeen {
    int faces = 0;
    std::string hidden;
};

void checkFaces(const platform::Container& container, FacesSeen& seen) {
    const std::vector<platform::Control*>& lights = container.lightControls();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!isFace(*lights[i])) continue;
        ++seen.faces;
        const QRectF card = placeOf(*lights[i]);
        std::vector<const platform::Control*> above;
        for (std::size_t j = i + 1; j < lights.size(); ++j)
            if (showsPicture(*lights[j]) && placeOf(*lights[j]).intersects(card)) above.push_back(lights[j]);
        const auto covers = [&](const QRectF& part) {
            for (const platform::Control* c : above)
                if (placeOf(*c).intersects(part)) return c;
            return static_cast<const platform::Control*>(nullptr);
        };
        if (above.empty() || placeOf(*above.back()).contains(card)) continue;
        const std::vector<QRectF> indices = indicesOf(*lights[i]);
        if (!covers(indices[0]) || !covers(indices[1])) continue;
        seen.hidden += lights[i]->describe() + " under " + covers(indices[0])->describe() + "; ";
    }
    for (platform::Control* c : container.windowedControls())
        if (const auto* frame = dynamic_cast<const platform::Frame*>(c)) checkFaces(*frame, seen);
}

// The games whose deal lays faces out as they open, and the fewest faces each then shows: a test
// that recognised fewer would pass having checked next to nothing. Every other game opens with no
// face in sight (its cards come face up in play).
struct Dealt {
    std::string_view window;
    int faces;
};
constexpr Dealt kDealt[] = {
    {"spades", 13},        // the user's hand
    {"hearts", 13},        // the user's hand
    {"crazy8s", 8},        // the user's seven and the discard
    {"euchre", 6},         // the user's five and the turned card
    {"gin", 11},           // the user's ten and the discard
    {"golf", 36},          // the seven columns of five and the waste
    {"fortythieves", 40},  // the ten columns of four
    {"nestor", 52},        // the eight columns of six and the reserve
    {"calculation", 4},    // the foundations' first cards
    {"interlock", 8},      // the eight cards of the puzzle
};

// Each game with a row opens this many deals, each from a seed of its own; every other game opens once.
constexpr std::uint32_t kDeals = 8;

const Dealt* dealtOf(const gp::PlayedWindow& window) {
    const auto row = std::ranges::find(kDealt, window.name, &Dealt::window);
    return row == std::ranges::end(kDealt) ? nullptr : &*row;
}

platform::Form* shownForm(const gp::PlayedWindow& window) {
    for (platform::Form* form : platform::loadedForms())
        if (std::type_index(typeid(*form)) == window.type) return form;
    return nullptr;
}

class CardIndex : public ProgramTest, public ::testing::WithParamInterface<platform::ScreenSize> {};

TEST_P(CardIndex, EightOpeningDealsLeaveEveryFaceItsIndexInSight) {
    const auto [width, height] = GetParam();
    setScreen(width, height);
    boxes.answerWith([](const platform::BoxRequest&) { return platform::BoxReply{platform::vbNo, {}}; });
    mainWindow();
    int dealers = 0;
    for (const gp::PlayedWindow& window : gp::playedWindows()) {
        if (!window.played) continue;
        const Dealt* dealt = dealtOf(window);
        dealers += dealt != nullptr;
        for (std::uint32_t deal = 1; deal <= (dealt ? kDeals : 1); ++deal) {
            SCOPED_TRACE(window.name + ", deal " + std::to_string(deal));
            core::setFixedSeed(deal);
            window.show();
            settle();
            platform::Form* game = shownForm(window);
            ASSERT_NE(game, nullptr);
            FacesSeen seen;
            checkFaces(*game, seen);
            if (dealt)
                EXPECT_GE(seen.faces, dealt->faces);
            else
                EXPECT_EQ(seen.faces, 0) << "a game that opens with faces in sight needs its row";
            EXPECT_EQ(seen.hidden, "");
            // The main window stays, as it does under every game.
            if (game != platform::loaded<Form1>()) game->Unload();
            settle();
        }
    }
    EXPECT_EQ(dealers, std::ssize(kDealt)) << "a row names no game";
}

INSTANTIATE_TEST_SUITE_P(Screens, CardIndex,
                         ::testing::Values(platform::ScreenSize{640, 480}, platform::ScreenSize{800, 600},
                                           platform::ScreenSize{1024, 768}));

}  // namespace
