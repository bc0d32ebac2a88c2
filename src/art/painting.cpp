/*
 * Shared drawing helpers. canvas and smooth prepare an image and its painter, and boldFont picks a
 * fallback list of families at a fixed pixel size. drawFittedText takes a cached outline from
 * textOutline and hands it to fillInk with scales worked out from the box, so text is drawn as a
 * filled path, not as glyphs. drawCardBody and drawMarble paint shapes with their own pen and
 * brush.
 */
#include "art/painting.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRadialGradient>

#include <map>

namespace art {

QImage canvas(QSize size, const QColor& fill) {
    const bool opaque = fill.alpha() == 255;
    // Any alpha below 255, the default transparent included, gets a premultiplied alpha format so
    // the fill stays see-through.
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont boldFont(bool condensed) {
    static const QStringList wide{"DejaVu Sans", "Liberation Sans", "Nimbus Sans", "Arial", "Helvetica"};
    static const QStringList narrow{"DejaVu Sans Condensed", "Liberation Sans Narrow",
                                    "Nimbus Sans Narrow", "Arial Narrow", "DejaVu Sans"};
    QFont font;
    font.setFamilies(condensed ? narrow : wide);
    font.setBold(true);
    // The size only sets the outline's units, since drawFittedText rescales the outline to its
    // box.
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// Taking outlines from the font is slow, and the same few texts recur on every card and picture.
const QPainterPath& textOutline(const QString& text, const QFont& font) {
    static std::map<QString, QPainterPath> taken;
    // The family list is joined into the key as well, so two fonts differing only in fallback
    // families get separate outlines.
    const QString key = font.toString() + '|' + font.families().join(',') + '|' + text;
    auto found = taken.find(key);
    if (found == taken.end()) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        // std::map nodes never move, so the returned reference stays valid as later texts are
        // added.
        found = taken.emplace(key, path).first;
    }
    return found->second;
}

void fillInk(QPainter& painter, const QPainterPath& path, QPointF topCentre, QSizeF scale, const QColor& color) {
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(topCentre.x(), topCentre.y());
    t.scale(scale.width(), scale.height());
    // Read bottom-up: the ink's top centre moves to the origin, is scaled, then lands on
    // topCentre.
    t.translate(-ink.center().x(), -ink.top());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(t.map(path));
    painter.restore();
}

void drawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QColor& color,
                    const QFont& font) {
    const QPainterPath& path = textOutline(text, font);
    const QRectF ink = path.boundingRect();
    // Empty ink, such as empty text, returns here before the divisions by its height and width.
    if (ink.isEmpty()) return;
    const double sy = box.height() / ink.height();
    // Example: a 13 × 13 box and ink 60 high, 70 wide give sy ≈ 0.217 and sx ≈ 0.186, full height
    // and squeezed width.
    const double sx = std::min(sy, box.width() / ink.width());
    fillInk(painter, path, QPointF(box.center().x(), box.top()), QSizeF(sx, sy), color);
}

void drawCardBody(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                  const QColor& edge) {
    painter.save();
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    // Inset by half a pixel so the 1-pixel edge lies on whole pixels inside rect.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

void drawMarble(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    QRadialGradient light(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    light.setColorAt(0, color.lighter(190));
    light.setColorAt(0.45, color);
    light.setColorAt(1, color.darker(180));
    // Unlike drawCardBody, this leaves its pen and brush set on the painter.
    painter.setPen(QPen(color.darker(220), 0.8));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace art
