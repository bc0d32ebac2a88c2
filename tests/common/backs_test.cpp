/*
 * Checks common::facesizedback on a form with an upright and a sideways Image. Set-up saves an ace
 * face and two back pictures into the program's Images folder, and the backs are not the 71 by 96
 * of a face. An upright back is then sized in twips to a face at 15 twips per pixel and stretched.
 * A sideways back swaps width and height, an Image already stretched keeps its size, and a second
 * call leaves a sideways card sideways.
 */
#include "common/backs.h"

#include "art/card_face.h"
#include "art/deck.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "support/window_test.h"

namespace {

class backtable : public platform::Form {
public:
    platform::Image upright{*this};
    platform::Image sideways{*this};
};

class Backs : public gp::WindowTest {
protected:
    void SetUp() override {
        gp::WindowTest::SetUp();
        // Backs deliberately of another size than a face, as the deck designs are.
        save(art::cardFace(art::Suit::Spades, 1), "acespades.gif");
        save(art::deckPicture(1, art::DeckPicture::Back), "bikecard.gif");
        save(art::deckPicture(1, art::DeckPicture::SideBack), "bikecardside.gif");
    }
    void save(const QImage& image, const char* name) {
        ASSERT_TRUE(platform::SavePicture(platform::Picture(image), (programDir() / "Images" / name).string()));
    }
};

}  // namespace

TEST_F(Backs, BackShowsAtTheSizeOfAFace) {
    auto& t = open<backtable>();
    common::facesizedback(t.upright);
    EXPECT_EQ(t.upright.Width.get(), 71 * 15);
    EXPECT_EQ(t.upright.Height.get(), 96 * 15);
    EXPECT_TRUE(t.upright.Stretch.get());
    // 86 pixels is the back picture's own width, so the control shows the back, only stretched to
    // 1065 by 1440 twips.
    EXPECT_EQ(t.upright.Picture->widthPx(), 86) << "the back, not the face";

    common::facesizedback(t.sideways, true);
    EXPECT_EQ(t.sideways.Width.get(), 96 * 15);
    EXPECT_EQ(t.sideways.Height.get(), 71 * 15);
    EXPECT_EQ(t.sideways.Picture->widthPx(), 116);
}

TEST_F(Backs, AStretchedImageKeepsItsSize) {
    auto& t = open<backtable>();
    t.upright.Stretch = true;
    // An Image already stretched to a size of its own keeps that size rather than being reset to a
    // face's 1065 by 1440.
    t.upright.Move(0, 0, 800, 1100);  // a scaled card keeps its scaled size
    common::facesizedback(t.upright);
    EXPECT_EQ(t.upright.Width.get(), 800);
    EXPECT_EQ(t.upright.Height.get(), 1100);
}

TEST_F(Backs, ASecondDealKeepsASidewaysCardSideways) {
    auto& t = open<backtable>();
    // The call is made twice, so the sideways flag must not be undone by the back already being
    // shown sideways.
    for (int deal = 1; deal <= 2; ++deal) {
        SCOPED_TRACE(deal);
        common::facesizedback(t.sideways, true);
        EXPECT_EQ(t.sideways.Width.get(), 96 * 15);
        EXPECT_EQ(t.sideways.Height.get(), 71 * 15);
    }
}
