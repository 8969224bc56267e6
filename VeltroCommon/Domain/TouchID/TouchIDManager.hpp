#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace platform {
class UserDefaults;
}

namespace veltro {

class ErrorEntity;

// Biometric sign-in: whether Touch ID or Face ID can be used, the settings of
// biometric sign-in (in the defaults suite of VeltroCommon::defaultsGroup, the
// standard store without a group), the prompt and the reset.
//
// Everything that matters is class-level; instances hold no state and may be
// made afresh for each use.
class TouchIDManager {
public:
    enum class AppleBiometryType { none, touchID, faceID };
    enum class AppleBiometryText { touchID, faceID };

    using Success = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    // The keychain item of the biometric sign-in refresh token.
    static constexpr std::string_view TouchIDRefreshToken = "TouchIDRefreshToken";

    // Settings. username: "" when none is stored.
    static std::string username();
    static void setUsername(const std::string& username);
    static bool isTouchIDEnabled();
    static void setIsTouchIDEnabled(bool enabled);
    static bool isTouchIDActive();
    static void setIsTouchIDActive(bool active);
    // Whether any value is stored (a stored false counts).
    static bool isTouchIDEnabledSet();
    static bool isTouchIDActiveSet();

    // Whether a biometric check can be made now.
    static bool isTouchIDSupported();
    // The sensor kind; touchID when no check can be made now.
    static AppleBiometryType getBiometricType();
    // "Face ID" for faceID, else "Touch ID".
    static std::string getBiometricTypeText();

    TouchIDManager() = default;

    // Removes "TouchIDActive", "TouchIDState" and the refresh-token item.
    void resetTouchID();
    // The local-authentication code of a biometric lock-out (-8).
    int getLockoutType() const;
    // Shows the biometric prompt with `reason` and ends in exactly one callback,
    // on the queue on which the platform replies (not the main queue). The
    // first success after a reset records the enrolment state; a success under
    // a different enrolment state resets biometric sign-in and fails with
    // ERROR_BIOMETRICS_MODIFIED. Failures are error_EXTERNAL ErrorEntity values
    // with a BiometricsError code:
    //   policy cannot be evaluated: ERROR_BIOMETRICS_LOCKOUT for a lock-out,
    //     else ERROR_BIOMETRICS_PERMISSION_DENIED;
    //   user cancel: ERROR_BIOMETRICS_CANCELED, or ERROR_BIOMETRICS_LOCKOUT when
    //     biometrics are no longer usable;
    //   lock-out: ERROR_BIOMETRICS_LOCKOUT; not available:
    //     ERROR_BIOMETRICS_PERMISSION_DENIED;
    //   system cancel, fallback, failed match and any other code:
    //     ERROR_BIOMETRICS_CANCELED.
    // Every road ends in a callback, also those that could end with only a
    // console line: the enrolment page waits for the answer to tell its
    // analytics and to leave or keep the page, and a prompt that ended
    // silently would leave it waiting with nothing said.
    void touchIDAuthenticate(const std::string& reason, Success success, Failure failure);

private:
    static const std::shared_ptr<platform::UserDefaults>& defaults();
    static void resetStoredState();
};

template <>
struct RawValues<TouchIDManager::AppleBiometryType> {
    static constexpr std::array<std::pair<TouchIDManager::AppleBiometryType, int>, 3> table{{
        {TouchIDManager::AppleBiometryType::none, 0},
        {TouchIDManager::AppleBiometryType::touchID, 1},
        {TouchIDManager::AppleBiometryType::faceID, 2},
    }};
};

template <>
struct RawValues<TouchIDManager::AppleBiometryText> {
    static constexpr std::array<std::pair<TouchIDManager::AppleBiometryText, std::string_view>, 2> table{{
        {TouchIDManager::AppleBiometryText::touchID, "Touch ID"},
        {TouchIDManager::AppleBiometryText::faceID, "Face ID"},
    }};
};

} // namespace veltro
