#include "Platform/Qt/QtKeyboardFocus.hpp"

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

// What a screen reader calls a control (its accessible name).
QString spokenName(QWidget* widget) {
    auto* said = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return said ? said->text(QAccessible::Name) : QString();
}

constexpr int kRingWidth = 2;
const QColor kRingColour(0x00, 0x5c, 0xb9);

bool isScrollArea(const QWidget* widget) { return qobject_cast<const QScrollArea*>(widget) != nullptr; }

// Whether the widget takes no room on its window (it was laid out without
// width or height): a person never sees it. A view around it of no height
// may still show it (its children are drawn past its edge), so only the
// control's own size counts.
bool takesNoRoom(const QWidget* widget) { return widget->width() <= 0 || widget->height() <= 0; }

// A chooser steps with the arrows itself.
bool steps(const QWidget* widget) {
    auto view = QtViewAdapter::boundView(widget);
    return view && (view->accessibilityTraits() & AccessibilityTraits::adjustable) != 0;
}

// Whether a screen reader has something to say of a view's widget when the
// focus comes to it. A control is always a stop (it acts, and it is named);
// a row, a card or a picture that answers a tap says its name, and one
// without a name (a spacer row, an unnamed logo) is none. The window's own
// widgets (its bars, a web page) are left as they are.
bool saysSomething(const QWidget* widget) {
    auto view = QtViewAdapter::boundView(widget);
    if (!view || std::dynamic_pointer_cast<Control>(view) || steps(widget)) return true;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)) return true;
    auto* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return face && !face->text(QAccessible::Name).trimmed().isEmpty();
}

// A row that shows a result: a stop to read, which the window puts no focus
// on by itself (a screen that comes in, a control drawn anew in the place of
// one gone): the person goes there as they read.
bool readsAResult(const QWidget* widget) { return widget->property(QtAccessibleViews::kResultRow).toBool(); }

// A control a person can reach with Tab: shown with room of its own, enabled,
// taking the focus by Tab, with something to say.
bool isTabStop(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
           !widget->isWindow() && !isScrollArea(widget) && !widget->focusProxy() && !takesNoRoom(widget) &&
           saysSomething(widget);
}

// Where `widget` is drawn in `layer`, which holds it.
QRect areaIn(const QWidget* widget, const QWidget* layer) { return {widget->mapTo(layer, QPoint(0, 0)), widget->size()}; }

// Places read as a page is read: side by side (their heights overlap) left
// to right, else top to bottom.
bool readsBefore(const QRect& ra, const QRect& rb) {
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
    // The links of a text are read in the text's order (a link on the next
    // line may start further left).
    if (std::all_of(children.begin(), children.end(), QtLinkStops::isStop)) {
        for (auto* child : children) collect(child, out);
        return;
    }
    // Each child's stops go together, the children read in the order of
    // their first stops, each where it is drawn within its child (a list
    // scrolled past its first rows starts where the list does): a control
    // beside the top of a tall column (a card's Edit beside its title) reads
    // before the column's controls below it.
    struct Part {
        QRect first;
        std::vector<QWidget*> stops;
    };
    std::vector<Part> parts;
    for (auto* child : children) {
        Part part;
        collect(child, part.stops);
        if (part.stops.empty()) continue;
        const QRect box = areaIn(child, widget);
        part.first = areaIn(part.stops.front(), widget);
        part.first.moveTo(std::max(part.first.left(), box.left()), std::max(part.first.top(), box.top()));
        parts.push_back(std::move(part));
    }
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return readsBefore(a.first, b.first); });
    for (auto& part : parts) out.insert(out.end(), part.stops.begin(), part.stops.end());
}

// Keys the focused widget answers itself: text entry, lists, steppers, menus.
bool takesArrows(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QMenu*>(widget) || widget->property("veltroTakesArrows").toBool();
}

constexpr int kSightMargin = 8;

// The list a row belongs to, and the widget that shows the list.
struct RowOfList {
    std::shared_ptr<TableView> table;
    QWidget* tableWidget = nullptr;
    QWidget* canvas = nullptr;  // where the list's rows sit
    IndexPath row;
};

std::optional<RowOfList> rowOfList(const QWidget* widget) {
    auto cell = std::dynamic_pointer_cast<TableViewCell>(QtViewAdapter::boundView(widget));
    if (!cell) return std::nullopt;
    std::shared_ptr<TableView> table;
    for (auto up = cell->superview(); up && !table; up = up->superview()) table = std::dynamic_pointer_cast<TableView>(up);
    if (!table) return std::nullopt;
    QWidget* tableWidget = widget->parentWidget();
    while (tableWidget && QtViewAdapter::boundView(tableWidget) != table) tableWidget = tableWidget->parentWidget();
    if (!tableWidget) return std::nullopt;
    // The rows the list shows now (the others have no cells).
    const auto& items = table->items();
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return item.kind == TableView::Item::Kind::cell && item.view == cell;
    });
    if (at == items.end()) return std::nullopt;
    return RowOfList{table, tableWidget, widget->parentWidget(), at->indexPath};
}

// A list that scrolls inside its own height moves its rows by its own bar.
QScrollBar* ownBarOf(QWidget* tableWidget) {
    return tableWidget->findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// Scrolls `bar` so that [top, bottom) of what it moves (in the coordinates
// of the stretch it shows, `shownHeight` tall) comes into sight.
void scrollBarToShow(QScrollBar* bar, int top, int bottom, int shownHeight) {
    if (top < 0) bar->setValue(bar->value() + top - kSightMargin);
    else if (bottom > shownHeight) bar->setValue(bar->value() + std::min(top, bottom - shownHeight + kSightMargin));
}

// Scrolls the list that holds `row`, or the page around it, so that the stretch
// of the list's content from `top` down `height` comes into sight (a row out
// of sight has no widget yet).
void revealArea(const RowOfList& row, int top, int height) {
    const int bottom = top + height;
    if (row.table->frame().height > 0) {
        if (QScrollBar* bar = ownBarOf(row.tableWidget); bar && bar->isVisible()) {
            scrollBarToShow(bar, top - bar->value(), bottom - bar->value(), QtViewStyle::px(row.table->frame().height));
            return;
        }
    }
    for (QWidget* p = row.tableWidget->parentWidget(); p; p = p->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(p);
        if (!scroll || !scroll->widget()) continue;
        const QPoint at = row.canvas->mapTo(scroll->widget(), QPoint(0, top));
        scroll->ensureVisible(at.x(), at.y() + height / 2, 0, height / 2 + kSightMargin);
        return;
    }
}

// Scrolls every list and scroll area around the widget so that it shows.
void bringIntoSight(QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            scroll->ensureWidgetVisible(widget, 0, kSightMargin);
            continue;
        }
        auto table = std::dynamic_pointer_cast<TableView>(QtViewAdapter::boundView(p));
        if (!table || table->frame().height <= 0) continue;
        QScrollBar* bar = ownBarOf(p);
        if (!bar || !bar->isVisible()) continue;
        const QPoint at = widget->mapTo(p, QPoint(0, 0));
        scrollBarToShow(bar, at.y(), at.y() + widget->height(), QtViewStyle::px(table->frame().height));
    }
}

} // namespace

// Drawn over the focused control, inside its edges; a child of the control,
// so it moves and scrolls with it. It takes no input. Only the band along the
// edges where the ring lies belongs to it (its mask), so what the control
// draws inside (a field's text as a key is typed) does not draw the ring
// again; and what is drawn again of it is copied: its corners from a small
// ring drawn once, its sides filled.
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
        if (maskedFor_ != size()) {
            // The stroke and its rounded corners lie within twice its width of the edges.
            constexpr int band = 2 * kRingWidth;
            setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(band, band, -band, -band))));
            maskedFor_ = size();
        }
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (width() < 2 * kCorner || height() < 2 * kCorner) {
            drawRing(painter, rect());
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (corners_.isNull() || corners_.devicePixelRatio() != ratio) {
            corners_ = QPixmap(QSize(2 * kCorner, 2 * kCorner) * ratio);
            corners_.setDevicePixelRatio(ratio);
            corners_.fill(Qt::transparent);
            QPainter small(&corners_);
            drawRing(small, QRect(0, 0, 2 * kCorner, 2 * kCorner));
        }
        // Qt clips the painter to what is to be drawn again.
        const int w = width();
        const int h = height();
        // A corner of the small ring, in its pixels.
        auto corner = [&](int x, int y) { return QRectF(x * ratio, y * ratio, kCorner * ratio, kCorner * ratio); };
        painter.drawPixmap(QPointF(0, 0), corners_, corner(0, 0));
        painter.drawPixmap(QPointF(w - kCorner, 0), corners_, corner(kCorner, 0));
        painter.drawPixmap(QPointF(0, h - kCorner), corners_, corner(0, kCorner));
        painter.drawPixmap(QPointF(w - kCorner, h - kCorner), corners_, corner(kCorner, kCorner));
        // The sides between the corners: the stroke covers its width whole.
        painter.fillRect(QRect(kCorner, 0, w - 2 * kCorner, kRingWidth), kRingColour);
        painter.fillRect(QRect(kCorner, h - kRingWidth, w - 2 * kCorner, kRingWidth), kRingColour);
        painter.fillRect(QRect(0, kCorner, kRingWidth, h - 2 * kCorner), kRingColour);
        painter.fillRect(QRect(w - kRingWidth, kCorner, kRingWidth, h - 2 * kCorner), kRingColour);
    }

private:
    // A corner's square: its rounded stroke lies within it.
    static constexpr int kCorner = 8;
    static constexpr qreal kRadius = 4;

    static void drawRing(QPainter& painter, const QRect& area) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kRingColour, kRingWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kRingWidth / 2.0;
        painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    }

    QSize maskedFor_;
    QPixmap corners_;
};

QtKeyboardFocus::QtKeyboardFocus(QWidget* root, Hooks hooks) : root_(root), hooks_(std::move(hooks)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &QtKeyboardFocus::focusMoved);
}

void QtKeyboardFocus::focusMoved(QWidget* old, QWidget* now) {
    keepPlace(old, now);
    followFocus();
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

bool QtKeyboardFocus::focusFrom(const std::vector<QWidget*>& controls, std::size_t from) {
    for (std::size_t at = from; at < controls.size(); ++at) {
        if (startsEditing(controls[at]) || readsAResult(controls[at])) continue;
        controls[at]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool QtKeyboardFocus::focusFirstIn(QWidget* layer) { return focusFrom(controlsIn(layer), 0); }

bool QtKeyboardFocus::focusLeadingField(QWidget* layer) {
    const auto controls = controlsIn(layer);
    if (controls.empty() || !startsEditing(controls.front())) return false;
    // As reached by Tab: the field is told by its name before it starts editing.
    controls.front()->setFocus(Qt::TabFocusReason);
    return true;
}

bool QtKeyboardFocus::focusFirstAfter(const QWidget* widget, QWidget* layer) {
    if (!widget || !layer) return false;
    const auto controls = controlsIn(layer);
    const auto at = std::find(controls.begin(), controls.end(), widget);
    if (at == controls.end()) return false;
    return focusFrom(controls, static_cast<std::size_t>(at - controls.begin()) + 1);
}

bool QtKeyboardFocus::focusAtPlace(int place, QWidget* layer) {
    if (place < 0 || !layer) return false;
    const auto controls = controlsIn(layer);
    if (controls.empty()) return false;
    const std::size_t at = std::min(static_cast<std::size_t>(place), controls.size() - 1);
    if (focusFrom(controls, at)) return true;
    // Only fields from there on: the control before them, so that Tab goes on into the first.
    for (std::size_t before = at; before-- > 0;) {
        if (startsEditing(controls[before]) || readsAResult(controls[before])) continue;
        controls[before]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool QtKeyboardFocus::focusIfReachable(QWidget* widget, QWidget* layer) {
    if (!widget || !layer || !layer->isAncestorOf(widget) || !isTabStop(widget)) return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QtKeyboardFocus::focusIntoSight(QWidget* widget, QWidget* layer) {
    if (!focusIfReachable(widget, layer)) return false;
    bringIntoSight(widget);
    return true;
}

bool QtKeyboardFocus::startsEditing(const QWidget* widget) {
    // A field whose value is picked waits for a key or a click.
    if (qobject_cast<const QLineEdit*>(widget)) {
        auto field = QtViewAdapter::bound<TextField>(widget);
        return !field || !field->picksItsValue();
    }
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
    if (type == QEvent::WinIdChange && object == root_) {
        keepKeyboardOnNewWindow();
        return false;
    }
    if (type == QEvent::Resize) {
        if (ring_ && object == ring_->parentWidget()) ring_->follow();
        if (object == QApplication::focusWidget()) handOnIfNoRoom();
        return false;
    }
    if (type != QEvent::KeyPress) return false;
    // A key goes to the focused widget first (then, unanswered, to those around
    // it): it is handled there, once. With nothing focused it goes to the window.
    // While the system counts the window inactive (the web engine took the
    // system's focus as its page came) Qt names no focused widget, and a key
    // goes to what the window's own focused widget holds focused inside (the
    // web page's drawing item): it is that widget's key.
    QWidget* focused = QApplication::focusWidget();
    auto* target = qobject_cast<QWidget*>(object);
    const bool inactive = !focused && !root_->isActiveWindow();
    if (inactive) focused = root_->focusWidget();
    if (!target) {
        QWindow* shown = root_->windowHandle();
        if (!inactive || !shown || object != shown->focusObject()) return false;
        target = focused ? focused : root_;
    }
    const bool first = focused ? target == focused : target == root_;
    if (!first || (target != root_ && !root_->isAncestorOf(target))) return false;
    // The key was pressed at the window: it takes the system's focus back (the
    // system may not answer the request, the key shows whose the window is), so
    // the focus it places or keeps, and the keys that move it, show again.
    if (inactive) {
        root_->activateWindow();
        QApplication::setActiveWindow(root_);
    }
    if (!keyboardInUse_) {
        keyboardInUse_ = true;
        followFocus();
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    actedOn_ = QtViewAdapter::pressesIt(key) ? target : nullptr;
    return handleKey(target, key);
}

bool QtKeyboardFocus::handleKey(QWidget* target, const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool backward = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    const bool forward = key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    if (backward || forward) {
        for (const QWidget* w = target; w; w = w->parentWidget()) {
            if (w->property(kTabsInside).toBool()) return false;
        }
        return moveFocus(target, forward);
    }
    if (modifiers != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Escape:
            // A field's own Escape (an open completer, a picker) comes first.
            for (const QWidget* w = target; w; w = w->parentWidget()) {
                if (w->property(kAnswersEscape).toBool()) return false;
            }
            return hooks_.escape && hooks_.escape();
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (target == root_ || takesArrows(target) || steps(target)) return false;
            // A web page takes its own arrows (its scrolling, its reading by a screen reader).
            for (const QWidget* w = target; w; w = w->parentWidget()) {
                if (w->property(kTabsInside).isValid()) return false;
            }
            return moveInGroup(target, key.key() == Qt::Key_Down || key.key() == Qt::Key_Right);
        default: return false;
    }
}

QWidget* QtKeyboardFocus::revealNextRow(QWidget* from, bool forward) {
    const auto row = rowOfList(from);
    if (!row) return nullptr;
    // The next row in that direction (over empty sections); one already shown is reached as it is.
    IndexPath next = row->row;
    const int sections = row->table->numberOfSections();
    if (forward) {
        ++next.row;
        while (next.section < sections && next.row >= row->table->numberOfRows(next.section)) {
            ++next.section;
            next.row = 0;
        }
        if (next.section >= sections) return nullptr;
    } else {
        --next.row;
        while (next.row < 0 && next.section > 0) {
            --next.section;
            next.row = row->table->numberOfRows(next.section) - 1;
        }
        if (next.row < 0) return nullptr;
    }
    auto shownRow = [&]() -> QWidget* {
        auto cell = row->table->cellForRow(next);
        if (!cell) return nullptr;
        for (QWidget* w : row->canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && QtViewAdapter::boundView(w) == cell) return w;
        }
        return nullptr;
    };
    if (shownRow()) return nullptr;
    const auto area = row->table->rectForRow(next);
    if (!area) return nullptr;
    revealArea(*row, QtViewStyle::px(area->y), std::max(1, QtViewStyle::px(area->height)));
    // The row scrolled from may have given its widget to another row meanwhile.
    QWidget* revealed = shownRow();
    return revealed && isTabStop(revealed) ? revealed : nullptr;
}

bool QtKeyboardFocus::moveFocus(QWidget* from, bool forward) {
    QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
    // Past the last row in sight of a long list comes its next row, scrolled into sight.
    if (from && layer && layer->isAncestorOf(from)) {
        if (QWidget* row = revealNextRow(from, forward)) {
            row->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            bringIntoSight(row);
            return true;
        }
    }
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
        const bool round = forward ? index + 1 == controls.size() : index == 0;
        if (round && hooks_.leave && hooks_.leave(forward)) return true;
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

void QtKeyboardFocus::keepKeyboardOnNewWindow() {
    // Qt makes the window's system window anew when its content first needs
    // another kind of surface (the first web page draws with GL). The keyboard
    // of a system window that goes passes to none of the program's: with the
    // program still the active one, the new window asks for it back (once it
    // is mapped), or the keys would go nowhere until the person clicked it.
    if (root_->internalWinId() == 0) {
        keyboardOnGoingWindow_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
        return;
    }
    if (std::exchange(keyboardOnGoingWindow_, false)) root_->activateWindow();
}

void QtKeyboardFocus::keepPlace(QWidget* old, QWidget* now) {
    // The focused control may be going (its screen draws that region again, a
    // list makes its rows anew): Qt hands the focus on to whatever comes next
    // in its own order. Once that has settled, the control now in its place
    // in the Tab order takes the focus, so that Tab goes on from there.
    // (Qt may hand it on several times while that region is drawn anew, through
    // no focus at all: the first control counts, the last hand-over is Qt's.)
    if (refocusDue_ && !old && !fallback_) fallback_ = now;
    if (keyboardInUse_ && old && old == lastStop_.data() && now != old && lastStopPlace_ >= 0) {
        fallback_ = now;
        // A control placed on another layer since (the screen gone back to,
        // its focus given back) may go in turn before that has settled (the
        // screen draws its rows anew as it comes back): the place it leaves is
        // the one kept, the other layer being gone.
        if (!refocusDue_ || lastStopLayer_ != goneLayer_) {
            // Shown and enabled as the focus left it: moved on purpose (a key, a field taking it).
            goneByChoice_ = old->isVisible() && old->isEnabled();
            goneActedOn_ = old == actedOn_.data();
            gone_ = lastStop_;
            goneView_ = lastStopView_;
            gonePlace_ = lastStopPlace_;
            goneLayer_ = lastStopLayer_;
            goneParent_ = lastStopParent_;
            goneIndex_ = lastStopIndex_;
            goneControls_ = lastStopControls_;
            goneArea_ = lastStopArea_;
            goneName_ = lastStopName_;
            triesLeft_ = 0;
        }
        if (!refocusDue_) {
            refocusDue_ = true;
            QTimer::singleShot(0, this, &QtKeyboardFocus::refocusInPlace);
        }
    }
    if (now && root_->isAncestorOf(now) && isTabStop(now)) {
        QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
        const auto controls = controlsIn(layer);
        const auto at = std::find(controls.begin(), controls.end(), now);
        lastStop_ = now;
        lastStopView_ = QtViewAdapter::boundView(now);
        lastStopLayer_ = layer;
        lastStopPlace_ = at == controls.end() ? -1 : static_cast<int>(at - controls.begin());
        lastStopControls_.assign(controls.begin(), controls.end());
        lastStopArea_ = layer && layer->isAncestorOf(now) ? std::optional<QRect>(areaIn(now, layer)) : std::nullopt;
        lastStopName_ = spokenName(now);
        lastStopParent_.reset();
        lastStopIndex_ = -1;
        if (auto view = lastStopView_.lock(); view && view->superview()) {
            const auto siblings = view->superview()->subviews();
            if (auto it = std::find(siblings.begin(), siblings.end(), view); it != siblings.end()) {
                lastStopParent_ = view->superview();
                lastStopIndex_ = static_cast<int>(it - siblings.begin());
            }
        }
    }
}

void QtKeyboardFocus::refocusInPlace() {
    refocusDue_ = false;
    triesLeft_ = kPlaceTries;
    placeAgain();
}

void QtKeyboardFocus::placeAgain() {
    if (triesLeft_ <= 0) return;
    --triesLeft_;
    placeInPlace(triesLeft_ == 0);
}

void QtKeyboardFocus::placeInPlace(bool lastTry) {
    QWidget* focused = QApplication::focusWidget();
    // The focus was moved on purpose, or something placed it since (a new screen).
    const bool stays = gone_ && QtViewAdapter::boundView(gone_) == goneView_.lock();
    if ((goneByChoice_ && stays) || focused != fallback_) return;
    QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
    if (!layer || layer != goneLayer_) return;
    // Reading order follows the layout: the controls drawn anew are placed first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto controls = controlsIn(layer);
    if (controls.empty()) return;
    // The control itself when it only went for a moment (hidden while placed
    // again); else the view drawn in its place (the same place among the same
    // siblings); else the first control the action brought (what it opened);
    // else the control at its place in the Tab order.
    QWidget* inPlace = nullptr;
    if (stays && std::find(controls.begin(), controls.end(), gone_.data()) != controls.end()) {
        inPlace = gone_;
    }
    if (auto parent = goneParent_.lock(); !inPlace && parent && goneIndex_ >= 0) {
        const auto siblings = parent->subviews();
        if (static_cast<std::size_t>(goneIndex_) < siblings.size()) {
            const auto successor = siblings[static_cast<std::size_t>(goneIndex_)];
            for (QWidget* control : controls) {
                if (QtViewAdapter::boundView(control) == successor) inPlace = control;
            }
        }
    }
    // A control the person did not act on that went (its rows drawn anew)
    // opened nothing: the control drawn where it was (the one that covers
    // most of its height there). A list drawn anew places its rows once Qt
    // has given it its size and shown it: those are awaited a few turns.
    // The view made in its place comes first when it is the same control
    // made anew (it is called as the one gone was): where a page drawn anew
    // grew above it, another control now covers the place it was drawn at.
    // Another control at its index (rows made anew in another order) gives
    // way to the one drawn where it was.
    const bool sameControlAnew = inPlace && !goneName_.isEmpty() && spokenName(inPlace) == goneName_;
    for (int most = 0; QWidget* control : controls) {
        if (sameControlAnew || goneActedOn_ || !goneArea_) break;
        const QRect area = areaIn(control, layer);
        if (area.left() > goneArea_->right() || goneArea_->left() > area.right()) continue;
        const int covered = std::min(area.bottom(), goneArea_->bottom()) - std::max(area.top(), goneArea_->top()) + 1;
        if (covered > most) {
            most = covered;
            inPlace = control;
        }
    }
    if (!inPlace && !goneActedOn_ && goneArea_ && !lastTry) {
        QTimer::singleShot(0, this, &QtKeyboardFocus::placeAgain);
        return;
    }
    // What the action opened in its place (a panel shown as a list went): its first control.
    for (QWidget* control : controls) {
        if (inPlace || !goneActedOn_) break;
        const bool shownBefore = std::any_of(goneControls_.begin(), goneControls_.end(),
                                             [control](const QPointer<QWidget>& before) { return before == control; });
        if (!shownBefore && !startsEditing(control)) inPlace = control;
    }
    if (!inPlace) inPlace = controls[std::min(static_cast<std::size_t>(gonePlace_), controls.size() - 1)];
    if (inPlace != focused && !startsEditing(inPlace)) inPlace->setFocus(Qt::OtherFocusReason);
}

void QtKeyboardFocus::handOnIfNoRoom() {
    QWidget* focused = QApplication::focusWidget();
    if (handOnDue_ || !focused || !root_->isAncestorOf(focused) || !takesNoRoom(focused)) return;
    handOnDue_ = true;
    QTimer::singleShot(0, this, &QtKeyboardFocus::handOnFromNoRoom);
}

void QtKeyboardFocus::handOnFromNoRoom() {
    handOnDue_ = false;
    QWidget* focused = QApplication::focusWidget();
    QWidget* layer = hooks_.topLayer ? hooks_.topLayer() : nullptr;
    if (!focused || !layer || !layer->isAncestorOf(focused) || !takesNoRoom(focused)) return;
    // Laid out without room once the focus was on it (a layer's first stop,
    // placed before the layer's layout gave it its size): nobody sees it, and
    // Tab never comes to it. The control now at its place takes the focus.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int place = focused == lastStop_.data() && layer == lastStopLayer_.data() ? lastStopPlace_ : 0;
    focusAtPlace(std::max(place, 0), layer);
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
