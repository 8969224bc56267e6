/*
 * Drives one X connection to make mouse and keyboard input through the XTest extension and to
 * size, locate and close windows. The constructor leaves display_ null when the server cannot be
 * reached or lacks XTest, and the public calls then do nothing or give an empty result. Clicks,
 * drags, wheel steps, keys and typing run the beforeInput hook first, then queue their events and
 * end with a sync, so the server has processed them before the call returns. Typed text goes from
 * UTF-8 to code points to keysyms to key codes, and borrows an empty key for a symbol the keyboard
 * lacks.
 */
#include "tests/journeys/support/XInput.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace journeys {

namespace {

// The code points of UTF-8 text (a malformed byte stands for itself).
std::vector<unsigned long> codePoints(const std::string& text) {
    std::vector<unsigned long> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. For "é" (C3 A9) it is 2: the mask 0x7F
        // >> 2 keeps 3 of C3, and (3 << 6) | 0x29 makes 0xE9.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken one byte at a time, which keeps the
        // loop below inside the string.
        if (i + length > text.size()) length = 1;
        unsigned long point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

unsigned long keysymOf(unsigned long point) {
    if (point == '\n') return XK_Return;
    if (point == '\t') return XK_Tab;
    if (point < 0x100) return point;  // Latin-1 keysyms are their code points
    // X gives other Unicode characters the keysym 0x01000000 plus the code point: "€" (U+20AC)
    // becomes 0x010020AC.
    return 0x01000000 | point;
}

} // namespace

XInput::XInput(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

XInput::~XInput() {
    if (display_) XCloseDisplay(display_);
}

void XInput::resizeWindow(unsigned long window, int width, int height) {
    if (!display_) return;
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

std::optional<XInput::Shown> XInput::shownWindow(unsigned long window) {
    if (!display_) return std::nullopt;
    // Looked for among the screen's windows first: asked of a window that is
    // gone, the server answers with an error, which ends an Xlib program.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return std::nullopt;
    bool present = false;
    for (unsigned i = 0; i < count && !present; ++i) present = children[i] == window;
    if (children) XFree(children);
    XWindowAttributes attributes{};
    // The order matters: a window not found among the root's children is never asked for its
    // attributes.
    if (!present || !XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    // X gives x and y relative to the parent; the window was found directly under the root, so
    // they are screen positions.
    return Shown{attributes.x, attributes.y, attributes.width, attributes.height};
}

void XInput::sync() {
    if (display_) XSync(display_, False);
}

void XInput::askToClose(unsigned long window) {
    if (!display_) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. It is only a
    // request: the program decides whether to close.
    XSendEvent(display_, window, False, NoEventMask, &event);
    sync();
}

void XInput::moveTo(int x, int y) {
    if (!display_) return;
    // Screen -1 means the screen the pointer is already on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    sync();
}

void XInput::click(int x, int y, int count, int button, int gapMs) {
    if (!display_) return;
    // The hook runs before the pointer moves; moveTo called by itself does not run it.
    aboutToSend();
    moveTo(x, y);
    for (int i = 0; i < count; ++i) {
        // The server waits the delay before it takes the press in.
        XTestFakeButtonEvent(display_, button, True, i > 0 && gapMs > 0 ? gapMs : CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
    }
    sync();
}

void XInput::drag(int x, int y, int toX, int toY) {
    if (!display_) return;
    aboutToSend();
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing keeps the integer steps even and lands the last one exactly
        // on the target: from 100 to 160 the moves are 105, 110 and so on up to 160. Each waits 16
        // ms.
        XTestFakeMotionEvent(display_, -1, x + (toX - x) * i / kSteps, y + (toY - y) * i / kSteps, 16);
    }
    XTestFakeButtonEvent(display_, 1, False, 16);
    sync();
}

// X reports the wheel as buttons, 4 up and 5 down: -3 steps press button 4 three times, and 0 only
// moves the pointer.
void XInput::wheel(int x, int y, int steps) { buttonSteps(x, y, steps > 0 ? 5 : 4, steps > 0 ? steps : -steps); }

// X's buttons 6 and 7 are the wheel's left and right.
void XInput::wheelAcross(int x, int y, int steps) { buttonSteps(x, y, steps > 0 ? 7 : 6, steps > 0 ? steps : -steps); }

void XInput::buttonSteps(int x, int y, int button, int count) {
    if (!display_) return;
    aboutToSend();
    moveTo(x, y);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
        XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    }
    sync();
}

int XInput::key(const std::string& name, bool shift, bool control) {
    if (!display_) return 0;
    aboutToSend();
    const KeySym keysym = XStringToKeysym(name.c_str());
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
    // An unknown name, or a symbol no key carries, sends nothing and counts 0, though the hook has
    // already run.
    if (code == 0) return 0;
    const KeyCode shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
    const KeyCode controlKey = XKeysymToKeycode(display_, XK_Control_L);
    if (shift) XTestFakeKeyEvent(display_, shiftKey, True, CurrentTime);
    if (control) XTestFakeKeyEvent(display_, controlKey, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Modifiers are let go after the key, in the reverse order of their pressing, so the key's own
    // release still carries them.
    if (control) XTestFakeKeyEvent(display_, controlKey, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display_, shiftKey, False, CurrentTime);
    sync();
    return 1 + (shift ? 1 : 0) + (control ? 1 : 0);
}

int XInput::type(const std::string& utf8) {
    if (!display_) return 0;
    aboutToSend();
    int released = 0;
    // The hook ran once for the whole text, not for each character. A character no key can carry
    // adds 0, and the rest is still typed.
    for (unsigned long point : codePoints(utf8)) released += tapKeysym(keysymOf(point));
    sync();
    return released;
}

// Relies on type having checked display_. It prefers a key that already has the symbol, alone or
// with Shift, and otherwise fills an empty one.
int XInput::tapKeysym(unsigned long keysym) {
    const KeyCode shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
    KeyCode code = XKeysymToKeycode(display_, keysym);
    bool shifted = false;
    // The key found may hold the symbol at a level that Shift does not reach. Only the plain and
    // shifted levels can be typed here, so any other counts as no key.
    if (code != 0 && XkbKeycodeToKeysym(display_, code, 0, 0) != keysym) {
        shifted = XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
        if (!shifted) code = 0;
    }
    KeyCode spare = 0;
    if (code == 0) {
        // A key with no symbol of its own carries this one from now on: the
        // program reads the key's symbol when it handles the key, after the
        // key was sent, and a key given back at once came to it without one
        // (an accented letter was typed as nothing).
        int lowest = 0, highest = 0;
        XDisplayKeycodes(display_, &lowest, &highest);
        int perCode = 0;
        KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(lowest), highest - lowest + 1, &perCode);
        for (int k = highest; k >= lowest && map; --k) {
            bool empty = true;
            // The map holds perCode symbols for each key code, starting at lowest; a key is spare
            // only if all of its symbols are unset.
            for (int j = 0; j < perCode; ++j) empty = empty && map[(k - lowest) * perCode + j] == NoSymbol;
            if (empty) {
                spare = static_cast<KeyCode>(k);
                break;
            }
        }
        if (map) XFree(map);
        if (spare == 0) return 0;
        // The same symbol on both levels makes the key give it with or without Shift.
        KeySym symbols[2] = {keysym, keysym};
        XChangeKeyboardMapping(display_, spare, 2, symbols, 1);
        XSync(display_, False);
        code = spare;
    }
    if (shifted) XTestFakeKeyEvent(display_, shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display_, shiftKey, False, CurrentTime);
    XSync(display_, False);
    return shifted ? 2 : 1;
}

} // namespace journeys
