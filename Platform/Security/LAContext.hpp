#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"

namespace platform {

enum class LAPolicy { deviceOwnerAuthenticationWithBiometrics = 1 };

// Stand-in for the phone's local-authentication context, over BiometricDevice.
// Held as std::shared_ptr (LAContext::make()); a pending evaluation keeps the
// context alive until its reply has run.
class LAContext : public std::enable_shared_from_this<LAContext> {
public:
    using Reply = std::function<void(bool success, std::optional<LAError> error)>;

    static std::shared_ptr<LAContext> make();
    // Whether the context class exists on this system (always here).
    static bool isClassAvailable();

    // Whether the policy can be evaluated now; when not, `error` (if given)
    // receives the reason (biometryNotAvailable, biometryNotEnrolled,
    // biometryLockout, passcodeNotSet).
    bool canEvaluatePolicy(LAPolicy policy, std::optional<LAError>* error = nullptr);
    BiometryType biometryType() const;

    void setLocalizedFallbackTitle(std::optional<std::string> title);
    std::optional<std::string> localizedFallbackTitle() const;

    // Shows the prompt with `localizedReason`; the reply runs later on a global
    // queue, never on the caller's thread. A failure always brings an error.
    void evaluatePolicy(LAPolicy policy, const std::string& localizedReason, Reply reply);

    // The enrolment state seen by the last successful canEvaluatePolicy or
    // evaluatePolicy; nullopt before.
    std::optional<std::string> evaluatedPolicyDomainState() const;

private:
    LAContext() = default;

    mutable std::mutex mutex_;
    std::optional<std::string> fallbackTitle_;
    std::optional<std::string> domainState_;
};

} // namespace platform
