#include "platform/forms/title_bar.h"

#include "platform/services/services.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace platform {

int titleWidth(std::string_view title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    return std::min(QFontMetrics(font).horizontalAdvance(text) + kTitleBarRoomPixels, screenSize().widthPx);
}

}  // namespace platform
