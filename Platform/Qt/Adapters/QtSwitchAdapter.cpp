#include "Platform/Qt/Adapters/QtSwitchAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

constexpr int kTrackWidth = 51;
constexpr int kTrackHeight = 31;
constexpr double kKnobInset = 2.0;
const QColor kOnTint(0x00, 0x5c, 0xb9);
const QColor kOffTrack(0xe4, 0xe6, 0xea);
const QColor kOffBorder(0xc4, 0xc8, 0xce);
const QColor kKnobBorder(0x00, 0x00, 0x00, 0x26);
// Marks a switch's track among the window's widgets.
constexpr const char* kTrackProperty = "veltroSwitchTrack";

class SwitchTrack final : public QWidget {
public:
    explicit SwitchTrack(QWidget* parent) : QWidget(parent) {
        setProperty(kTrackProperty, true);
        setFixedSize(kTrackWidth, kTrackHeight);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

    void showState(bool on, bool enabled, QColor tint) {
        const bool flipped = on != on_;
        on_ = on;
        enabled_ = enabled;
        tint_ = tint;
        update();
        if (flipped && QAccessible::isActive()) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
    bool isOn() const { return on_; }
    bool isEnabledShown() const { return enabled_; }
    // The driver's tap, so a click and a test's toggle take one road; a
    // refused flip leaves the drawn position as the switch holds it.
    void flip() {
        auto control = QtViewAdapter::bound<Switch>(this);
        if (!control) return;
        UIDriver::toggle(control);
        if (auto shown = QtViewAdapter::bound<Switch>(this)) {
            showState(shown->isOn(), enabled_, tint_);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!enabled_) painter.setOpacity(0.45);
        const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = track.height() / 2.0;
        painter.setPen(on_ ? QPen(tint_, 1.0) : QPen(kOffBorder, 1.0));
        painter.setBrush(on_ ? tint_ : kOffTrack);
        painter.drawRoundedRect(track, radius, radius);
        const double knob = track.height() - 2.0 * kKnobInset;
        const double x = on_ ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
        painter.setPen(QPen(kKnobBorder, 1.0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(x, track.top() + kKnobInset, knob, knob));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) flip();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space) return QWidget::keyPressEvent(event);
        event->accept();
        flip();
    }

private:
    bool on_ = false;
    bool enabled_ = true;
    QColor tint_ = kOnTint;
};

// What a screen reader is told of a switch: a toggle (Qt has no role of its
// own for a switch) that is on or off, and that toggles when asked.
class SwitchTrackAccessible final : public QAccessibleWidget {
public:
    explicit SwitchTrackAccessible(SwitchTrack* track) : QAccessibleWidget(track, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = track()->isOn();
        if (!track()->isEnabledShown()) state.disabled = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            track()->flip();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    SwitchTrack* track() const { return static_cast<SwitchTrack*>(widget()); }
};

// Asked of every object a screen reader reaches, the web engine's too, whose
// classes have no type information outside its library: a dynamic cast of
// one would read what is not there, and the sanitizer's check of a member
// call takes one for a bad object. A track is a plain widget known by its mark.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* switchTrackAccessible(const QString& className,
                                                                                 QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    if (!object->property(kTrackProperty).toBool()) return nullptr;
    return new SwitchTrackAccessible(static_cast<SwitchTrack*>(object));
}

} // namespace

QWidget* QtSwitchAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    static const bool installed = [] {
        QAccessible::installFactory(switchTrackAccessible);
        return true;
    }();
    (void)installed;
    return new SwitchTrack(parent);
}

void QtSwitchAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto control = std::static_pointer_cast<Switch>(view);
    const auto tint = control->onTintColor() ? control->onTintColor() : view->tintColor();
    const bool enabled = control->isEnabled() && view->isUserInteractionEnabled();
    static_cast<SwitchTrack*>(widget)->showState(control->isOn(), enabled, tint ? QtViewStyle::color(*tint) : kOnTint);
    // A locked switch (the wallet's "save" one, say) is off for the keys and
    // for a screen reader as it is for the pointer: no stop that does nothing.
    widget->setEnabled(enabled);
}

} // namespace platform
