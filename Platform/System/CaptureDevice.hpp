#pragma once

#include <functional>

namespace platform {

// The camera's authorisation for video. The desktop has no camera prompt: the
// status is a platform setting (granted, denied, not asked yet) and the answer
// the prompt would give is another, so tests and the window script both.
class CaptureDevice {
public:
    enum class AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    static AuthorizationStatus authorizationStatus();
    // Asks for access. While the status is not determined the prompt's
    // scripted answer becomes the status; otherwise the stored decision is the
    // answer. The answer arrives later on a global queue, as the system's does.
    static void requestAccess(std::function<void(bool granted)> completion);

    // --- Settings ---
    static void setAuthorizationStatus(AuthorizationStatus status);
    // What the prompt answers when the user is asked (granted by default).
    static void setPromptAnswer(bool grant);
    // How many times the prompt has been shown.
    static int promptCount();
    // Not asked yet, the prompt granting, no prompt counted.
    static void reset();
};

} // namespace platform
