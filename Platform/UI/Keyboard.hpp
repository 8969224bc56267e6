#pragma once

namespace platform {

// The on-screen keyboard's notifications. A desktop keyboard never covers the
// screen, so nothing posts them there; tests simulate them.
class Keyboard {
public:
    static constexpr const char* kWillShowNotification = "KeyboardWillShowNotification";
    static constexpr const char* kDidShowNotification = "KeyboardDidShowNotification";
    static constexpr const char* kWillHideNotification = "KeyboardWillHideNotification";
    static constexpr const char* kDidHideNotification = "KeyboardDidHideNotification";
    // userInfo key of the keyboard's height in points.
    static constexpr const char* kHeightKey = "height";

    // Posts will-show and did-show on the default centre.
    static void simulateShow(double height);
    // Posts will-hide and did-hide.
    static void simulateHide();
    static bool isShown();
};

} // namespace platform
