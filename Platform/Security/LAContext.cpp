/*
 * Answers policy questions by asking BiometricDevice and stores only the last enrolment state and
 * the fallback title. canEvaluatePolicy() answers on the caller's thread, while evaluatePolicy()
 * prompts on the global queue and replies from there. mutex_ guards the stored fields between
 * those threads.
 */
#include "Platform/Security/LAContext.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

std::shared_ptr<LAContext> LAContext::make() {
    // evaluatePolicy() calls shared_from_this(), which needs a shared_ptr to own the context
    // already.
    return std::shared_ptr<LAContext>(new LAContext());
}

bool LAContext::isClassAvailable() {
    return true;
}

bool LAContext::canEvaluatePolicy(LAPolicy, std::optional<LAError>* error) {
    if (auto code = BiometricDevice::policyError()) {
        if (error != nullptr) *error = LAError{*code};
        return false;
    }
    std::lock_guard lock(mutex_);
    // Reached only on success; a failed check keeps the earlier state.
    domainState_ = BiometricDevice::domainState();
    return true;
}

BiometryType LAContext::biometryType() const {
    return BiometricDevice::kind();
}

void LAContext::setLocalizedFallbackTitle(std::optional<std::string> title) {
    std::lock_guard lock(mutex_);
    fallbackTitle_ = std::move(title);
}

std::optional<std::string> LAContext::localizedFallbackTitle() const {
    std::lock_guard lock(mutex_);
    return fallbackTitle_;
}

void LAContext::evaluatePolicy(LAPolicy, const std::string& localizedReason, Reply reply) {
    // Capturing self keeps the context alive until the reply has run.
    DispatchQueue::global()->async([self = shared_from_this(), localizedReason, reply = std::move(reply)] {
        if (auto code = BiometricDevice::policyError()) {
            if (reply) reply(false, LAError{*code});
            return;
        }
        const int answer = BiometricDevice::answerPrompt(localizedReason);
        if (answer != 0) {
            if (reply) reply(false, LAError{answer});
            return;
        }
        {
            // The lock ends before the reply, so a reply calling evaluatedPolicyDomainState() does
            // not lock mutex_ a second time.
            std::lock_guard lock(self->mutex_);
            self->domainState_ = BiometricDevice::domainState();
        }
        if (reply) reply(true, std::nullopt);
    });
}

std::optional<std::string> LAContext::evaluatedPolicyDomainState() const {
    std::lock_guard lock(mutex_);
    return domainState_;
}

} // namespace platform
