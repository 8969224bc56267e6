#include "Platform/Qt/QtAccessibleViews.hpp"

#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// What opens and closes says whether it is open.
void sayExpanded(QAccessible::State& state, std::uint32_t traits) {
    if ((traits & AccessibilityTraits::expandable) == 0) return;
    state.expandable = true;
    state.expanded = (traits & AccessibilityTraits::expanded) != 0;
    state.collapsed = !state.expanded;
}

constexpr const char* kLayersProperty = "veltroAccessibleLayers";
constexpr const char* kHeadingProperty = "veltroAccessibleHeading";
constexpr const char* kAlertProperty = "veltroAccessibleAlert";
constexpr const char* kTabProperty = "veltroAccessibleTab";
constexpr const char* kSegmentProperty = "veltroAccessibleSegment";
constexpr const char* kChoiceProperty = "veltroAccessibleChoice";

// Where the views' events go: Qt's accessibility, or a test listening in its place.
std::function<void(QAccessibleEvent*)>& teller() {
    static std::function<void(QAccessibleEvent*)> tell;
    return tell;
}

template <typename Container>
std::shared_ptr<Container> nearestUp(std::shared_ptr<View> view) {
    for (; view; view = view->superview()) {
        if (auto found = std::dynamic_pointer_cast<Container>(view)) return found;
    }
    return nullptr;
}

bool answersTaps(const View& view) {
    const auto& recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(), [](const auto& recognizer) {
        return recognizer->isEnabled() && std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer);
    });
}

// A backdrop: its taps count only beside what it holds (the dimmed room
// around a sheet, which a tap there closes). It holds what acts; it is no
// button of its own, which would be named by all it holds.
bool refusesSomeHeld(GestureRecognizer& recognizer, const View& view, int depth) {
    for (const auto& held : view.subviews()) {
        if (held->isHidden()) continue;
        if (!recognizer.receivesTouchOn(held.get())) return true;
        if (depth > 0 && refusesSomeHeld(recognizer, *held, depth - 1)) return true;
    }
    return false;
}

} // namespace

bool QtAccessibleViews::tapsOnlyBeside(const View& view) {
    bool taps = false;
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (!recognizer->isEnabled() || !std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer)) continue;
        // Only a recognizer that asks whose a tap is can refuse one.
        if (!recognizer->delegate() || !refusesSomeHeld(*recognizer, view, 3)) return false;
        taps = true;
    }
    return taps;
}

namespace {

// Whether the cell is a row of a list that takes selections.
bool selectableCell(const View& view) {
    if (auto* cell = dynamic_cast<const TableViewCell*>(&view)) {
        auto table = nearestUp<TableView>(cell->superview());
        return table && table->allowsSelection();
    }
    if (auto* cell = dynamic_cast<const CollectionViewCell*>(&view)) {
        auto collection = nearestUp<CollectionView>(cell->superview());
        return collection && collection->allowsSelection();
    }
    return false;
}

bool cellSelected(const View& view) {
    if (auto* cell = dynamic_cast<const TableViewCell*>(&view)) return cell->isCellSelected();
    if (auto* cell = dynamic_cast<const CollectionViewCell*>(&view)) return cell->isCellSelected();
    return false;
}

// What a view says of a choice: a row of a list that takes selections, a
// control or view marked selected, a box ticked or not.
struct Choice {
    bool selectable = false;
    bool selected = false;
    bool checkable = false;
    bool checked = false;
};

Choice choiceOf(const View& view) {
    Choice choice;
    if (selectableCell(view)) {
        choice.selectable = true;
        choice.selected = cellSelected(view);
    }
    auto* control = dynamic_cast<const Control*>(&view);
    // A check box is said ticked or not; its being selected is its tick.
    if (auto* box = dynamic_cast<const CheckBox*>(&view)) {
        choice.checkable = true;
        choice.checked = box->isChecked();
    } else if ((control && control->isSelected()) || (view.accessibilityTraits() & AccessibilityTraits::selected) != 0) {
        choice.selectable = true;
        choice.selected = true;
    }
    // A button that stays on or off is said on (ticked) or not, whatever else it shows.
    if ((view.accessibilityTraits() & AccessibilityTraits::toggle) != 0) {
        choice = {};
        choice.checkable = true;
        choice.checked = control && control->isSelected();
        return choice;
    }
    // One of options is said picked or not, as a radio button is; a row of
    // a list is picked while it shows the check.
    if ((view.accessibilityTraits() & AccessibilityTraits::choice) != 0) {
        auto* row = dynamic_cast<const TableViewCell*>(&view);
        choice.checkable = true;
        choice.checked = choice.checked || choice.selected ||
                         (row && row->accessoryType() == TableViewCell::AccessoryType::checkmark);
        // A row of a list keeps the list's own selection; the pick is its check.
        choice.selectable = selectableCell(view);
        choice.selected = choice.selectable && cellSelected(view);
    }
    return choice;
}

// Whether the widget is one of the renderer's plain widgets, frames or labels,
// which the views' own interface speaks for.
bool plainViewWidget(const QObject* object) {
    const QMetaObject* kind = object->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject || kind == &QLabel::staticMetaObject;
}

// A text as it is said: the soft hyphens where a long word may break are
// drawn only at a line's end, and a screen reader would spell them out.
QString spoken(QString text) { return text.remove(QChar(0x00AD)); }

// The names of the shown widgets inside `widget` that have one, in order,
// each said once: what a person reads on a row or card.
QString shownTexts(const QWidget* widget) {
    QStringList texts;
    for (auto* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden()) continue;
        QString name = child->accessibleName().trimmed();
        // Stars are read with the rating they show, as a person reads them.
        if (auto stars = std::dynamic_pointer_cast<RatingControl>(QtViewAdapter::boundView(child))) {
            name = QString::fromStdString(stars->spokenText()).trimmed();
        }
        if (name.isEmpty()) {
            if (auto* label = qobject_cast<QLabel*>(child)) name = label->text().trimmed();
            if (auto* text = qobject_cast<QTextEdit*>(child)) name = text->toPlainText().simplified();
        }
        if (name.isEmpty()) name = shownTexts(child);
        name = spoken(name);
        if (!name.isEmpty() && !texts.contains(name)) texts.push_back(name);
    }
    return texts.join(", ");
}

// Whether something inside the widget that the focus or a screen reader
// comes to (a control, a field, a view that acts) is said by `name`: a switch
// in its captioned row, a field in the row of its caption, a row that acts in
// the cell named by it. It says the name, with its state, and the widget
// around it says it no more.
bool saidInside(const QWidget* widget, const QString& name) {
    for (auto* inside : widget->findChildren<QWidget*>()) {
        if (inside->isHidden()) continue;
        auto view = QtViewAdapter::boundView(inside);
        const bool heard = qobject_cast<QAbstractButton*>(inside) || qobject_cast<QLineEdit*>(inside) ||
                           qobject_cast<QTextEdit*>(inside) ||
                           (view && QtAccessibleViews::actingRole(*view) != QAccessible::NoRole);
        if (!heard) continue;
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(inside);
        if (said && said->text(QAccessible::Name) == name) return true;
    }
    return false;
}

// A widget that holds buttons of its own (a segmented control's): a group said by its buttons.
bool holdsButtons(const QWidget* widget) {
    const auto buttons = widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return !b->isHidden(); });
}

// A widget that shows a view with what its kind says of it (a box, a label,
// a picture), told as the view acts.
class ViewWidgetAccessible final : public QAccessibleWidget {
public:
    ViewWidgetAccessible(QWidget* widget, QAccessible::Role kindRole) : QAccessibleWidget(widget, kindRole), kindRole_(kindRole) {}

    QAccessible::Role role() const override {
        // A control drawn as a group of buttons (segments) is said by its
        // buttons; buttons put aside (hidden) make no group.
        // A row that shows a result is read, as a text is, whatever it holds besides.
        if (widget()->property(QtAccessibleViews::kResultRow).toBool()) return QAccessible::StaticText;
        if (holdsButtons(widget())) return QAccessible::Grouping;
        if (auto view = QtViewAdapter::boundView(widget())) {
            if (dynamic_cast<const CheckBox*>(view.get())) return QAccessible::CheckBox;
            if (const auto acting = QtAccessibleViews::actingRole(*view); acting != QAccessible::NoRole) return acting;
            if ((view->accessibilityTraits() & AccessibilityTraits::header) != 0) return headingOrKind();
            if ((view->accessibilityTraits() & AccessibilityTraits::readByKeys) != 0) return QAccessible::StaticText;
        }
        if (widget()->property(kHeadingProperty).toBool()) return headingOrKind();
        if (auto* label = qobject_cast<QLabel*>(widget())) {
            return label->pixmap().isNull() && label->movie() == nullptr ? QAccessible::StaticText : QAccessible::Graphic;
        }
        return kindRole_;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        auto view = QtViewAdapter::boundView(widget());
        if (!view) return state;
        const auto traits = view->accessibilityTraits();
        if ((traits & AccessibilityTraits::notEnabled) != 0 || !view->isUserInteractionEnabled()) state.disabled = true;
        if (widget()->property(QtAccessibleViews::kResultRow).toBool()) return state;
        const Choice choice = choiceOf(*view);
        state.selectable = choice.selectable;
        state.selected = choice.selected;
        state.checkable = choice.checkable;
        state.checked = choice.checked;
        auto* control = dynamic_cast<const Control*>(view.get());
        if (control && !control->isEnabled()) state.disabled = true;
        sayExpanded(state, traits);
        return state;
    }

    QString text(QAccessible::Text t) const override { return spoken(shown(t)); }

    QStringList actionNames() const override {
        auto view = QtViewAdapter::boundView(widget());
        if (view && QtAccessibleViews::actingRole(*view) != QAccessible::NoRole) {
            return QStringList{pressAction()} + QAccessibleWidget::actionNames();
        }
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        auto view = QtViewAdapter::boundView(widget());
        if (name == pressAction() && view && QtAccessibleViews::actingRole(*view) != QAccessible::NoRole) {
            UIDriver::tap(view);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    // A heading with nothing to say is none: a screen reader would announce an empty heading.
    QAccessible::Role headingOrKind() const {
        return text(QAccessible::Name).trimmed().isEmpty() ? kindRole_ : QAccessible::Heading;
    }

    // A group (a view that does nothing itself, or holds buttons of its own)
    // is heard by name as the focus enters it: it has no name of its own when
    // it only bears the name of the element around it, or when what it holds
    // says that name. The name is said once, by the control.
    bool namedByWhatItHolds(const View& view) const {
        if (qobject_cast<const QLabel*>(widget())) return false;
        const bool acting = QtAccessibleViews::actingRole(view) != QAccessible::NoRole;
        if (acting && !holdsButtons(widget())) return false;
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        if (name.isEmpty()) return false;
        if (!acting && view.accessibilityLabel().empty()) return true;
        return saidInside(widget(), name);
    }

    QString shown(QAccessible::Text t) const {
        // A row that shows a result is named by its texts (its accessible name, kept by the renderer).
        if (widget()->property(QtAccessibleViews::kResultRow).toBool()) return QAccessibleWidget::text(t);
        auto bound = QtViewAdapter::boundView(widget());
        if (t == QAccessible::Name && bound && namedByWhatItHolds(*bound)) return {};
        QString said = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !said.isEmpty()) return said;
        if (auto* label = qobject_cast<QLabel*>(widget())) return label->text();
        // A row or card that acts and has no label of its own is said by what it shows.
        auto view = QtViewAdapter::boundView(widget());
        if (view && QtAccessibleViews::actingRole(*view) != QAccessible::NoRole) return shownTexts(widget());
        return said;
    }

    QAccessible::Role kindRole_;
};

// A push button that shows a view, told as the view is: a link or a button,
// with its checked state and, when it opens and closes something, whether
// that is open.
class ViewButtonAccessible final : public QAccessibleWidget {
public:
    explicit ViewButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QLatin1String("clicked(bool)"));
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::Role role() const override {
        if ((viewTraits() & AccessibilityTraits::link) != 0) return QAccessible::Link;
        // A button that stays on or off is read as Qt reads a toggling push button: a box ticked or not.
        if (staysOnOrOff()) return QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        if (button()->isDown()) state.pressed = true;
        if (QtButtonAdapter::offButReached(widget())) state.disabled = true;
        auto view = QtViewAdapter::boundView(widget());
        if (!view) return state;
        const auto traits = view->accessibilityTraits();
        if ((traits & AccessibilityTraits::toggle) != 0) {
            state.checkable = true;
            state.checked = choiceOf(*view).checked;
        }
        sayExpanded(state, traits);
        return state;
    }

    QString text(QAccessible::Text t) const override {
        QString said = spoken(QAccessibleWidget::text(t));
        if (t != QAccessible::Name || !said.isEmpty()) return said;
        QString shown = spoken(button()->text());
        shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1String("\x01"), QLatin1String("&"));
        return shown;
    }

    QStringList actionNames() const override {
        QStringList names{button()->isCheckable() || staysOnOrOff() ? toggleAction() : pressAction()};
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (!widget()->isEnabled() || QtButtonAdapter::offButReached(widget())) return;
        if (name == pressAction() || name == toggleAction()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    std::uint32_t viewTraits() const {
        auto view = QtViewAdapter::boundView(widget());
        return view ? view->accessibilityTraits() : AccessibilityTraits::none;
    }
    bool staysOnOrOff() const { return (viewTraits() & AccessibilityTraits::toggle) != 0; }
};

// The box of an alert or an action sheet: what the focus comes to when one
// shows, so its role, title and message are what a screen reader says first.
class AlertBoxAccessible final : public QAccessibleWidget {
public:
    AlertBoxAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

// A button read in a role of its own (a tab, a segment): named by its title,
// pressed as a click presses it.
class TitledButtonAccessible : public QAccessibleWidget {
public:
    TitledButtonAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty()) said = button()->text();
        // The tip that shows a title drawn short tells nothing more: the title is said once.
        if (t == QAccessible::Description && said == text(QAccessible::Name)) said.clear();
        return said;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override {
        if (name == pressAction() && widget()->isEnabled()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

protected:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A button of the tab bar: a tab, the selected one while its screen shows.
class TabAccessible final : public TitledButtonAccessible {
public:
    explicit TabAccessible(QAbstractButton* button) : TitledButtonAccessible(button, QAccessible::PageTab) {
        addControllingSignal(QLatin1String("clicked(bool)"));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = widget()->property(kTabProperty).toBool();
        return state;
    }
};

// A segment of a segmented control: one of its choices, checked while chosen.
class SegmentAccessible final : public TitledButtonAccessible {
public:
    explicit SegmentAccessible(QAbstractButton* button) : TitledButtonAccessible(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
};

// A line to type in. Its text is one run of attributes (a line edit has
// none of its own): a screen reader reads a line run by run, for each run's
// language, and an empty run at every offset would leave the last character
// unread. A secret's letters are never read from its text. An edit a screen reader makes
// goes through the field as typing does (its checks, and those who listen
// to what is typed, see it).
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QLatin1String("textChanged(QString)"));
        addControllingSignal(QLatin1String("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = !readable();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        // Its value is what it shows (a secret by its marks).
        QString said = t == QAccessible::Value ? edit()->displayText() : QString();
        if (said.isEmpty()) said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description) said = edit()->placeholderText();
        return said;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        replaceText(0, characterCount(), text);
    }

    // Text
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        const auto [from, to] = clamped(start, end);
        edit()->setSelection(from, to - from);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        if (!readable() || start > end) return QString();
        return edit()->text().mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (!readable()) return nothing(start, end);
        return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (!readable()) return nothing(start, end);
        return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (!readable()) return nothing(start, end);
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    // Where the character is drawn, measured from the caret (the line may be scrolled).
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size()) return QRect();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(edit()->font());
        const int caretAt = std::clamp(edit()->cursorPosition(), 0, static_cast<int>(shown.size()));
        const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caretAt));
        const QRect box(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // EditableText
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly() || !edit()->isEnabled()) return;
        const auto [from, to] = clamped(start, end);
        if (from == to) {
            edit()->deselect();
            edit()->setCursorPosition(from);
        } else {
            edit()->setSelection(from, to - from);
        }
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool readable() const { return edit()->echoMode() == QLineEdit::Normal; }
    std::pair<int, int> clamped(int start, int end) const {
        const int count = characterCount();
        const int from = std::clamp(std::min(start, end), 0, count);
        return {from, std::clamp(std::max(start, end), from, count)};
    }
    static QString nothing(int* start, int* end) {
        *start = *end = -1;
        return QString();
    }
};

// A text to read as a screen reader reads it: Qt's own interface of the
// text, without the soft hyphens where a long word may break (they are drawn
// only at a line's end, and a screen reader would read them out). Offsets are
// those of the text as read; each is passed on to Qt's as the document's own.
class SpokenTextAccessible final : public QAccessibleInterface,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    // Reads through Qt's interface of the text (which Qt's cache holds and deletes).
    explicit SpokenTextAccessible(QAccessibleInterface* own) : own_(own) {}

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return own_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && onlyItsLink()) return {};
        return spoken(own_->text(t));
    }
    void setText(QAccessible::Text t, const QString& text) override { own_->setText(t, text); }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return onlyItsLink() ? QAccessible::Grouping : own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if ((type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) && onlyItsLink()) {
            return nullptr;
        }
        if (type == QAccessible::TextInterface) {
            return own_->textInterface() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        }
        if (type == QAccessible::EditableTextInterface) {
            return own_->editableTextInterface() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
        }
        return own_->interface_cast(type);
    }

    // Text
    void selection(int index, int* start, int* end) const override {
        ownText()->selection(index, start, end);
        const Read& read = this->read();
        *start = read.spokenAt(*start);
        *end = read.spokenAt(*end);
    }
    int selectionCount() const override { return ownText()->selectionCount(); }
    void addSelection(int start, int end) override {
        const Read& read = this->read();
        ownText()->addSelection(read.documentAt(start), read.documentAt(end));
    }
    void removeSelection(int index) override { ownText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override {
        const Read& read = this->read();
        ownText()->setSelection(index, read.documentAt(start), read.documentAt(end));
    }
    int cursorPosition() const override { return read().spokenAt(ownText()->cursorPosition()); }
    void setCursorPosition(int position) override { ownText()->setCursorPosition(read().documentAt(position)); }
    QString text(int start, int end) const override {
        if (start > end) return QString();
        return read().said.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const Read& read = this->read();
        if (type == QAccessible::LineBoundary) {
            wholeWordLine(read.documentAt(offset), start, end);
            // The line before ends before the spaces ahead of this one.
            int before = *start - 1;
            while (before > 0 && read.document.at(before).isSpace()) --before;
            if (*start > 0 && before >= 0) {
                wholeWordLine(before, start, end);
                return read.between(start, end);
            }
        }
        ownText()->textBeforeOffset(read.documentAt(offset), type, start, end);
        return read.between(start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const Read& read = this->read();
        if (type == QAccessible::LineBoundary) {
            wholeWordLine(read.documentAt(offset), start, end);
            if (*end >= 0 && *end < read.documentLength) {
                wholeWordLine(*end, start, end);
                return read.between(start, end);
            }
        }
        ownText()->textAfterOffset(read.documentAt(offset), type, start, end);
        return read.between(start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const Read& read = this->read();
        const int at = read.documentAt(offset);
        if (type == QAccessible::LineBoundary) {
            wholeWordLine(at, start, end);
        } else {
            drawnLine(at, type, start, end);
        }
        return read.between(start, end);
    }
    int characterCount() const override { return static_cast<int>(read().said.size()); }
    QRect characterRect(int offset) const override { return ownText()->characterRect(read().documentAt(offset)); }
    int offsetAtPoint(const QPoint& point) const override {
        const int at = ownText()->offsetAtPoint(point);
        return at < 0 ? at : read().spokenAt(at);
    }
    void scrollToSubstring(int start, int end) override {
        const Read& read = this->read();
        ownText()->scrollToSubstring(read.documentAt(start), read.documentAt(end));
    }
    QString attributes(int offset, int* start, int* end) const override {
        const Read& read = this->read();
        const QString attributes = ownText()->attributes(read.documentAt(offset), start, end);
        *start = read.spokenAt(*start);
        *end = read.spokenAt(*end);
        return attributes;
    }

    // EditableText
    void deleteText(int start, int end) override {
        const Read& read = this->read();
        own_->editableTextInterface()->deleteText(read.documentAt(start), read.documentAt(end));
    }
    void insertText(int offset, const QString& text) override {
        own_->editableTextInterface()->insertText(read().documentAt(offset), text);
    }
    void replaceText(int start, int end, const QString& text) override {
        const Read& read = this->read();
        own_->editableTextInterface()->replaceText(read.documentAt(start), read.documentAt(end), text);
    }

private:
    // The text as read, and where each of its characters stands in the document's.
    struct Read {
        QString said;
        QString document;     // the document's own text, soft hyphens and all
        std::vector<int> at;  // the document's offset of each character read
        int documentLength = 0;

        // The document's offset of a read one (past the end: the document's end).
        int documentAt(int offset) const {
            if (offset < 0) return offset;
            return offset < static_cast<int>(at.size()) ? at[offset] : documentLength;
        }
        // The read offset of a document's one: the characters read before it.
        int spokenAt(int offset) const {
            if (offset < 0) return offset;
            return static_cast<int>(std::lower_bound(at.begin(), at.end(), offset) - at.begin());
        }
        // The text between two offsets of the document, as read; the offsets become read ones.
        QString between(int* start, int* end) const {
            if (*start < 0 || *end < 0) return QString();
            *start = spokenAt(*start);
            *end = spokenAt(*end);
            return said.mid(*start, *end - *start);
        }
    };

    QAccessibleTextInterface* ownText() const { return own_->textInterface(); }

    // Qt's answer at a document's offset.
    void drawnLine(int at, QAccessible::TextBoundaryType type, int* start, int* end) const {
        ownText()->textAtOffset(at, type, start, end);
        // Just past a soft hyphen where a line breaks, Qt answers the line
        // before; the character there begins the next one.
        if (*end >= 0 && *end <= at && at + 1 < read().documentLength) ownText()->textAtOffset(at + 1, type, start, end);
    }
    // Where a line is read to begin or end, at a place Qt's lines break: a
    // break inside a word (just past a soft hyphen) is read at the start of
    // that word, so that no line read out ends in half a word ("uses your
    // de"); the word is read with the line it ends on.
    int wordWhole(int boundary) const {
        const QString& document = read().document;
        if (boundary <= 0 || boundary >= document.size() || document.at(boundary - 1) != QChar(0x00AD)) return boundary;
        int word = boundary - 1;
        while (word > 0 && !document.at(word - 1).isSpace()) --word;
        return word;
    }
    // The line read at a document's offset, in the document's offsets: Qt's
    // line, its breaks inside words moved to those words' starts.
    void wholeWordLine(int at, int* start, int* end) const {
        drawnLine(at, QAccessible::LineBoundary, start, end);
        if (*start < 0 || *end < 0) return;
        const int drawnEnd = *end;
        *start = wordWhole(*start);
        *end = wordWhole(drawnEnd);
        if (at >= *end && drawnEnd < read().documentLength) {
            // The offset stands in the word the next line is read with.
            int nextStart = 0;
            int nextEnd = 0;
            drawnLine(drawnEnd, QAccessible::LineBoundary, &nextStart, &nextEnd);
            if (nextEnd < 0) return;
            *start = *end;
            *end = wordWhole(nextEnd);
        }
    }

    // Whether the text is one link's words alone ("View agreement"): the
    // link's stop says them, and a screen reader that read the text around
    // it as the focus comes to the link would say them twice more. The text
    // is then an unnamed group with nothing of its own to read.
    bool onlyItsLink() const {
        auto* edit = qobject_cast<QTextEdit*>(own_->object());
        if (!edit || !edit->isReadOnly()) return false;
        const QWidget* link = nullptr;
        for (auto* child : edit->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!QtLinkStops::isStop(child) || child->isHidden()) continue;
            if (link) return false;
            link = child;
        }
        return link && !link->accessibleName().isEmpty() && link->accessibleName() == read().said.simplified();
    }

    // The text as read, made anew only when the document changed since: a
    // screen reader asks once for each character's place and each line, and
    // making it for each question read a long text over and over.
    const Read& read() const {
        auto* edit = qobject_cast<QTextEdit*>(own_->object());
        QTextDocument* document = edit ? edit->document() : nullptr;
        if (document && document == readOf_ && document->revision() == readRevision_) return read_;
        read_ = Read{};
        const QString whole = ownText()->text(0, ownText()->characterCount());
        read_.document = whole;
        read_.documentLength = static_cast<int>(whole.size());
        read_.said.reserve(whole.size());
        read_.at.reserve(static_cast<std::size_t>(whole.size()));
        for (int i = 0; i < whole.size(); ++i) {
            if (whole.at(i) == QChar(0x00AD)) continue;
            read_.said += whole.at(i);
            read_.at.push_back(i);
        }
        readOf_ = document;
        readRevision_ = document ? document->revision() : -1;
        return read_;
    }

    QAccessibleInterface* own_;
    // The text last read, of which document and at which of its revisions.
    mutable Read read_;
    mutable QPointer<QTextDocument> readOf_;
    mutable int readRevision_ = -1;
};

// Qt's own interface of a text edit, wrapped to be read without soft hyphens.
// Qt's is made by asking Qt while this factory steps aside for that object;
// Qt's cache then holds both, and finds the edit's by the wrapper. Qt's own
// goes with the edit (the cache deletes only the one it finds by the edit).
QAccessibleInterface* spokenTextOf(QTextEdit* edit) {
    static QObject* asking = nullptr;
    if (asking == edit) return nullptr;
    asking = edit;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(edit);
    asking = nullptr;
    if (!own) return nullptr;
    const QAccessible::Id ownId = QAccessible::uniqueId(own);
    QObject::connect(edit, &QObject::destroyed, [ownId] { QAccessible::deleteAccessibleInterface(ownId); });
    return new SpokenTextAccessible(own);
}

// The children a person meets: those shown, and of the stacked layers only the top one.
QWidgetList readChildren(const QWidget* widget) {
    QWidget* top = nullptr;
    if (auto* layers = qobject_cast<QStackedLayout*>(widget->layout())) {
        for (int i = layers->count() - 1; i >= 0 && !top; --i) {
            if (auto* layer = layers->widget(i); layer && layer->isVisible()) top = layer;
        }
    }
    const auto* layers = qobject_cast<QStackedLayout*>(widget->layout());
    QWidgetList children;
    for (auto* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden()) continue;
        if (layers && layers->indexOf(child) >= 0 && child != top) continue;
        children.push_back(child);
    }
    return children;
}

// A widget holding screens stacked over one another.
class LayersAccessible final : public QAccessibleWidget {
public:
    LayersAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(readChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = readChildren(widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) return -1;
        const auto children = readChildren(widget());
        return static_cast<int>(children.indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* viewsAccessible(const QString& className, QObject* object) {
    // A push button of the renderer's (it shows a view) says the view's state.
    if (className == QLatin1String("QPushButton")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button || className != QLatin1String(object->metaObject()->className())) return nullptr;
        if (QtViewAdapter::boundView(button)) return new ViewButtonAccessible(button);
        if (button->property(kSegmentProperty).toBool()) return new SegmentAccessible(button);
        return button->property(kTabProperty).isValid() ? new TabAccessible(button) : nullptr;
    }
    // A line edit of its own class (a spin box's own line is said by the box).
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (!edit || className != QLatin1String(object->metaObject()->className())) return nullptr;
        if (edit->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
        return new LineEditAccessible(edit);
    }
    // The renderer's text to read or type in (its own class has none of its own).
    if (className == QLatin1String("QTextEdit")) {
        auto* edit = qobject_cast<QTextEdit*>(object);
        if (!edit || className != QLatin1String(object->metaObject()->className())) return nullptr;
        return QtViewAdapter::boundView(edit) ? spokenTextOf(edit) : nullptr;
    }
    // The renderer's own widgets are plain widgets, frames and labels. Any other
    // object is left alone before it is touched: Qt also asks for objects of
    // other kinds while they are being made or taken apart (the web page's
    // drawing item as it takes the focus), where even a cast reads a vtable that
    // is not yet, or no longer, theirs.
    if (className != QLatin1String("QWidget") && className != QLatin1String("QFrame") &&
        className != QLatin1String("QLabel")) {
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    // Only the widget's own class: a kind of widget with an interface of its
    // own (a button, a field, a switch) keeps it.
    if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (const QVariant alert = widget->property(kAlertProperty); alert.isValid()) {
        return new AlertBoxAccessible(widget, static_cast<QAccessible::Role>(alert.toInt()));
    }
    if (widget->property(kLayersProperty).toBool()) {
        return new LayersAccessible(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    }
    const bool plain = object->metaObject() == &QWidget::staticMetaObject || object->metaObject() == &QFrame::staticMetaObject;
    const bool label = qobject_cast<QLabel*>(widget) != nullptr;
    if (!plain && !label) return nullptr;
    if (!widget->property(kHeadingProperty).toBool() && !QtViewAdapter::boundView(widget)) return nullptr;
    // A frame holds what it shows (a chooser's options, a card's rows): a
    // group to a screen reader, not a window's frame.
    const QAccessible::Role kindRole = object->metaObject() == &QFrame::staticMetaObject ? QAccessible::Grouping
                                       : label                                          ? QAccessible::StaticText
                                                                                        : QAccessible::Client;
    return new ViewWidgetAccessible(widget, kindRole);
}

// What a field that shows a secret by its marks shows for `text`: a mark for
// each character, nothing where it shows nothing at all.
QString shownAsMarks(const QLineEdit& edit, const QString& text) {
    if (edit.echoMode() == QLineEdit::NoEcho) return {};
    const QChar mark(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit));
    return QString(text.size(), mark);
}

// Hands an event on: to a test that listens, else to Qt's platform
// accessibility (told the event again with no handler in place).
void passOn(QAccessibleEvent* event) {
    if (teller()) {
        teller()(event);
        return;
    }
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// Qt's line edit tells a screen reader each text typed, deleted or replaced
// in it as it is, also in a field that shows a secret by its marks: the
// reader spoke a password's and a security code's characters as they were
// typed. Such a field's text events go on with the marks it shows.
void tellWithSecretsMarked(QAccessibleEvent* event) {
    // Qt has applied a table's change to its interface before this; the
    // accessibility bus does nothing with it, and telling it again would
    // apply it twice.
    if (event->type() == QAccessible::TableModelChanged) return;
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (!edit || edit->echoMode() == QLineEdit::Normal) {
        passOn(event);
        return;
    }
    switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* typed = static_cast<QAccessibleTextInsertEvent*>(event);
            QAccessibleTextInsertEvent marked(edit, typed->changePosition(), shownAsMarks(*edit, typed->textInserted()));
            marked.setCursorPosition(typed->cursorPosition());
            passOn(&marked);
            return;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            QAccessibleTextRemoveEvent marked(edit, removed->changePosition(), shownAsMarks(*edit, removed->textRemoved()));
            marked.setCursorPosition(removed->cursorPosition());
            passOn(&marked);
            return;
        }
        case QAccessible::TextUpdated: {
            auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            QAccessibleTextUpdateEvent marked(edit, updated->changePosition(), shownAsMarks(*edit, updated->textRemoved()),
                                              shownAsMarks(*edit, updated->textInserted()));
            marked.setCursorPosition(updated->cursorPosition());
            passOn(&marked);
            return;
        }
        case QAccessible::ValueChanged: {
            auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
            if (changed->value().typeId() != QMetaType::QString) break;
            QAccessibleValueChangeEvent marked(edit, shownAsMarks(*edit, changed->value().toString()));
            passOn(&marked);
            return;
        }
        default: break;
    }
    passOn(event);
}

// Read-only text away from the focus (a chat's lines, a page's paragraphs)
// tells a screen reader nothing of its text being set or its caret moving: a
// reader reads such text when asked, and follows no caret there. Each line of
// a chat set anew told it six things (its text taken out and put in, and its
// caret moved, twice), a chat's rows set again dozens at once, and a reader
// that falls behind drops what it has not said yet: the notice of the line
// that had just come was among them.
bool quietText(const QAccessibleEvent& event) {
    switch (event.type()) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged: break;
        default: return false;
    }
    auto* edit = qobject_cast<QTextEdit*>(event.object());
    return edit && edit->isReadOnly() && !edit->hasFocus();
}

void tellScreenReader(QAccessibleEvent* event) {
    if (quietText(*event)) return;
    tellWithSecretsMarked(event);
}

} // namespace

void QtAccessibleViews::install() {
    static const bool installed = [] {
        QAccessible::installFactory(viewsAccessible);
        QAccessible::installUpdateHandler(tellScreenReader);
        return true;
    }();
    (void)installed;
}

namespace {

// A toggle a person can use.
bool usableToggle(const std::shared_ptr<View>& view) {
    if (!std::dynamic_pointer_cast<Switch>(view) && !std::dynamic_pointer_cast<CheckBox>(view)) return false;
    const auto* control = static_cast<const Control*>(view.get());
    return !control->isHidden() && control->isEnabled() && control->isUserInteractionEnabled();
}

// Whether a control other than `except` is shown inside the view.
bool holdsAnotherControl(const View& view, const View* except) {
    for (const auto& held : view.subviews()) {
        if (held.get() == except || held->isHidden()) continue;
        if (dynamic_cast<const Control*>(held.get()) || holdsAnotherControl(*held, except)) return true;
    }
    return false;
}

// What a row shows to read, gathered from what it holds.
struct RowTexts {
    std::vector<std::string> lines;
    std::vector<std::string> captions;  // the names of the controls in it
    bool holdsField = false;
    bool holdsList = false;
};

bool shownInRow(const View& view) {
    return !view.isHidden() && view.alpha() > 0.0 && !view.accessibilityElementsHidden();
}

void addLines(const std::string& text, std::vector<std::string>& lines) {
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto end = std::min(text.find('\n', from), text.size());
        auto line = QString::fromStdString(text.substr(from, end - from)).remove(QChar(0x00AD)).simplified().toStdString();
        if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
        from = end + 1;
    }
}

void gatherRowTexts(const View& view, RowTexts& out) {
    for (const auto& held : view.subviews()) {
        if (!shownInRow(*held)) continue;
        if (dynamic_cast<const TextField*>(held.get())) {
            out.holdsField = true;
            continue;
        }
        if (const auto* text = dynamic_cast<const TextView*>(held.get())) {
            if (text->isEditable()) out.holdsField = true;
            else addLines(text->text(), out.lines);
            continue;
        }
        // What acts in the row is said by itself, as its own stop; a list or
        // a collection in it (a chooser's options) says its own items.
        const bool acts = dynamic_cast<const Control*>(held.get()) || answersTaps(*held) ||
                          (held->accessibilityTraits() & (AccessibilityTraits::adjustable | AccessibilityTraits::choice)) != 0;
        if (acts) {
            out.captions.push_back(AccessibleName::of(*held));
            continue;
        }
        if (dynamic_cast<const TableView*>(held.get()) || dynamic_cast<const CollectionView*>(held.get())) {
            out.holdsList = true;
            continue;
        }
        if (const auto* label = dynamic_cast<const Label*>(held.get())) {
            addLines(label->text(), out.lines);
            continue;
        }
        gatherRowTexts(*held, out);
    }
}

bool isRow(const View& view) {
    if (dynamic_cast<const TableViewCell*>(&view)) return true;
    if (!TableViewCell::isContentView(view)) return false;
    // Inside its own cell, the cell is the row.
    auto holder = view.superview();
    return !holder || !dynamic_cast<const TableViewCell*>(holder.get());
}

} // namespace

QString QtAccessibleViews::resultRowText(const View& view) {
    if (!isRow(view) || !shownInRow(view) || dynamic_cast<const Control*>(&view) || answersTaps(view)) return {};
    const auto traits = view.accessibilityTraits();
    if ((traits & (AccessibilityTraits::adjustable | AccessibilityTraits::readByKeys | AccessibilityTraits::choice)) != 0) {
        return {};
    }
    if (reachedAtItsControl(view)) return {};
    RowTexts texts;
    gatherRowTexts(view, texts);
    // A row that holds a field or a list of its own is a form's row or a chooser, its caption theirs.
    if (texts.holdsField || texts.holdsList) return {};
    std::erase_if(texts.lines, [&](const std::string& line) {
        return std::find(texts.captions.begin(), texts.captions.end(), line) != texts.captions.end();
    });
    if (texts.lines.size() < 2) return {};
    if (!view.accessibilityLabel().empty()) return QString::fromStdString(view.accessibilityLabel());
    QStringList said;
    for (const auto& line : texts.lines) said.push_back(QString::fromStdString(line));
    return said.join(", ");
}

bool QtAccessibleViews::reachedAtItsControl(const View& view) {
    if (const auto* cell = dynamic_cast<const TableViewCell*>(&view)) return usableToggle(cell->accessoryView());
    if (dynamic_cast<const Control*>(&view) || !answersTaps(view) || !view.isUserInteractionEnabled()) return false;
    const auto& held = view.subviews();
    if (held.empty()) return false;
    // At its start or its end, or held there by a plain view of its own (a
    // caption beside a switch in its box).
    auto toggle = usableToggle(held.front()) ? held.front() : held.back();
    if (!usableToggle(toggle) && !dynamic_cast<const Control*>(toggle.get()) && toggle->subviews().size() == 1) {
        toggle = toggle->subviews().front();
    }
    return usableToggle(toggle) && !holdsAnotherControl(view, toggle.get());
}

QAccessible::Role QtAccessibleViews::actingRole(const View& view) {
    // A list or scrolled area that takes a tap (to end typing) holds what acts; it is none itself.
    if (dynamic_cast<const ScrollView*>(&view)) return QAccessible::NoRole;
    // A row reached at its toggle acts through it (a list's row stays its item).
    if (!dynamic_cast<const TableViewCell*>(&view) && reachedAtItsControl(view)) return QAccessible::NoRole;
    // Stars that only show a rating take no choice: they are read, not pressed.
    if (auto* stars = dynamic_cast<const RatingControl*>(&view); stars && !stars->editable() && !answersTaps(view)) {
        return QAccessible::NoRole;
    }
    if (QtAccessibleViews::tapsOnlyBeside(view)) return QAccessible::NoRole;
    const auto traits = view.accessibilityTraits();
    // A line to read by keys is read, never pressed.
    if ((traits & AccessibilityTraits::readByKeys) != 0 && !answersTaps(view)) return QAccessible::NoRole;
    if ((traits & AccessibilityTraits::choice) != 0) return QAccessible::RadioButton;
    // A row is a list item, unless it says it is a button or a link (it opens something outside the list).
    const bool pressed = (traits & (AccessibilityTraits::button | AccessibilityTraits::link)) != 0;
    if (selectableCell(view) && !answersTaps(view) && !pressed) return QAccessible::ListItem;
    if (answersTaps(view) || dynamic_cast<const Control*>(&view) || (traits & AccessibilityTraits::button) != 0) {
        return (traits & AccessibilityTraits::link) != 0 ? QAccessible::Link : QAccessible::Button;
    }
    if ((traits & AccessibilityTraits::link) != 0) return QAccessible::Link;
    return QAccessible::NoRole;
}

void QtAccessibleViews::tellChoice(QWidget* widget) {
    auto view = QtViewAdapter::boundView(widget);
    // The renderer's plain widgets, and a button that stays on or off (its interface reads the same choice).
    if (!view || (!plainViewWidget(widget) && (view->accessibilityTraits() & AccessibilityTraits::toggle) == 0)) return;
    const Choice choice = choiceOf(*view);
    const int now = (choice.selected ? 1 : 0) | (choice.checked ? 2 : 0);
    const QVariant before = widget->property(kChoiceProperty);
    widget->setProperty(kChoiceProperty, now);
    if (!before.isValid() || before.toInt() == now) return;
    QAccessible::State changed;
    changed.selected = ((before.toInt() ^ now) & 1) != 0;
    changed.checked = ((before.toInt() ^ now) & 2) != 0;
    QAccessibleStateChangeEvent event(widget, changed);
    if (teller()) {
        teller()(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

// Tells a test that listens of a change Qt's accessibility has been told of.
void tellListener(QWidget* widget, QAccessible::Event change) {
    if (!teller()) return;
    QAccessibleEvent event(widget, change);
    teller()(&event);
}

} // namespace

void QtAccessibleViews::setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() == name) return;
    widget->setAccessibleName(name);
    tellListener(widget, QAccessible::NameChanged);
}

QString QtAccessibleViews::describedWith(const View& view, const std::string& more) {
    QString said = QString::fromStdString(view.accessibilityValue());
    const QString added = QString::fromStdString(more);
    if (added.isEmpty()) return said;
    return said.isEmpty() ? added : said + ". " + added;
}

void QtAccessibleViews::setDescription(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() == description) return;
    widget->setAccessibleDescription(description);
    tellListener(widget, QAccessible::DescriptionChanged);
}

void QtAccessibleViews::tellThrough(std::function<void(QAccessibleEvent*)> tell) { teller() = std::move(tell); }

void QtAccessibleViews::markLayers(QWidget* widget) { widget->setProperty(kLayersProperty, true); }

void QtAccessibleViews::markHeading(QWidget* widget) { widget->setProperty(kHeadingProperty, true); }

void QtAccessibleViews::markTab(QWidget* button, bool selected) { button->setProperty(kTabProperty, selected); }

void QtAccessibleViews::markSegment(QWidget* button) { button->setProperty(kSegmentProperty, true); }

void QtAccessibleViews::markAlert(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kAlertProperty, static_cast<int>(role));
}

} // namespace platform
