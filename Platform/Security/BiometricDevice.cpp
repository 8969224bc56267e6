/*
 * Simulates one biometric sensor for the whole process: a single state object, created on first
 * use, that the public functions read or change under one mutex. A caller asks policyError()
 * whether a check can be made, then answerPrompt() for its result, while domainState() lets it
 * notice that the enrolled set has changed. That mutex is not recursive, so a function that calls
 * another public one must not hold it at that moment.
 */
#include "Platform/Security/BiometricDevice.hpp"

#include "Platform/Security/LAError.hpp"
#include "Platform/System/Crypto.hpp"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

struct DeviceState {
    BiometryType kind = BiometryType::none;
    bool enrolled = false;
    bool lockedOut = false;
    bool passcodeSet = true;
    // Random bytes that stand for the enrolled set, empty whenever `enrolled` is false. They are
    // only compared for equality, so fresh bytes mean a different set.
    std::string domainState;
    std::deque<BiometricDevice::Answer> answers;
    std::vector<std::string> prompts;
};

// Kept outside DeviceState, so simulate() and reset(), which replace the whole state, leave the
// installed handler in place.
BiometricDevice::PromptHandler& promptHandler() {
    static BiometricDevice::PromptHandler handler;
    return handler;
}

std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}

std::string freshDomainState() {
    return randomBytes(32);
}

DeviceState desktopDefault() {
    DeviceState state;
    const char* value = std::getenv("VELTRO_SIMULATED_BIOMETRY");
    // An unset variable reads as empty text, since a string_view must not be built from null. The
    // match is exact: "FaceID" leaves the kind at none.
    const std::string_view setting = value != nullptr ? value : "";
    if (setting == "touchid" || setting == "faceid") {
        state.kind = setting == "faceid" ? BiometryType::faceID : BiometryType::touchID;
        state.enrolled = true;
        state.domainState = freshDomainState();
    }
    return state;
}

DeviceState& state() {
    static DeviceState s = desktopDefault();
    return s;
}

} // namespace

void BiometricDevice::simulate(BiometryType kind, bool enrolled) {
    std::lock_guard lock(stateMutex());
    DeviceState fresh;
    fresh.kind = kind;
    // A device without a sensor can't be enrolled: simulate(BiometryType::none, true) stores
    // false.
    fresh.enrolled = enrolled && kind != BiometryType::none;
    if (fresh.enrolled) fresh.domainState = freshDomainState();
    state() = std::move(fresh);
}

void BiometricDevice::reset() {
    DeviceState fresh = desktopDefault();
    std::lock_guard lock(stateMutex());
    state() = std::move(fresh);
}

void BiometricDevice::changeEnrolment() {
    std::lock_guard lock(stateMutex());
    if (state().kind != BiometryType::none) {
        state().enrolled = true;
        state().domainState = freshDomainState();
    }
}

void BiometricDevice::setEnrolled(bool enrolled) {
    std::lock_guard lock(stateMutex());
    auto& s = state();
    s.enrolled = enrolled && s.kind != BiometryType::none;
    // Enrolling again also draws new bytes, so a keychain item bound to the earlier set is no
    // longer found.
    s.domainState = s.enrolled ? freshDomainState() : std::string();
}

void BiometricDevice::setLockedOut(bool lockedOut) {
    std::lock_guard lock(stateMutex());
    state().lockedOut = lockedOut;
}

void BiometricDevice::setPasscodeSet(bool passcodeSet) {
    std::lock_guard lock(stateMutex());
    state().passcodeSet = passcodeSet;
}

void BiometricDevice::queueAnswer(Answer answer) {
    std::lock_guard lock(stateMutex());
    state().answers.push_back(answer);
}

BiometryType BiometricDevice::kind() {
    std::lock_guard lock(stateMutex());
    return state().kind;
}

std::optional<int> BiometricDevice::policyError() {
    std::lock_guard lock(stateMutex());
    const auto& s = state();
    // The first reason that applies wins: a sensor that is locked out and has no passcode reports
    // passcodeNotSet.
    if (s.kind == BiometryType::none) return LAError::biometryNotAvailable;
    if (!s.passcodeSet) return LAError::passcodeNotSet;
    if (!s.enrolled) return LAError::biometryNotEnrolled;
    if (s.lockedOut) return LAError::biometryLockout;
    return std::nullopt;
}

std::optional<std::string> BiometricDevice::domainState() {
    std::lock_guard lock(stateMutex());
    if (!state().enrolled) return std::nullopt;
    return state().domainState;
}

void BiometricDevice::scriptOutcome(Outcome outcome) {
    switch (outcome) {
        case Outcome::success:
            queueAnswer(0);
            break;
        case Outcome::cancel:
            queueAnswer(LAError::userCancel);
            break;
        case Outcome::lockout:
            // The flag is what locks the sensor for a queued answer; the code alone is just
            // returned to the caller.
            queueAnswer(Answer{LAError::biometryLockout, true});
            break;
        case Outcome::notEnrolled:
            setEnrolled(false);
            break;
        case Outcome::changedSet:
            changeEnrolment();
            break;
    }
}

void BiometricDevice::setPromptHandler(PromptHandler handler) {
    std::lock_guard lock(stateMutex());
    promptHandler() = std::move(handler);
}

int BiometricDevice::answerPrompt(const std::string& text) {
    PromptHandler ask;
    {
        std::lock_guard lock(stateMutex());
        auto& s = state();
        s.prompts.push_back(text);
        if (!s.answers.empty()) {
            Answer answer = s.answers.front();
            s.answers.pop_front();
            if (answer.lockOutAfterwards) s.lockedOut = true;
            return answer.code;
        }
        // Copied under the lock, so replacing the handler during a prompt does not destroy the one
        // that is running.
        ask = promptHandler();
    }
    if (!ask) return 0;
    // The person answers without the lock held: the window keeps running meanwhile.
    const int code = ask(text);
    // setLockedOut() takes the mutex itself, which is free again here.
    if (code == LAError::biometryLockout) setLockedOut(true);
    return code;
}

std::vector<std::string> BiometricDevice::shownPrompts() {
    std::lock_guard lock(stateMutex());
    return state().prompts;
}

} // namespace platform
