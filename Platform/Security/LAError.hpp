#pragma once

namespace platform {

// The local-authentication error codes, as the phone reports them.
struct LAError {
    static constexpr int authenticationFailed = -1;
    static constexpr int userCancel = -2;
    static constexpr int userFallback = -3;
    static constexpr int systemCancel = -4;
    static constexpr int passcodeNotSet = -5;
    static constexpr int biometryNotAvailable = -6;
    static constexpr int biometryNotEnrolled = -7;
    static constexpr int biometryLockout = -8;
    static constexpr int appCancel = -9;
    static constexpr int invalidContext = -10;
    // A prompt asked where it could not wait for the person (the window's own thread).
    static constexpr int notInteractive = -1004;

    int code = 0;
};

} // namespace platform
