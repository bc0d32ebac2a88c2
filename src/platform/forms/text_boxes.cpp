/*
 * TextBox wraps a one-line edit and RichTextBox a read-only plain-text view, each mirroring its
 * Text property into the widget. Typing copies the edit's text into Text under a guard on the
 * form. Every change of Text, from code or from typing, goes through propertyChanged, which
 * updates the widget and raises Change only when the text differs from the text last reported.
 */
#include "platform/forms/text_boxes.h"

#include "platform/files/files.h"
#include "platform/forms/registry.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {

TextBox::TextBox(Container& parent)
    : StyledControl(parent, Layer::Windowed, vbWindowText, vbWindowBackground),
      edit_(new QLineEdit(parent.canvas())) {
    // textEdited fires only for the user's edits, not for setText, so Text set from code never
    // loops back through typed.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { typed(); });
    attachWidget(edit_);
    applyStyle();
}

void TextBox::typed() {
    Guarded guard(&form());
    Text = edit_->text().toStdString();
}

void TextBox::propertyChanged(const void* p) {
    if (p != &Text) {
        StyledControl::propertyChanged(p);
        return;
    }
    const QString shown = QString::fromStdString(Text);
    // Typing has already put this text in the edit; setting it again would move the cursor, so the
    // edit is set only where it differs.
    if (edit_->text() != shown) edit_->setText(shown);
    // shown_ holds the text last reported, so assigning "abc" twice raises Change once.
    if (Text.get() == shown_) return;
    shown_ = Text;
    raise(Change);
}

void TextBox::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    // Only a TextBox source gives its Text; any other kind copies just the styled part.
    if (const auto* box = dynamic_cast<const TextBox*>(&other)) Text = box->Text.get();
}

RichTextBox::RichTextBox(Container& parent)
    : StyledControl(parent, Layer::Windowed, vbWindowText, vbWindowBackground),
      edit_(new QPlainTextEdit(parent.canvas())) {
    edit_->setReadOnly(true);
    attachWidget(edit_);
    applyStyle();
}

void RichTextBox::LoadFile(std::string_view file) {
    // A file that cannot be read gives an empty string in place of the missing bytes.
    Text = readBytes(detail::filePath(file), FileKind::Setting).value_or("");
}

void RichTextBox::propertyChanged(const void* p) {
    if (p != &Text) {
        StyledControl::propertyChanged(p);
        return;
    }
    edit_->setPlainText(QString::fromStdString(Text));
    if (Text.get() == shown_) return;
    shown_ = Text;
    raise(Change);
}

void RichTextBox::copyFrom(const Control& other) {
    StyledControl::copyFrom(other);
    if (const auto* box = dynamic_cast<const RichTextBox*>(&other)) Text = box->Text.get();
}

}  // namespace platform
