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
        room = std::max(room, bar->beside);
        // A manager's letters may be larger than the system's title font (sawfish's): a line of them
        // fills its title's part.
        const int line = QFontMetrics(font).height();
        if (line < bar->titleHeight)
            font.setPixelSize(int(std::lround(double(QFontInfo(font).pixelSize()) * bar->titleHeight / line)));
    }
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    return std::min(QFontMetrics(font).horizontalAdvance(text) + room, screenSize().widthPx);
}

}  // namespace platform
