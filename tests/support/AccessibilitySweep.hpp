#pragma once

// What a screen reader hears of the window, held to what a person needs of
// any screen: every control that acts is said as one (a button, a link, a
// list item, a check box...) with a name that says what it does, one that is
// not said of two other controls too, and with its state; the window is
// named after the screen and its title is a heading; nothing of a screen a
// sheet or another screen covers is heard; Tab goes round the screen in
// front and reaches every control on it. Read through Qt's accessibility
// interface, as the desktop's screen reader reads it. Shared by the screen
// catalogue's sweeps and the journeys'. For programs that link Qt.

#include "tests/support/KeyLikeTexts.hpp"
#include "tests/support/SpokenNames.hpp"

#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace testsupport {

// One thing a screen reader gets wrong on a screen: the control, what is wrong.
struct AccessibilityFinding {
    std::string control;
    std::string fault;

    friend bool operator<(const AccessibilityFinding& a, const AccessibilityFinding& b) {
        return a.control != b.control ? a.control < b.control : a.fault < b.fault;
    }
};

namespace accessibility_sweep {

inline bool stacked(const QWidget* widget) { return widget && qobject_cast<QStackedLayout*>(widget->layout()); }

// The widget under the window that holds its layers (a screen, the sheets,
// alerts and screens presented over it), stacked over one another.
inline QWidget* layersOf(QWidget* window) {
    for (auto* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && stacked(child)) return child;
    }
    return nullptr;
}

// What a screen reader finds walking the window's accessible tree: the
// widgets it does not take for hidden.
inline std::vector<QWidget*> heardWidgets(QWidget* window) {
    std::vector<QWidget*> heard;
    std::set<QWidget*> seen;
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(window)};
    while (!open.empty() && heard.size() < 20000) {
        auto* face = open.back();
        open.pop_back();
        if (!face || face->state().invisible) continue;
        auto* w = qobject_cast<QWidget*>(face->object());
        if (w && !seen.insert(w).second) continue;
        if (w) heard.push_back(w);
        // A web page's own tree is the web engine's (its objects are built
        // without run-time type information, which the undefined-behaviour
        // checker takes for broken objects): the page is heard as one.
        if (w && w->inherits("QWebEngineView")) continue;
        for (int i = 0; i < face->childCount(); ++i) open.push_back(face->child(i));
    }
    return heard;
}

inline bool tapped(const platform::View& view) {
    const auto& recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(), [](const auto& recognizer) {
        return recognizer->isEnabled() && std::dynamic_pointer_cast<platform::TapGestureRecognizer>(recognizer);
    });
}

// Whether the view acts when a person clicks it: it answers a tap, it is a
// control, or it is a row of a list that takes selections.
inline bool viewActs(const platform::View& view) {
    if (dynamic_cast<const platform::ScrollView*>(&view)) return false;  // a list holds what acts
    if (platform::QtAccessibleViews::tapsOnlyBeside(view)) return false;  // the room around a sheet
    // Stars that only show a rating take no choice.
    if (auto* stars = dynamic_cast<const platform::RatingControl*>(&view); stars && !stars->editable() && !tapped(view)) {
        return false;
    }
    if (tapped(view) || dynamic_cast<const platform::Control*>(&view)) return true;
    auto up = view.superview();
    if (auto* cell = dynamic_cast<const platform::TableViewCell*>(&view)) {
        if (cell->selectionStyle() == platform::TableViewCell::SelectionStyle::none) return false;
        for (; up; up = up->superview()) {
            if (auto table = std::dynamic_pointer_cast<platform::TableView>(up)) return table->allowsSelection();
        }
    }
    if (dynamic_cast<const platform::CollectionViewCell*>(&view)) {
        for (; up; up = up->superview()) {
            if (auto grid = std::dynamic_pointer_cast<platform::CollectionView>(up)) return grid->allowsSelection();
        }
    }
    return false;
}

// A control drawn as a group of buttons (a segmented control) is said by its
// buttons, each named; the group itself carries only the value.
inline bool groupOfButtons(const QWidget* widget) {
    return !widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// What a person acts on: buttons of every kind, fields, the widgets of the
// views that are controls, and the views that act.
inline bool acts(QWidget* widget) {
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)) return true;
    if (groupOfButtons(widget)) return false;
    auto view = platform::QtViewAdapter::boundView(widget);
    return view && (viewActs(*view) || std::dynamic_pointer_cast<platform::TextField>(view));
}

// The roles a screen reader says as a thing to look at, not to press.
inline bool passiveRole(QAccessible::Role role) {
    static const std::set<QAccessible::Role> passive = {QAccessible::NoRole,     QAccessible::Border,  QAccessible::Client,
                                                        QAccessible::StaticText, QAccessible::Graphic, QAccessible::Whitespace,
                                                        QAccessible::Grouping,   QAccessible::Pane,    QAccessible::Heading};
    return passive.contains(role);
}

// Whether the widget lies in a notice's banner, which hangs over every layer.
inline bool inBanner(QWidget* w, QWidget* layers) {
    for (; w && w->parentWidget(); w = w->parentWidget()) {
        if (w->parentWidget() == layers) return qobject_cast<QStackedLayout*>(layers->layout())->indexOf(w) < 0;
    }
    return false;
}

// How a finding names a control: its kind, what it is called and the view it shows.
inline std::string describe(QWidget* w) {
    std::string said = w->metaObject()->className();
    said += " \"" + spokenName(w).toStdString() + "\"";
    if (auto view = platform::QtViewAdapter::boundView(w)) {
        const auto& id = view->accessibilityIdentifier();
        const auto& shown = *view;
        said += std::string(" (") + typeid(shown).name() + (id.empty() ? "" : " \"" + id + "\"") + ")";
    }
    return said;
}

inline std::string boolean(bool value) { return value ? "true" : "false"; }

// A field to type in: the focus coming to it begins editing it (and may open
// its picker), the focus leaving it ends that (and checks what it holds).
inline bool editor(const QObject* object) {
    if (qobject_cast<const QLineEdit*>(object)) return true;
    const auto* text = qobject_cast<const QTextEdit*>(object);
    return text && !text->isReadOnly();
}

// While the check goes round with Tab, the fields it passes are neither told
// that the focus came nor that it left: no editing starts or ends.
class FieldsUntold final : public QObject {
public:
    FieldsUntold() { QCoreApplication::instance()->installEventFilter(this); }
    ~FieldsUntold() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto type = event->type();
        return (type == QEvent::FocusIn || type == QEvent::FocusOut) && editor(object);
    }
};

} // namespace accessibility_sweep

// The layer a person sees in front: the last shown one of the window's stack.
inline QWidget* frontLayer(QWidget* window) {
    QWidget* layers = accessibility_sweep::layersOf(window);
    if (!layers) return nullptr;
    auto* stack = qobject_cast<QStackedLayout*>(layers->layout());
    for (int i = stack->count() - 1; i >= 0; --i) {
        if (auto* layer = stack->widget(i); layer && layer->isVisible()) return layer;
    }
    return nullptr;
}

// Each control of the layer in front that acts has an acting role, a name a
// screen reader can say and its state (disabled, selected, checked, expanded).
// A text that answers a tap and is the words of its one link alone is heard
// by that link, the stop the keys come to: the text itself says nothing.
inline bool heardByItsLink(QWidget* widget) {
    auto* edit = qobject_cast<QTextEdit*>(widget);
    if (!edit) return false;
    std::vector<QWidget*> links;
    for (auto* child : edit->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (platform::QtLinkStops::isStop(child) && !child->isHidden()) links.push_back(child);
    }
    return links.size() == 1 && !links.front()->accessibleName().isEmpty() &&
           links.front()->accessibleName() == edit->toPlainText().remove(QChar(0x00AD)).simplified();
}

inline std::vector<AccessibilityFinding> actingControlFindings(QWidget* window) {
    using namespace accessibility_sweep;
    std::vector<AccessibilityFinding> found;
    QWidget* layer = frontLayer(window);
    if (!layer) return {{"the window", "no layer in front"}};
    for (auto* w : heardWidgets(window)) {
        if (!layer->isAncestorOf(w)) continue;
        auto view = platform::QtViewAdapter::boundView(w);
        const bool native = qobject_cast<QAbstractButton*>(w) != nullptr;
        if (!native && !(view && viewActs(*view) && !groupOfButtons(w))) continue;
        // A row that ticks its box is reached at the box, which is swept itself.
        if (heardByItsLink(w) || (view && platform::QtAccessibleViews::reachedAtItsControl(*view))) continue;
        auto* face = QAccessible::queryAccessibleInterface(w);
        if (!face) continue;
        const auto what = describe(w);
        if (passiveRole(face->role())) {
            found.push_back({what, "acts but is said with role " + std::to_string(face->role())});
        }
        const QString name = face->text(QAccessible::Name).trimmed();
        if (auto why = unsayable(name); !why.empty()) found.push_back({what, why});
        if (auto why = keyLike(name.toStdString()); !why.empty()) found.push_back({what, "its name " + why});
        const QAccessible::State state = face->state();
        // A button off with its reason stays a stop (enabled for the keys) and is said off.
        const bool enabled = w->isEnabled() && !platform::QtButtonAdapter::offButReached(w);
        if (state.disabled != !enabled) {
            found.push_back({what, "said disabled " + boolean(state.disabled) + ", enabled " + boolean(enabled)});
        }
        // A button or a link said selected is never told so: a screen reader
        // says a push button's name and role alone. What is picked among others is a choice.
        if (state.selected && !state.checkable &&
            (face->role() == QAccessible::Button || face->role() == QAccessible::Link)) {
            found.push_back({what, "is picked but said as a push button or a link, whose pick is never told"});
        }
        if (!view) continue;
        const auto traits = view->accessibilityTraits();
        if (auto* cell = dynamic_cast<const platform::TableViewCell*>(view.get()); cell && state.selected != cell->isCellSelected()) {
            found.push_back({what, "said selected " + boolean(state.selected) + ", selected " + boolean(cell->isCellSelected())});
        }
        if (auto* toggle = dynamic_cast<const platform::Switch*>(view.get());
            toggle && (!state.checkable || state.checked != toggle->isOn())) {
            found.push_back({what, "said checked " + boolean(state.checked) + ", on " + boolean(toggle->isOn())});
        }
        if (auto* box = dynamic_cast<const platform::CheckBox*>(view.get());
            box && (!state.checkable || state.checked != box->isChecked())) {
            found.push_back({what, "said checked " + boolean(state.checked) + ", ticked " + boolean(box->isChecked())});
        }
        if ((traits & platform::AccessibilityTraits::expandable) != 0) {
            const bool open = (traits & platform::AccessibilityTraits::expanded) != 0;
            if (!state.expandable || state.expanded != open || state.collapsed == open) {
                found.push_back({what, "opens and closes but is said expandable " + boolean(state.expandable) +
                                           ", expanded " + boolean(state.expanded) + " while " +
                                           (open ? "open" : "closed")});
            }
        }
    }
    return found;
}

// Three controls of the layer in front that share a name cannot be told apart by ear.
inline std::vector<AccessibilityFinding> sharedNameFindings(QWidget* window) {
    using namespace accessibility_sweep;
    QWidget* layer = frontLayer(window);
    if (!layer) return {};
    std::map<QString, std::set<QWidget*>> named;
    for (auto* w : heardWidgets(window)) {
        if (!layer->isAncestorOf(w) || !acts(w)) continue;
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
        if (!name.isEmpty()) named[name].insert(w);
    }
    std::vector<AccessibilityFinding> found;
    for (const auto& [name, widgets] : named) {
        if (widgets.size() < 3) continue;
        found.push_back({"\"" + name.toStdString() + "\"", "names " + std::to_string(widgets.size()) + " controls"});
    }
    return found;
}

// A control is said once as the focus comes to it: a screen reader says the
// name of each panel it enters on the way (not of a list item), so a panel
// that holds the control and bears its name makes the reader say it again
// ("Street address panel. Street address panel. Street address text."); a
// link inside a text is read with the text around it, so a text that is
// the link's words alone says them again ("View agreement read only text.
// View agreement View agreement link.").
inline std::vector<AccessibilityFinding> repeatedNameFindings(QWidget* window) {
    using namespace accessibility_sweep;
    QWidget* layer = frontLayer(window);
    if (!layer) return {};
    std::vector<AccessibilityFinding> found;
    for (auto* w : heardWidgets(window)) {
        if (!layer->isAncestorOf(w) || !(acts(w) || platform::QtLinkStops::isStop(w))) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
        const QString name = control->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) continue;
        int panels = 0;
        int texts = 0;
        for (QAccessibleInterface* up = control->parent(); up && up->role() != QAccessible::Window; up = up->parent()) {
            const bool same = up->text(QAccessible::Name).simplified() == name ||
                              (up->textInterface() &&
                               up->textInterface()->text(0, up->textInterface()->characterCount()).simplified() == name);
            if (!same) continue;
            if (up->role() == QAccessible::Grouping) ++panels;
            if (up->role() == QAccessible::EditableText || up->role() == QAccessible::StaticText) ++texts;
        }
        if (panels > 0) found.push_back({describe(w), "said again by " + std::to_string(panels) + " panel(s) around it"});
        if (texts > 0) found.push_back({describe(w), "said again by the text around it, which is its words alone"});
    }
    return found;
}

// The window is named after the screen in front, whose title is a heading.
inline std::vector<AccessibilityFinding> titleFindings(QWidget* window) {
    QWidget* layer = frontLayer(window);
    if (!layer) return {};
    QLabel* title = nullptr;
    for (auto* label : layer->findChildren<QLabel*>("navigationTitle")) {
        if (label->isVisible() && !label->accessibleName().isEmpty()) title = label;
    }
    if (!title) return {};
    std::vector<AccessibilityFinding> found;
    const QString said = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
    if (said != title->accessibleName()) {
        found.push_back({"the window", "named \"" + said.toStdString() + "\" under the title \"" +
                                           title->accessibleName().toStdString() + "\""});
    }
    if (QAccessible::queryAccessibleInterface(title)->role() != QAccessible::Heading) {
        found.push_back({"the title \"" + title->accessibleName().toStdString() + "\"", "is not a heading"});
    }
    return found;
}

// Nothing of a layer the one in front covers is heard (a notice's banner hangs over all).
inline std::vector<AccessibilityFinding> coveredFindings(QWidget* window) {
    using namespace accessibility_sweep;
    QWidget* layers = layersOf(window);
    QWidget* layer = frontLayer(window);
    if (!layer) return {};
    std::vector<AccessibilityFinding> found;
    for (auto* w : heardWidgets(window)) {
        if (!platform::QtViewAdapter::boundView(w) || layer->isAncestorOf(w) || inBanner(w, layers)) continue;
        found.push_back({describe(w), "is heard from under the screen in front"});
    }
    return found;
}

// Tab goes round the layer in front, never beyond it, and reaches every
// control there a person can use. The check presses the keys itself and
// leaves the window as it found it: the same focus, the same scrolling and
// the keyboard's ring shown only if it showed before.
inline std::vector<AccessibilityFinding> tabCycleFindings(QWidget* window) {
    using namespace accessibility_sweep;
    QWidget* layer = frontLayer(window);
    if (!layer) return {};
    std::vector<QWidget*> wanted;
    // A control laid out without width or height is seen by nobody, and the
    // keyboard passes it by.
    for (auto* w : layer->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && acts(w) && w->width() > 0 && w->height() > 0) wanted.push_back(w);
    }
    // What a control draws inside it (a button in a card) is reached with the card.
    std::erase_if(wanted, [&](QWidget* w) {
        return std::any_of(wanted.begin(), wanted.end(), [w](QWidget* outer) { return outer != w && outer->isAncestorOf(w); }) &&
               !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w);
    });
    if (wanted.empty()) return {};
    // An in-app web page takes Tab itself, in the page's own process: it is not gone round here.
    for (auto* w : layer->findChildren<QWidget*>()) {
        if (w->isVisible() && w->inherits("QWebEngineView")) return {};
    }
    // Tab past the last place a search found ends the search (the focus goes
    // on to the screen beneath): a round would change what the window shows.
    // The journeys by keys walk a search's Tab order themselves.
    for (auto* w : window->findChildren<QWidget*>("searchLayer")) {
        if (w->isVisible()) return {};
    }

    FieldsUntold untold;
    QPointer<QWidget> focusBefore = QApplication::focusWidget();
    const bool ringBefore = [&] {
        for (auto* ring : window->findChildren<QWidget*>("focusRing")) {
            if (ring->isVisible()) return true;
        }
        return false;
    }();
    // Every scroll bar, a scroll area's and one a list keeps of its own (a
    // page that is a list scrolls by its own bar): Tab brings each control
    // into sight, and a bar left where the round ended would leave the page
    // scrolled to its last control.
    std::vector<std::pair<QPointer<QScrollBar>, int>> scrolled;
    for (auto* bar : window->findChildren<QScrollBar*>()) scrolled.emplace_back(bar, bar->value());

    std::vector<AccessibilityFinding> found;
    std::set<QWidget*> reached;
    QWidget* first = nullptr;
    // A round passes each widget that takes the focus by Tab once at most,
    // and each row of a list, which Tab scrolls into sight (a row out of
    // sight has no widget yet).
    std::size_t most = 2;
    for (auto* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != 0) ++most;
        if (auto list = std::dynamic_pointer_cast<platform::TableView>(platform::QtViewAdapter::boundView(w))) {
            for (int section = 0; section < list->numberOfSections(); ++section) {
                most += static_cast<std::size_t>(std::max(0, list->numberOfRows(section)));
            }
        }
    }
    for (std::size_t press = 0; press < most; ++press) {
        QWidget* target = QApplication::focusWidget();
        if (!target || !window->isAncestorOf(target)) target = window;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            found.push_back({"the window", "Tab leaves nothing focused"});
            break;
        }
        if (focused == first) break;
        if (!first) first = focused;
        const bool back = focused == focusBefore.data();
        if (focused != window && !layer->isAncestorOf(focused)) {
            found.push_back({describe(focused), "Tab reaches it outside the screen in front"});
            break;
        }
        for (QWidget* w = focused; w && w != layer; w = w->parentWidget()) reached.insert(w);
        // Round to where the focus was: the round is whole.
        if (back && press > 0) break;
    }
    for (auto* w : wanted) {
        // A control that hands its focus to another (a date field's text to
        // the date field) is reached with that one.
        bool inside = false;
        for (QWidget* at = w; at && !inside; at = at->focusProxy()) inside = reached.contains(at);
        if (!inside) found.push_back({describe(w), "Tab never reaches it"});
    }

    if (focusBefore) {
        focusBefore->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    for (auto& [bar, value] : scrolled) {
        if (bar) bar->setValue(value);
    }
    if (focusBefore && QApplication::focusWidget() != focusBefore.data()) {
        found.push_back({describe(focusBefore), "the focus did not come back to it after the Tab round"});
    }
    if (!ringBefore) {
        // Any press of the mouse puts the keyboard's ring away; this one reaches no control.
        QObject nowhere;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&nowhere, &press);
    }
    return found;
}

// Everything the sweep finds on the window as it shows now, Tab cycle aside.
inline std::vector<AccessibilityFinding> accessibilityFindings(QWidget* window) {
    std::vector<AccessibilityFinding> all;
    for (auto&& part : {actingControlFindings(window), sharedNameFindings(window), repeatedNameFindings(window),
                        titleFindings(window), coveredFindings(window)}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace testsupport
