/*
 * Covers the interactor that stores the chosen line, finds the primary one and sends caller ID
 * changes. A test first puts account data on the device session and scripts the line list, then
 * calls the interactor with blocks that write into a shared Outcome, and runs the loop until the
 * answer is in. The chosen line's id, item id and number are kept outside the interactor object,
 * so they can be read back through other objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Subscribers/Subscriber.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace subscribers_interactor_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;

class SubscribersInteractorTest : public DomainTest {
protected:
    static constexpr const char* kAccount = "100000001";

    // Until this is called there is no account id in the session, which the first test depends on.
    static void deviceAccountData(std::optional<std::string> primarySubscriberId = std::string("S1")) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::move(primarySubscriberId), "I", "R", 3, veltro::AccountRoleType::device_user,
            veltro::AccountRoleType::device_user, std::string("5550001"), std::nullopt, std::nullopt, std::nullopt));
    }
    // S1 is marked primary and stands in the middle, so taking the first or the last entry would
    // give the wrong line. The values are easy to tell apart: S2 has the number 555S2 and the item
    // id I-S2.
    void scriptLines() {
        json lines = json::array();
        for (const char* id : {"S0", "S1", "S2"}) {
            lines.push_back({{"id", id}, {"ptn", std::string("555") + id}, {"nickName", id},
                             {"itemId", std::string("I-") + id}, {"primary", std::string(id) == "S1"}});
        }
        fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                     Answer::respond(200, lines.dump()));
    }

    // The account's primary line (S1) on the device session, as the gateway lists it.
    std::shared_ptr<SubscriberEntity> primaryLine() {
        deviceAccountData();
        scriptLines();
        // Stays null when the load fails, which is why the callers assert on it. A success leaves
        // the outcome untouched, so calls counted afterwards belong to the update alone.
        std::shared_ptr<SubscriberEntity> line;
        SubscribersInteractorImpl().getPrimarySubscriber([&](std::shared_ptr<SubscriberEntity> s) { line = s; },
                                                         failure(), countingStatusBlock());
        loop->runUntilIdle();
        return line;
    }

    // Success and failure raise the same counter, so calls == 1 means that one of the two blocks
    // ran, and ran once.
    struct Outcome {
        int calls = 0;
        std::string text;  // the line id, or the MDN
        std::shared_ptr<ErrorEntity> error;
    };
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    // The blocks copy the shared pointer as it is when they are made. Once a test assigns a new
    // Outcome, a late call from an earlier request would still land in the old one.
    std::function<void(std::shared_ptr<SubscriberEntity>)> lineSuccess() {
        return [o = outcome](std::shared_ptr<SubscriberEntity> s) { ++o->calls; o->text = s->id; };
    }
    FailureBlock failure() {
        return [o = outcome](std::shared_ptr<ErrorEntity> e) { ++o->calls; o->error = std::move(e); };
    }
};

// The loop is not run before the checks: the failure has to arrive before getSubscribers returns,
// without a request or a status callback.
TEST_F(SubscribersInteractorTest, ListingWithoutAnAccountFailsAtOnce) {
    SubscribersInteractorImpl().getSubscribers([o = outcome](SubscriberEntityList) { ++o->calls; }, failure(),
                                               countingStatusBlock());
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_NE(outcome->error, nullptr);
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(outcome->error->message, "AccountId not found");
    EXPECT_EQ(outcome->error->statusCode, 999);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(SubscribersInteractorTest, TheChosenLineIsStoredUncheckedAndReadBackAsTheCurrentLine) {
    deviceAccountData();
    scriptLines();
    SubscribersInteractorImpl interactor;
    // All three values are taken as given. The id is compared with the account's lines only when
    // the line itself is asked for, so "NOT-A-LINE" can be stored and read back, and
    // getCurrentSubscriber is what fails.
    interactor.setCurrentSubscriberInfo("S2", "555S2", "I-S2");
    EXPECT_EQ(interactor.getCurrentSubscriberId(), "S2");
    EXPECT_EQ(interactor.getCurrentSubscriberItemId(), "I-S2");
    EXPECT_EQ(Subscriber::sharedInstance()->mdn(), "555S2");
    interactor.getCurrentSubscriber(lineSuccess(), failure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(outcome->text, "S2");

    interactor.setCurrentSubscriberInfo("NOT-A-LINE", "", "");
    // Read through a new repository object, so the id cannot just be a member of the interactor.
    EXPECT_EQ(SubscriberRepositoryImpl().getCurrentSubscriberId(), "NOT-A-LINE");
    outcome = std::make_shared<Outcome>();
    interactor.getCurrentSubscriber(lineSuccess(), failure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_NE(outcome->error, nullptr);
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_INTERNAL);
}

TEST_F(SubscribersInteractorTest, ResetMakesThePrimaryLineCurrentAndKeepsItemIdAndMDN) {
    deviceAccountData("S1");
    SubscribersInteractorImpl interactor;
    interactor.setCurrentSubscriberInfo("S2", "555S2", "I-S2");
    // Only the id goes back to the primary line. Afterwards S1 is current while item id and number
    // are still those of S2, so the three no longer describe one line.
    interactor.resetToPrimarySubscriberId();
    EXPECT_EQ(interactor.getCurrentSubscriberId(), "S1");
    EXPECT_EQ(interactor.getCurrentSubscriberItemId(), "I-S2");
    EXPECT_EQ(Subscriber::sharedInstance()->mdn(), "555S2");

    // Without a primary line in the session the empty id is stored and kept.
    veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    interactor.resetToPrimarySubscriberId();
    // The session has a primary line again, but the stored empty id is not replaced by S1.
    deviceAccountData("S1");
    EXPECT_EQ(SubscribersInteractorImpl().getCurrentSubscriberId(), "");
}

TEST_F(SubscribersInteractorTest, PrimaryMDNIsTheMarkedLinesNumber) {
    // What is reported before the test has stored a number.
    EXPECT_EQ(Subscriber::sharedInstance()->mdn(), "1234567890");
    deviceAccountData();
    scriptLines();
    // The number is the ptn of the line marked primary in the list, not the 5550001 in the
    // session's account data.
    SubscribersInteractorImpl().getPrimaryMDN([o = outcome](std::string mdn) { ++o->calls; o->text = mdn; },
                                              failure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->text, "555S1");
}

TEST_F(SubscribersInteractorTest, CallerIdUpdateIsNotSentWhenThePrimaryAccountCannotBeLoaded) {
    const auto line = primaryLine();
    ASSERT_NE(line, nullptr);
    // The prefix also covers URLs that go on after "users", so the read fails whatever follows.
    fake->scriptPrefix(gateway("/api/digital/usr/users"),
                       Answer::respond(500, R"({"errors":[{"code":"500_USERS","message":"Down."}]})"));
    // The requests that primaryLine made are already recorded; those from this index on belong to
    // the update.
    const auto before = fake->requestCount();
    SubscribersInteractorImpl().updateCallerID(line, [o = outcome] { ++o->calls; }, failure(),
                                               countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_NE(outcome->error, nullptr);
    EXPECT_EQ(outcome->error->code, "500_USERS");
    for (std::size_t i = before; i < fake->requests().size(); ++i) {
        // The method is checked and not the count, because the failed read of the users is a
        // request itself.
        EXPECT_NE(fake->requests()[i].method, "PUT");
    }
}

// The caller ID is a change: a person who leaves the screen (or whose screen
// loads anew) while the account it goes to is read still has it sent.
TEST_F(SubscribersInteractorTest, TheAccountReadOfACallerIdUpdateRunsOnWhenTheScreenStopsWaiting) {
    const auto line = primaryLine();
    ASSERT_NE(line, nullptr);
    // The one user returned is the owner of the signed-in account, so the read gives the update an
    // account to go to.
    const json users = json::array({{{"id", "u1"},
                                     {"accountSecurityContexts",
                                      json::array({{{"accountId", kAccount}, {"role", "ACCOUNT_OWNER"}}})}}});
    // Held, so that the read is still open when the screen stops waiting. The GET and the PUT are
    // scripted apart by method.
    fake->script(gateway("/api/digital/usr/users"), Answer::hold(Answer::respond(200, users.dump())), "GET");
    const auto put = gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/S1");
    fake->script(put, Answer::respond(200, "{}"), "PUT");
    screenStopsWaitingDuring([&](const auto&) {
        SubscribersInteractorImpl().updateCallerID(line, [o = outcome] { ++o->calls; }, failure(),
                                                   countingStatusBlock());
    });
    // No cancelled task, one completion and a PUT as the last request show together that the read
    // ran to its end and the change was sent after it.
    EXPECT_TRUE(fake->cancelledTasks().empty());
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->error) << "failed with constant " << static_cast<int>(outcome->error->errorConstant);
    ASSERT_TRUE(fake->lastRequest());
    EXPECT_EQ(fake->lastRequest()->method, "PUT");
    EXPECT_EQ(fake->lastRequest()->url, put);
}

} // namespace subscribers_interactor_impl_tests
} // namespace rizirara::testing
