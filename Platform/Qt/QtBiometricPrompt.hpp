#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace platform {

// The simulated biometric sensor's prompt in the application's window: a
// modal dialog "Use fingerprint?" with the reason and three buttons: accept
// (a match), cancel, and lock out (the sensor locks out), in the device's
// language (its string table); the English words below name the buttons. A prompt from
// another thread waits for the answer given on the window's thread; the
// window's own thread is never made to wait (it is refused there).
class QtBiometricPrompt {
public:
    static constexpr const char* kTitle = "Use fingerprint?";
    static constexpr const char* kAccept = "Use fingerprint";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kLockOut = "Lock out";

    // Makes the dialogs children of `window` and becomes the sensor's prompt.
    static void install(QWidget* window);
    // The sensor goes back to accepting without asking.
    static void uninstall();
    // Shows the prompt on the window's thread and waits for its answer; 0 for
    // a match, else an LAError code (notInteractive when asked on the
    // window's own thread).
    static int ask(const std::string& reason);
    // Called with each dialog once it shows (tests answer it from here).
    static void setShownHook(std::function<void(QDialog&)> hook);
};

} // namespace platform
