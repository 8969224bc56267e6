/*
 * Keeps the settings of biometric sign-in in one shared defaults store and runs the platform's
 * biometric prompt. The prompt first asks whether the policy can be evaluated, then shows itself,
 * and its reply either compares the enrolment state with the recorded one or turns the platform's
 * code into an ErrorEntity. The stored state links the calls: a success records it when absent, a
 * mismatch clears it, and a reset makes the next success record afresh.
 */
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"

#include "Platform/Security/LAContext.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Data/Keychain/KeychainRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

// The support check, the sensor kind and the prompt all use this one policy, so their answers
// concern the same kind of check.
constexpr auto kPolicy = platform::LAPolicy::deviceOwnerAuthenticationWithBiometrics;

std::string key(std::string_view name) {
    return std::string(name);
}

// The BiometricsError travels as its raw value text inside an error_EXTERNAL entity; callers tell
// the cases apart by that text, since the message may be empty.
std::shared_ptr<ErrorEntity> biometricsError(BiometricsError code, std::string message) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, std::string(rawValue(code)),
                                         std::move(message));
}

} // namespace

// The store is fetched on the first call and kept for the process, so a different groupDefaults()
// answer later on is not picked up.
const std::shared_ptr<platform::UserDefaults>& TouchIDManager::defaults() {
    static const std::shared_ptr<platform::UserDefaults> store = VeltroCommon::shared()->groupDefaults();
    return store;
}

std::string TouchIDManager::username() {
    return defaults()->stringForKey(key(UserDefaultsConstants::userNameConstant)).value_or(std::string());
}

void TouchIDManager::setUsername(const std::string& username) {
    defaults()->setString(key(UserDefaultsConstants::userNameConstant), username);
}

bool TouchIDManager::isTouchIDEnabled() {
    return defaults()->boolForKey(key(UserDefaultsConstants::touchIDSettingsKey));
}

void TouchIDManager::setIsTouchIDEnabled(bool enabled) {
    defaults()->setBool(key(UserDefaultsConstants::touchIDSettingsKey), enabled);
}

bool TouchIDManager::isTouchIDActive() {
    return defaults()->boolForKey(key(UserDefaultsConstants::touchIDActiveKey));
}

void TouchIDManager::setIsTouchIDActive(bool active) {
    defaults()->setBool(key(UserDefaultsConstants::touchIDActiveKey), active);
}

// Asks for the object rather than the bool, because a plain bool cannot tell a stored false from a
// setting never made.
bool TouchIDManager::isTouchIDEnabledSet() {
    return defaults()->object(key(UserDefaultsConstants::touchIDSettingsKey)).has_value();
}

bool TouchIDManager::isTouchIDActiveSet() {
    return defaults()->object(key(UserDefaultsConstants::touchIDActiveKey)).has_value();
}

bool TouchIDManager::isTouchIDSupported() {
    if (!platform::LAContext::isClassAvailable()) {
        return false;
    }
    return platform::LAContext::make()->canEvaluatePolicy(kPolicy);
}

TouchIDManager::AppleBiometryType TouchIDManager::getBiometricType() {
    auto context = platform::LAContext::make();
    // This call must come before biometryType() is read: LAContext fills in the sensor kind only
    // once a policy has been checked.
    if (!context->canEvaluatePolicy(kPolicy)) {
        return AppleBiometryType::touchID;
    }
    // A platform number without a row in the table becomes none: 2 gives faceID, while 3 gives
    // none, which getBiometricTypeText() then words as "Touch ID".
    return fromRawValue<AppleBiometryType>(static_cast<int>(context->biometryType()))
        .value_or(AppleBiometryType::none);
}

std::string TouchIDManager::getBiometricTypeText() {
    const auto text = getBiometricType() == AppleBiometryType::faceID ? AppleBiometryText::faceID
                                                                       : AppleBiometryText::touchID;
    return std::string(rawValue(text));
}

// The user name and the "TouchIDSettings" choice stay. It is static so that the prompt's reply can
// call it without an instance.
void TouchIDManager::resetStoredState() {
    defaults()->removeObject(key(UserDefaultsConstants::touchIDActiveKey));
    defaults()->removeObject(key(UserDefaultsConstants::touchIDState));
    KeychainRepositoryImpl().removeTokenItem(key(TouchIDRefreshToken));
}

void TouchIDManager::resetTouchID() {
    resetStoredState();
}

int TouchIDManager::getLockoutType() const {
    return platform::LAError::biometryLockout;
}

void TouchIDManager::touchIDAuthenticate(const std::string& reason, Success success, Failure failure) {
    auto context = platform::LAContext::make();
    context->setLocalizedFallbackTitle(std::string());

    std::optional<platform::LAError> policyError;
    if (!context->canEvaluatePolicy(kPolicy, &policyError)) {
        // Without an error object the code is 0, which matches none of the cases below and so ends
        // as ERROR_BIOMETRICS_PERMISSION_DENIED.
        const int code = policyError ? policyError->code : 0;
        if (code == platform::LAError::biometryNotEnrolled) {
            platform::Console::writeLine("Biometry is not enrolled");
        } else if (code == platform::LAError::passcodeNotSet) {
            platform::Console::writeLine("A passcode has not been set");
        } else {
            platform::Console::writeLine("TouchID not available");
        }
        // The prompt cannot be shown: the caller still hears of it.
        const auto error = code == platform::LAError::biometryLockout ? BiometricsError::ERROR_BIOMETRICS_LOCKOUT
                                                                      : BiometricsError::ERROR_BIOMETRICS_PERMISSION_DENIED;
        // This failure runs on the caller's thread before touchIDAuthenticate returns, unlike
        // those reported from the prompt's reply.
        if (failure) failure(biometricsError(error, ""));
        return;
    }

    // Read here so that the reply need not capture this; the manager may be gone by the time the
    // person answers.
    const int lockoutCode = getLockoutType();
    // The lambda holds the context, which keeps it alive until the reply and lets the reply read
    // the enrolment state from it. The callbacks are moved in, so success and failure must not be
    // used after this statement.
    context->evaluatePolicy(kPolicy, reason, [context, lockoutCode, success = std::move(success),
                                              failure = std::move(failure)](bool ok,
                                                                            std::optional<platform::LAError> error) {
        if (ok) {
            const auto stateKey = key(UserDefaultsConstants::touchIDState);
            const auto current = context->evaluatedPolicyDomainState();
            const auto recorded = defaults()->dataForKey(stateKey);
            // Nothing recorded means first use or first success after a reset, so the present
            // enrolment is accepted. If the platform gives no state, nothing is stored and the
            // next success takes this branch again.
            if (!recorded) {
                if (current) defaults()->setData(stateKey, *current);
                if (success) success();
            } else if (current && *current == *recorded) {
                if (success) success();
            } else {
                // Reached when the states differ, and also when one is recorded but the platform
                // gives none now. The reset comes before the callback, so the caller already finds
                // the active flag and the token item removed.
                resetStoredState();
                if (failure) {
                    failure(biometricsError(BiometricsError::ERROR_BIOMETRICS_MODIFIED,
                                            "Biometric  authentication modifed"));
                }
            }
            return;
        }

        // A failure without an error counts as a failed match and falls through to the last
        // branch, ERROR_BIOMETRICS_CANCELED.
        const int code = error ? error->code : platform::LAError::authenticationFailed;
        std::shared_ptr<ErrorEntity> result;
        std::optional<std::string> lineAfter;
        if (code == platform::LAError::systemCancel) {
            platform::Console::writeLine("Authentication was cancelled by the system");
            result = biometricsError(BiometricsError::ERROR_BIOMETRICS_CANCELED,
                                     "Authentication was cancelled by the system");
        } else if (code == platform::LAError::userCancel) {
            // The person may cancel after failed tries have locked biometrics, so a new context is
            // asked whether a check is still possible.
            result = isTouchIDSupported()
                         ? biometricsError(BiometricsError::ERROR_BIOMETRICS_CANCELED,
                                           "Authentication was cancelled by the user")
                         : biometricsError(BiometricsError::ERROR_BIOMETRICS_LOCKOUT, "");
        } else if (code == platform::LAError::userFallback) {
            platform::Console::writeLine("User selected to enter custom password");
            result = biometricsError(BiometricsError::ERROR_BIOMETRICS_CANCELED,
                                     "User selected to enter custom password");
        } else if (code == lockoutCode) {
            result = biometricsError(BiometricsError::ERROR_BIOMETRICS_LOCKOUT, "");
            lineAfter = "User has been locked out.";
        } else if (code == platform::LAError::biometryNotAvailable) {
            result = biometricsError(BiometricsError::ERROR_BIOMETRICS_PERMISSION_DENIED, "");
        } else {
            // Failed match, cancelled by the application, invalid context, ...
            result = biometricsError(BiometricsError::ERROR_BIOMETRICS_CANCELED, "");
        }
        if (failure) failure(result);
        // The lock-out line is held back in lineAfter so that it is written after the callback has
        // run.
        if (lineAfter) platform::Console::writeLine(*lineAfter);
    });
}

} // namespace veltro
