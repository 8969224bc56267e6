#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QScrollBar;
class QWidget;

namespace journeys {

// What a person sees of the window's widgets: their texts, the part of each
// in sight, whether something lies over it, and the names a screen reader
// gives the controls.
class ShownControls {
public:
    // Spaces run together and trimmed; soft hyphens and zero-width spaces left out.
    static QString normalised(const QString& text);
    // The texts a widget shows or is named by: a label's text, a button's, a
    // field's placeholder (while empty) or text, and its accessible name.
    static QStringList textsOf(const QWidget* widget);
    // The part of the widget inside its window and every parent, on the screen.
    static QRect partInSight(const QWidget* widget);
    // Whether enough of it is in sight to be read and clicked.
    static bool enoughInSight(const QRect& shown, const QRect& whole);
    // Whether a click at that screen point reaches the widget (or what holds it),
    // not a layer over it; for a widget that lets clicks through to what is
    // below it (a notice's banner), whether nothing lies over it there.
    static bool uncoveredAt(const QWidget* widget, const QPoint& point);
    // Whether a notice's banner lies over the widget at that screen point: out
    // of sight there, though a click there reaches it.
    static bool underBanner(const QWidget* widget, const QPoint& point);
    // What a person acts on: buttons, fields, and the widgets of controls.
    static bool isControl(const QWidget* widget);
    // A row or tile of a list, or a view that answers a tap.
    static bool isClickableRow(const QWidget* widget);
    // The field a person types into when clicking what shows a field's name.
    static QWidget* editorFor(QWidget* widget);
    // What the wheel scrolls: a scroll area's viewport and its bars, or the
    // rows of a list that scrolls inside its own height by a bar of its own
    // (no sideways bar).
    struct Scroller {
        QWidget* viewport = nullptr;
        QScrollBar* vertical = nullptr;
        QScrollBar* horizontal = nullptr;
        explicit operator bool() const { return viewport != nullptr && vertical != nullptr; }
        bool operator==(const Scroller&) const = default;
    };
    // The scroller whose viewport the widget is; none for any other widget.
    static Scroller scrollerOf(QWidget* viewport);
    // What a person wheels on the screen on top: the largest scroller in sight and uncovered that has somewhere to go.
    static Scroller mainScroller(QWidget* window);
    // A point in the scroller's viewport where the wheel scrolls it (not one inside it).
    static std::optional<QPoint> wheelPointFor(const Scroller& scroller);
    // What the name sweep finds wrong with the controls in sight, one line each.
    static std::vector<std::string> unnamedControls(QWidget* window);
    // The buttons in sight, enabled, that nothing answers: no action of their
    // own that runs (a row or a tappable view around a button does not take
    // its click), one line each.
    static std::vector<std::string> deadControls();
    // Whether the X server shows something drawn over `area` (on the screen):
    // more than a ground of one or two colours (an empty page, a blank sheet
    // on its grey), that is text, lines or a picture.
    static bool drawsSomething(const QRect& area);
    // What Qt's accessibility gives a screen reader as the widget's name.
    static QString spokenName(QWidget* widget);
    // Each line of the texts in sight (and names), spaces run together.
    static std::vector<std::string> linesInSight();
    // The texts in sight that read like a content key's words rather than
    // copy ("Remove button text"), one line each.
    static std::vector<std::string> keyLikeTexts();
};

} // namespace journeys
