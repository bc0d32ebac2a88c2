#include "platform/forms/title_bar.h"

#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {

int titleWidth(std::string_view title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    int room = kTitleBarRoomPixels;
    if (const std::optional<TitleBar> bar = titleBarLearned()) {
        // A bar crowded past the usual room may also write larger letters than the system's title
        // font (sawfish's fill its title's part); one that leaves the usual room keeps its slack for
        // them, and a part taller than its letters (wmaker's) would widen every box for nothing.
        const int line = QFontMetrics(font).height();
        if (bar->beside > room && line < bar->titleHeight)
            font.setPixelSize(int(std::lround(double(QFontInfo(font).pixelSize()) * bar->titleHeight / line)));
        room = std::max(room, bar->beside);
    }
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    return std::min(QFontMetrics(font).horizontalAdvance(text) + room, screenSize().widthPx);
}

}  // namespace platform
