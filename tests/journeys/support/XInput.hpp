#pragma once

#include <functional>
#include <optional>
#include <string>

struct _XDisplay;

namespace journeys {

// A person's mouse and keyboard on an X server: the server's test extension
// makes the events, as a device would, at a position on the screen or to the
// window that has the keyboard.
class XInput {
public:
    explicit XInput(const std::string& display);
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool ready() const { return display_ != nullptr; }
    // Called before each click, drag, wheel, key or typing is sent.
    std::function<void()> beforeInput;

    void moveTo(int x, int y);
    // Presses and releases the button (1 left, 3 right) `count` times in a row
    // at (x, y), each press after the first `gapMs` milliseconds after the one
    // before (a person's double click is a tenth of a second or two apart).
    void click(int x, int y, int count = 1, int button = 1, int gapMs = 0);
    // Presses at (x, y), moves to (toX, toY) in steps, releases there.
    void drag(int x, int y, int toX, int toY);
    // Wheel steps at (x, y): downwards when `steps` is positive.
    void wheel(int x, int y, int steps);
    // Sideways wheel steps at (x, y) (a tilted wheel or a touchpad's swipe):
    // towards the right when `steps` is positive.
    void wheelAcross(int x, int y, int steps);
    // A key by its X name ("Return", "Escape", "Tab", "BackSpace", "Down"),
    // with Shift or Control held when asked. Gives the number of keys
    // released (Shift and Control count: each reaches the window on its own).
    int key(const std::string& name, bool shift = false, bool control = false);
    // Types the text key by key; a character the keyboard map has no key for
    // is given a spare key, which keeps it for the rest of the session. Gives
    // the number of keys released (a capital's Shift among them).
    int type(const std::string& utf8);
    // Returns once the server has handled every event sent so far.
    void sync();
    // Gives the X window `window` that size, as a window manager does when a
    // person drags the window's edge or maximises it.
    void resizeWindow(unsigned long window, int width, int height);
    // Where the top-level X window `window` lies on the screen, while it is
    // shown (mapped); nothing once it is gone or unmapped.
    struct Shown {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::optional<Shown> shownWindow(unsigned long window);
    // What a window manager sends when a person closes the window `window`
    // (its close button, Alt+F4): WM_DELETE_WINDOW of WM_PROTOCOLS.
    void askToClose(unsigned long window);

private:
    void aboutToSend() {
        if (beforeInput) beforeInput();
    }
    // Presses and releases `button` `count` times at (x, y): the wheel's steps.
    void buttonSteps(int x, int y, int button, int count);
    // The keys released: none when no key could carry the symbol.
    int tapKeysym(unsigned long keysym);
    _XDisplay* display_ = nullptr;
};

} // namespace journeys
