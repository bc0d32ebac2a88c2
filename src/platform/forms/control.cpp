/*
 * Implements the base every control shares: a control joins its container's light or windowed list
 * when built and leaves it on detach or destruction. Property changes arrive at propertyChanged,
 * which repaints the container's canvas for a light control or pushes geometry, enablement and
 * visibility onto a windowed control's Qt widget. Sizes and places stay in twips and become pixels
 * only at the widget. StyledControl adds a font and two colours, applied through the widget's
 * palette.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/registry.h"
#include "platform/services/services.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

// Rounds to the nearest pixel, halves away from zero.
int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Position 0 moves the control to the end of the list, in front, as the canvas paints in list
// order; any other position moves it to the start, behind. A control not in the list stays as it
// is.
void moveTo(std::vector<Control*>& order, Control* control, int position) {
    auto it = std::find(order.begin(), order.end(), control);
    if (it == order.end()) return;
    order.erase(it);
    if (position == 0)
        order.push_back(control);
    else
        order.insert(order.begin(), control);
}

}  // namespace

// The destructor undoes these two steps in reverse order, so nested guards unwind in step.
Control::Guarded::Guarded(Form* inCharge) : inCharge_(inCharge) {
    detail::enterHandler();
    detail::takeCharge(inCharge);
}

Control::Guarded::~Guarded() {
    detail::leaveCharge(inCharge_);
    detail::leaveHandler();
}

// Appended to its list, so a new control stacks in front of older ones; the layer never changes
// afterwards.
Control::Control(Container& parent, Layer layer)
    : form_(&parent.form()), container_(&parent), light_(layer == Layer::Light) {
    (light_ ? parent.light_ : parent.windowed_).push_back(this);
}

// Pointer routing forgets the control and it leaves its container before its widget is deleted.
Control::~Control() {
    input::forget(this);
    detach();
    delete widget_.data();
}

QWidget* Control::widget() const { return widget_.data(); }

Form& Control::form() const { return *form_; }

bool Control::live() const { return container_ && form_->isLoaded(); }

void Control::attachWidget(QWidget* widget) {
    widget_ = widget;
    applyWidgetState();
}

// A second call does nothing, as container_ is cleared; a light control's canvas repaints to erase
// it, while a windowed widget is only hidden and lives until the destructor.
void Control::detach() {
    if (!container_) return;
    input::forget(this);
    auto& order = light_ ? container_->light_ : container_->windowed_;
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    if (light_ && container_->canvas()) container_->canvas()->update();
    if (widget_) widget_->hide();
    container_ = nullptr;
}

void Control::propertyChanged(const void* p) {
    // A picture change goes only to pictureChanged, without a refresh.
    if (p == &Picture) {
        pictureChanged();
        return;
    }
    // Hiding a control makes pointer routing forget it.
    if (p == &Visible && !Visible) input::forget(this);
    refresh();
}

void Control::refresh() {
    if (!container_) return;
    if (light_) {
        if (container_->canvas()) container_->canvas()->update();
        return;
    }
    applyWidgetState();
}

void Control::applyWidgetState() {
    if (!widget_) return;
    // Negative sizes give an empty widget here, while paintBounds normalizes them instead.
    widget_->setGeometry(px(Left), px(Top), std::max(0, px(Width)), std::max(0, px(Height)));
    widget_->setEnabled(Enabled);
    // A detached control's widget stays hidden whatever Visible says.
    widget_->setVisible(Visible && container_ != nullptr);
}

void Control::ZOrder(int position) {
    if (!container_) return;
    moveTo(light_ ? container_->light_ : container_->windowed_, this, position);
    if (light_) {
        refresh();
        return;
    }
    if (!widget_) return;
    // Same convention as moveTo: 0 raises the widget in front of its siblings, anything else
    // lowers it behind them.
    position == 0 ? widget_->raise() : widget_->lower();
}

bool Control::takesPointer() const {
    // The pointer reaches a control only while it is attached, visible, enabled and of a pointer
    // kind, and its container is showing and enabled all the way up.
    return container_ && Visible && Enabled && pointerKind() && container_->showing() && container_->enabledChain();
}

// Normalized, so a negative Width or Height still yields a box the canvas can test for overlap.
QRectF Control::paintBounds() const {
    return QRectF(Left / kTwipsPerPixel, Top / kTwipsPerPixel, Width / kTwipsPerPixel, Height / kTwipsPerPixel)
        .normalized();
}

// Relative to the window: the container's origin plus Left; a detached control counts from 0.
double Control::windowX() const { return (container_ ? container_->originX() : 0) + Left; }

double Control::windowY() const { return (container_ ? container_->originY() : 0) + Top; }

// For example "CommandButton(2) at 120, 240 size 1200 x 360"; the index appears only when not
// negative, the tag only when not empty.
std::string Control::describe() const {
    std::ostringstream text;
    text << kind();
    if (index_ >= 0) text << '(' << index_ << ')';
    text << " at " << Left.get() << ", " << Top.get() << " size " << Width.get() << " x " << Height.get();
    if (!Tag->empty()) text << " tag \"" << Tag.get() << '"';
    return text.str();
}

void Control::raiseClick() { raise(Click); }

void Control::raiseMouseMove(int button, int shift, double x, double y) { raise(MouseMove, button, shift, x, y); }

void Control::raiseDragDrop(Control& source, double x, double y) { raise(DragDrop, source, x, y); }

void Control::raiseDragOver(Control& source, double x, double y, int state) {
    raise(DragOver, source, x, y, state);
}

// Copies geometry, state and picture, but not Visible or the index; subclasses add their own
// properties.
void Control::copyFrom(const Control& other) {
    Width = other.Width.get();
    Height = other.Height.get();
    Left = other.Left.get();
    Top = other.Top.get();
    Enabled = other.Enabled.get();
    Tag = other.Tag.get();
    DragMode = other.DragMode.get();
    MousePointer = other.MousePointer.get();
    Picture = other.Picture.get();
}

StyledControl::StyledControl(Container& parent, Layer layer, Color fore, Color back)
    : Control(parent, layer), ForeColor(this, fore), BackColor(this, back) {}

void StyledControl::propertyChanged(const void* p) {
    // A font or colour change restyles the widget, then refreshes it like any other change.
    if (p == &Font || p == &ForeColor || p == &BackColor) {
        applyStyle();
        refresh();
        return;
    }
    Control::propertyChanged(p);
}

void StyledControl::applyStyle() {
    QWidget* w = widget();
    if (!w) return;
    w->setFont(Font.toQFont());
    QPalette palette = w->palette();
    // A system colour leaves those palette roles as the widget already has them.
    if (!ForeColor->isSystem()) {
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, ForeColor->toQColor());
    }
    if (!BackColor->isSystem()) {
        for (auto role : {QPalette::Window, QPalette::Button})
            palette.setColor(role, BackColor->toQColor());
        // Option and check marks keep their light well, as on the classic platform.
        if (!qobject_cast<QAbstractButton*>(w)) palette.setColor(QPalette::Base, BackColor->toQColor());
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

void StyledControl::copyFrom(const Control& other) {
    Control::copyFrom(other);
    const auto* styled = dynamic_cast<const StyledControl*>(&other);
    if (!styled) return;
    Font = styled->Font;
    ForeColor = styled->ForeColor.get();
    BackColor = styled->BackColor.get();
}

}  // namespace platform
