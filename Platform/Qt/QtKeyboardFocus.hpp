#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {

class View;

// The window's keyboard. Tab and Shift+Tab go round the controls of the
// layer on top (the screen, sheet or alert in front) in reading order and
// never leave it; the arrow keys move between the controls of one group (a
// list's rows, a segmented control's segments, the options of a chooser);
// Escape is handed to the window (it closes what is in front or goes back).
// Once a key was pressed in the window, the focused control is drawn with a
// ring, until the next press of the mouse.
class QtKeyboardFocus final : public QObject {
public:
    struct Hooks {
        // The layer a person sees in front.
        std::function<QWidget*()> topLayer;
        // Escape, not taken by the focused control: true when something closed or went back.
        std::function<bool()> escape;
        // Tab past the last control of the layer in front (Shift+Tab, `forward`
        // false, before its first): true when the layer let the focus go on
        // past it (a search hanging over its screen ends); else Tab goes round.
        std::function<bool(bool forward)> leave;
    };

    QtKeyboardFocus(QWidget* root, Hooks hooks);
    ~QtKeyboardFocus() override;
    QtKeyboardFocus(const QtKeyboardFocus&) = delete;
    QtKeyboardFocus& operator=(const QtKeyboardFocus&) = delete;

    // The controls Tab goes through in `layer`, in reading order. The window
    // places the focus by itself (below) on none that is a row only to read
    // (QtAccessibleViews::kResultRow): a person goes there as they read.
    static std::vector<QWidget*> controlsIn(QWidget* layer);
    // Focuses the first control of `layer` that is not a field to type in; false
    // when it has none. Placing the focus scrolls nothing: the screen shows as it was.
    static bool focusFirstIn(QWidget* layer);
    // Focuses the first control of `layer` when it is a field to type in (a
    // form come up over the screen reads from its top, as a dialog does); false
    // when the layer starts with another control or has none.
    static bool focusLeadingField(QWidget* layer);
    // Focuses `widget` when it is a control a person can reach; false otherwise.
    static bool focusIfReachable(QWidget* widget, QWidget* layer);
    // Focuses `widget` when it is a control a person can reach in `layer`, and
    // scrolls the lists and pages around it so that it shows; false otherwise.
    static bool focusIntoSight(QWidget* widget, QWidget* layer);
    // Focuses the first control of `layer` after `widget` in reading order that
    // is not a field to type in (what an answer to the widget put below it);
    // false when `widget` is not among its controls or nothing follows it.
    static bool focusFirstAfter(const QWidget* widget, QWidget* layer);
    // Focuses the control at `place` in the Tab order of `layer` (its last when
    // it has fewer), or the first after it that is not a field to type in; when
    // only fields follow, the last control before them. False when there is none.
    static bool focusAtPlace(int place, QWidget* layer);

    // Whether the focus coming to the widget begins editing (a field to type in):
    // a person goes there, the window does not put them there.
    static bool startsEditing(const QWidget* widget);

    // Whether the ring around the focused control shows.
    bool ringShown() const;

    // Set (true) on a widget that answers Escape itself, inside it too (a
    // field's open picker): the window neither closes nor goes back then.
    static constexpr const char* kAnswersEscape = "veltroAnswersEscape";
    // Set on a widget whose inside moves the focus among its own parts by Tab
    // and Shift+Tab (a web page among its links) while the property holds:
    // those keys go to it, and it hands them back, with the property off,
    // when it has no part left that way.
    static constexpr const char* kTabsInside = "veltroTabsInside";

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    class Ring;
    // Focuses the first of `controls` from `from` on that is not a field to type in.
    static bool focusFrom(const std::vector<QWidget*>& controls, std::size_t from);
    bool handleKey(QWidget* target, const QKeyEvent& key);
    bool moveFocus(QWidget* from, bool forward);
    // From a row of a long list whose next row is out of sight (it has no
    // widget yet): scrolls the list to that row; the row's widget, once it
    // has one that Tab reaches.
    static QWidget* revealNextRow(QWidget* from, bool forward);
    bool moveInGroup(QWidget* from, bool forward);
    // The application's focus went from `old` to `now`.
    void focusMoved(QWidget* old, QWidget* now);
    void followFocus();
    void keepPlace(QWidget* old, QWidget* now);
    void refocusInPlace();
    // Places the focus on the control in the place of the one gone, in a few
    // tries while rows drawn anew are placed; `lastTry`: without awaiting them.
    void placeAgain();
    void placeInPlace(bool lastTry);
    // The focused control was laid out without room: the focus goes on from it.
    void handOnIfNoRoom();
    void handOnFromNoRoom();
    // The window's system window was destroyed or made anew.
    void keepKeyboardOnNewWindow();

    QWidget* root_;
    Hooks hooks_;
    bool keyboardInUse_ = false;
    // The system window that went held the keyboard of an active program.
    bool keyboardOnGoingWindow_ = false;
    QPointer<Ring> ring_;
    // The control that had the focus last: its view, its layer and its place in the layer's Tab order.
    QPointer<QWidget> lastStop_;
    std::weak_ptr<View> lastStopView_;
    QPointer<QWidget> lastStopLayer_;
    int lastStopPlace_ = -1;
    // Where in its layer it was drawn.
    std::optional<QRect> lastStopArea_;
    // What a screen reader calls it.
    QString lastStopName_;
    // The layer's stops as the focus came to it, and as the focus went from it.
    std::vector<QPointer<QWidget>> lastStopControls_;
    std::vector<QPointer<QWidget>> goneControls_;
    std::weak_ptr<View> lastStopParent_;
    int lastStopIndex_ = -1;
    // The control that went with the focus, and where Qt put the focus then.
    QPointer<QWidget> gone_;
    std::weak_ptr<View> goneView_;
    QPointer<QWidget> goneLayer_;
    int gonePlace_ = -1;
    std::optional<QRect> goneArea_;
    QString goneName_;
    std::weak_ptr<View> goneParent_;
    int goneIndex_ = -1;
    QPointer<QWidget> fallback_;
    // The control the last key pressed as a click does (Return, Enter, Space), none after another key.
    QPointer<QWidget> actedOn_;
    bool goneByChoice_ = false;
    bool goneActedOn_ = false;
    bool refocusDue_ = false;
    bool handOnDue_ = false;
    // Turns of the window's work still awaited for the control in the place of the one gone.
    static constexpr int kPlaceTries = 4;
    int triesLeft_ = 0;
};

} // namespace platform
