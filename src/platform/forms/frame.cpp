/*
 * A frame is a windowed control that is also a container: its widget is a ContainerWidget placed
 * on the parent's canvas, and the controls it holds are laid out on that widget. Whether it shows
 * or is enabled depends on its own flag and on every container above it. paintBackground fills the
 * canvas, then draws a grey border whose top edge runs through the middle of the caption line,
 * then draws the caption over a patch of back colour.
 */
#include "platform/forms/frame.h"

#include "platform/forms/container_widget.h"
#include "platform/forms/form.h"

#include <QPainter>

namespace platform {
// A frame's widget is the canvas of what it holds; paintBackground draws its border and caption.
Frame::Frame(Container& parent) : StyledControl(parent, Layer::Windowed, vbButtonText, vbButtonFace) {
    auto* widget = new ContainerWidget(*this, parent.canvas());
    setContainerParts(&parent.form(), widget);
    attachWidget(widget);
    applyStyle();
}

// A frame that has lost its container counts as hidden and disabled; otherwise each enclosing
// frame must also say yes.
bool Frame::showing() const { return Visible && container() && container()->showing(); }

bool Frame::enabledChain() const { return Enabled && container() && container()->enabledChain(); }

void Frame::paintBackground(QPainter& painter) const {
    const QRect r = canvas()->rect();
    painter.fillRect(r, BackColor->toQColor());
    if (BorderStyle == vbBSNone) return;
    painter.setFont(Font.toQFont());
    const int textHeight = painter.fontMetrics().height();
    painter.setPen(QColor(128, 128, 128));
    // The border's top edge is lowered by half the font height, so with a 16-pixel line it starts
    // at y 8; trimming 1 from the right and bottom keeps the 1-pixel pen inside the canvas.
    painter.drawRect(r.adjusted(0, textHeight / 2, -1, -1));
    const QString caption = QString::fromStdString(Caption);
    if (caption.isEmpty()) return;
    // The caption box starts 8 pixels in and is 4 wider than the text; it is filled first so that
    // the border line under the caption is hidden.
    const QRect text(8, 0, painter.fontMetrics().horizontalAdvance(caption) + 4, textHeight);
    painter.fillRect(text, BackColor->toQColor());
    painter.setPen(Enabled ? ForeColor->toQColor() : QColor(128, 128, 128));
    painter.drawText(text, Qt::AlignCenter, caption);
}

void Frame::propertyChanged(const void* p) {
    StyledControl::propertyChanged(p);
    // These properties change the border or caption, so the canvas is repainted.
    if (p == &Caption || p == &BorderStyle || p == &Enabled) canvas()->update();
}

void Frame::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    if (const auto* frame = dynamic_cast<const Frame*>(&other)) {
        Caption = frame->Caption.get();
        BorderStyle = frame->BorderStyle.get();
    }
}

}  // namespace platform
