#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <string_view>

namespace gp {

// The width of a window's inside the widest title bar seen needs for a title to show whole, in
// pixels: sawfish's six buttons, its icon and its margins take 207 pixels beside the part that
// holds the title, whose letters begin 12 pixels in (under the icon), in a regular 16-pixel font.
inline int titleRoom(std::string_view title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(false);
    font.setPixelSize(16);
    return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(title.data(), qsizetype(title.size()))) + 207 +
           12;
}

}  // namespace gp
