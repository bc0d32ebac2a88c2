#include "art/card_face.h"
#include "art/suit.h"
#include "support/corner_index.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

namespace {

using art::Suit;

// Pixels whose colour is clearly the red of the red suits.
int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.alpha() > 200 && c.red() > 150 && c.green() < 80 && c.blue() < 90;
        }
    return count;
}

// Share of pixels that differ noticeably between two images of one size.
double differingShare(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                             std::abs(qAlpha(p) - qAlpha(q)) > 60;
        }
    return static_cast<double>(differing) / (a.width() * a.height());
}

int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels inked in the suit's own colour within a rectangle [x0, x1) x [y0, y1).
int suitInk(const QImage& face, Suit suit, int x0, int x1, int y0, int y1) {
    const QColor ink = art::suitColor(suit);
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QColor c = face.pixelColor(x, y);
            count += c.alpha() > 200 && distance(c, ink) < 120;
        }
    return count;
}

TEST(ArtCardFace, EveryFaceIs71By96AndAllAreDifferent) {
    std::set<QByteArray> seen;
    for (Suit suit : art::kSuits)
        for (int rank = 1; rank <= 13; ++rank) {
            const QImage face = art::cardFace(suit, rank);
            ASSERT_EQ(face.size(), QSize(71, 96)) << rank;
            const QImage rgba = face.convertToFormat(QImage::Format_ARGB32);
            seen.insert(QByteArray(reinterpret_cast<const char*>(rgba.constBits()), static_cast<int>(rgba.sizeInBytes())));
        }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(ArtCardFace, UnknownRankGivesNoPicture) {
    for (int rank : {-1, 0, 14}) EXPECT_TRUE(art::cardFace(Suit::Hearts, rank).isNull()) << rank;
}

TEST(ArtCardFace, RoundedCornersAreClearAndTheBodyIsWhite) {
    const QImage face = art::cardFace(Suit::Clubs, 5);
    for (QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)})
        EXPECT_EQ(qAlpha(face.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(face.pixelColor(35, 30), QColor(Qt::white));
}

TEST(ArtCardFace, RedSuitsAreInkedRedAndBlackSuitsAreNot) {
    for (Suit suit : art::kSuits)
        for (int rank : {1, 7, 10}) {
            const int red = redPixels(art::cardFace(suit, rank));
            if (art::isRed(suit)) EXPECT_GT(red, 100) << rank;
            else EXPECT_EQ(red, 0) << rank;
        }
}

// Number cards without pips on the middle line, and the double-headed court cards, read the same either
// way up; the corner indices turn with them.
TEST(ArtCardFace, LooksTheSameTurnedRound) {
    for (Suit suit : art::kSuits)
        for (int rank : {2, 4, 10, 11, 12, 13}) {
            const QImage face = art::cardFace(suit, rank);
            EXPECT_LT(differingShare(face, face.mirrored(true, true)), 0.01) << rank;
        }
}

// A card fanned a strip of its index's depth below another leaves the other's rank and suit in
// sight: both stand side by side in the top-left corner, within that depth, and nothing of the
// index lies below it. At full size a fan's 200 twips are 13 of a stretched face's 121 pixels.
TEST(ArtCardFace, RankAndSuitStandSideBySideWithinTheIndexDepth) {
    ASSERT_LE(art::kIndexDepth * 1815 / 96, 200);
    const int depth = static_cast<int>(std::ceil(art::kIndexDepth));
    for (Suit suit : art::kSuits)
        for (int rank = 1; rank <= 13; ++rank) {
            SCOPED_TRACE(rank);
            const QImage face = art::cardFace(suit, rank);
            EXPECT_GT(suitInk(face, suit, 4, 13, 2, depth), 8) << "the rank";
            EXPECT_GT(suitInk(face, suit, 13, 22, 2, depth), 8) << "the suit beside it";
            EXPECT_EQ(suitInk(face, suit, 2, 13, depth, 30), 0) << "nothing below";
            if (rank >= 2 && rank <= 10) {
                EXPECT_EQ(suitInk(face, suit, static_cast<int>(art::kIndexWidth), 71, 0, depth), 0) << "nothing beside";
            }
        }
}

TEST(ArtCardFace, CourtCardsAreFiguresNotJustLetters) {
    for (Suit suit : art::kSuits)
        for (int rank : {11, 12, 13}) {
            const QImage face = art::cardFace(suit, rank);
            std::set<QRgb> colours;
            for (int y = 20; y < 76; ++y)
                for (int x = 20; x < 51; ++x) colours.insert(face.pixel(x, y) & 0xf0f0f0);
            EXPECT_GT(colours.size(), 40u) << rank;
        }
}

TEST(ArtCardFace, CourtsOfOneRankDifferInDressAcrossSuits) {
    for (int rank : {11, 12, 13}) {
        const QImage spades = art::cardFace(Suit::Spades, rank);
        for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts})
            EXPECT_GT(differingShare(spades, art::cardFace(suit, rank)), 0.1) << rank;
    }
}

// Sizes cards are shown at below full size: the small screens' windows, Golf's and Accordion's at
// every screen, and sizes smaller one way only.
const QSize kSmallerSizes[] = {{42, 53}, {47, 64}, {50, 69}, {52, 70}, {55, 75}, {65, 81}, {65, 89}, {80, 90}, {60, 110}};

TEST(ArtCardFace, AFaceShownSmallerKeepsAnIndexThatReads) {
    for (const QSize size : kSmallerSizes)
        for (Suit suit : art::kSuits)
            for (int rank = 1; rank <= 13; ++rank) {
                if (rank == 10) continue;  // its 0 touches the sign: measured with the rest below
                SCOPED_TRACE(std::to_string(rank) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
                const QImage face = art::cardFace(suit, rank, size);
                ASSERT_EQ(face.size(), size);
                const gp::CornerInk ink = gp::cornerInk(face, art::suitColor(suit));
                EXPECT_GE(ink.rank.height(), gp::kLegibleRank);
                EXPECT_GE(ink.sign.height(), gp::kLegibleSign);
                const gp::CornerInk turned = gp::cornerInk(face.mirrored(true, true), art::suitColor(suit));
                EXPECT_GE(turned.rank.height(), gp::kLegibleRank) << "turned";
                EXPECT_GE(turned.sign.height(), gp::kLegibleSign) << "turned";
            }
}

// A pixel within a tenth of the way from the suit's ink to the card's white: a reader sees it as the
// ink, where a stroke's edge anti-aliased across a pixel shows as a lighter tint, grey for black.
int solidInk(const QImage& face, Suit suit, const QRect& area) {
    const QColor ink = art::suitColor(suit);
    int solid = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = face.pixelColor(x, y);
            solid += c.alpha() > 200 && 10 * distance(c, ink) < distance(Qt::white, ink);
        }
    return solid;
}

// The rank of a corner index reads as firmly as the others, black and red, at every size: it shows
// as much solid ink. The J, one stem and a hook, was a stroke under two pixels wide split across
// pixel edges, and read grey.
TEST(ArtCardFace, TheJReadsAsFirmlyAsTheOtherRanks) {
    std::vector<QSize> sizes{art::kFaceSize};
    sizes.insert(sizes.end(), std::begin(kSmallerSizes), std::end(kSmallerSizes));
    for (const QSize size : sizes) {
        const auto solidRank = [size](Suit suit, int rank) {
            const QImage face = art::cardFace(suit, rank, size);
            return solidInk(face, suit, gp::cornerInk(face, art::suitColor(suit)).rank);
        };
        const int redJack = solidRank(Suit::Hearts, 11);
        for (Suit suit : art::kSuits) {
            SCOPED_TRACE(std::to_string(static_cast<int>(suit)) + " at " + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()));
            int fewest = std::numeric_limits<int>::max();
            for (int rank = 1; rank <= 13; ++rank)
                if (rank != 10 && rank != 11) fewest = std::min(fewest, solidRank(suit, rank));  // 10: its 0 touches the sign
            const int jack = solidRank(suit, 11);
            EXPECT_GE(jack, fewest) << "the other ranks";
            EXPECT_GE(jack, redJack) << "the red J";
        }
    }
}

// The suit sign of a face's corner index as a reader sees it at 100 %: for each row from its top,
// the columns inked. The rows from a court card's frame down are left out: its edge runs right
// under the index.
using SignRows = std::vector<std::vector<int>>;

SignRows signRows(const QImage& face, Suit suit) {
    constexpr int kFrameEdge = 9;
    QImage above = face.copy();
    QPainter(&above).fillRect(0, kFrameEdge, above.width(), above.height() - kFrameEdge, Qt::white);
    SignRows rows;
    for (const auto& [x, y] : gp::signShape(above, art::suitColor(suit))) {
        if (static_cast<int>(rows.size()) <= y) rows.resize(static_cast<std::size_t>(y) + 1);
        rows[static_cast<std::size_t>(y)].push_back(x);
    }
    for (auto& row : rows) std::ranges::sort(row);
    return rows;
}

int widthOf(const std::vector<int>& row) { return row.empty() ? 0 : row.back() - row.front() + 1; }

int runsOf(const std::vector<int>& row) {
    int runs = 0;
    for (std::size_t i = 0; i < row.size(); ++i) runs += i == 0 || row[i] != row[i - 1] + 1;
    return runs;
}

// A spade's point: a one-pixel top that widens row by row down to the sign's widest.
bool pointed(const SignRows& rows) {
    if (rows.empty() || widthOf(rows.front()) != 1) return false;
    const auto widest = std::ranges::max_element(rows, {}, widthOf);
    for (auto row = rows.begin() + 1; row <= widest; ++row)
        if (widthOf(*row) < widthOf(*(row - 1))) return false;
    return true;
}

// A club's three lobes: the top one set apart from the two beside it by a narrower row above the
// sign's widest, and those two apart from the stem, in a row that shows lobe, stem and lobe.
bool threeLobes(const SignRows& rows) {
    if (rows.empty()) return false;
    const auto widest = std::ranges::max_element(rows, {}, widthOf);
    bool necked = false;
    for (auto row = rows.begin() + 1; row < widest; ++row) necked = necked || widthOf(*row) < widthOf(*(row - 1));
    return necked && std::any_of(widest, rows.end(), [](const std::vector<int>& row) { return runsOf(row) == 3; });
}

// At 100 % a club was taken for a spade: on the smallest face shown and at full size, court cards
// and number cards alike, both signs came out as one round blob.
TEST(ArtCardFace, AClubShowsThreeLobesAndASpadeAPoint) {
    for (const QSize size : {art::kFaceSize, kSmallerSizes[0]})
        for (int rank = 1; rank <= 13; ++rank) {
            SCOPED_TRACE(std::to_string(rank) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
            const SignRows spade = signRows(art::cardFace(Suit::Spades, rank, size), Suit::Spades);
            const SignRows club = signRows(art::cardFace(Suit::Clubs, rank, size), Suit::Clubs);
            EXPECT_TRUE(pointed(spade)) << "the spade";
            EXPECT_FALSE(threeLobes(spade)) << "the spade";
            EXPECT_TRUE(threeLobes(club)) << "the club";
            EXPECT_FALSE(pointed(club)) << "the club";
        }
}

// Whatever the card's size, both corners show the index as a full-size face does, and the pips
// shrink into the room between them: a fan's strip holds the index and nothing else.
TEST(ArtCardFace, TheIndexOfASmallerFaceIsTheFullSizeOneAlone) {
    const QRect index(0, 0, static_cast<int>(art::kIndexWidth), static_cast<int>(art::kIndexDepth));
    for (const QSize size : kSmallerSizes)
        for (Suit suit : art::kSuits)
            for (int rank = 2; rank <= 10; ++rank) {
                SCOPED_TRACE(std::to_string(rank) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
                const QImage full = art::cardFace(suit, rank), small = art::cardFace(suit, rank, size);
                EXPECT_EQ(small.copy(index), full.copy(index));
                const QImage turned = small.mirrored(true, true), fullTurned = full.mirrored(true, true);
                EXPECT_EQ(turned.copy(index), fullTurned.copy(index)) << "turned";
            }
}

// Between the indices a smaller face shows what the full-size one does, shrunk: as many pips, or
// the figure in its many colours.
TEST(ArtCardFace, ASmallerFaceShowsItsPipsOrFigureBetweenTheIndices) {
    for (const QSize size : kSmallerSizes)
        for (Suit suit : art::kSuits)
            for (int rank = 1; rank <= 13; ++rank) {
                SCOPED_TRACE(std::to_string(rank) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
                const QImage face = art::cardFace(suit, rank, size);
                const int top = static_cast<int>(art::kIndexDepth) + 1, bottom = size.height() - top;
                std::set<QRgb> colours;
                for (int y = top; y < bottom; ++y)
                    for (int x = 0; x < size.width(); ++x) colours.insert(face.pixel(x, y) & 0xf0f0f0);
                if (rank > 10) EXPECT_GT(colours.size(), 30u) << "the figure";
                else EXPECT_GT(suitInk(face, suit, 0, size.width(), top, bottom), 4 * (rank == 1 ? 4 : rank)) << "the pips";
            }
}

TEST(ArtCardFace, AtFullSizeAFaceIsTheFaceAndLargerItIsScaled) {
    for (Suit suit : art::kSuits)
        for (int rank : {1, 10, 12}) {
            const QImage face = art::cardFace(suit, rank);
            EXPECT_EQ(art::cardFace(suit, rank, art::kFaceSize).cacheKey(), face.cacheKey());
            EXPECT_EQ(art::cardFace(suit, rank, {89, 121}), face.scaled(89, 121, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    EXPECT_TRUE(art::cardFace(Suit::Hearts, 14, {42, 53}).isNull());
}

TEST(ArtCardFace, TheIndexReachesAsFarAsAFullSizeOneOnSmallerFacesAndGrowsWithLargerOnes) {
    struct Case {
        QSize size;
        QSizeF extent;
    };
    for (const Case c : {Case{{42, 53}, {20, 10.5}}, Case{{71, 96}, {20, 10.5}}, Case{{80, 90}, {20, 10.5}},
                         Case{{142, 192}, {40, 21}}, Case{{89, 121}, {20.0 * 89 / 71, 10.5 * 121 / 96}}}) {
        const QSizeF extent = art::indexExtent(c.size);
        EXPECT_DOUBLE_EQ(extent.width(), c.extent.width()) << c.size.width();
        EXPECT_DOUBLE_EQ(extent.height(), c.extent.height()) << c.size.width();
    }
}

}  // namespace
