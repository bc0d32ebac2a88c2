#pragma once

class QWidget;

namespace platform {

// Makes a top-level window transient for another (null: for none) at the window system's level,
// where every window manager keeps it above that window. Qt writes the relation as it maps a
// dialog, from the transient parent its platform window has then; a window already shown is
// told here at once.
void setTransientFor(QWidget& window, const QWidget* owner);

}  // namespace platform
