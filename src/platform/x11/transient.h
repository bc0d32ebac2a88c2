#pragma once

#include <functional>

class QWidget;

namespace platform {

// Makes a top-level window transient for another (null: for none) at the window system's level,
// where every window manager keeps it above that window. Qt writes the relation only for a dialog,
// as it maps it, and erases it from a plain window at every show; a window already shown is told
// here at once, again each time (its owner shows again, or anew).
void setTransientFor(QWidget& window, const QWidget* owner);

// Shows a top-level window (`show` maps it) transient for `owner` from its first frame. A plain
// window, which keeps its own entry in the task bar, loses the relation to Qt as it is mapped, and
// a window manager may read it only then (icewm): it is told again before the window manager is
// served anything more, the X server held for the program meanwhile.
void showTransientFor(QWidget& window, const QWidget* owner, const std::function<void()>& show);

}  // namespace platform
