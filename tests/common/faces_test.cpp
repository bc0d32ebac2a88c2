/*
 * Tests the set of 52 face pictures and the calls that show a face on an Image and map a picture
 * back to its card code. picturematch recognises a face by which picture it is, and facecode by
 * every one of its pixels. The ShownFaces tests load face files with the program's start-up
 * connections stood in for. They check how a face shrinks: the corner index must stay legible and
 * signs of same-coloured suits must differ in shape. Pictures that are not our faces are only
 * scaled. IndexStrip checks in twips how far a card fanned over a face must stay.
 */
#include "common/faces.h"
#include "core/cards.h"

#include "art/suit.h"
#include "common/support/standins.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "support/card_names.h"
#include "support/corner_index.h"
#include "support/window_test.h"

#include <QImage>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class facetable : public platform::Form {
public:
    platform::ControlArray<platform::Image> cardpic{*this, 1, 3};
    common::FaceSet faces;
};

using Faces = gp::WindowTest;

}  // namespace

TEST_F(Faces, EachCodeShowsItsOwnFaceAndIsRecognisedByIt) {
    auto& t = open<facetable>();
    struct Case { int code; int rank; const char* suit; };
    // Each suit's first and last code: 1 to 13 are spades, 14 to 26 hearts, 27 to 39 diamonds and
    // 40 to 52 clubs, so code 27 is the ace of diamonds.
    const Case cases[] = {
        {1, 1, "spades"}, {13, 13, "spades"}, {14, 1, "hearts"}, {26, 13, "hearts"},
        {27, 1, "diamonds"}, {39, 13, "diamonds"}, {40, 1, "clubs"}, {52, 13, "clubs"},
    };
    for (const auto& c : cases) {
        common::cardface(t.cardpic[1], c.code, t.faces);
        // The control is given the very picture the set holds for that code.
        EXPECT_EQ(t.cardpic[1].Picture.get(), t.faces.face(c.code));
        const int code = common::picturematch(t.cardpic[1], t.faces);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(core::rankof(code), c.rank);
        EXPECT_EQ(core::suitof(code, core::SuitOrder::Window), c.suit);
    }
}

TEST_F(Faces, FiftyTwoDistinctFacesOfCardSize) {
    auto& t = open<facetable>();
    std::set<const void*> distinct;
    for (int code = 1; code <= 52; ++code) {
        const auto face = t.faces.face(code);
        ASSERT_TRUE(face) << code;
        EXPECT_EQ(face.widthPx(), 71);
        EXPECT_EQ(face.heightPx(), 96);
        // Distinct pixel buffers show that each of the 52 faces is an image of its own, not one
        // shared image.
        distinct.insert(face.image().constBits());
        EXPECT_EQ(t.faces.match(face), code);
    }
    EXPECT_EQ(distinct.size(), 52u);
}

TEST_F(Faces, APicturePassedOnStaysItsFace) {
    auto& t = open<facetable>();
    common::cardface(t.cardpic[1], 40, t.faces);
    // The picture is passed on from control to control, and the match goes with the picture, not
    // with the control first given it.
    t.cardpic[2].Picture = t.cardpic[1].Picture;
    t.cardpic[3].Picture = t.cardpic[2].Picture;
    EXPECT_EQ(common::picturematch(t.cardpic[3], t.faces), 40);
    EXPECT_EQ(common::picturematch(t.cardpic[1], t.faces), 40);  // shown twice, same card
}

TEST_F(Faces, PicturesThatAreNoFaceMatchNothing) {
    auto& t = open<facetable>();
    EXPECT_EQ(common::picturematch(t.cardpic[1], t.faces), 0);  // no picture
    const auto file = programDir() / "copy.bmp";
    ASSERT_TRUE(platform::SavePicture(t.faces.face(5), file.string()));
    // Reloading a saved copy gives identical pixels but another picture, and it matches nothing;
    // so does the same face taken from a second FaceSet.
    t.cardpic[1].Picture = platform::LoadPicture(file.string());  // same pixels, another picture
    EXPECT_EQ(common::picturematch(t.cardpic[1], t.faces), 0);
    const common::FaceSet other;
    t.cardpic[1].Picture = other.face(5);
    EXPECT_EQ(common::picturematch(t.cardpic[1], t.faces), 0);
}

TEST_F(Faces, CodesOutsideTheDeckChangeNothing) {
    auto& t = open<facetable>();
    common::cardface(t.cardpic[1], 7, t.faces);
    t.cardpic[1].Move(300, 400);
    t.cardpic[1].Tag = "7";
    // Codes 0, 53 and -1 lie outside 1 to 52, and the card must keep its face, its position and
    // its Tag.
    for (int code : {0, 53, -1}) {
        common::cardface(t.cardpic[1], code, t.faces);
        EXPECT_EQ(common::picturematch(t.cardpic[1], t.faces), 7) << code;
    }
    EXPECT_EQ(t.cardpic[1].Left.get(), 300);
    EXPECT_EQ(t.cardpic[1].Tag.get(), "7");
    EXPECT_FALSE(t.faces.face(0));
    EXPECT_FALSE(t.faces.face(53));
}

namespace {

// Faces as the screen shows them: the program's start-up connections stood in for, as in a game
// window's tests.
class ShownFaces : public gp::WindowTest {
protected:
    gp::CommonStandIns standins;
};

QColor inkOf(int code) { return art::suitColor(*core::suitofcode(code)); }

// The sizes faces are shown at on the small screens, and Golf's at every screen.
const QSize kSmallSizes[] = {{42, 53}, {47, 64}, {52, 70}, {55, 75}, {65, 89}};

}  // namespace

// Shrunk with the card, the index's strokes came out a pixel wide and the suit sign four pixels high.
TEST_F(ShownFaces, ASmallFaceKeepsACornerIndexThatReads) {
    const common::FaceSet set;
    for (const QSize size : kSmallSizes)
        for (const char* name : {"QC", "QS", "KH", "KD", "JD", "9H", "AC", "8S"}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
            // Face files are named in File suit order and the set in Window order, so one card
            // name gives two codes; the file and the set's picture are both checked.
            const int code = gp::cardCode(name, core::SuitOrder::File);
            const int window = gp::cardCode(name, core::SuitOrder::Window);
            // A freshly loaded face file and the set's own face must each shrink into a legible
            // index.
            for (const platform::Picture& face : {platform::LoadPicture(core::facefile(code)), set.face(window)}) {
                const QImage shown = platform::stretched(face, size);
                ASSERT_EQ(shown.size(), size);
                const gp::CornerInk ink = gp::cornerInk(shown, inkOf(code));
                EXPECT_GE(ink.rank.height(), gp::kLegibleRank) << "the rank";
                EXPECT_GE(ink.sign.height(), gp::kLegibleSign) << "the suit sign";
            }
        }
}

// Told apart by colour alone, a heart and a diamond, or a club and a spade, were misread.
TEST_F(ShownFaces, SuitsOfOneColourShowSignsOfTheirOwnShape) {
    const auto sign = [](const std::string& name, QSize size) {
        const int code = gp::cardCode(name, core::SuitOrder::File);
        return gp::signShape(platform::stretched(platform::LoadPicture(core::facefile(code)), size), inkOf(code));
    };
    for (const QSize size : kSmallSizes)
        for (const std::string pair : {"HD", "CS"})
            for (const std::string rank : {"J", "Q", "K"}) {
                const std::string one = rank + pair[0], two = rank + pair[1];
                SCOPED_TRACE(one + " and " + two + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
                const auto a = sign(one, size), b = sign(two, size);
                // Pixels that belong to one sign's shape and not to the other's.
                std::vector<std::pair<int, int>> differing;
                std::ranges::set_symmetric_difference(a, b, std::back_inserter(differing));
                // At least 8 such pixels show that a heart and a diamond, or a club and a spade,
                // differ in shape and not only in colour.
                EXPECT_GE(differing.size(), 8u);
            }
}

// A face file the user changed, and a picture that is no face, are shown as they are, only scaled.
TEST_F(ShownFaces, APictureThatIsNoFaceOfOursIsOnlyScaled) {
    const std::string changed = core::facefile(gp::cardCode("QH", core::SuitOrder::File));
    QImage own = platform::LoadPicture(changed).image();
    // One blue pixel makes the queen's file no face of ours, so it must come out as a plain smooth
    // scale, like the maroon picture.
    own.setPixelColor(35, 48, Qt::blue);
    ASSERT_TRUE(platform::SavePicture(platform::Picture(own), changed));
    for (const std::string& file : {changed, std::string("\\Images\\maroon.bmp")}) {
        SCOPED_TRACE(file);
        const platform::Picture picture = platform::LoadPicture(file);
        ASSERT_EQ(picture.image().size(), QSize(71, 96));
        const QImage scaled = picture.image().scaled(42, 53, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The expected image is converted to the picture's own format so that only pixels are
        // compared.
        EXPECT_EQ(platform::stretched(picture, {42, 53}), scaled.convertToFormat(picture.image().format()));
    }
}

TEST_F(ShownFaces, AFaceAtItsOwnSizeIsShownAsItIs) {
    const platform::Picture face = platform::LoadPicture(core::facefile(gp::cardCode("QC", core::SuitOrder::File)));
    // An equal cacheKey shows that no copy is made when no stretch is needed.
    EXPECT_EQ(platform::stretched(face, {71, 96}).cacheKey(), face.image().cacheKey());
}

TEST_F(ShownFaces, APictureIsKnownAsAFaceOnlyByEveryPixelOfIt) {
    const common::FaceSet set;
    for (const char* name : {"AS", "10C", "QD", "KH"}) {
        SCOPED_TRACE(name);
        const int code = gp::cardCode(name, core::SuitOrder::File);
        const platform::Picture file = platform::LoadPicture(core::facefile(code));
        EXPECT_EQ(common::facecode(file.image()), code);
        EXPECT_EQ(common::facecode(set.face(gp::cardCode(name, core::SuitOrder::Window)).image()), code);
        QImage changed = file.image().copy();
        // Changing a single pixel to (1,2,3) makes facecode give 0: every pixel must match.
        changed.setPixelColor(35, 48, QColor(1, 2, 3));
        EXPECT_EQ(common::facecode(changed), 0);
    }
    EXPECT_EQ(common::facecode(platform::LoadPicture("\\Images\\maroon.bmp").image()), 0);
    // Neither a plain picture nor the card back counts as a face.
    EXPECT_EQ(common::facecode(platform::LoadPicture(core::backfile).image()), 0);
}

// How far a card fanned over a face must stay, at the sizes cards are shown at: a face's full-size
// index on a smaller card, an index grown with a larger one.
TEST(IndexStrip, HoldsTheWholeIndexAsItIsShown) {
    struct Case {
        double width, height;  // twips
        double across, down;
    };
    // At 15 twips to a pixel, 1065 by 1440 is a 71 by 96 face, and its strip of 300 by 157.5 is
    // the 20 by 10.5 pixel index. Faces smaller either way, or only one way as 1200 by 1200, keep
    // that strip. 1335 by 1815 (89 by 121 pixels) grows it by 89/71 across and 121/96 down.
    for (const Case c : {Case{1065, 1440, 300, 157.5}, Case{630, 795, 300, 157.5}, Case{1335 * 0.7, 1815 * 0.7, 300, 157.5},
                         Case{1335, 1815, 300 * 89.0 / 71, 157.5 * 121 / 96}, Case{1200, 1200, 300, 157.5}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const core::Extent strip = common::indexstrip(c.width, c.height);
        EXPECT_NEAR(strip.width, c.across, 1e-9);
        EXPECT_NEAR(strip.height, c.down, 1e-9);
    }
}
