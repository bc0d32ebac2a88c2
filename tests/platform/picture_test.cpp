#include "support/window_test.h"

#include "platform/files/files.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

namespace gp {
namespace {

class Board : public platform::Form {
public:
    platform::Image Image1{*this}, Image2{*this};
};

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage card() {
    QImage image(71, 96, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(70, 95, QColor(250, 0, 0));
    return image;
}

class Pictures : public WindowTest {
public:
    void put(const std::string& relative, const QByteArray& bytes) {
        std::ofstream out(platform::resolve(relative), std::ios::binary);
        out.write(bytes.constData(), bytes.size());
    }
};

TEST_F(Pictures, ContentDecidesTheFormatNotTheExtension) {
    struct Case {
        const char* format;
        const char* file;
    };
    for (const Case c : {Case{"PNG", "\\Images\\png.gif"}, Case{"BMP", "\\Images\\bikecard.gif"},
                         Case{"BMP", "\\Images\\carddeckfull1.bmp"}, Case{"PNG", "/Images/forward.png"}}) {
        SCOPED_TRACE(c.file);
        put(c.file, encoded(card(), c.format));
        const platform::Picture p = platform::LoadPicture(c.file);
        ASSERT_TRUE(p);
        EXPECT_EQ(p.widthPx(), 71);
        EXPECT_EQ(p.heightPx(), 96);
        EXPECT_EQ(p.image().pixelColor(70, 95), QColor(250, 0, 0));
    }
}

TEST_F(Pictures, FullPathsInsideAndOutsideTheProgramFolderLoad) {
    put("\\Images\\a.gif", encoded(card(), "PNG"));
    EXPECT_TRUE(platform::LoadPicture((programDir() / "Images" / "a.gif").string()));
    EXPECT_TRUE(platform::LoadPicture(programDir().string() + "\\Images\\a.gif"));
}

TEST_F(Pictures, AFolderBesideTheProgramFolderIsNotMistakenForIt) {
    // Its name begins with the program folder's name, as "/opt/game2" begins with "/opt/game".
    const std::filesystem::path sibling = programDir().string() + "-saved";
    std::filesystem::create_directories(sibling);
    std::ofstream((sibling / "a.bmp").string(), std::ios::binary) << encoded(card(), "BMP").toStdString();
    const platform::Picture p = platform::LoadPicture((sibling / "a.bmp").string());
    std::filesystem::remove_all(sibling);
    ASSERT_TRUE(p);
    EXPECT_EQ(p.widthPx(), 71);
}

TEST_F(Pictures, MissingOrUndecodableFilesGiveTheEmptyPictureAndSaySo) {
    put("\\Images\\broken.gif", QByteArray("this is no picture"));
    for (const char* file : {"\\Images\\nothere.gif", "\\Images\\broken.gif"}) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::LoadPicture(file));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot load picture"), std::string::npos);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::LoadPicture(""));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an empty name clears quietly";
}

TEST_F(Pictures, AFileIsReadAgainOnlyOnceItHasChanged) {
    put("\\Images\\a.gif", QByteArray("this is no picture"));
    testing::internal::CaptureStderr();
    for (int card = 0; card < 13; ++card) EXPECT_FALSE(platform::LoadPicture("\\Images\\a.gif"));
    // Writing another file changes nothing of this one.
    ASSERT_TRUE(platform::writeSetting("\\Data\\other.dat", "x"));
    ASSERT_TRUE(platform::SavePicture(platform::Picture(card()), "\\Images\\b.gif"));
    EXPECT_FALSE(platform::LoadPicture("\\Images\\a.gif"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once, not for every card: " << said;

    ASSERT_TRUE(platform::SavePicture(platform::Picture(card()), "\\Images\\a.gif"));
    const platform::Picture first = platform::LoadPicture("\\Images\\a.gif");
    ASSERT_TRUE(first) << "a rewritten file is read again";
    EXPECT_EQ(first.image().pixelColor(70, 95), QColor(250, 0, 0));
    QImage blue(72, 96, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    put("\\Images\\a.gif", encoded(blue, "BMP"));
    EXPECT_EQ(platform::LoadPicture("\\Images\\a.gif").image().pixelColor(0, 0), QColor(Qt::blue))
        << "also when it is written over in place";
}

// A picture read ahead at start-up loads later as the file is then, and what a missing or damaged
// file has to say is said when a window first loads it, once, not while it was read ahead.
TEST_F(Pictures, AFileReadAheadLoadsAsItIsWhenLoadedAndSaysWhatItMustThen) {
    QImage blue = card();
    blue.fill(Qt::blue);
    const struct {
        const char* what;
        std::function<void(Pictures&)> before, after;  // the file as read ahead, then changed or not
        std::optional<QColor> shown;                   // its corner pixel as loaded, or no picture
    } cases[] = {
        {"good", [](Pictures& t) { t.put("\\Images\\a.gif", encoded(card(), "PNG")); }, {}, QColor(250, 0, 0)},
        {"missing", [](Pictures&) {}, {}, std::nullopt},
        {"no picture", [](Pictures& t) { t.put("\\Images\\a.gif", "this is no picture"); }, {}, std::nullopt},
        {"damaged after", [](Pictures& t) { t.put("\\Images\\a.gif", encoded(card(), "PNG")); },
         [](Pictures& t) { t.put("\\Images\\a.gif", "this is no picture"); }, std::nullopt},
        {"removed after", [](Pictures& t) { t.put("\\Images\\a.gif", encoded(card(), "PNG")); },
         [](Pictures&) { std::filesystem::remove(platform::resolve("\\Images\\a.gif")); }, std::nullopt},
        {"mended after", [](Pictures& t) { t.put("\\Images\\a.gif", "this is no picture"); },
         [&](Pictures& t) { t.put("\\Images\\a.gif", encoded(blue, "BMP")); }, QColor(Qt::blue)},
        {"saved over after", [](Pictures& t) { t.put("\\Images\\a.gif", encoded(card(), "PNG")); },
         [&](Pictures&) { platform::SavePicture(platform::Picture(blue), "\\Images\\a.gif"); }, QColor(Qt::blue)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each, since what was said of a file is remembered by its name.
        TearDown();
        SetUp();
        c.before(*this);
        testing::internal::CaptureStderr();
        platform::readAheadPicture("\\Images\\a.gif");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reading ahead says nothing";
        if (c.after) c.after(*this);

        testing::internal::CaptureStderr();
        const platform::Picture loaded = platform::LoadPicture("\\Images\\a.gif");
        const platform::Picture again = platform::LoadPicture("\\Images\\a.gif");
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(bool(loaded), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(loaded.image().pixelColor(70, 95), *c.shown);
        }
        EXPECT_EQ(bool(again), bool(loaded));
        const auto lines = std::count(said.begin(), said.end(), '\n');
        EXPECT_EQ(lines, c.shown ? 0 : 1) << said;
        if (!c.shown) {
            EXPECT_NE(said.find("cannot load picture"), std::string::npos) << said;
        }
    }
}

TEST_F(Pictures, PicturesAreEqualOnlyWhenTheyAreTheSamePicture) {
    put("\\Images\\a.gif", encoded(card(), "PNG"));
    Board& b = open<Board>();
    const platform::Picture first = platform::LoadPicture("\\Images\\a.gif");
    const platform::Picture second = platform::LoadPicture("\\Images\\a.gif");
    EXPECT_NE(first, second) << "every load makes a new picture, same pixels or not";
    b.Image1.Picture = first;
    b.Image2.Picture = b.Image1.Picture;
    EXPECT_EQ(b.Image2.Picture, b.Image1.Picture);
    EXPECT_EQ(b.Image2.Picture, first);
    EXPECT_NE(b.Image2.Picture, second);
    EXPECT_FALSE(platform::Picture());
    EXPECT_EQ(platform::Picture(), platform::Picture());
}

TEST_F(Pictures, AFileRewrittenLoadsAsItIsNow) {
    put("\\Images\\a.gif", encoded(card(), "PNG"));
    ASSERT_EQ(platform::LoadPicture("\\Images\\a.gif").image().pixelColor(70, 95), QColor(250, 0, 0));
    QImage other = card();
    other.setPixelColor(70, 95, QColor(0, 0, 250));
    put("\\Images\\a.gif", encoded(other, "PNG"));
    EXPECT_EQ(platform::LoadPicture("\\Images\\a.gif").image().pixelColor(70, 95), QColor(0, 0, 250));
    put("\\Images\\a.gif", QByteArray("not a picture"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::LoadPicture("\\Images\\a.gif"));
    testing::internal::GetCapturedStderr();
}

TEST_F(Pictures, ImageTakesItsPictureSizeUnlessItStretches) {
    Board& b = open<Board>();
    const platform::Picture face(card());
    b.Image1.Move(0, 0, 500, 500);
    b.Image1.Picture = face;
    EXPECT_EQ(b.Image1.Width, 71 * 15);
    EXPECT_EQ(b.Image1.Height, 96 * 15);

    b.Image1.Stretch = true;
    b.Image1.Move(0, 0, 1290, 1740);
    b.Image1.Picture = platform::Picture(QImage(116, 86, QImage::Format_RGB32));
    EXPECT_EQ(b.Image1.Width, 1290) << "a stretching image keeps its size";
    EXPECT_EQ(b.Image1.Height, 1740);

    b.Image1.Stretch = false;
    EXPECT_EQ(b.Image1.Width, 116 * 15) << "no longer stretching, it takes the picture's size";
    b.Image1.Picture = platform::Picture();
    EXPECT_EQ(b.Image1.Width, 116 * 15) << "losing the picture keeps the rectangle";
}

TEST_F(Pictures, SavedPictureIsABitmapWrittenWhole) {
    const platform::Picture face(card());
    ASSERT_TRUE(platform::SavePicture(face, "\\Images\\bikecard.gif"));
    const std::string bytes = platform::readFile("\\Images\\bikecard.gif");
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    for (const auto& entry : std::filesystem::directory_iterator(platform::resolve("\\Images")))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    const platform::Picture back = platform::LoadPicture("\\Images\\bikecard.gif");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.image().pixelColor(70, 95), QColor(250, 0, 0));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::SavePicture(platform::Picture(), "\\Images\\none.bmp"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(platform::resolve("\\Images\\none.bmp")));
}

// The program's own picture for some pixels at a size stands in for their scaling, made once for
// every control that shows them so; any other picture is scaled, and without the program's pictures
// every picture is.
TEST_F(Pictures, TheProgramsPictureAtASizeStandsInForTheScaling) {
    QImage plain(71, 96, QImage::Format_RGB32);
    plain.fill(Qt::gray);
    const platform::Picture face(card()), other(plain);
    int asked = 0;
    platform::setPictureAtSize([&](const QImage& pixels, QSize size) {
        ++asked;
        if (pixels != face.image()) return QImage();
        QImage own(size, QImage::Format_RGB32);
        own.fill(Qt::magenta);
        return own;
    });
    const QImage shown = platform::stretched(face, {42, 53});
    EXPECT_EQ(shown.size(), QSize(42, 53));
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::magenta));
    EXPECT_EQ(platform::stretched(face, {42, 53}).cacheKey(), shown.cacheKey()) << "made once";
    EXPECT_EQ(platform::stretched(other, {42, 53}), other.image().scaled(42, 53, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_EQ(asked, 2);
    platform::setPictureAtSize({});
    EXPECT_EQ(platform::stretched(face, {42, 53}).pixelColor(20, 20), QColor(10, 200, 30)) << "scaled once none is set";
}

// Only a picture all of one colour has one colour, opaque or see-through.
TEST_F(Pictures, OnlyAPictureAllOfOneColourHasOneColour) {
    const auto plain = [](QColor colour, QImage::Format format) {
        QImage image(32, 12, format);
        image.fill(colour);
        return platform::Picture(image);
    };
    const struct {
        std::string what;
        platform::Picture picture;
        std::optional<QColor> colour;
    } cases[] = {
        {"opaque", plain(QColor(192, 192, 255), QImage::Format_RGB32), QColor(192, 192, 255)},
        {"see-through", plain(QColor(200, 40, 10, 128), QImage::Format_ARGB32), QColor(200, 40, 10, 128)},
        {"one pixel of another colour", platform::Picture(card()), std::nullopt},
        {"no picture", platform::Picture(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QColor> colour = platform::oneColour(c.picture);
        ASSERT_EQ(colour.has_value(), c.colour.has_value());
        if (!colour) continue;
        // Held premultiplied, a see-through colour comes back within rounding.
        EXPECT_NEAR(colour->red(), c.colour->red(), 1);
        EXPECT_NEAR(colour->green(), c.colour->green(), 1);
        EXPECT_NEAR(colour->blue(), c.colour->blue(), 1);
        EXPECT_EQ(colour->alpha(), c.colour->alpha());
    }
}

// A stretching image whose picture is of one colour shows that colour over all of itself and
// nowhere beyond, as the picture stretched would.
TEST_F(Pictures, AStretchedPictureOfOneColourShowsItsColourOverTheWholeImage) {
    Board& b = open<Board>();
    QImage plain(32, 12, QImage::Format_RGB32);
    plain.fill(QColor(192, 192, 255));
    b.Image1.Stretch = true;
    b.Image1.Move(10 * 15, 10 * 15, 300 * 15, 120 * 15);
    b.Image1.Picture = platform::Picture(plain);
    const QImage shown = b.canvas()->grab().toImage();
    for (const QPoint inside : {QPoint(10, 10), QPoint(309, 10), QPoint(10, 129), QPoint(309, 129), QPoint(150, 70)})
        EXPECT_EQ(shown.pixelColor(inside), QColor(192, 192, 255)) << inside.x() << ", " << inside.y();
    for (const QPoint beyond : {QPoint(9, 9), QPoint(310, 70), QPoint(150, 130)})
        EXPECT_EQ(shown.pixelColor(beyond), b.BackColor->toQColor()) << beyond.x() << ", " << beyond.y();
}

}  // namespace
// Controls share one stretched copy of each picture at each size, among a budget of copies.
// The copies asked for again stay, those no control asks for go first, whenever they were made.
TEST(StretchedCopies, ACopyAskedForLatelyOutlivesTheOnesNobodyAsksFor) {
    const platform::Picture kept(card()), forgotten(card());
    const QSize size(120, 160);
    const qint64 keptCopy = platform::stretched(kept, size).cacheKey();
    const qint64 forgottenCopy = platform::stretched(forgotten, size).cacheKey();
    // Twelve megabytes of copies of other pictures, all still shown.
    std::vector<platform::Picture> others;
    for (int i = 0; i < 48; ++i) {
        QImage other(200, 200, QImage::Format_RGB32);
        other.fill(QColor(i, 100, 200));
        others.emplace_back(other);
        platform::stretched(others.back(), QSize(256, 256));
        EXPECT_EQ(platform::stretched(kept, size).cacheKey(), keptCopy) << i;
    }
    EXPECT_NE(platform::stretched(forgotten, size).cacheKey(), forgottenCopy);
}

// Once no picture holds its pixels, nothing can ask for a copy of them again: it does not wait for
// the budget to push it out, it goes with the next copy made.
TEST(StretchedCopies, ACopyOfAPictureThatNoLongerExistsIsLetGo) {
    QImage copy;
    {
        const platform::Picture gone(card());
        copy = platform::stretched(gone, QSize(100, 130));
    }
    ASSERT_FALSE(copy.isDetached()) << "shared with the copies kept";
    const platform::Picture next(card());
    platform::stretched(next, QSize(100, 130));
    EXPECT_TRUE(copy.isDetached()) << "still kept";
}

// Pixels held in another form than pictures hold are made into that form once: pictures made of them
// again (a window's pads at each opening) share that copy, yet each is a picture of its own, and
// pixels changed since are other pixels.
TEST(StretchedCopies, PicturesMadeAgainOfTheSamePixelsShareOneCopyInTheFormPicturesHold) {
    const struct {
        QImage::Format drawn, held;
    } cases[] = {
        {QImage::Format_RGB888, QImage::Format_RGB32},
        {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        QImage drawn(60, 40, c.drawn);
        drawn.fill(QColor(200, 30, 90));
        const platform::Picture first(drawn), second(drawn);
        EXPECT_NE(first, second);
        EXPECT_EQ(first.image().format(), c.held);
        EXPECT_EQ(first.image().cacheKey(), second.image().cacheKey()) << "made into that form once";
        EXPECT_EQ(second.image().pixelColor(10, 10), QColor(200, 30, 90));
        drawn.setPixelColor(0, 0, Qt::white);
        const platform::Picture changed(drawn);
        EXPECT_EQ(changed.image().pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(first.image().pixelColor(0, 0), QColor(200, 30, 90));
    }
}

// A greyed picture keeps its size and its transparency and shows only pale greys, each the paler
// the lighter the colour was.
TEST(GreyedPicture, KeepsSizeAndTransparencyInPaleGreys) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 0, 0, 255));
    image.setPixel(1, 0, qRgba(255, 255, 255, 255));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    const platform::Picture grey = platform::greyed(platform::Picture(image));
    ASSERT_EQ(grey.widthPx(), 3);
    ASSERT_EQ(grey.heightPx(), 1);
    const QImage out = grey.image().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 2; ++x) {
        const QRgb p = out.pixel(x, 0);
        EXPECT_EQ(qRed(p), qGreen(p)) << x;
        EXPECT_EQ(qGreen(p), qBlue(p)) << x;
        EXPECT_GE(qRed(p), 128) << x;
        EXPECT_EQ(qAlpha(p), 255) << x;
    }
    EXPECT_LT(qRed(out.pixel(0, 0)), qRed(out.pixel(1, 0)));
    EXPECT_EQ(qAlpha(out.pixel(2, 0)), 0);
    EXPECT_FALSE(platform::greyed(platform::Picture{}));
}

// A picture painted on a plain ground (a rounded button saved without transparency) greys only
// itself: the ground joined to its corners keeps its colour, while that colour within the picture
// greys; a picture of one colour greys whole.
TEST(GreyedPicture, APlainGroundKeepsItsColour) {
    const QColor ground(192, 192, 255);
    QImage image(9, 9, QImage::Format_RGB32);
    image.fill(ground);
    for (int y = 2; y <= 6; ++y)
        for (int x = 1; x <= 7; ++x) image.setPixelColor(x, y, QColor(40, 60, 200));
    image.setPixelColor(4, 4, ground);
    const QImage out = platform::greyed(platform::Picture(image)).image().convertToFormat(QImage::Format_ARGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8), QPoint(8, 8), QPoint(4, 1), QPoint(0, 4)})
        EXPECT_EQ(out.pixelColor(p), ground) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(1, 2), QPoint(4, 4), QPoint(7, 6)}) {
        const QColor c = out.pixelColor(p);
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() >= 128) << p.x() << "," << p.y();
    }
    QImage plain(4, 4, QImage::Format_RGB32);
    plain.fill(ground);
    const QColor greyedPlain = platform::greyed(platform::Picture(plain)).image().pixelColor(2, 2);
    EXPECT_NE(greyedPlain, ground);
    EXPECT_EQ(greyedPlain.red(), greyedPlain.blue());
}

}  // namespace gp
