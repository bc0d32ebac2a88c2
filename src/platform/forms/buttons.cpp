/*
 * Builds the three button controls on Qt buttons and turns Qt clicks and Value changes into the
 * platform's Click event. Each constructor creates its Qt button on the container's canvas,
 * connects the clicked signal to userClick, then attaches the widget and applies the style. For
 * option buttons and check boxes a click only changes Value, and propertyChanged then updates the
 * Qt check state and raises Click, so a click and a Value set from code take the same path. Their
 * clicks run inside a Guarded scope for the button's form.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

CommandButton::CommandButton(Container& parent) : StyledControl(parent, Layer::Windowed, vbButtonText, vbButtonFace) {
    auto* button = new QPushButton(parent.canvas());
    // Tab focus only: the button takes focus by the keyboard, not by a mouse click.
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, button, [this] { userClick(); });
    attachWidget(button);
    applyStyle();
}

void CommandButton::propertyChanged(const void* p) {
    if (p == &Caption) static_cast<QPushButton*>(widget())->setText(QString::fromStdString(Caption));
    StyledControl::propertyChanged(p);
}

void CommandButton::pictureChanged() {
    auto* button = static_cast<QPushButton*>(widget());
    // A cleared Picture removes the icon; otherwise the icon is shown at the picture's own pixel
    // size.
    if (!Picture.get()) {
        button->setIcon(QIcon());
        return;
    }
    button->setIcon(QIcon(QPixmap::fromImage(Picture->image())));
    button->setIconSize(QSize(Picture->widthPx(), Picture->heightPx()));
}

void CommandButton::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    // Caption is copied only when the source is a command button too; the base copies geometry,
    // state and colours.
    if (const auto* button = dynamic_cast<const CommandButton*>(&other)) Caption = button->Caption.get();
}

OptionButton::OptionButton(Container& parent) : StyledControl(parent, Layer::Windowed, vbButtonText, vbButtonFace) {
    auto* button = new QRadioButton(parent.canvas());
    // Qt's own exclusion is off; propertyChanged clears the other options of the container,
    // keeping each Value and its widget in step.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this] {
        Guarded guard(&form());
        userClick();
    });
    attachWidget(button);
    applyStyle();
}

// A click on the selected option raises Click without changing Value; otherwise setting Value true
// goes through propertyChanged, which clears the others and raises Click.
void OptionButton::userClick() {
    if (Value) {
        raiseClick();
        return;
    }
    Value = true;
}

void OptionButton::propertyChanged(const void* p) {
    if (p == &Caption) static_cast<QRadioButton*>(widget())->setText(QString::fromStdString(Caption));
    if (p != &Value) {
        StyledControl::propertyChanged(p);
        return;
    }
    static_cast<QRadioButton*>(widget())->setChecked(Value);
    // selected_ holds the state last acted on, so setting Value true while already selected
    // neither clears the others again nor raises a second Click.
    const bool wasSelected = selected_;
    selected_ = Value;
    if (!Value || wasSelected) return;
    // One option button of a container is selected at a time.
    for (Control* other : container()->windowedControls()) {
        auto* option = dynamic_cast<OptionButton*>(other);
        if (!option || option == this || !option->Value) continue;
        // Each other selected option is cleared with setQuietly, and its selected_ and widget are
        // reset by hand.
        option->Value.setQuietly(false);
        option->selected_ = false;
        static_cast<QRadioButton*>(option->widget())->setChecked(false);
    }
    raiseClick();
}

void OptionButton::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    if (const auto* option = dynamic_cast<const OptionButton*>(&other)) Caption = option->Caption.get();
}

CheckBox::CheckBox(Container& parent) : StyledControl(parent, Layer::Windowed, vbButtonText, vbButtonFace) {
    auto* box = new QCheckBox(parent.canvas());
    QObject::connect(box, &QCheckBox::clicked, box, [this] {
        Guarded guard(&form());
        userClick();
    });
    attachWidget(box);
    applyStyle();
}

// Toggles between the two states; any other Value, such as 2, becomes vbChecked.
void CheckBox::userClick() { Value = Value == vbChecked ? vbUnchecked : vbChecked; }

void CheckBox::propertyChanged(const void* p) {
    if (p == &Caption) static_cast<QCheckBox*>(widget())->setText(QString::fromStdString(Caption));
    if (p != &Value) {
        StyledControl::propertyChanged(p);
        return;
    }
    // Any Value other than vbChecked shows as unchecked; shown_ keeps the last value seen, so
    // setting vbChecked twice raises Click once.
    static_cast<QCheckBox*>(widget())->setChecked(Value == vbChecked);
    if (Value == shown_) return;
    shown_ = Value;
    raiseClick();
}

void CheckBox::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    if (const auto* box = dynamic_cast<const CheckBox*>(&other)) Caption = box->Caption.get();
}

}  // namespace platform
