#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"

#include "Platform/Security/LAError.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/VeltroCommon/Data/Keychain/KeychainFixture.hpp"

namespace veltro {
namespace touch_id_manager_tests {

using platform::BiometricDevice;
using platform::BiometryType;
using platform::LAError;

const std::string kState(UserDefaultsConstants::touchIDState);
const std::string kActive(UserDefaultsConstants::touchIDActiveKey);

struct PromptOutcome {
    int successes = 0;
    int failures = 0;
    bool onMain = true;
    std::shared_ptr<ErrorEntity> error;
};

class TouchIDManagerTest : public testing::KeychainFixture {
protected:
    PromptOutcome prompt(const std::string& reason = "Sign in with Touch ID") {
        auto outcome = std::make_shared<PromptOutcome>();
        TouchIDManager().touchIDAuthenticate(
            reason,
            [outcome] {
                ++outcome->successes;
                outcome->onMain = platform::DispatchQueue::isMainThread();
            },
            [outcome](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->onMain = platform::DispatchQueue::isMainThread();
                outcome->error = std::move(error);
            });
        log.drain();
        return *outcome;
    }
};

TEST_F(TouchIDManagerTest, SettingsStartEmptyAndLiveInTheDefaultsSuite) {
    EXPECT_EQ(TouchIDManager::username(), "");
    EXPECT_FALSE(TouchIDManager::isTouchIDEnabled());
    EXPECT_FALSE(TouchIDManager::isTouchIDActive());
    EXPECT_FALSE(TouchIDManager::isTouchIDEnabledSet());
    EXPECT_FALSE(TouchIDManager::isTouchIDActiveSet());

    TouchIDManager::setIsTouchIDEnabled(false);
    TouchIDManager::setIsTouchIDActive(false);
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabledSet()) << "a stored false counts as set";
    EXPECT_TRUE(TouchIDManager::isTouchIDActiveSet());

    TouchIDManager::setIsTouchIDEnabled(true);
    TouchIDManager::setUsername("alice");
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabled());
    EXPECT_EQ(suite()->stringForKey("username1"), "alice");
    EXPECT_EQ(suite()->object("TouchIDSettings"), platform::PropertyValue(true));
    EXPECT_EQ(suite()->object("TouchIDActive"), platform::PropertyValue(false));
    EXPECT_EQ(TouchIDManager::TouchIDRefreshToken, "TouchIDRefreshToken");
}

TEST_F(TouchIDManagerTest, AvailabilityAndKindFollowTheSensor) {
    using Type = TouchIDManager::AppleBiometryType;
    const struct {
        const char* name;
        BiometryType kind;
        bool enrolled;
        bool lockedOut;
        bool supported;
        Type type;
        const char* text;
    } cases[] = {
        {"no sensor", BiometryType::none, false, false, false, Type::touchID, "Touch ID"},
        {"touch, nothing enrolled", BiometryType::touchID, false, false, false, Type::touchID, "Touch ID"},
        {"face, nothing enrolled", BiometryType::faceID, false, false, false, Type::touchID, "Touch ID"},
        {"face, locked out", BiometryType::faceID, true, true, false, Type::touchID, "Touch ID"},
        {"touch, enrolled", BiometryType::touchID, true, false, true, Type::touchID, "Touch ID"},
        {"face, enrolled", BiometryType::faceID, true, false, true, Type::faceID, "Face ID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BiometricDevice::simulate(c.kind, c.enrolled);
        BiometricDevice::setLockedOut(c.lockedOut);
        EXPECT_EQ(TouchIDManager::isTouchIDSupported(), c.supported);
        EXPECT_EQ(TouchIDManager::getBiometricType(), c.type);
        EXPECT_EQ(TouchIDManager::getBiometricTypeText(), c.text);
    }
    EXPECT_EQ(TouchIDManager().getLockoutType(), -8);
    EXPECT_EQ(fromRawValue<Type>(3), std::nullopt);
    EXPECT_EQ(fromRawValue<TouchIDManager::AppleBiometryText>(std::string_view("face id")), std::nullopt);
}

TEST_F(TouchIDManagerTest, PromptFailuresEndInOneCallback) {
    const struct {
        const char* name;
        platform::BiometricDevice::Answer answer;
        const char* code;
        const char* message;
        std::vector<std::string> lines;
    } cases[] = {
        {"user cancel", {LAError::userCancel}, "ERROR_BIOMETRICS_CANCELED", "Authentication was cancelled by the user",
         {}},
        {"user cancel, then locked out", {LAError::userCancel, true}, "ERROR_BIOMETRICS_LOCKOUT", "", {}},
        {"lock-out", {LAError::biometryLockout}, "ERROR_BIOMETRICS_LOCKOUT", "", {"User has been locked out."}},
        {"not available", {LAError::biometryNotAvailable}, "ERROR_BIOMETRICS_PERMISSION_DENIED", "", {}},
        {"system cancel", {LAError::systemCancel}, "ERROR_BIOMETRICS_CANCELED",
         "Authentication was cancelled by the system", {"Authentication was cancelled by the system"}},
        {"user fallback", {LAError::userFallback}, "ERROR_BIOMETRICS_CANCELED",
         "User selected to enter custom password", {"User selected to enter custom password"}},
        {"failed match", {LAError::authenticationFailed}, "ERROR_BIOMETRICS_CANCELED", "", {}},
        {"cancelled by the application", {LAError::appCancel}, "ERROR_BIOMETRICS_CANCELED", "", {}},
        {"invalid context", {LAError::invalidContext}, "ERROR_BIOMETRICS_CANCELED", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BiometricDevice::simulate(BiometryType::touchID);
        BiometricDevice::queueAnswer(c.answer);
        log.console.clear();
        auto outcome = prompt();
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_FALSE(outcome.onMain) << "the reply's queue is kept";
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_EXTERNAL);
        EXPECT_EQ(outcome.error->code, c.code);
        EXPECT_EQ(outcome.error->message, c.message);
        EXPECT_EQ(outcome.error->statusCode, 999);
        EXPECT_EQ(log.console, c.lines);
    }
}

TEST_F(TouchIDManagerTest, PromptThatCannotBeShownStillAnswers) {
    const struct {
        const char* name;
        BiometryType kind;
        bool enrolled;
        bool passcode;
        bool lockedOut;
        const char* line;
        const char* code;
    } cases[] = {
        {"nothing enrolled", BiometryType::touchID, false, true, false, "Biometry is not enrolled",
         "ERROR_BIOMETRICS_PERMISSION_DENIED"},
        {"no passcode", BiometryType::touchID, true, false, false, "A passcode has not been set",
         "ERROR_BIOMETRICS_PERMISSION_DENIED"},
        {"no sensor", BiometryType::none, false, true, false, "TouchID not available",
         "ERROR_BIOMETRICS_PERMISSION_DENIED"},
        {"locked out", BiometryType::faceID, true, true, true, "TouchID not available", "ERROR_BIOMETRICS_LOCKOUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BiometricDevice::simulate(c.kind, c.enrolled);
        BiometricDevice::setPasscodeSet(c.passcode);
        BiometricDevice::setLockedOut(c.lockedOut);
        log.console.clear();
        auto outcome = prompt();
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.failures, 1);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code, c.code);
        EXPECT_EQ(outcome.error->message, "");
        EXPECT_EQ(log.console, std::vector<std::string>{c.line});
        EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
    }
}

TEST_F(TouchIDManagerTest, ChangedEnrolmentResetsBiometricSignIn) {
    TouchIDManager::setUsername("alice");
    TouchIDManager::setIsTouchIDEnabled(true);
    TouchIDManager::setIsTouchIDActive(true);
    ASSERT_FALSE(biometricKeychain().set("bio-token", "TouchIDRefreshToken"));

    auto first = prompt("Enrol");
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.failures, 0);
    EXPECT_FALSE(first.onMain);
    const auto recorded = suite()->dataForKey(kState);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded, BiometricDevice::domainState());
    EXPECT_EQ(BiometricDevice::shownPrompts(), std::vector<std::string>{"Enrol"});

    EXPECT_EQ(prompt().successes, 1) << "same enrolled set";
    EXPECT_EQ(suite()->dataForKey(kState), recorded);

    BiometricDevice::changeEnrolment();
    auto changed = prompt();
    EXPECT_EQ(changed.successes, 0);
    ASSERT_EQ(changed.failures, 1);
    EXPECT_EQ(changed.error->errorConstant, ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(changed.error->code, "ERROR_BIOMETRICS_MODIFIED");
    EXPECT_EQ(changed.error->message, "Biometric  authentication modifed");
    EXPECT_EQ(changed.error->statusCode, 999);
    EXPECT_FALSE(suite()->object(kActive));
    EXPECT_FALSE(suite()->object(kState));
    EXPECT_FALSE(keychain().get("TouchIDRefreshToken").value);
    EXPECT_EQ(TouchIDManager::username(), "alice");
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabled());

    EXPECT_EQ(prompt().successes, 1) << "after the reset the new set is recorded";
    EXPECT_EQ(suite()->dataForKey(kState), BiometricDevice::domainState());
}

TEST_F(TouchIDManagerTest, ResetKeepsTheUserNameAndTheSwitch) {
    TouchIDManager::setUsername("bob");
    TouchIDManager::setIsTouchIDEnabled(false);
    TouchIDManager::setIsTouchIDActive(true);
    suite()->setData(kState, "state");
    ASSERT_FALSE(biometricKeychain().set("bio-token", "TouchIDRefreshToken"));

    TouchIDManager().resetTouchID();
    EXPECT_FALSE(TouchIDManager::isTouchIDActiveSet());
    EXPECT_FALSE(suite()->object(kState));
    EXPECT_FALSE(keychain().get("TouchIDRefreshToken").value);
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
    EXPECT_EQ(TouchIDManager::username(), "bob");
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabledSet());
    EXPECT_FALSE(TouchIDManager::isTouchIDEnabled());
}

} // namespace touch_id_manager_tests
} // namespace veltro
