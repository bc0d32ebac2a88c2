/*
 * Builds menu-bar menus and nested items as QActions parented to the form's top-level widget. An
 * entry gets a QMenu the first time an item is added to it. Each constructor ends in connect,
 * which links the action to userChoose, registers the menu with its form and applies the
 * properties. Every later assignment of a property applies them all again. userChoose raises Click
 * under a HandlerGuard for the form, and only when the menu is reachable.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/forms/registry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

QMenuBar* barOf(Form& form) { return static_cast<QMenuBar*>(form.menuBar()); }

}  // namespace

Menu::Menu(Form& form, std::string caption)
    : Caption(this, std::move(caption)), form_(form), parent_(nullptr), action_(new QAction(form.topLevel())) {
    // Appended, so menus appear in the order they are built.
    barOf(form)->addAction(action_);
    connect();
}

Menu::Menu(Menu& parent, std::string caption)
    : Caption(this, std::move(caption)), form_(parent.form_), parent_(&parent), action_(new QAction(form_.topLevel())) {
    parent.submenu()->addAction(action_);
    connect();
}

Menu::Menu(Form& form, std::string caption, Menu& before)
    : Caption(this, std::move(caption)), form_(form), parent_(nullptr), action_(new QAction(form.topLevel())) {
    // `before` must already be on the same bar; the new action goes just ahead of it.
    barOf(form)->insertAction(before.action_, action_);
    connect();
}

Menu::Menu(Menu& parent, std::string caption, Menu& before)
    : Caption(this, std::move(caption)), form_(parent.form_), parent_(&parent), action_(new QAction(form_.topLevel())) {
    parent.submenu()->insertAction(before.action_, action_);
    connect();
}

void Menu::connect() {
    // triggered fires for an item without items of its own; a menu with items raises Click on
    // aboutToShow instead.
    QObject::connect(action_, &QAction::triggered, action_, [this] { userChoose(); });
    form_.registerMenu(this);
    apply();
}

Menu::~Menu() {
    // Unregistered before the action and submenu are deleted.
    form_.unregisterMenu(this);
    delete action_;
    delete submenu_;
}

// A menu that gets items opens a drop-down; opening it is its Click, as the classic platform has it.
QMenu* Menu::submenu() {
    if (!submenu_) {
        submenu_ = new QMenu(form_.topLevel());
        action_->setMenu(submenu_);
        QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] { userChoose(); });
    }
    return submenu_;
}

void Menu::propertyChanged(const void*) { apply(); }

void Menu::apply() {
    // Only the exact caption "-" makes a separator.
    const bool separator = Caption.get() == "-";
    action_->setSeparator(separator);
    // A separator carries no text: some styles would draw it beside the line.
    action_->setText(separator ? QString() : QString::fromStdString(Caption));
    // Checkable only while Checked, so an unchecked item shows no tick box.
    action_->setCheckable(Checked);
    action_->setChecked(Checked);
    action_->setEnabled(Enabled);
    action_->setVisible(Visible);
}

bool Menu::reachable() const {
    // A separator is never reachable.
    if (!Visible || !Enabled || Caption.get() == "-") return false;
    if (parent_) return parent_->reachable();
    // A menu-bar menu depends on its window being loaded, visible and enabled.
    return form_.isLoaded() && form_.Visible && form_.Enabled;
}

void Menu::userChoose() {
    // Qt ticks and unticks checkable items by itself; the window decides instead.
    apply();
    if (!reachable() || !Click) return;
    // The handler runs from a copy, so assigning Click inside it does not destroy the function
    // being run.
    auto handler = Click;
    // Puts the form in charge while the handler runs.
    detail::HandlerGuard guard(&form_);
    handler();
}

}  // namespace platform
