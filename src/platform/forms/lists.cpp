/*
 * Wraps a Qt list widget and a non-editable Qt combo box as list controls whose ListIndex (and the
 * combo's Text) mirror the widget's selection. A user's choice arrives through a Qt signal and is
 * stored with setQuietly, so propertyChanged does not run for it. A program's assignment arrives
 * through propertyChanged, which pushes the value into the widget under a QSignalBlocker so the
 * widget's signal does not loop back. Both paths raise Click, except a combo selection of none.
 */
#include "platform/forms/lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace platform {

ListBox::ListBox(Container& parent)
    : StyledControl(parent, Layer::Windowed, vbWindowText, vbWindowBackground), list_(new QListWidget(parent.canvas())) {
    // The selection, not the current row: a list taking the focus gets a current row that the user
    // never chose.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        // The first selected row, or -1 once nothing is selected.
        selectionMoved(chosen.isEmpty() ? -1 : list_->row(chosen.front()));
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this] { userDoubleClick(); });
    attachWidget(list_);
    applyStyle();
}

void ListBox::AddItem(std::string_view item) { list_->addItem(QString::fromUtf8(item.data(), int(item.size()))); }

void ListBox::RemoveItem(int index) {
    // Out-of-range indexes do nothing, ListCount() included.
    if (index < 0 || index >= ListCount()) return;
    // Blocked, so removing an entry raises no Click. The selection drops to none whichever row
    // went: removing row 3 while row 1 is selected still clears it.
    const QSignalBlocker quiet(list_);
    delete list_->takeItem(index);
    list_->setCurrentRow(-1);
    ListIndex.setQuietly(-1);
}

void ListBox::Clear() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    // Quietly, so clearing raises no Click.
    ListIndex.setQuietly(-1);
}

int ListBox::ListCount() const { return list_->count(); }

std::string ListBox::List(int index) const {
    // -1 is out of range too, which is how Text() of no selection gives empty text.
    if (index < 0 || index >= ListCount()) return {};
    return list_->item(index)->text().toStdString();
}

std::string ListBox::Text() const { return List(ListIndex); }

void ListBox::userDoubleClick() { raise(DblClick); }

void ListBox::selectionMoved(int row) {
    // Quietly, so propertyChanged does not push the row back into the widget.
    ListIndex.setQuietly(row);
    raiseClick();
}

void ListBox::propertyChanged(const void* p) {
    if (p != &ListIndex) {
        StyledControl::propertyChanged(p);
        return;
    }
    // A value such as -5, or ListCount(), becomes -1; -1 itself passes.
    if (ListIndex < -1 || ListIndex >= ListCount()) ListIndex.setQuietly(-1);
    {
        // Without the blocker, itemSelectionChanged would reach selectionMoved and raise a second
        // Click.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(ListIndex);
        if (ListIndex < 0) list_->clearSelection();
    }
    // Raised for every assignment, also an unchanged one or one reset to -1.
    raiseClick();
}

ComboBox::ComboBox(Container& parent)
    : StyledControl(parent, Layer::Windowed, vbWindowText, vbWindowBackground), combo_(new QComboBox(parent.canvas())) {
    combo_->setEditable(false);
    // activated fires only for a user's choice, not for setCurrentIndex from code.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { userChoose(index); });
    attachWidget(combo_);
    applyStyle();
}

void ComboBox::AddItem(std::string_view item) {
    const QSignalBlocker quiet(combo_);
    combo_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    // A non-editable combo makes its first item current, so the index is restored: ListIndex -1
    // still shows none.
    combo_->setCurrentIndex(ListIndex);
}

void ComboBox::Clear() {
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    ListIndex.setQuietly(-1);
    Text.setQuietly({});
}

int ComboBox::ListCount() const { return combo_->count(); }

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return combo_->itemText(index).toStdString();
}

void ComboBox::userChoose(int index) { select(index); }

void ComboBox::select(int index) {
    // With 3 entries, 7 becomes -1.
    if (index < -1 || index >= ListCount()) index = -1;
    ListIndex.setQuietly(index);
    // For -1, Text keeps its value, so text that matched no entry stays in Text.
    if (index >= 0) Text.setQuietly(List(index));
    {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    // Choosing none raises no Click.
    if (index >= 0) raiseClick();
}

void ComboBox::propertyChanged(const void* p) {
    if (p == &ListIndex) {
        select(ListIndex);
        return;
    }
    if (p == &Text) {
        // A drop-down list shows only its own entries: text that is none of them selects nothing.
        select(combo_->findText(QString::fromStdString(Text), Qt::MatchExactly));
        return;
    }
    StyledControl::propertyChanged(p);
}

}  // namespace platform
