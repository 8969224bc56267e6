/*
 * Plays the camera's permission prompt from one process-wide block of settings, guarded by a
 * single mutex. A request settles an undetermined status with the scripted answer, and later
 * requests repeat the stored decision until a setter or reset() changes it.
 */
#include "Platform/System/CaptureDevice.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <mutex>

namespace platform {

namespace {
struct CaptureDeviceSettings {
    std::mutex lock;
    CaptureDevice::AuthorizationStatus status = CaptureDevice::AuthorizationStatus::notDetermined;
    bool promptAnswer = true;
    int prompts = 0;
};

CaptureDeviceSettings& captureDeviceSettings() {
    static CaptureDeviceSettings settings;
    return settings;
}
} // namespace

CaptureDevice::AuthorizationStatus CaptureDevice::authorizationStatus() {
    auto& settings = captureDeviceSettings();
    std::lock_guard guard(settings.lock);
    return settings.status;
}

void CaptureDevice::requestAccess(std::function<void(bool granted)> completion) {
    bool granted = false;
    {
        auto& settings = captureDeviceSettings();
        std::lock_guard guard(settings.lock);
        // With a prompt answer of false, the first request counts one prompt and stores denied; a
        // second finds the status settled, leaves the count at 1 and answers false again.
        if (settings.status == AuthorizationStatus::notDetermined) {
            ++settings.prompts;
            settings.status = settings.promptAnswer ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
        }
        // Restricted counts as a refusal, just as denied does.
        granted = settings.status == AuthorizationStatus::authorized;
    }
    // Even without a completion the status has been settled and the prompt counted.
    if (!completion) return;
    // The answer is captured by value, so a status set before the task runs does not alter it.
    DispatchQueue::global()->async([completion = std::move(completion), granted] { completion(granted); });
}

void CaptureDevice::setAuthorizationStatus(AuthorizationStatus status) {
    auto& settings = captureDeviceSettings();
    std::lock_guard guard(settings.lock);
    settings.status = status;
}

void CaptureDevice::setPromptAnswer(bool grant) {
    auto& settings = captureDeviceSettings();
    std::lock_guard guard(settings.lock);
    settings.promptAnswer = grant;
}

int CaptureDevice::promptCount() {
    auto& settings = captureDeviceSettings();
    std::lock_guard guard(settings.lock);
    return settings.prompts;
}

void CaptureDevice::reset() {
    auto& settings = captureDeviceSettings();
    std::lock_guard guard(settings.lock);
    settings.status = AuthorizationStatus::notDetermined;
    settings.promptAnswer = true;
    settings.prompts = 0;
}

} // namespace platform
