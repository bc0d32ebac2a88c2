#include "program_test.h"

#include "common/faces.h"
#include "platform/boxes.h"
#include "platform/controls.h"

#include <QRectF>

#include <string>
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

// What is wrong with the faces of one container: a face under a card that covers part of it and
// part of both its indices.
std::string hiddenIndices(const platform::Container& container) {
    std::string wrong;
    const std::vector<platform::Control*>& lights = container.lightControls();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!isFace(*lights[i])) continue;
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
        wrong += lights[i]->describe() + " under " + covers(indices[0])->describe() + "; ";
    }
    for (platform::Control* c : container.windowedControls())
        if (const auto* frame = dynamic_cast<const platform::Frame*>(c)) wrong += hiddenIndices(*frame);
    return wrong;
}

class CardIndex : public ProgramTest, public ::testing::WithParamInterface<platform::ScreenSize> {};

TEST_P(CardIndex, EveryDealLeavesEachFaceItsIndexInSight) {
    const auto [width, height] = GetParam();
    setScreen(width, height);
    boxes.answerWith([](const platform::BoxRequest&) { return platform::BoxReply{platform::vbNo, {}}; });
    mainWindow();
    for (const gp::PlayedWindow& window : gp::playedWindows()) {
        if (!window.played) continue;
        window.show();
        settle();
        for (platform::Form* form : platform::loadedForms()) {
            if (std::type_index(typeid(*form)) != window.type) continue;
            EXPECT_EQ(hiddenIndices(*form), "") << window.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CardIndex,
                         ::testing::Values(platform::ScreenSize{640, 480}, platform::ScreenSize{800, 600},
                                           platform::ScreenSize{1024, 768}));

}  // namespace
