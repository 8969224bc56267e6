/*
 * Exercises profile reading, PIN change and logout at the interactor level, without screens, and
 * then searches the files written for secrets. Setup logs the device in, and each test adds the
 * owner's sign-in on top before it asks for a profile. The profile read also supplies what the
 * security question call answers from, so the order of reading, changing and asking decides what
 * the checks expect. The Sandbox's request counters show how often the profile was really fetched.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"

namespace veltro::testing {
namespace profile_security_tests {

using rizirara::ProfileEntity;

// The profile and the security service of account 100000001 against the
// Sandbox: the device session of the owner's phone, the owner signed in on it.
class ProfileSecurity : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        Outcome<> outcome;
        rizirara::AuthenticationInteractorImpl().magLogin(outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        ASSERT_TRUE(outcome.value) << outcome.code();
    }

    // Called by the tests after the device login in SetUp. The success callback ignores the user
    // it gets and just marks the outcome as reached.
    void signInOwner() {
        Outcome<> signedIn;
        rizirara::AuthenticationInteractorImpl().login(
            "owner1", "test-owner1-pass",
            [&](std::shared_ptr<rizirara::UserEntity>) { ++signedIn.calls; signedIn.value = true; }, signedIn.fail(),
            nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
    }

    // A failed read is recorded and gives null, so callers test the pointer before using it where
    // the profile could be missing.
    std::shared_ptr<ProfileEntity> profile() {
        Outcome<std::shared_ptr<ProfileEntity>> outcome;
        rizirara::ProfileInteractorImpl().getProfileInfo(
            [&outcome](std::shared_ptr<ProfileEntity> p) {
                ++outcome.calls;
                outcome.value = std::move(p);
            },
            outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }

};

TEST_F(ProfileSecurity, ProfilePerLineAndAPinChangeThatShowsInTheNextProfile) {
    signInOwner();
    auto primary = profile();
    ASSERT_TRUE(primary && primary->securityEntity);
    const std::string line = rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId();
    EXPECT_EQ(primary->subscriberEntity->id, line);
    EXPECT_EQ(primary->securityEntity->pin, "739164");
    // Adds up the counters of the requests whose key contains "/profile", whatever the line. A
    // total of 1 means that the sign-in caused no profile request beyond the one asked for above.
    const int profileRequests = [&] {
        int n = 0;
        for (const auto& [key, count] : sandbox_->counters()) {
            if (key.find("/profile") != std::string::npos) n += count;
        }
        return n;
    }();
    EXPECT_EQ(profileRequests, 1);

    // Another line: its own profile, asked for anew.
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-02");
    auto tablet = profile();
    ASSERT_TRUE(tablet);
    EXPECT_EQ(tablet->subscriberEntity->id, "SUB-100000001-02");
    EXPECT_EQ(sandbox_->requestCount("GET", "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-02/profile"),
              1);

    Outcome<> change;
    // The current PIN goes first and the new one second; 739164 is the value the profile gave
    // above.
    rizirara::SecurityQstnInteractor().submitPin("739164", "246801", change.succeed(), change.fail(), nullptr);
    waitFor(change);
    ASSERT_TRUE(change.value) << change.code();
    bool called = false;
    rizirara::SecurityQstnInteractor().getCurrentSecurityQuestion([&](std::shared_ptr<rizirara::SecurityEntity> s) {
        called = true;
        EXPECT_FALSE(s);
    });
    // Checked without waiting, so the callback has to run before the call returns. After the PIN
    // change it hands over no security entity, and the profile read below brings the new PIN.
    EXPECT_TRUE(called);
    EXPECT_EQ(profile()->securityEntity->pin, "246801");

    expectNoFileHoldsCode("739164");
    expectNoFileHoldsCode("246801");
    expectNoFileHolds("biscuit-owl-1");
}

TEST_F(ProfileSecurity, NoPasswordPinOrAnswerIsLeftInClearInTheAppsFolders) {
    // Switched on before the sign-in, so the mode covers the whole run whose files are searched.
    VeltroCommon::shared()->setIsQAMode(true);
    signInOwner();
    auto signedInProfile = profile();
    ASSERT_TRUE(signedInProfile && signedInProfile->securityEntity);
    Outcome<> question;
    rizirara::SecurityQstnInteractor().getCurrentSecurityQuestion([&](std::shared_ptr<rizirara::SecurityEntity> s) {
        ++question.calls;
        question.value = s != nullptr;
    });
    // Nothing is waited for here either. The comparison fails both when no entity was handed over
    // and when the callback never ran, since the value is then empty.
    EXPECT_EQ(question.value, true);
    rizirara::AuthenticationInteractorImpl().logout();
    // Lets work queued by the logout finish, so the search sees the files as the session leaves
    // them.
    loop_->runUntilIdle();

    expectNoFileHolds("test-owner1-pass");
    expectNoFileHoldsCode("739164");
    expectNoFileHolds("biscuit-owl-1");
}

} // namespace profile_security_tests
} // namespace veltro::testing
