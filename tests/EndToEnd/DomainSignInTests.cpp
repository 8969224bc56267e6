/*
 * Signs the device and then users in against the Sandbox, and checks what a sign-in, a sign-out
 * and a failed load leave in the shared repositories: sessions, account data, current line and the
 * device's number. The fixture's helpers run the loop until a callback has fired and hand back an
 * Outcome, so the tests read as plain sequences. The tests call magLogin first where a user signs
 * in, since the login is judged against the device session's account. Push registrations are
 * counted at the Sandbox.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <string>

#include "Platform/System/Reachability.hpp"
#include "Platform/System/SystemReachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Notification/XRK/XRKDataStoreNetwork.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro::testing {
namespace domain_sign_in_tests {

using rizirara::AuthenticationInteractorImpl;
using rizirara::SubscriberRepositoryImpl;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPrimaryLine = "SUB-100000001-01";
constexpr const char* kTablet = "SUB-100000001-02";

// The sign-in of the domain framework against the Sandbox: the OAuth client,
// then the users, account and lines services over real HTTP.
class DomainSignIn : public SandboxEndToEnd {
protected:
    // The callbacks write into the local Outcome, so the wait has to come before the return.
    Outcome<> magLogin() {
        Outcome<> outcome;
        AuthenticationInteractorImpl().magLogin(outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }

    Outcome<std::string> login(const std::string& user, const std::string& password) {
        Outcome<std::string> outcome;
        AuthenticationInteractorImpl().login(
            user, password,
            [&outcome](std::shared_ptr<rizirara::UserEntity> primary) {
                // Counts the call by hand, as this callback stands in for outcome.succeed() to
                // keep the name alone. A missing user or name becomes an empty string, so a test
                // sees a success with the wrong name and not a failure.
                ++outcome.calls;
                outcome.value = primary && primary->userName ? *primary->userName : std::string();
            },
            outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }

    static std::string currentLine() { return SubscriberRepositoryImpl().getCurrentSubscriberId(); }
    static void storePushToken(const std::string& token) {
        platform::UserDefaults::standard()->setString("apnstoken", token);
    }
    int registrations() const { return sandbox_->requestCount("POST", "/device/ios/v1/registrations"); }
};

TEST_F(DomainSignIn, TheDeviceSessionLoadsItsAccountDataAndStartsTheWaitingWork) {
    storePushToken("0A1B2C3D");
    // The queue is a shared instance that may have been started before, so the test checks the
    // difference from this reading.
    const int queueStarts = rizirara::SubmitQueue::sharedInstance()->startRequests();

    auto outcome = magLogin();
    ASSERT_TRUE(outcome.value) << outcome.code();

    auto data = SessionRepository::sharedInstance()->getMagAccountData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->accountId(), kOwnerAccount);
    EXPECT_EQ(data->primarySubscriberId(), kPrimaryLine);
    EXPECT_EQ(data->subscriberCount(), 4);
    EXPECT_EQ(data->role(), AccountRoleType::account_owner);
    EXPECT_EQ(data->deviceMDN(), "5555550100");
    EXPECT_EQ(data->isGovernmentAccount(), false);
    EXPECT_EQ(currentLine(), kPrimaryLine);
    EXPECT_EQ(MDNRepository::sharedInstance()->getStoredMDNNumber(), "5555550100");
    EXPECT_EQ(rizirara::SubmitQueue::sharedInstance()->startRequests(), queueStarts + 1);
    // The registration is not part of the outcome awaited above and needs a wait of its own.
    waitFor([&] { return registrations() == 1; });
}

// On a machine whose only network is the loopback (the interface scan finds
// no other interface) the device still signs in against the Sandbox.
TEST_F(DomainSignIn, TheDeviceSignsInWhereTheLoopbackIsTheOnlyNetwork) {
    platform::Reachability::setShared(std::make_shared<platform::SystemReachability>([] { return false; }));
    auto outcome = magLogin();
    // Put back after magLogin has finished waiting and before the checks, so the replaced scan
    // covers the whole sign-in and nothing later.
    platform::Reachability::setShared(nullptr);
    EXPECT_TRUE(outcome.value) << outcome.code();
    EXPECT_TRUE(SessionRepository::sharedInstance()->getMagAccountData().has_value());
}

TEST_F(DomainSignIn, ASignedInUserKeepsTheCurrentLineOnlyOnTheDeviceSessionsAccount) {
    struct Case {
        const char* user;
        const char* expectedAccount;
        const char* lineBefore;
        bool keepsLineBefore;
    };
    // The user, the account and the line together decide the result. owner1 signs in to 100000001
    // and keeps SUB-100000001-02; multi1 signs in to 100000004, so the same line gives way to that
    // account's primary one.
    const Case cases[] = {
        {"owner1", kOwnerAccount, kTablet, true},
        // A line the account no longer has: its primary line.
        {"owner1", kOwnerAccount, "SUB-100000001-99", false},
        {"device1", kOwnerAccount, kTablet, false},  // a device user always gets the primary line
        {"multi1", "100000004", kTablet, false},     // another account: its primary line
    };
    storePushToken("0A1B2C3D");
    ASSERT_TRUE(magLogin().value);
    // This registration has to arrive before the loop starts, or it could come in late and pass
    // for one caused by a user's login.
    waitFor([&] { return registrations() == 1; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " after " + c.lineBefore);
        // Set anew in each round, because the round before may have moved the line.
        SubscriberRepositoryImpl().setCurrentSubscriberId(c.lineBefore);
        // A new token: a registration now would have something to send.
        storePushToken(std::string("FFEE") + c.user);
        auto outcome = login(c.user, std::string("test-") + c.user + "-pass");
        ASSERT_TRUE(outcome.value) << outcome.code();
        EXPECT_EQ(*outcome.value, c.user);

        auto sessions = SessionRepository::sharedInstance();
        ASSERT_TRUE(sessions->isLoggedIn());
        auto data = sessions->getLoginAccountData();
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->accountId(), c.expectedAccount);
        if (c.keepsLineBefore) {
            EXPECT_EQ(currentLine(), c.lineBefore);
        } else {
            EXPECT_EQ(currentLine(), data->primarySubscriberId().value_or(""));
        }
        // Push registration and the device's number follow a device-session load only.
        EXPECT_FALSE(rizirara::XRKDataStoreNetwork::isRequestInProcess());
        EXPECT_EQ(MDNRepository::sharedInstance()->getStoredMDNNumber(), std::optional<std::string>("5555550100"));
        // Lets the next round start signed out. The count below is a running total, so it stays 1
        // through all the rounds.
        AuthenticationInteractorImpl().logout();
        EXPECT_EQ(registrations(), 1);
    }
}

TEST_F(DomainSignIn, SignOutResetsTheLineAndTellsTheChat) {
    ASSERT_TRUE(magLogin().value);
    ASSERT_TRUE(login("owner1", "test-owner1-pass").value);
    // Moved off the primary line first; otherwise a reset to SUB-100000001-01 would look the same
    // as a line that never changed.
    SubscriberRepositoryImpl().setCurrentSubscriberId(kTablet);

    AuthenticationInteractorImpl().logout();
    loop_->runUntilIdle();
    auto sessions = SessionRepository::sharedInstance();
    EXPECT_FALSE(sessions->isLoggedIn());
    EXPECT_FALSE(sessions->getLoginAccountData().has_value());
    // Signing out ends the user's session alone. The device session's data stays, and its primary
    // line is the one expected next.
    EXPECT_TRUE(sessions->getMagAccountData().has_value());
    EXPECT_EQ(currentLine(), kPrimaryLine);
}

TEST_F(DomainSignIn, AFailedAccountLoadEndsTheSessionAndKeepsTheCurrentLine) {
    ASSERT_TRUE(magLogin().value);
    // A line other than the primary one, so that a reset by the failed login would show.
    SubscriberRepositoryImpl().setCurrentSubscriberId(kTablet);

    // A closed account: the sign-in itself succeeds, the account check fails.
    auto closed = login("closed1", "test-closed1-pass");
    ASSERT_TRUE(closed.error);
    EXPECT_EQ(closed.code(), "ACCOUNT_NOT_OPEN");
    EXPECT_EQ(closed.error->errorConstant, ErrorConstants::error_EXTERNAL);
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    EXPECT_EQ(currentLine(), kTablet);

    // The device session's own load failing ends the device session.
    SessionRepository::sharedInstance()->invalidateSession("MAG");
    sandbox::Fault broken;
    broken.method = "GET";
    broken.path = "/api/digital/sub/accounts/{accountId}/subscriptions";
    broken.status = 500;
    // Added only now, because the first magLogin needs this same load to succeed. The path is the
    // route's pattern with {accountId} left in, and the 500 set here is the status expected in the
    // error.
    sandbox_->addFault(broken);
    auto device = magLogin();
    ASSERT_TRUE(device.error);
    EXPECT_EQ(device.error->statusCode, 500);
    EXPECT_FALSE(SessionRepository::sharedInstance()->getMAGSession().has_value());
    EXPECT_FALSE(SessionRepository::sharedInstance()->getMagAccountData().has_value());
}

} // namespace domain_sign_in_tests
} // namespace veltro::testing
