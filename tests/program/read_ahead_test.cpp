#include "program_test.h"

#include "support/bad_files.h"

#include "art/card_face.h"
#include "common/faces.h"
#include "core/cards.h"
#include "games/accordion/accordion.h"
#include "games/fortythieves/fortythieves.h"
#include "games/golf/golf.h"
#include "games/hearts/hearts.h"
#include "games/smallsolitaires/calculation.h"
#include "platform/files/files.h"
#include "platform/forms/picture.h"
#include "platform/forms/when_shown.h"
#include "platform/services/services.h"
#include "shell/catalog.h"
#include "shell/form2.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <QSizeF>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The card faces are read while the game chooser waits for the user's pick. What a game then shows and
// says of a face file is what it would without that: a face missing or damaged when the chooser opened
// is said when a game first loads it, and a face changed after that shows as it is then.
namespace {

using gp::Damage;

class ReadAhead : public ProgramTest {
protected:
    // What the program says from its start until the chooser stands and its work after its first
    // sight is done.
    std::string sayingUntilTheChooserStands() {
        testing::internal::CaptureStderr();
        startProgram();
        choose(mainWindow().selectgame);
        while (platform::shownWorkWaits()) settle();
        return testing::internal::GetCapturedStderr();
    }
    // The user's pick: the game's entry in the chooser's tree, then its picture.
    void pick(std::string_view text) {
        Form2& chooser = *platform::loaded<Form2>();
        clickNode(chooser.TreeView1, text);
        click(chooser.picture(*shell::gameByText(text)));
    }
    // A game picked in the chooser of a program started afresh on a screen of that size, once the
    // chooser's work after its first sight is done, and seen; `stretched` hears each picture drawn
    // at another size from the pick until the game's first sight.
    void pickAfterTheChooserStands(QSize screen, std::string_view game,
                                   const std::function<void(const QImage&, QSize)>& stretched) {
        TearDown();
        SetUp();
        setScreen(screen.width(), screen.height());
        startProgram();
        // Set as the program has started (which sets its own) and before the chooser opens: setting
        // it forgets the copies made so far.
        platform::setPictureAtSize([this, stretched](const QImage& pixels, QSize size) {
            if (watching_) stretched(pixels, size);
            return QImage();
        });
        choose(mainWindow().selectgame);
        while (platform::shownWorkWaits()) settle();
        const std::vector<platform::Form*> before = platform::loadedForms();
        watching_ = true;
        pick(game);
        for (platform::Form* form : platform::loadedForms())
            if (std::ranges::find(before, form) == before.end()) form->canvas()->grab();  // its first sight
        watching_ = false;
    }

private:
    bool watching_ = false;
};

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(ReadAhead, AGameShowsAndSaysOfAFaceFileWhatTheFileIsWhenTheGameLoadsIt) {
    const std::string ace = core::facefile(1);
    const std::string king = core::facefile(13);
    const auto damage = [&](Damage d) { return [&, d] { gp::damageFile(platform::resolve(ace), d, ""); }; };
    const auto becomeKing = [&] { put(platform::resolve(ace), bytesOf(platform::resolve(king))); };
    const struct {
        const char* what;
        std::function<void()> before, afterwards;
        const char* shows;  // the face file whose picture the game shows, or none
    } cases[] = {
        {"good", {}, {}, "ace"},
        {"missing", damage(Damage::Missing), {}, nullptr},
        {"no picture", damage(Damage::Garbage), {}, nullptr},
        {"a folder", damage(Damage::Folder), {}, nullptr},
        {"damaged after", {}, damage(Damage::Garbage), nullptr},
        {"removed after", {}, damage(Damage::Missing), nullptr},
        {"mended after", damage(Damage::Garbage), becomeKing, "king"},
        {"another picture after", {}, becomeKing, "king"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::string aceBytes = bytesOf(platform::resolve(ace));
        if (c.before) c.before();
        EXPECT_EQ(gp::linesNaming(sayingUntilTheChooserStands(), "acespades.gif"), 0)
            << "nothing is said before a game loads it";
        if (c.afterwards) c.afterwards();

        testing::internal::CaptureStderr();
        pick("Hearts");
        const std::string said = testing::internal::GetCapturedStderr();
        const hearts* game = platform::loaded<hearts>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(gp::linesNaming(said, "acespades.gif"), c.shows ? 0 : 1) << said;
        const platform::Picture shown = game->Image1[0].Picture.get();
        ASSERT_EQ(bool(shown), c.shows != nullptr);
        if (c.shows) {
            const std::string expected = std::string(c.shows) == "ace" ? aceBytes : bytesOf(platform::resolve(king));
            EXPECT_EQ(shown.image(), platform::Picture(QImage::fromData(QByteArray::fromStdString(expected))).image());
        }
    }
}

// Golf's first opening draws none of the faces its table shows: the chooser drew them at that size
// while the user picked, on each screen the window scales for.
TEST_F(ReadAhead, GolfFindsTheFacesOfItsTableDrawnAtTheSizeItShowsThem) {
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600), QSize(640, 480)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        std::vector<QSize> drawn;
        pickAfterTheChooserStands(screen, "Golf", [&](const QImage& pixels, QSize size) {
            if (common::facecode(pixels) != 0) drawn.push_back(size);
        });
        const golf* game = platform::loaded<golf>();
        ASSERT_NE(game, nullptr);
        const QSize shown = QSizeF(game->cardpic[1].Width / platform::kTwipsPerPixel,
                                   game->cardpic[1].Height / platform::kTwipsPerPixel)
                                .toSize();
        EXPECT_EQ(shown, golf::tableCardPixels());
        EXPECT_EQ(std::ranges::count(drawn, shown), 0) << "of " << drawn.size() << " faces drawn";
    }
    common::keepindicesreadable();
}

// A card game's first opening scales neither back: the chooser stretched both to the face's size,
// upright and sideways, as the games deal them, while the user picked.
TEST_F(ReadAhead, HeartsFindsItsBacksStretchedToTheFacesSize) {
    std::vector<QSize> scaled;
    bool watching = false;
    startProgram();
    platform::setPictureAtSize([&](const QImage& pixels, QSize size) {
        if (watching && common::facecode(pixels) == 0) scaled.push_back(size);
        return QImage();
    });
    choose(mainWindow().selectgame);
    while (platform::shownWorkWaits()) settle();
    watching = true;
    pick("Hearts");
    const hearts* game = platform::loaded<hearts>();
    ASSERT_NE(game, nullptr);
    game->canvas()->grab();  // its first sight
    for (const QSize back : {art::kFaceSize, art::kFaceSize.transposed()})
        EXPECT_EQ(std::ranges::count(scaled, back), 0) << back.width() << " x " << back.height();
    common::keepindicesreadable();
}

// The first opening of a solitaire that deals from a stock pile stretches neither the pile (Golf's
// the half pile it deals from) nor, in Calculation, the starters its foundations open with: the
// chooser stretched them to the sizes the windows show them at on this screen while the user picked.
// At 640 x 480 Accordion and Calculation shrink further to fit the screen, which cannot be known
// before the window is made: there they stretch at first sight, as before.
TEST_F(ReadAhead, TheSolitairesFindTheirStockAndStartersStretchedToTheSizeTheyShowThem) {
    // The pixels a control shows its picture over.
    const auto shownSize = [](const platform::Image& image) {
        return QSizeF(image.Width / platform::kTwipsPerPixel, image.Height / platform::kTwipsPerPixel).toSize();
    };
    struct Case {
        const char* game;
        std::function<const platform::Form*()> window;
        std::function<const platform::Image&()> stock;
        QSize (*stockAhead)();  // the size known before the window is made
        std::function<const platform::Image&()> foundation;  // where starters show, if any
        bool smallestScreen;  // whether it holds at 640 x 480 too
    };
    const Case cases[] = {
        {"Accordion", [] { return platform::loaded<Accordian>(); }, []() -> const platform::Image& {
             return platform::loaded<Accordian>()->deck;
         },
         &Accordian::stockPixels, {}, false},
        {"Forty Thieves", [] { return platform::loaded<fortythieves>(); }, []() -> const platform::Image& {
             return platform::loaded<fortythieves>()->deckpic;
         },
         &fortythieves::stockPixels, {}, true},
        {"Calculation", [] { return platform::loaded<calculation>(); }, []() -> const platform::Image& {
             return platform::loaded<calculation>()->deckpic;
         },
         &calculation::stockPixels, []() -> const platform::Image& { return platform::loaded<calculation>()->Image3[1]; }, false},
        {"Golf", [] { return platform::loaded<golf>(); }, []() -> const platform::Image& {
             return platform::loaded<golf>()->deck;
         },
         &golf::deckPixels, {}, true},
    };
    struct Stretch {
        bool face;
        QSize size;
    };
    for (const Case& c : cases)
        for (const QSize screen : {QSize(1024, 768), QSize(800, 600), QSize(640, 480)}) {
            if (screen.width() == 640 && !c.smallestScreen) continue;
            SCOPED_TRACE(std::string(c.game) + " at " + std::to_string(screen.width()) + " x " +
                         std::to_string(screen.height()));
            std::vector<Stretch> stretched;
            pickAfterTheChooserStands(screen, c.game, [&](const QImage& pixels, QSize size) {
                stretched.push_back({common::facecode(pixels) != 0, size});
            });
            ASSERT_NE(c.window(), nullptr);
            const QSize stock = shownSize(c.stock());
            EXPECT_EQ(stock, c.stockAhead());
            EXPECT_EQ(std::ranges::count_if(stretched, [&](const Stretch& s) { return !s.face && s.size == stock; }), 0);
            if (!c.foundation) continue;
            const QSize foundation = shownSize(c.foundation());
            EXPECT_EQ(foundation, calculation::foundationPixels());
            EXPECT_EQ(std::ranges::count_if(stretched, [&](const Stretch& s) { return s.face && s.size == foundation; }),
                      0);
        }
    common::keepindicesreadable();
}

}  // namespace
