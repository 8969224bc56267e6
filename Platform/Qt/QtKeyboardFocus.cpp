#include "Platform/Qt/QtKeyboardFocus.hpp"

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/UI/View.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>

#include <algorithm>

namespace platform {

namespace {

constexpr int kRingWidth = 2;
const QColor kRingColour(0x00, 0x5c, 0xb9);

bool isScrollArea(const QWidget* widget) { return qobject_cast<const QScrollArea*>(widget) != nullptr; }

// A control a person can reach with Tab: shown, enabled, taking the focus by Tab.
bool isTabStop(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
           !widget->isWindow() && !isScrollArea(widget) && !widget->focusProxy();
}

// Siblings read as a page is read: side by side (their heights overlap) left
// to right, else top to bottom.
bool readsBefore(const QWidget* a, const QWidget* b) {
    const QRect ra = a->geometry();
    const QRect rb = b->geometry();
    const bool sideBySide = ra.top() < rb.bottom() && rb.top() < ra.bottom();
    if (sideBySide && ra.left() != rb.left()) return ra.left() < rb.left();
    if (ra.top() != rb.top()) return ra.top() < rb.top();
    return ra.left() < rb.left();
}

void collect(QWidget* widget, std::vector<QWidget*>& out) {
    if (!widget->isVisible()) return;
    if (isTabStop(widget)) out.push_back(widget);
    std::vector<QWidget*> children;
    for (auto* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(), readsBefore);
    for (auto* child : children) collect(child, out);
}

// Keys the focused widget answers itself: text entry, lists, steppers, menus.
bool takesArrows(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QMenu*>(widget);
}

// A chooser steps with the arrows itself.
bool steps(const QWidget* widget) {
    auto view = QtViewAdapter::boundView(widget);
    return view && (view->accessibilityTraits() & AccessibilityTraits::adjustable) != 0;
}

// Scrolls every scroll area around the widget so that it shows.
void bringIntoSight(QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(widget, 0, 8);
    }
}

} // namespace

// Drawn over the focused control, inside its edges; a child of the control,
// so it moves and scrolls with it. It takes no input.
class QtKeyboardFocus::Ring final : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent) {
        setObjectName("focusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        follow();
    }

    void follow() {
        setGeometry(parentWidget()->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kRingColour, kRingWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kRingWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
    }
};

QtKeyboardFocus::QtKeyboardFocus(QWidget* root, Hooks hooks) : root_(root), hooks_(std::move(hooks)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { followFocus(); });
}

QtKeyboardFocus::~QtKeyboardFocus() {
    QCoreApplication::instance()->removeEventFilter(this);
    delete ring_.data();
}

std::vector<QWidget*> QtKeyboardFocus::controlsIn(QWidget* layer) {
    std::vector<QWidget*> out;
    if (layer) collect(layer, out);
    return out;
}

bool QtKeyboardFocus::focusFirstIn(QWidget* layer) {
    for (QWidget* control : controlsIn(layer)) {
        if (startsEditing(control)) continue;
        control->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool QtKeyboardFocus::focusIfReachable(QWidget* widget, QWidget* layer) {
    if (!widget || !layer || !layer->isAncestorOf(widget) || !isTabStop(widget)) return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QtKeyboardFocus::startsEditing(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget)) return true;
    const auto* edit = qobject_cast<const QTextEdit*>(widget);
    return edit && !edit->isReadOnly();
}

bool QtKeyboardFocus::ringShown() const { return ring_ && ring_->isVisible(); }

bool QtKeyboardFocus::eventFilter(QObject* object, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress && keyboardInUse_) {
        keyboardInUse_ = false;
        followFocus();
        return false;
    }
    if (type == QEvent::Resize && ring_ && object == ring_->parentWidget()) {
        ring_->follow();
        return false;
    }
    if (type != QEvent::KeyPress) return false;
    auto* target = qobject_cast<QWidget*>(object);
    if (!target) return false;
    // A key goes to the focused widget first (then, unanswered, to those around
    // it): it is handled there, once. With nothing focused it goes to the window.
    QWidget* focused = QApplication::focusWidget();
    const bool first = focused ? target == focused : target == root_;
    if (!first || (target != root_ && !root_->isAncestorOf(target))) return false;
    if (!keyboardInUse_) {
        keyboardInUse_ = true;
        followFocus();
    }
    return handleKey(target, *static_cast<QKeyEvent*>(event));
}

bool QtKeyboardFocus::handleKey(QWidget* target, const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
        return moveFocus(target, false);
    }
    if (key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) return moveFocus(target, true);
    if (modifiers != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Escape:
            // A field's own Escape (an open completer, a picker) comes first.
            return hooks_.escape && hooks_.escape();
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (target == root_ || takesArrows(target) || steps(target)) return false;
            return moveInGroup(target, key.key() == Qt::Key_Down || key.key() == Qt::Key_Right);
        default: return false;
    }
}

bool QtKeyboardFocus::moveFocus(QWidget* from, bool forward) {
    QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
    const auto controls = controlsIn(layer);
    if (controls.empty()) return true;  // nothing to reach: the focus stays, never going beneath
    auto at = std::find(controls.begin(), controls.end(), from);
    QWidget* next = nullptr;
    if (at == controls.end()) {
        // From outside the layer (or a widget inside a control): its first or last control.
        next = forward ? controls.front() : controls.back();
        for (QWidget* p = from ? from->parentWidget() : nullptr; p; p = p->parentWidget()) {
            if (auto inside = std::find(controls.begin(), controls.end(), p); inside != controls.end()) {
                at = inside;
                break;
            }
        }
    }
    if (at != controls.end()) {
        const auto index = static_cast<std::size_t>(at - controls.begin());
        next = controls[forward ? (index + 1) % controls.size() : (index + controls.size() - 1) % controls.size()];
    }
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bringIntoSight(next);
    return true;
}

bool QtKeyboardFocus::moveInGroup(QWidget* from, bool forward) {
    QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
    if (!layer || !layer->isAncestorOf(from)) return false;
    // The group: the controls that share the nearest container holding more than one of them.
    for (QWidget* group = from->parentWidget(); group && group != layer; group = group->parentWidget()) {
        const auto members = controlsIn(group);
        if (members.size() < 2) continue;
        const auto at = std::find(members.begin(), members.end(), from);
        if (at == members.end()) return false;
        if (forward && at + 1 == members.end()) return true;
        if (!forward && at == members.begin()) return true;
        QWidget* next = forward ? *(at + 1) : *(at - 1);
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        bringIntoSight(next);
        return true;
    }
    return false;
}

void QtKeyboardFocus::followFocus() {
    QWidget* focused = QApplication::focusWidget();
    const bool shows = keyboardInUse_ && focused && root_->isAncestorOf(focused) && focused->isVisible();
    if (!shows) {
        if (ring_) ring_->hide();
        return;
    }
    if (ring_ && ring_->parentWidget() != focused) ring_->setParent(focused);
    if (!ring_) ring_ = new Ring(focused);
    ring_->follow();
    ring_->show();
}

} // namespace platform
