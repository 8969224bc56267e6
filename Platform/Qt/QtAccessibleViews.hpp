#pragma once

#include <QAccessible>

#include <functional>
#include <string>

class QWidget;

namespace platform {

class View;

// What a screen reader is told of the widgets that show views: a view that
// acts (a card or image with a tap, a row of a list one selects, a control
// drawn as a box) is a button or a list item that presses, with its selected
// and disabled state; a header is a heading; the rest keep their kind's role.
// The window's layers are read as a person sees them: only the layer on top,
// nothing of the screens it covers, nothing put aside.
class QtAccessibleViews {
public:
    // Puts the interfaces in place for every widget; once per program.
    static void install();

    // The role a view's widget has for a screen reader when the view acts,
    // else NoRole.
    static QAccessible::Role actingRole(const View& view);

    // Tells a screen reader that the choice a view's widget says (selected,
    // checked) changed since it was last shown: a row picked, a plan chosen,
    // a box ticked. A widget shown for the first time tells nothing.
    static void tellChoice(QWidget* widget);
    // Sets a widget's spoken name or description only when it changes: Qt
    // tells a screen reader of every one set, also an unchanged one, and a
    // screen drawn again (a chat line, a typing dot) would tell it of every
    // widget twice; a screen reader that falls behind drops what it is told,
    // the new line among the rest.
    static void setName(QWidget* widget, const QString& name);
    // What a view's widget says after its name: its value, and `more` (a
    // field's error, why a button is off) after it.
    static QString describedWith(const View& view, const std::string& more);
    static void setDescription(QWidget* widget, const QString& description);
    // What tellChoice, setName and setDescription tell, and what Qt tells while
    // its accessibility is on (a field's text typed, with a secret's
    // characters told as its marks), goes to `tell` in place of Qt's
    // accessibility (a test listens); an empty one gives it back to Qt's.
    static void tellThrough(std::function<void(QAccessibleEvent*)> tell);

    // Whether a row is reached at its toggle (a switch, a check box) that
    // takes the row's clicks and keys: a cell's accessory, or the one control
    // of a row that answers taps, drawn at its start or its end (itself, or
    // the one view of a plain box there). The toggle is
    // the stop, said with its state; the row is none and says nothing itself.
    static bool reachedAtItsControl(const View& view);

    // What a screen reader says of a row that only shows a result, a caption
    // and what it holds (an amount, a number, a date, an address, a section
    // "Incomplete"), empty when the view is no such row. A row is a list's
    // row, or a cell's content where a screen placed it on a card or a stack
    // of its own; it shows a result when nothing acts on it, it holds no
    // field nor a list of its own (a chooser's options), and it shows two
    // texts or more besides the captions of the controls in it: its texts,
    // each line once, in order. Such a row is a
    // stop of the keys said by them (the controls in it are stops after it),
    // so that every figure a screen shows is reached as a person reads it.
    // A row a list selects (it opens something) acts: the renderer asks this
    // only of a row that takes no tap.
    static QString resultRowText(const View& view);
    // The widget's property that marks such a row's widget.
    static constexpr const char* kResultRow = "veltroResultRow";

    // Whether the view's taps count only beside what it holds (the dimmed
    // room around a sheet, which a tap there closes): it is no control of its own.
    static bool tapsOnlyBeside(const View& view);

    // Marks a widget whose children are screens stacked over one another: a
    // screen reader finds only the last (top) one of them, and no hidden child.
    static void markLayers(QWidget* widget);
    // Marks a label as the heading of what follows it (a screen's title).
    static void markHeading(QWidget* widget);
    // Marks the box of an alert (AlertMessage), of an action sheet or of a
    // screen presented as a sheet (Dialog): read by that role, named by its
    // accessible name (the title) and described by its accessible description
    // (the message).
    static void markAlert(QWidget* widget, QAccessible::Role role);
    // Marks a button of the tab bar: read as a tab, selected while its screen shows.
    static void markTab(QWidget* button, bool selected);
    // Marks a segment of a segmented control: read as a radio button of the
    // control's one choice, checked while it is the chosen one.
    static void markSegment(QWidget* button);
};

} // namespace platform
