/*
 * Sizes a bar slot from whichever child is showing and centres that child in it. Child and layout
 * events both ask the outer layout to measure again and place the child at once; a resize only
 * places it.
 */
#include "Platform/Qt/QtBarItemHolder.hpp"

#include <QChildEvent>
#include <QEvent>
#include <QRect>
#include <QResizeEvent>

namespace platform {

QtBarItemHolder::QtBarItemHolder(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QWidget* QtBarItemHolder::shown() const {
    QWidget* found = nullptr;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Tests isHidden rather than isVisible, so a child counts even while the holder itself is
        // not yet on screen.
        if (w && !w->isWindow() && !w->isHidden()) found = w;
    }
    return found;
}

QSize QtBarItemHolder::laidOut(const QWidget* widget) {
    // A hint of 30x20 with a minimum of 44x44 gives 44x44; a negative hint ends as 0.
    return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()).expandedTo({0, 0});
}

QSize QtBarItemHolder::sizeHint() const {
    const QWidget* w = shown();
    return w ? laidOut(w) : QSize(0, 0);
}

QSize QtBarItemHolder::minimumSizeHint() const { return sizeHint(); }

bool QtBarItemHolder::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
    case QEvent::Show:
        // A widget come or gone, shown, hidden or asking for another size: the bar lays the holder out again.
        updateGeometry();
        place();
        break;
    default:
        break;
    }
    return handled;
}

void QtBarItemHolder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void QtBarItemHolder::place() {
    QWidget* w = shown();
    if (!w) return;
    // A holder squeezed below the child's size shrinks the child instead of letting it be clipped.
    const QSize size = laidOut(w).boundedTo(this->size());
    QRect at(QPoint(0, 0), size);
    at.moveCenter(rect().center());
    if (w->geometry() != at) w->setGeometry(at);
}

} // namespace platform
