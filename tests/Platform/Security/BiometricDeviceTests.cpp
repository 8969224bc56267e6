/*
 * Checks the simulated biometric sensor in the two steps its callers use: policyError() before a
 * prompt, then answerPrompt() for the person's answer. Scripted and queued answers go before the
 * window's handler, and a lock-out stays in force for later checks. The sensor is static state, so
 * the fixture sets it up and resets it around each test. The last test puts the keychain on top
 * and reads it from inside a prompt.
 */
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/Security/LAError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace biometric_device_tests {

class PlatformBiometricDevice : public ::testing::Test {
protected:
    void SetUp() override { BiometricDevice::simulate(BiometryType::touchID); }
    void TearDown() override {
        // The handlers below capture locals of a test by reference, so they must be gone once its
        // body has ended.
        BiometricDevice::setPromptHandler({});
        BiometricDevice::reset();
    }
};

TEST_F(PlatformBiometricDevice, EachScriptedOutcomeEndsTheNextCheckAsNamed) {
    using Outcome = BiometricDevice::Outcome;
    const struct {
        const char* name;
        Outcome outcome;
        std::optional<int> policy;  // what the check before the prompt says
        int answer;                 // the prompt's answer when it is reached
        bool newSet;
    } cases[] = {
        {"success", Outcome::success, std::nullopt, 0, false},
        {"cancel", Outcome::cancel, std::nullopt, LAError::userCancel, false},
        {"lockout", Outcome::lockout, std::nullopt, LAError::biometryLockout, false},
        {"not enrolled", Outcome::notEnrolled, LAError::biometryNotEnrolled, 0, false},
        {"changed set", Outcome::changedSet, std::nullopt, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the sensor afresh for each row; otherwise the lock-out of the third row would
        // still be in force in the fourth.
        BiometricDevice::simulate(BiometryType::touchID);
        // Taken before the script runs, because a changed set shows only as a difference from the
        // earlier state.
        const auto before = BiometricDevice::domainState();
        BiometricDevice::scriptOutcome(c.outcome);
        EXPECT_EQ(BiometricDevice::policyError(), c.policy);
        // Without enrolment the check already fails before the prompt, so there is no answer to
        // compare.
        if (c.policy) continue;
        EXPECT_EQ(BiometricDevice::domainState() != before, c.newSet);
        EXPECT_EQ(BiometricDevice::answerPrompt("For owner1"), c.answer);
        EXPECT_EQ(BiometricDevice::policyError(),
                  c.outcome == Outcome::lockout ? std::optional<int>(LAError::biometryLockout) : std::nullopt)
            << "a lock-out holds for the next checks";
    }
}

TEST_F(PlatformBiometricDevice, TheWindowsPromptAnswersWhatNoScriptDoesAndALockOutLocksTheSensor) {
    std::vector<std::string> asked;
    // Captured by reference, so assigning it later changes what the same handler answers to the
    // next prompt.
    int next = LAError::userCancel;
    BiometricDevice::setPromptHandler([&](const std::string& text) {
        asked.push_back(text);
        // The person answers while the sensor can still be asked about.
        EXPECT_EQ(BiometricDevice::kind(), BiometryType::touchID);
        return next;
    });
    BiometricDevice::queueAnswer(0);
    EXPECT_EQ(BiometricDevice::answerPrompt("first"), 0) << "a scripted answer goes first";
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(BiometricDevice::answerPrompt("second"), LAError::userCancel);
    next = LAError::biometryLockout;
    EXPECT_EQ(BiometricDevice::answerPrompt("third"), LAError::biometryLockout);
    EXPECT_EQ(asked, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(BiometricDevice::policyError(), LAError::biometryLockout);
    // A prompt counts as shown whether a queued answer or the handler settled it, so "first" is
    // listed here though the handler never saw it.
    EXPECT_EQ(BiometricDevice::shownPrompts(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PlatformBiometricDevice, TheKeychainStaysUsableWhileItsPromptWaitsForThePerson) {
    Keychain plain("com.veltro.tests", std::nullopt);
    ASSERT_FALSE(plain.set("device-token-value", "device"));
    auto protectedChain =
        plain.accessibility(KeychainAccessibility::whenPasscodeSetThisDeviceOnly, AuthenticationPolicy::biometryCurrentSet);
    ASSERT_FALSE(protectedChain.set("biometric-token-value", "biometric"));
    std::optional<std::string> readMeanwhile;
    BiometricDevice::setPromptHandler([&](const std::string&) {
        // Reads a plain item while the get of the protected one is still waiting for its prompt.
        // If that get held a lock on the keychain across the prompt, this read would block.
        readMeanwhile = plain.get("device").value;
        return 0;
    });
    EXPECT_EQ(protectedChain.authenticationPrompt("For owner1").get("biometric").value, "biometric-token-value");
    EXPECT_EQ(readMeanwhile, "device-token-value");
}

} // namespace biometric_device_tests
} // namespace platform
