#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {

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
    };

    QtKeyboardFocus(QWidget* root, Hooks hooks);
    ~QtKeyboardFocus() override;
    QtKeyboardFocus(const QtKeyboardFocus&) = delete;
    QtKeyboardFocus& operator=(const QtKeyboardFocus&) = delete;

    // The controls Tab goes through in `layer`, in reading order.
    static std::vector<QWidget*> controlsIn(QWidget* layer);
    // Focuses the first control of `layer` that is not a field to type in; false
    // when it has none. Placing the focus scrolls nothing: the screen shows as it was.
    static bool focusFirstIn(QWidget* layer);
    // Focuses `widget` when it is a control a person can reach; false otherwise.
    static bool focusIfReachable(QWidget* widget, QWidget* layer);

    // Whether the focus coming to the widget begins editing (a field to type in):
    // a person goes there, the window does not put them there.
    static bool startsEditing(const QWidget* widget);

    // Whether the ring around the focused control shows.
    bool ringShown() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    class Ring;
    bool handleKey(QWidget* target, const QKeyEvent& key);
    bool moveFocus(QWidget* from, bool forward);
    bool moveInGroup(QWidget* from, bool forward);
    void followFocus();

    QWidget* root_;
    Hooks hooks_;
    bool keyboardInUse_ = false;
    QPointer<Ring> ring_;
};

} // namespace platform
