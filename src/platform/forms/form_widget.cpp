#include "platform/forms/form_widget.h"

#include "platform/forms/container_widget.h"
#include "platform/forms/form.h"
#include "platform/forms/registry.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>

namespace platform {
namespace {

constexpr int kMenuBarHeightPx = 20;

// Paints the drag outline: a dotted rectangle of the dragged control's size.
class OutlineWidget : public QWidget {
public:
    explicit OutlineWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    // Only where the outline was and where it goes is drawn again, not the whole table below.
    void setOutline(const QRect& rect) {
        if (rect == outline_) return;
        update(outline_);
        outline_ = rect;
        update(outline_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(dark_);
        painter.drawRect(outline_.adjusted(1, 1, -1, -1));
        painter.setPen(light_);
        painter.drawRect(outline_.adjusted(2, 2, -2, -2));
    }

private:
    QRect outline_;
    // Made once: a pen made for each paint allocates, and the outline paints at every step of a drag.
    const QPen dark_{Qt::black, 2, Qt::DotLine};
    const QPen light_{Qt::white, 1, Qt::DotLine};
};

}  // namespace

FormWidget::FormWidget(Form& form)
    : form_(form), canvas_(new ContainerWidget(form, this)), outline_(new OutlineWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    layOut();
}

QMenuBar* FormWidget::menuBar() {
    if (!menu_) {
        menu_ = new QMenuBar(this);
        menu_->setNativeMenuBar(false);
        menu_->setFixedHeight(kMenuBarHeightPx);
        menu_->show();
        layOut();
    }
    return menu_;
}

void FormWidget::showOutline(const QRectF& twips) {
    auto* outline = static_cast<OutlineWidget*>(outline_);
    if (twips.isEmpty()) {
        outline->hide();
        return;
    }
    const QRectF px(twips.topLeft() / kTwipsPerPixel, twips.size() / kTwipsPerPixel);
    outline->setOutline(px.toRect());
    outline->show();
    outline->raise();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The window decides for itself whether and when it goes away.
    event->ignore();
    closeBoxPressed();
}

// Escape closes a window that says so by the way of its close box, which a window that stays until
// it is answered refuses alike: where no window manager draws a close box, it is the only way out.
// It is taken as it reaches the window, before the control with the focus has it, so that no
// control keeps it from the window; an open menu or box, which Qt hands the key to, has it first,
// and a window held disabled leaves it to what holds it. A held key's repeats close nothing more.
bool FormWidget::escapeCloses(const QKeyEvent& key) {
    if (!key.matches(QKeySequence::Cancel) || key.isAutoRepeat() || !form_.closesOnEscape() || !form_.Enabled)
        return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || QWidget::keyboardGrabber())
        return false;
    closeBoxPressed();
    return true;
}

void FormWidget::closeBoxPressed() {
    detail::HandlerGuard guard(&form_);
    form_.closeBox();
}

void FormWidget::resizeEvent(QResizeEvent*) {
    layOut();
    form_.sizeTaken();
}

// The window system's reports of the window's place, and its keys, are read where they arrive, at
// the platform window: the widget hears of a report only where it puts the window elsewhere than
// the widget thought, so it never hears that a place the program asked has been reached. The
// platform window exists once the widget is shown; the filter goes on at every show, in case Qt
// made it anew. The show event comes before the window is mapped, in time to say which window it
// belongs to.
void FormWidget::showEvent(QShowEvent*) {
    if (QWindow* window = windowHandle()) window->installEventFilter(this);  // once, however often
    form_.windowShown();
    exposePending_ = true;
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::KeyPress) return escapeCloses(*static_cast<QKeyEvent*>(event));
    if (watched == window && event->type() == QEvent::Expose && exposePending_ && window->isExposed()) {
        exposePending_ = false;
        form_.windowExposed();
    }
    if (watched == window && event->type() == QEvent::Move && event->spontaneous()) {
        // The report gives the client area's top-left; Left and Top are the frame's.
        const QMargins frame = window->frameMargins();
        form_.movedByWindowSystem(static_cast<QMoveEvent*>(event)->pos() - QPoint(frame.left(), frame.top()));
    }
    return false;
}

void FormWidget::layOut() {
    const int top = menu_ ? kMenuBarHeightPx : 0;
    if (menu_) menu_->setGeometry(0, 0, width(), top);
    canvas_->setGeometry(0, top, width(), std::max(0, height() - top));
    outline_->setGeometry(canvas_->geometry());
}

}  // namespace platform
