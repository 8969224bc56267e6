/*
 * Runs biometric policy checks against a simulated sensor. Each test first puts BiometricDevice
 * into a known state, then asks an LAContext and compares its answer with that state. Replies to
 * an evaluation arrive through the run loop installed in SetUp, so a test has to run the loop
 * before it looks at a result. The device state is static and outlives a test, hence the reset in
 * TearDown.
 */
#include "Platform/Security/LAContext.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace la_context_tests {

constexpr auto kPolicy = LAPolicy::deviceOwnerAuthenticationWithBiometrics;

class PlatformLAContext : public ::testing::Test {
protected:
    void SetUp() override { loop = TestRunLoop::install(); }
    void TearDown() override { BiometricDevice::reset(); }

    std::shared_ptr<TestRunLoop> loop;
};

TEST_F(PlatformLAContext, PolicyCheckNamesWhyItCannotEvaluate) {
    const struct {
        const char* name;
        BiometryType kind;
        bool enrolled;
        bool lockedOut;
        bool passcode;
        // The code the check should report, or nullopt when the policy can be evaluated.
        std::optional<int> error;
    } cases[] = {
        {"no sensor", BiometryType::none, false, false, true, LAError::biometryNotAvailable},
        {"nothing enrolled", BiometryType::touchID, false, false, true, LAError::biometryNotEnrolled},
        {"locked out", BiometryType::faceID, true, true, true, LAError::biometryLockout},
        {"no passcode", BiometryType::touchID, true, false, false, LAError::passcodeNotSet},
        {"ready", BiometryType::faceID, true, false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        BiometricDevice::simulate(c.kind, c.enrolled);
        // Both flags are written for every row, so the lockout of the third row cannot leak into
        // the fourth.
        BiometricDevice::setLockedOut(c.lockedOut);
        BiometricDevice::setPasscodeSet(c.passcode);
        auto context = LAContext::make();
        std::optional<LAError> error;
        // The expected result follows from the expected code: "locked out" carries biometryLockout
        // and so expects false, "ready" carries nullopt and expects true.
        EXPECT_EQ(context->canEvaluatePolicy(kPolicy, &error), !c.error) << c.name;
        EXPECT_EQ(error ? std::optional<int>(error->code) : std::nullopt, c.error) << c.name;
        EXPECT_EQ(context->biometryType(), c.kind) << c.name;
    }
}

TEST_F(PlatformLAContext, ReplyArrivesLaterOnAGlobalQueue) {
    BiometricDevice::simulate(BiometryType::touchID);
    auto context = LAContext::make();
    int replies = 0;
    bool onMain = true;
    std::string label;
    // The callback writes to locals by reference, so the loop must deliver it before the test
    // returns.
    context->evaluatePolicy(kPolicy, "Sign in", [&](bool success, std::optional<LAError> error) {
        ++replies;
        EXPECT_TRUE(success);
        EXPECT_FALSE(error);
        onMain = DispatchQueue::isMainThread();
        label = DispatchQueue::current() ? DispatchQueue::current()->label() : "";
    });
    // Still zero here, which shows that the reply is not made inside evaluatePolicy itself.
    EXPECT_EQ(replies, 0);
    loop->runUntilIdle();
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(label, DispatchQueue::global()->label());
    EXPECT_EQ(context->evaluatedPolicyDomainState(), BiometricDevice::domainState());
    EXPECT_EQ(BiometricDevice::shownPrompts(), std::vector<std::string>{"Sign in"});
}

TEST_F(PlatformLAContext, ScriptedAnswersComeInOrder) {
    BiometricDevice::simulate(BiometryType::faceID);
    BiometricDevice::queueAnswer(LAError::userCancel);
    BiometricDevice::queueAnswer({LAError::authenticationFailed, true});
    std::vector<std::optional<int>> codes;
    // Three evaluations meet two queued answers, so the last one depends on the state the second
    // left behind.
    for (int i = 0; i < 3; ++i) {
        LAContext::make()->evaluatePolicy(kPolicy, "r", [&](bool success, std::optional<LAError> error) {
            EXPECT_EQ(success, !error);
            codes.push_back(error ? std::optional<int>(error->code) : std::nullopt);
        });
        // Finishing each evaluation before starting the next keeps the codes in queue order and
        // puts the lockout in place before the third.
        loop->runUntilIdle();
    }
    // The second answer locks the sensor, so the third evaluation is refused.
    EXPECT_EQ(codes, (std::vector<std::optional<int>>{LAError::userCancel, LAError::authenticationFailed,
                                                      LAError::biometryLockout}));
}

TEST_F(PlatformLAContext, EnrolmentChangeGivesANewDomainState) {
    BiometricDevice::simulate(BiometryType::touchID);
    auto before = BiometricDevice::domainState();
    ASSERT_TRUE(before);
    BiometricDevice::changeEnrolment();
    auto after = BiometricDevice::domainState();
    ASSERT_TRUE(after);
    EXPECT_NE(*before, *after);
}

TEST_F(PlatformLAContext, DesktopHasNoSensorUnlessTheSimulationIsEnabled) {
    ::unsetenv("VELTRO_SIMULATED_BIOMETRY");
    BiometricDevice::reset();
    EXPECT_EQ(BiometricDevice::kind(), BiometryType::none);
    EXPECT_EQ(BiometricDevice::policyError(), LAError::biometryNotAvailable);

    ::setenv("VELTRO_SIMULATED_BIOMETRY", "faceid", 1);
    // The variable is set only around this call, so the later queries must rely on what reset()
    // picked up from it.
    BiometricDevice::reset();
    ::unsetenv("VELTRO_SIMULATED_BIOMETRY");
    EXPECT_EQ(BiometricDevice::kind(), BiometryType::faceID);
    EXPECT_FALSE(BiometricDevice::policyError());
}

} // namespace la_context_tests
} // namespace platform
