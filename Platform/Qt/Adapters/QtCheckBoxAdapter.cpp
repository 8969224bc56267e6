/*
 * Draws a check box as a small fixed-size widget and turns clicks and the Space key into taps on
 * the view bound to it. A press never changes the drawing by itself: it goes to UIDriver::tap, and
 * the widget looks different only once apply hands the control's state to showState. Painting then
 * works from those stored values alone, without asking the view.
 */
#include "Platform/Qt/Adapters/QtCheckBoxAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

namespace {

constexpr int kCheckBoxSide = 24;
const QColor kTint(0x00, 0x5c, 0xb9);
const QColor kRing(0x8a, 0x8f, 0x98);

class Box final : public QWidget {
public:
    explicit Box(QWidget* parent) : QWidget(parent) {
        setFixedSize(kCheckBoxSide, kCheckBoxSide);
        setCursor(Qt::PointingHandCursor);
    }

    void showState(bool checked, bool round, QColor tint, QColor ring, double ringWidth) {
        checked_ = checked;
        round_ = round;
        tint_ = tint;
        ring_ = ring;
        ringWidth_ = ringWidth;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen straddles the outline, so its width and one pixel more are taken off to keep the
        // ring from being clipped: at 24 with a 1.5 ring the side is 21.5, and the stroke's outer
        // edge lies 0.5 inside the widget.
        const double side = std::min(width(), height()) - ringWidth_ - 1.0;
        const QRectF box(QPointF((width() - side) / 2.0, (height() - side) / 2.0), QSizeF(side, side));
        const double radius = round_ ? side / 2.0 : 4.0;
        painter.setPen(QPen(checked_ ? tint_ : ring_, ringWidth_));
        painter.setBrush(checked_ ? QBrush(tint_) : QBrush(Qt::white));
        painter.drawRoundedRect(box, radius, radius);
        if (!checked_) return;
        painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = box.center();
        QPainterPath check;
        // Offsets are fractions of the side, so the check scales with the box; y grows downwards,
        // which puts the middle point lowest.
        check.moveTo(c + QPointF(-side * 0.25, 0));
        check.lineTo(c + QPointF(-side * 0.07, side * 0.18));
        check.lineTo(c + QPointF(side * 0.26, -side * 0.17));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        // A press dragged off the widget and let go there does not tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            UIDriver::tap(QtViewAdapter::boundView(this));
        }
    }
    // Space ticks or clears the focused box, as a click does (Return is left to the screen).
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        // A held key is still accepted on its repeats but taps once, or the box would flicker
        // between states.
        if (!event->isAutoRepeat()) UIDriver::tap(QtViewAdapter::boundView(this));
    }

private:
    bool checked_ = false;
    bool round_ = true;
    QColor tint_ = kTint;
    QColor ring_ = kRing;
    double ringWidth_ = 1.5;
};

} // namespace

QWidget* QtCheckBoxAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new Box(parent);
}

void QtCheckBoxAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto box = std::static_pointer_cast<CheckBox>(view);
    // Tab reaches a box a person can tick; a click on it leaves the focus where it was.
    const Qt::FocusPolicy focus = box->isEnabled() && box->isUserInteractionEnabled() ? Qt::TabFocus : Qt::NoFocus;
    if (widget->focusPolicy() != focus) widget->setFocusPolicy(focus);
    const double height = view->layoutHints().height.value_or(kCheckBoxSide);
    // Round when the radius reaches half the height, with one unit of slack: at height 24 a radius
    // of 12 gives 24 >= 23, while 11 gives 22 and a square box.
    static_cast<Box*>(widget)->showState(box->isChecked(), view->cornerRadius() * 2.0 >= height - 1.0,
                                         view->tintColor() ? QtViewStyle::color(*view->tintColor()) : kTint,
                                         view->borderColor() ? QtViewStyle::color(*view->borderColor()) : kRing,
                                         std::max(1.5, view->borderWidth()));
}

} // namespace platform
