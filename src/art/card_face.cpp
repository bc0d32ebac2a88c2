#include "art/card_face.h"

#include "art/court.h"
#include "art/painting.h"
#include "art/pip_layout.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

constexpr QPointF kCentre(35.5, 48);
constexpr double kPipHeight = 13;

QString rankText(int rank) {
    static const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(texts[rank - 1]);
}

void drawPip(QPainter& painter, Suit suit, QPointF centre, double height, bool upsideDown) {
    painter.save();
    painter.translate(centre);
    if (upsideDown) painter.rotate(180);
    const double w = suitWidth(suit, height);
    painter.fillPath(suitPath(suit, QRectF(-w / 2, -height / 2, w, height)), suitColor(suit));
    painter.restore();
}

// The J alone among the ranks reaches below the line: fitted by its ink as the others are, it came
// out a fifth narrower than they, its one stem under two pixels wide and split across three, and
// read grey beside them. It keeps the capitals' width, and its stem starts on a whole pixel.
void drawJack(QPainter& painter, const QRectF& box, const QColor& ink) {
    const QFont font = boldFont();
    const QPainterPath& jack = textOutline(QStringLiteral("J"), font);
    const QRectF bounds = jack.boundingRect();
    const double capitals = QFontMetricsF(font).capHeight();
    const double tall = box.height() / bounds.height();
    const QSizeF scale(std::min(capitals > 0 ? box.height() / capitals : tall, box.width() / bounds.width()), tall);
    // The stem where it runs straight, above the hook.
    QPainterPath band;
    band.addRect(bounds.left(), bounds.top() + bounds.height() * 0.4, bounds.width(), 1);
    const double centre = box.center().x();
    const double stem = centre + (jack.intersected(band).boundingRect().left() - bounds.center().x()) * scale.width();
    fillInk(painter, jack, QPointF(centre + std::round(stem) - stem, box.top()), scale, ink);
}

// Rank and the suit's sign side by side in the top left corner, within the index depth, so that a
// card fanned over this one leaves both in sight; drawn again turned about the centre. The sign keeps
// to the rows above a court card's frame.
void drawIndex(QPainter& painter, Suit suit, int rank) {
    constexpr double kTop = 1;
    constexpr QPoint kSignAt(13, 1);
    const QColor ink = suitColor(suit);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(kFaceSize.width(), kFaceSize.height());
            painter.rotate(180);
        }
        const bool ten = rank == 10;
        const QRectF box(ten ? 1.5 : 2, kTop, ten ? 11 : 9, kIndexDepth - 0.5 - kTop);
        if (rank == 11) drawJack(painter, box, ink);
        else drawFittedText(painter, rankText(rank), box, ink, boldFont(ten));
        painter.restore();
    }
    // Pixel for pixel, never resampled by the turn.
    const QImage sign = indexSign(suit);
    painter.drawImage(kSignAt, sign);
    const QPoint turnedAt(kFaceSize.width() - kSignAt.x() - sign.width(), kFaceSize.height() - kSignAt.y() - sign.height());
    painter.drawImage(turnedAt, sign.mirrored(true, true));
}

void drawNumberPips(QPainter& painter, Suit suit, int rank) {
    for (const PipSpot& spot : pipLayout(rank)) drawPip(painter, suit, QPointF(spot.x, spot.y), kPipHeight, spot.upsideDown);
}

// The ace carries one large sign; the ace of spades, as by custom, a grander one.
void drawAce(QPainter& painter, Suit suit) {
    const bool grand = suit == Suit::Spades;
    const double h = grand ? 46 : 36;
    const double w = suitWidth(suit, h);
    const QRectF box(kCentre.x() - w / 2, kCentre.y() - h / 2, w, h);
    painter.fillPath(suitPath(suit, box), suitColor(suit));
    if (!grand) return;
    const double inner = 0.78;
    const QRectF innerBox(kCentre.x() - w * inner / 2, kCentre.y() - h * inner / 2 - 1.5, w * inner, h * inner);
    painter.strokePath(suitPath(suit, innerBox), QPen(QColor(255, 255, 255, 220), 0.9));
}

// The pips, the ace's sign or the court figure in its frame.
void drawMiddle(QPainter& painter, Suit suit, int rank) {
    if (rank == 1) drawAce(painter, suit);
    else if (rank <= 10) drawNumberPips(painter, suit, rank);
    else drawCourt(painter, QRectF(14, 10, 43, 76), suit, rank);
}

// A face as drawn at full size, and its two index corners as they were before the middle was drawn:
// a smaller face shows them as they are.
struct Drawn {
    QImage face, corner, turnedCorner;
};

// The corner that holds the index's ink, and the turned one.
constexpr QRect kCorner(0, 0, static_cast<int>(kIndexWidth), static_cast<int>(kIndexDepth));
constexpr QRect kTurnedCorner(kFaceSize.width() - kCorner.width(), kFaceSize.height() - kCorner.height(), kCorner.width(),
                              kCorner.height());

Drawn drawFace(Suit suit, int rank) {
    Drawn drawn{canvas(kFaceSize), {}, {}};
    QPainter painter(&drawn.face);
    smooth(painter);
    drawCardBody(painter, QRectF(QPointF(0, 0), kFaceSize), 4);
    drawIndex(painter, suit, rank);
    drawn.corner = drawn.face.copy(kCorner);
    drawn.turnedCorner = drawn.face.copy(kTurnedCorner);
    drawMiddle(painter, suit, rank);
    return drawn;
}

// Each face is drawn once and then shared (a QImage is copied by reference): every window and
// chooser picture that shows faces would otherwise draw the same ones again.
const Drawn& drawn(Suit suit, int rank) {
    static std::array<Drawn, 4 * 13> faces;
    Drawn& face = faces[static_cast<std::size_t>(static_cast<int>(suit) * 13 + rank - 1)];
    if (face.face.isNull()) face = drawFace(suit, rank);
    return face;
}

// The band of a full-size face between its two indices that the middle takes, the court frame's
// edge included.
constexpr QRectF kMiddleBand(0, 9, 71, 78);

// Where a full-size face's middle lies, clear of both indices: the pips below and above the
// indices' ink, a court's frame, drawn over the suit signs' tips, a pixel further.
QRect middleOf(int rank) { return rank > 10 ? QRect(12, 9, 47, 78) : QRect(12, 10, 47, 76); }

// The card's blank body at a size, the same for every face. A window shows its faces at one size,
// so the body of the size asked last is kept.
QImage bodyAt(QSize size) {
    static QImage body;
    if (body.size() == size) return body;
    body = canvas(size);
    QPainter painter(&body);
    smooth(painter);
    drawCardBody(painter, QRectF(QPointF(0, 0), size), 4);
    return body;
}

// A face smaller than full size: the full-size face's index corners as they are, its middle scaled
// down in proportion to fit the band between their depths. Made from the full-size drawing, a smaller
// face costs what scaling the whole face does; drawing it anew would cost a window's first opening
// several times that.
QImage drawSmallFace(Suit suit, int rank, QSize size) {
    const Drawn& full = drawn(suit, rank);
    QImage image = bodyAt(size);
    QPainter painter(&image);
    smooth(painter);
    const QRectF band(0, kIndexDepth, size.width(), size.height() - 2 * kIndexDepth);
    const double shrink = std::min(band.width() / kMiddleBand.width(), band.height() / kMiddleBand.height());
    const QRect middle = middleOf(rank);
    const QPointF offset = middle.topLeft() - kMiddleBand.center();
    const QRect target = QRectF(band.center() + offset * shrink, QSizeF(middle.size()) * shrink).toRect();
    painter.drawImage(target.topLeft(),
                      full.face.copy(middle).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The corners take the full-size pixels as they are, their rounded edge included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), full.corner);
    painter.drawImage(QPoint(size.width() - kCorner.width(), size.height() - kCorner.height()), full.turnedCorner);
    return image;
}

bool smaller(QSize size) { return size.width() < kFaceSize.width() || size.height() < kFaceSize.height(); }

}  // namespace

QImage cardFace(Suit suit, int rank) {
    if (rank < 1 || rank > 13) return {};
    return drawn(suit, rank).face;
}

QImage cardFace(Suit suit, int rank, QSize size) {
    const QImage face = cardFace(suit, rank);
    if (size == kFaceSize) return face;
    if (face.isNull() || size.isEmpty()) return {};
    if (smaller(size)) return drawSmallFace(suit, rank, size);
    return face.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSizeF indexExtent(QSize size) {
    const QSizeF full(kIndexWidth, kIndexDepth);
    if (smaller(size)) return full;
    return QSizeF(full.width() * size.width() / kFaceSize.width(), full.height() * size.height() / kFaceSize.height());
}

}  // namespace art
