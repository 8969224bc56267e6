#pragma once

namespace platform {

class GestureRecognizer;

// Asked by a recognizer before its gesture begins.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
};

} // namespace platform
