#include "tests/journeys/support/ShownControls.hpp"
#include "tests/support/KeyLikeTexts.hpp"
#include "tests/support/SpokenNames.hpp"

#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace journeys {

namespace {

// Whether a widget shows a text of its own or in what it holds (a screen reader reads it out).
bool showsText(const QWidget* widget) {
    auto said = [](const QWidget* w) {
        for (const QString& text : ShownControls::textsOf(w)) {
            if (!ShownControls::normalised(text).isEmpty()) return true;
        }
        return false;
    };
    if (said(widget)) return true;
    for (const QWidget* child : widget->findChildren<QWidget*>()) {
        if (child->isVisible() && said(child)) return true;
    }
    return false;
}

// Whether a widget shows a picture (a tile of pictures only says nothing without a name).
bool showsPicture(const QWidget* widget) {
    auto picture = [](const QWidget* w) {
        return w->isVisible() && std::dynamic_pointer_cast<platform::ImageView>(platform::QtViewAdapter::boundView(w));
    };
    if (picture(widget)) return true;
    for (const QWidget* child : widget->findChildren<QWidget*>()) {
        if (picture(child)) return true;
    }
    return false;
}

// A tile of a grid or carousel, or a view that answers a tap.
bool isTile(const QWidget* widget) {
    auto view = platform::QtViewAdapter::boundView(widget);
    return view && (std::dynamic_pointer_cast<platform::CollectionViewCell>(view) || !view->gestureRecognizers().empty());
}

} // namespace

QString ShownControls::normalised(const QString& text) {
    QString out = text;
    out.remove(QChar(0x00AD));
    out.remove(QChar(0x200B));
    return out.simplified();
}

QStringList ShownControls::textsOf(const QWidget* widget) {
    QStringList texts;
    if (const auto* styled = dynamic_cast<const platform::QtStyledLabel*>(widget)) {
        texts << styled->shownText();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QString shown = button->text();
        shown.replace("&&", "\x01").remove('&').replace("\x01", "&");
        texts << shown;
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        if (edit->text().isEmpty()) {
            texts << edit->placeholderText();
        } else if (edit->echoMode() == QLineEdit::Normal) {
            texts << edit->text();
        }
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        texts << box->currentText();
    } else if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        texts << text->toPlainText();
    }
    // A row that shows a result is named by the texts it shows, each read on its own above.
    const bool resultRow = widget->property(platform::QtAccessibleViews::kResultRow).toBool();
    if (!widget->accessibleName().isEmpty() && !resultRow) texts << widget->accessibleName();
    return texts;
}

QRect ShownControls::partInSight(const QWidget* widget) {
    if (!widget || !widget->isVisible()) return {};
    QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (shown.isEmpty()) return {};
    }
    return shown;
}

bool ShownControls::enoughInSight(const QRect& shown, const QRect& whole) {
    if (shown.isEmpty()) return false;
    return shown.height() >= std::min(whole.height(), 14) && shown.width() >= std::min(whole.width(), 14);
}

namespace {

// Whether clicks on the widget go through it to what lies below (a notice's
// banner over the screen): it, or what holds it, is transparent to the mouse.
bool letsClicksThrough(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return true;
        if (w->isWindow()) break;
    }
    return false;
}

// Whether nothing is drawn over the widget at that screen point: no widget
// stacked above it, or above what holds it, lies there.
bool drawnOnTopAt(const QWidget* widget, const QPoint& point) {
    for (const QWidget* w = widget; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible() &&
                QRect(above->mapToGlobal(QPoint(0, 0)), above->size()).contains(point)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool ShownControls::underBanner(const QWidget* widget, const QPoint& point) {
    const QWidget* top = widget ? widget->window() : nullptr;
    if (!top) return false;
    for (const QWidget* banner : top->findChildren<QWidget*>("notificationBanner")) {
        if (banner == widget || banner->isAncestorOf(widget) || !banner->isVisible()) continue;
        if (QRect(banner->mapToGlobal(QPoint(0, 0)), banner->size()).contains(point)) return true;
    }
    return false;
}

bool ShownControls::uncoveredAt(const QWidget* widget, const QPoint& point) {
    const QWidget* hit = QApplication::widgetAt(point);
    if (hit && (hit == widget || widget->isAncestorOf(hit) || hit->isAncestorOf(widget))) return true;
    // What lets clicks through is in sight where nothing lies over it, though a click there reaches what is below.
    return letsClicksThrough(widget) && drawnOnTopAt(widget, point);
}

bool ShownControls::isControl(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)) return true;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget); text && !text->isReadOnly()) return true;
    if (qobject_cast<const QComboBox*>(widget)) return true;
    // A control drawn as a group of buttons (a segmented control) is said by
    // its buttons, each named; the group itself carries only the value.
    if (!widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly).isEmpty()) return false;
    auto view = platform::QtViewAdapter::boundView(widget);
    return view && (std::dynamic_pointer_cast<platform::Control>(view) || std::dynamic_pointer_cast<platform::TextField>(view));
}

bool ShownControls::isClickableRow(const QWidget* widget) {
    auto view = platform::QtViewAdapter::boundView(widget);
    if (!view) return false;
    return std::dynamic_pointer_cast<platform::TableViewCell>(view) ||
           std::dynamic_pointer_cast<platform::CollectionViewCell>(view) || !view->gestureRecognizers().empty();
}

QWidget* ShownControls::editorFor(QWidget* widget) {
    auto isEditor = [](QWidget* w) {
        if (qobject_cast<QLineEdit*>(w)) return true;
        if (auto* text = qobject_cast<QTextEdit*>(w)) return !text->isReadOnly();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return !plain->isReadOnly();
        return false;
    };
    if (!widget) return nullptr;
    if (isEditor(widget)) return widget;
    if (auto* inside = qobject_cast<QTextEdit*>(widget->parentWidget()); inside && isEditor(inside)) return inside;
    // A caption beside its field: the one field of the nearest row that holds both.
    QWidget* holder = widget->parentWidget();
    for (int level = 0; holder && level < 3 && !holder->isWindow(); ++level, holder = holder->parentWidget()) {
        std::vector<QWidget*> fields;
        for (auto* w : holder->findChildren<QWidget*>()) {
            if (w->isVisible() && isEditor(w)) fields.push_back(w);
        }
        if (fields.size() == 1) return fields.front();
        if (fields.size() > 1) return nullptr;
    }
    return nullptr;
}

ShownControls::Scroller ShownControls::scrollerOf(QWidget* viewport) {
    if (!viewport) return {};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()); area && area->viewport() == viewport) {
        return {viewport, area->verticalScrollBar(), area->horizontalScrollBar()};
    }
    // A list that scrolls its rows by a bar of its own: the bar beside the rows.
    if (viewport->property(platform::QtTableViewAdapter::kScrollsRowsProperty).toBool() && viewport->parentWidget()) {
        for (auto* bar : viewport->parentWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == Qt::Vertical) return {viewport, bar, nullptr};
        }
    }
    return {};
}

ShownControls::Scroller ShownControls::mainScroller(QWidget* window) {
    Scroller best;
    int bestArea = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (auto* widget : top->findChildren<QWidget*>()) {
            const Scroller scroller = scrollerOf(widget);
            if (!scroller || !widget->isVisible() || scroller.vertical->maximum() <= 0) continue;
            const QRect shown = partInSight(widget);
            if (shown.isEmpty() || !wheelPointFor(scroller)) continue;
            const int size = shown.width() * shown.height();
            if (size > bestArea) {
                best = scroller;
                bestArea = size;
            }
        }
    }
    (void)window;
    return best;
}

std::optional<QPoint> ShownControls::wheelPointFor(const Scroller& scroller) {
    if (!scroller) return std::nullopt;
    const QRect shown = partInSight(scroller.viewport);
    if (shown.isEmpty()) return std::nullopt;
    const QPoint tries[] = {shown.center(),
                            {shown.left() + 6, shown.center().y()},
                            {shown.right() - 6, shown.center().y()},
                            {shown.center().x(), shown.top() + shown.height() / 4},
                            {shown.center().x(), shown.bottom() - shown.height() / 4},
                            {shown.left() + 6, shown.top() + 6},
                            {shown.left() + 6, shown.bottom() - 6}};
    for (const QPoint& point : tries) {
        QWidget* hit = QApplication::widgetAt(point);
        if (!hit || !(hit == scroller.viewport || scroller.viewport->isAncestorOf(hit))) continue;
        // The nearest scroller around what is under the pointer takes the wheel.
        Scroller nearest;
        for (QWidget* w = hit; w && !nearest; w = w->parentWidget()) {
            const Scroller candidate = scrollerOf(w);
            if (candidate && (candidate.vertical->maximum() > 0 || candidate == scroller)) nearest = candidate;
        }
        if (nearest == scroller) return point;
    }
    return std::nullopt;
}

std::vector<std::string> ShownControls::deadControls() {
    std::vector<std::string> dead;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (auto* w : top->findChildren<QAbstractButton*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            auto button = platform::QtViewAdapter::bound<platform::Button>(w);
            if (!button) continue;
            const QRect shown = partInSight(w);
            if (!enoughInSight(shown, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) continue;
            // A click on a button runs the button's own actions, and only those:
            // the row or the tappable view around it never sees that click.
            if (button->actionCount(platform::ControlEvent::touchUpInside) > 0 ||
                button->actionCount(platform::ControlEvent::primaryActionTriggered) > 0) {
                continue;
            }
            dead.push_back(std::string("button \"") + normalised(w->text()).toStdString() + "\" named \"" +
                           spokenName(w).toStdString() + "\" at " + std::to_string(shown.x()) + "," +
                           std::to_string(shown.y()));
        }
    }
    return dead;
}

bool ShownControls::drawsSomething(const QRect& area) {
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen || area.isEmpty()) return false;
    const QImage grab =
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
    if (grab.isNull()) return false;
    // Counted run by run: a page is mostly long runs of its ground, and a
    // wait asks this of a whole page many times a second.
    QHash<QRgb, qsizetype> colours;
    for (int y = 0; y < grab.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(grab.constScanLine(y));
        for (int x = 0; x < grab.width();) {
            const QRgb colour = line[x];
            int end = x + 1;
            while (end < grab.width() && line[end] == colour) ++end;
            colours[colour] += end - x;
            x = end;
        }
    }
    // The ground: the two colours that cover most of it.
    qsizetype first = 0;
    qsizetype second = 0;
    for (auto count : colours) {
        if (count > first) {
            second = first;
            first = count;
        } else if (count > second) {
            second = count;
        }
    }
    const qsizetype all = static_cast<qsizetype>(grab.width()) * grab.height();
    const qsizetype drawn = all - first - second;
    // A few stray pixels (a frame's corner) are no text.
    return drawn >= std::max<qsizetype>(30, all / 2000);
}

QString ShownControls::spokenName(QWidget* widget) { return testsupport::spokenName(widget); }

std::vector<std::string> ShownControls::unnamedControls(QWidget* window) {
    std::vector<std::string> faults;
    QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (!top->isVisible()) continue;
        for (auto* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            // A row or tile a person clicks is read by its name or by the texts it shows.
            const bool control = isControl(w);
            if (!control && !(isTile(w) && !showsText(w) && showsPicture(w))) continue;
            const QRect shown = partInSight(w);
            if (!enoughInSight(shown, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) continue;
            const QString name = spokenName(w);
            const QString why = QString::fromStdString(testsupport::unsayable(name));
            if (why.isEmpty()) continue;
            QString shownText;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) shownText = b->text();
            faults.push_back(std::string(w->metaObject()->className()) + " \"" + shownText.toStdString() + "\" named \"" +
                             name.toStdString() + "\" (" + why.toStdString() + ") at " +
                             std::to_string(shown.x()) + "," + std::to_string(shown.y()));
        }
    }
    (void)window;
    return faults;
}

std::vector<std::string> ShownControls::linesInSight() {
    std::vector<std::string> lines;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (auto* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || partInSight(w).isEmpty()) continue;
            for (const QString& text : textsOf(w)) {
                for (const QString& raw : text.split('\n')) lines.push_back(normalised(raw).toStdString());
            }
        }
    }
    return lines;
}

std::vector<std::string> ShownControls::keyLikeTexts() {
    std::vector<std::string> found;
    for (const auto& line : linesInSight()) {
        const auto why = testsupport::keyLike(line);
        if (!why.empty()) found.push_back("\"" + line + "\" (" + why + ")");
    }
    return found;
}

} // namespace journeys
