/*
 * Light controls paint onto their container's painter in pixels, with twips converted by pixels().
 * An Image keeps a cached copy of its picture at the size it is drawn, rebuilt only when the
 * picture or that size changes; without Stretch, it resizes itself to the picture whenever it gets
 * a picture or Stretch is turned off. Label, Shape and Line draw straight from their properties.
 * Each copyFrom copies its own kind's properties only when the source is of the same type, and
 * passes the rest to its base.
 */
#include "platform/forms/light_controls.h"

#include "platform/services/services.h"

#include <QPainter>

#include <algorithm>

namespace platform {
namespace {

// This is the control's rectangle in its container, divided down from twips to fractional pixels.
QRectF pixels(const Control& c) {
    return QRectF(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, c.Width / kTwipsPerPixel, c.Height / kTwipsPerPixel);
}

// Squares and circles take the shorter side, centred in the control.
QRectF squared(const QRectF& r) {
    // A 100 x 60 rectangle at (0, 0) has its centre at (50, 30), which gives a 60-pixel side
    // placed at (20, 0).
    const double side = std::min(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// Any other FillStyle, transparent included, leaves the inside unfilled.
QBrush fillBrush(int style, const QColor& color) {
    switch (style) {
    case vbFSSolid:
        return QBrush(color);
    case vbFSDiagonalCross:
        return QBrush(color, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

}  // namespace

Image::Image(Container& parent) : Control(parent, Layer::Light) {}

void Image::propertyChanged(const void* p) {
    // Turning Stretch off snaps the control back to the picture's size; turning it on keeps
    // whatever size the control has now.
    if (p == &Stretch && !Stretch) fitToPicture();
    Control::propertyChanged(p);
}

void Image::pictureChanged() {
    if (!Stretch) fitToPicture();
    refresh();
}

void Image::fitToPicture() {
    // With no picture, the control keeps its current size.
    if (!Picture.get()) return;
    Width = double(Picture->widthPx()) * kTwipsPerPixel;
    Height = double(Picture->heightPx()) * kTwipsPerPixel;
}

const QImage& Image::prepared(QSize size) const {
    // The cache is keyed on both the picture and the target size, so a new picture or a resize
    // rebuilds it and every other paint reuses it.
    if (preparedFrom_ == Picture.get() && prepared_.size() == size) return prepared_;
    preparedFrom_ = Picture.get();
    prepared_ = stretched(preparedFrom_, size);
    return prepared_;
}

void Image::paint(QPainter& painter) const {
    if (!Picture.get()) return;
    const QRectF r = pixels(*this);
    if (Stretch) {
        // The size is rounded to whole pixels, so a control thinner than about half a pixel in
        // either direction draws nothing.
        const QSize size = r.size().toSize();
        if (size.isEmpty()) return;
        // A picture of one colour is that colour at any size: filled where it shows, with no copy at
        // the control's size made and painted (Hangman's plain 32 x 12 backdrop shown at 761 x 281
        // took 7 million instructions of smooth scaling, and fresh memory, at its first paint).
        if (const std::optional<QColor> colour = oneColour(Picture.get())) {
            painter.fillRect(QRectF(r.topLeft(), QSizeF(size)), *colour);
            return;
        }
        painter.drawImage(r.topLeft(), prepared(size));
        return;
    }
    // The picture shows from the control's top-left corner as far as the control reaches; the
    // painter's clip is left alone, since images paint without saving it.
    const QImage& image = prepared(Picture->image().size());
    // Each direction shows the smaller of the control and the picture: a 50 x 80 control over a 64
    // x 64 picture shows 50 x 64 taken from the picture's top-left.
    const QRectF shown(r.topLeft(), r.size().boundedTo(QSizeF(image.size())));
    if (!shown.isEmpty()) painter.drawImage(shown, image, QRectF(QPointF(0, 0), shown.size()));
}

void Image::copyFrom(const Control& other) {
    if (const auto* image = dynamic_cast<const Image*>(&other)) Stretch = image->Stretch.get();
    Control::copyFrom(other);
}

Label::Label(Container& parent) : StyledControl(parent, Layer::Light, vbButtonText, vbButtonFace) {}

void Label::paint(QPainter& painter) const {
    const QRectF r = pixels(*this);
    // The clip keeps wrapped text that runs past the bottom inside the label.
    painter.setClipRect(r);
    if (BackStyle == vbOpaque) painter.fillRect(r, BackColor->toQColor());
    if (BorderStyle != vbBSNone) {
        painter.setPen(QPen(Qt::black, 1));
        // Trimming the right and bottom by one keeps the 1-pixel pen inside the label.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.setFont(Font.toQFont());
    painter.setPen(Enabled ? ForeColor->toQColor() : QColor(128, 128, 128));
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    // Any Alignment other than centre or right-justified is drawn left-aligned.
    flags |= Alignment == vbCenter ? Qt::AlignHCenter : Alignment == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(r, flags, QString::fromStdString(Caption));
}

void Label::copyFrom(const Control& other) {
    if (const auto* label = dynamic_cast<const Label*>(&other)) {
        Caption = label->Caption.get();
        Alignment = label->Alignment.get();
        BackStyle = label->BackStyle.get();
        BorderStyle = label->BorderStyle.get();
    }
    StyledControl::copyFrom(other);
}

Shape::Shape(Container& parent) : Control(parent, Layer::Light) {}

void Shape::paint(QPainter& painter) const {
    QRectF r = pixels(*this);
    // Square kinds use the largest square centred in the control; the other kinds fill the whole
    // rectangle.
    const bool square = Kind == vbShapeSquare || Kind == vbShapeCircle || Kind == vbShapeRoundedSquare;
    if (square) r = squared(r);
    // Insetting by half the pen width keeps a wide border inside the control: a 4-pixel border
    // moves each edge in by 2.
    const double inset = BorderStyle == vbBSNone ? 0 : BorderWidth / 2.0;
    r = r.adjusted(inset, inset, -inset, -inset);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(BorderStyle == vbBSNone ? QPen(Qt::NoPen) : QPen(BorderColor->toQColor(), std::max(1, BorderWidth.get())));
    // An opaque shape is drawn twice with the same outline, first in its back colour and then with
    // the fill brush, so a hatch lies over the back colour.
    const auto draw = [&](const QBrush& brush) {
        painter.setBrush(brush);
        // Rounded kinds use a corner radius of a sixth of the shorter side, so 60 x 120 gives a
        // radius of 10.
        if (Kind == vbShapeOval || Kind == vbShapeCircle)
            painter.drawEllipse(r);
        else if (Kind == vbShapeRoundedRectangle || Kind == vbShapeRoundedSquare)
            painter.drawRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
        else
            painter.drawRect(r);
    };
    if (BackStyle == vbOpaque) draw(BackColor->toQColor());
    draw(fillBrush(FillStyle, FillColor->toQColor()));
}

void Shape::copyFrom(const Control& other) {
    if (const auto* shape = dynamic_cast<const Shape*>(&other)) {
        Kind = shape->Kind.get();
        BackStyle = shape->BackStyle.get();
        BackColor = shape->BackColor.get();
        FillStyle = shape->FillStyle.get();
        FillColor = shape->FillColor.get();
        BorderStyle = shape->BorderStyle.get();
        BorderColor = shape->BorderColor.get();
        BorderWidth = shape->BorderWidth.get();
    }
    Control::copyFrom(other);
}

Line::Line(Container& parent) : Control(parent, Layer::Light) {}

void Line::paint(QPainter& painter) const {
    // A border width of 0 or below is still drawn one pixel wide.
    if (BorderStyle == vbBSNone) return;
    painter.setPen(QPen(BorderColor->toQColor(), std::max(1, BorderWidth.get())));
    painter.drawLine(QPointF(X1 / kTwipsPerPixel, Y1 / kTwipsPerPixel), QPointF(X2 / kTwipsPerPixel, Y2 / kTwipsPerPixel));
}

// The line and its pen's width around it.
QRectF Line::paintBounds() const {
    // The box is built from the two end points and normalized, since X2 may be left of X1, then
    // grown by the pen width: (10,40)-(30,20) with width 2 gives (8,18)-(32,42).
    const double margin = std::max(1, BorderWidth.get());
    return QRectF(QPointF(X1 / kTwipsPerPixel, Y1 / kTwipsPerPixel), QPointF(X2 / kTwipsPerPixel, Y2 / kTwipsPerPixel))
        .normalized()
        .adjusted(-margin, -margin, margin, margin);
}

void Line::copyFrom(const Control& other) {
    if (const auto* line = dynamic_cast<const Line*>(&other)) {
        X1 = line->X1.get();
        Y1 = line->Y1.get();
        X2 = line->X2.get();
        Y2 = line->Y2.get();
        BorderColor = line->BorderColor.get();
        BorderWidth = line->BorderWidth.get();
        BorderStyle = line->BorderStyle.get();
    }
    Control::copyFrom(other);
}

}  // namespace platform
