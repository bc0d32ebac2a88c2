/*
 * Finds the ink in a face's top-left corner column by column: each column of kCorner becomes the
 * bounding box of its ink pixels, adjacent inked columns merge into one run, and a blank column
 * ends the run. cornerInk takes the last run as the sign and the union of the earlier runs as the
 * rank; signShape then lists the sign's ink pixels relative to the sign's top-left corner. For
 * example, ink in columns 2 to 5 and 8 to 11 gives a rank across columns 2 to 5 and a sign across
 * columns 8 to 11.
 */
#include "support/corner_index.h"

#include <cstdlib>
#include <vector>

namespace gp {
namespace {

// Inside the card's edge, as deep and as wide as a full-size face's index.
constexpr QRect kCorner(1, 1, 20, 9);

int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

bool inked(const QImage& face, int x, int y, const QColor& ink) {
    // The 3 by 3 pixels at the very corner are never ink; there the card's rounded edge is drawn.
    if (x < 3 && y < 3) return false;
    const QColor c = face.pixelColor(x, y);
    // A pixel counts as ink when it is mostly opaque and its summed RGB distance to the ink is
    // less than its distance to white.
    return c.alpha() > 200 && distance(c, ink) < distance(c, Qt::white);
}

}  // namespace

CornerInk cornerInk(const QImage& face, const QColor& ink) {
    std::vector<QRect> runs;
    bool inRun = false;
    for (int x = kCorner.left(); x <= kCorner.right(); ++x) {
        QRect column;
        for (int y = kCorner.top(); y <= kCorner.bottom(); ++y)
            if (inked(face, x, y, ink)) column |= QRect(x, y, 1, 1);
        // A blank column ends the current run, so the next inked column starts a new one.
        inRun = inRun && !column.isNull();
        if (column.isNull()) continue;
        if (!inRun) runs.emplace_back();
        runs.back() |= column;
        inRun = true;
    }
    CornerInk found;
    // With fewer than two runs there is no rank beside a sign, and both rectangles are returned
    // null.
    if (runs.size() < 2) return found;
    found.sign = runs.back();
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) found.rank |= runs[i];
    return found;
}

std::set<std::pair<int, int>> signShape(const QImage& face, const QColor& ink) {
    const QRect sign = cornerInk(face, ink).sign;
    std::set<std::pair<int, int>> shape;
    for (int y = sign.top(); y <= sign.bottom(); ++y)
        for (int x = sign.left(); x <= sign.right(); ++x)
            if (inked(face, x, y, ink)) shape.emplace(x - sign.left(), y - sign.top());
    return shape;
}

}  // namespace gp
