#pragma once

namespace platform {

class GestureRecognizer;
class View;

// Asked by a recognizer before its gesture begins.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
    // Asked by a tap recognizer whether a tap on `touched` (its view or one
    // below it; none when unknown) is its own.
    virtual bool gestureRecognizerShouldReceive(GestureRecognizer&, const View* touched) { return true; }
};

} // namespace platform
