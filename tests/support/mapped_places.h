#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QWindow>

#include <map>
#include <ostream>
#include <string>

// Places read as places in a failure's message.
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

namespace gp {

// Where each window's frame was asked to lie, by its title, as the window system was asked to map
// it (its frame's corner: a window not yet framed lies where its frame will): the place it shows at
// in its first frame.
class MappedPlaces : public QObject {
public:
    MappedPlaces() { QCoreApplication::instance()->installEventFilter(this); }
    ~MappedPlaces() override { QCoreApplication::instance()->removeEventFilter(this); }
    MappedPlaces(const MappedPlaces&) = delete;
    MappedPlaces& operator=(const MappedPlaces&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<QWindow*>(watched); window && event->type() == QEvent::Show)
            places[window->title().toStdString()] = window->framePosition();
        return false;
    }

    std::map<std::string, QPoint> places;
};

}  // namespace gp
