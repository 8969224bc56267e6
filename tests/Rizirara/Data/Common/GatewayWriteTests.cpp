/*
 * Runs the profile, security and billing-contact interactors, and the cached gateway read, against
 * a scripted gateway to pin down which calls demand a sign-in and which reads outlive the screen
 * that started them. The first fixture keeps its calls in one table, so the same rows run signed
 * in and then on the device session, each driven to its end by run(). The second fixture builds
 * one read whose callbacks write into a shared Heard, while a table of roads decides which status
 * block the read is given. Both compare request and status block counts, so counters are reset or
 * noted before they are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Interest.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "Rizirara/Domain/BillingContact/SubscriberContactEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/ProfileFixture.hpp"

namespace rizirara::testing {
namespace gateway_write_tests {

using veltro::ErrorConstants;

// The owner of account 100000001 on their phone, signed in, with every answer
// the profile and its edits ask for scripted as the gateway would give it.
class SignedInOnlyCalls : public ProfileFixture {
protected:
    using Call = std::function<void(VoidBlock done, FailureBlock failed, ShowStatusBlock status)>;
    // One row of the call table; what goes into the trace, so a failed expectation in the shared
    // loop names the call it belongs to.
    struct Case {
        const char* what;
        Call call;
    };

    // An override hides the base set-up, so it has to be called by hand, and first, before
    // anything is scripted on the fake.
    void SetUp() override {
        ProfileFixture::SetUp();
        fake->script(profileURL(), Answer::respond(200, profileJSON().dump()), "GET");
        // The table holds seven changes but there are only four paths here, so one scripted answer
        // serves several requests. An empty object is enough for each change to count as a
        // success.
        for (const char* path : {"/api/digital/usr/users/u-1", "/api/digital/accounts/100000001/security",
                                 "/api/digital/accounts/100000001/billing-contact",
                                 "/api/digital/accounts/100000001/subscriber-contact"}) {
            fake->script(gateway(path), Answer::respond(200, "{}"), "PUT");
        }
    }

    // One entity carries all three new values, and each update call is handed the whole of it. Its
    // id has to stay u-1 to match the users path scripted in SetUp.
    static std::shared_ptr<UserEntity> owner() {
        return UserEntity::fromData(
            {{"id", "u-1"}, {"username", "taken-over"}, {"email", "taken@example.com"}, {"password", "Taken-Over-1"}});
    }
    static std::shared_ptr<BillingAddressEntity> address() {
        return std::make_shared<BillingAddressEntity>(std::nullopt, "1 Elsewhere Road", std::nullopt, "Peoria",
                                                      std::nullopt, "IL", "61602");
    }

    // The profile and every change the profile's screens make.
    static std::vector<Case> profileCalls() {
        // The profile read must stay first, because the cached-profile test takes it with front().
        // A row added here runs in both halves of the sign-in test, provided SetUp scripts an
        // answer for its path. The interactors are temporaries that are gone before the loop
        // delivers an answer, so a call has to finish without its interactor.
        return {
            {"the profile",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 // The profile itself is dropped so that a read fits the same shape as the
                 // changes; the table compares only whether the call was answered.
                 ProfileInteractorImpl().getProfileInfo([done](auto) { done(); }, failed, status);
             }},
            {"the user name",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 UsersInteractor().updateUsername(owner(), done, failed, status);
             }},
            {"the password",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 UsersInteractor().updatePassword(owner(), done, failed, status);
             }},
            {"the e-mail",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 UsersInteractor().updateEmailID(owner(), done, failed, status);
             }},
            {"the PIN",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 SecurityQstnInteractor().submitPin(kPin, "135790", done, failed, status);
             }},
            {"the security question",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 SecurityQstnInteractor().submitAnswer(
                     std::make_shared<SecurityQstnsEntity>(
                         SecurityQstnsEntity::Question("BIRTH_CITY", "Nowhere", "FIRST_PET", kAnswer)),
                     done, failed, status);
             }},
            {"the billing address",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 BillingContactInteractorImpl().putBillingContact(
                     std::make_shared<BillingContactEntity>(std::nullopt, std::string("Alex"), std::string("Rivera"),
                                                            address(), "5555550100", false),
                     done, failed, status);
             }},
            {"the lines' address",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock status) {
                 BillingContactInteractorImpl().putSubscriberContact(std::make_shared<SubscriberContactEntity>(address()),
                                                                     done, failed, status);
             }},
        };
    }

    // Starts one call and drains the loop before returning, so the outcome is final when the
    // caller looks at it. The status block count starts again from zero for each call, which lets
    // every row be judged on its own.
    std::shared_ptr<Outcome<>> run(const Case& c) {
        auto outcome = std::make_shared<Outcome<>>();
        statusBlockCalls = 0;
        c.call(doneInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        return outcome;
    }
};

// Signed in, each call reaches the gateway; on the device session alone (no
// one signed in, or signed out since) each fails at once with the sign-in
// refusal, before its status block, and nothing goes out.
TEST_F(SignedInOnlyCalls, EachProfileReadAndChangeNeedsAPersonSignedIn) {
    for (const auto& c : profileCalls()) {
        SCOPED_TRACE(c.what);
        // A cached profile could answer without a request, and the count below has to rise by
        // exactly one for each row.
        ProfileCache::clearAll();
        const auto before = fake->requestCount();
        auto outcome = run(c);
        EXPECT_EQ(outcome->calls, 1);
        // The optional itself is compared with true, so a missing value fails here as well and the
        // error's code is printed.
        EXPECT_EQ(outcome->value, true) << outcome->code();
        EXPECT_EQ(fake->requestCount(), before + 1);
    }

    // Only the login session is dropped. The assertion after it makes sure the device session is
    // still there, so the refusals below come from the missing sign-in and not from having no
    // session at all.
    veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    ASSERT_TRUE(veltro::SessionRepository::sharedInstance()->getMAGSession());
    // Noted once, outside the loop, so the check at the end covers all the refused calls together.
    const auto before = fake->requestCount();
    for (const auto& c : profileCalls()) {
        SCOPED_TRACE(c.what);
        auto outcome = run(c);
        EXPECT_EQ(outcome->calls, 1);
        // Stops the test when there is no error, since the next lines dereference it.
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_FORBIDDEN);
        EXPECT_EQ(outcome->code(), RepositoryErrors::kSignInRequired);
        EXPECT_EQ(statusBlockCalls, 0);
    }
    EXPECT_EQ(fake->requestCount(), before);
}

// A profile the device session holds on disk (read with its token by a build
// that asked for none) is not shown to whoever holds the phone, nor its
// security question and answer.
TEST_F(SignedInOnlyCalls, ACachedProfileIsNotShownWithoutASignIn) {
    // The session is dropped before the save, so the entry is written and found while the device
    // session is the current one. The load that follows proves the entry is readable; otherwise an
    // empty cache could explain why no profile is shown.
    veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    ProfileCache::save("100000001", "SUB-1", profileJSON().dump());
    ASSERT_TRUE(ProfileCache::load("100000001", "SUB-1"));
    auto outcome = run(profileCalls().front());
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->code(), RepositoryErrors::kSignInRequired);
    bool answered = false;
    SecurityQstnInteractor().getCurrentSecurityQuestion([&answered](std::shared_ptr<SecurityEntity> security) {
        answered = true;
        EXPECT_FALSE(security);
    });
    // The loop is not run between the call and this check, so the callback has to fire
    // synchronously with no entity; staying silent would fail here.
    EXPECT_TRUE(answered);
    EXPECT_EQ(fake->requestCount(), 0u);
}

// A cache-first read of {"n": <int>} from /api/digital/count, made by a
// change on its road to its request or by a screen for itself, while the
// screen's load is the interest current.
class ReadsOfAChange : public DomainTest {
protected:
    using Read = std::function<void(const ShowStatusBlock& status)>;
    using Road = std::function<void(const ShowStatusBlock& screensProgress, const Read& read)>;
    // What a read reported. It is shared with the callbacks because the held answer arrives after
    // read() has returned; answers is a count, so a second answer would show, and error stays null
    // unless the read fails.
    struct Heard {
        int answers = 0;
        std::shared_ptr<ErrorEntity> error;
    };

    // The CachedGatewayRead is a local that is gone by the time a held answer arrives, so its
    // callbacks capture by value and keep Heard alive themselves.
    void read(const ShowStatusBlock& status, const std::shared_ptr<Heard>& heard) const {
        CachedGatewayRead<int> count;
        count.name = veltro::CacheNames::singleAccount;
        count.keySuffix = "42";
        count.function = "count()";
        count.decode = [](const std::string& body) -> std::optional<int> {
            auto json = veltro::BaseEntity::parseJSON(body);
            // The object check has to come first, because indexing another JSON type with a string
            // key throws. A missing n reads as null and is refused like a wrong type: {"n":7}
            // gives 7, while {} and {"n":"7"} give nothing.
            if (!json || !json->is_object() || !(*json)["n"].is_number_integer()) return std::nullopt;
            return (*json)["n"].get<int>();
        };
        count.send = [url = gateway("/api/digital/count")](veltro::ConnectionManager::SuccessBlock sent,
                                                           veltro::ConnectionManager::FailureBlock failed) {
            veltro::BaseDataStore().sendDataStoreRequest(
                veltro::ConnectionRequest::make(url, veltro::HttpMethod::GET), std::move(sent), std::move(failed));
        };
        count.run([heard](int) { ++heard->answers; }, [heard](std::shared_ptr<ErrorEntity> error) {
            heard->error = std::move(error);
        }, status);
    }

    // A screen's progress as its presenter shows it: the work it is handed
    // runs as the screen's load, the screen's interest current.
    ShowStatusBlock screensProgress(std::shared_ptr<platform::Interest> screen) {
        // The scope needs a name to last until work() returns; an unnamed temporary would end at
        // its own semicolon, and the work would start without the screen's interest.
        return [this, screen = std::move(screen)](std::function<void()> work) {
            ++statusBlockCalls;
            platform::Interest::Scope whose(screen);
            work();
        };
    }
};

// The screen stops waiting (a person leaves it, or its load begins anew)
// while the read is under way: a change's read goes on to its answer, with
// the change's progress shown, as the change itself does; the screen's own
// read ends as before.
TEST_F(ReadsOfAChange, AChangesReadsRunOnWhenTheScreenStopsWaitingAndTheScreensOwnEnd) {
    struct Case {
        const char* what;
        Road road;
        bool runsOn;
        int progressShown;
    };
    // The rows cross who reads, a change or the screen, with whether a status block is passed on.
    // Who reads decides runsOn alone, and the status block decides progressShown alone.
    const std::vector<Case> cases = {
        {"a change's read through the status block it is handed",
         [](const ShowStatusBlock& progress, const Read& read) {
             GatewayWrite::readFirst(progress, [&](const ShowStatusBlock& forTheReads) { read(forTheReads); });
         },
         true, 1},
        {"a change's read without a status block",
         [](const ShowStatusBlock& progress, const Read& read) {
             // The block offered by readFirst is ignored, so the expected count of 0 also shows
             // that readFirst does not call the screen's progress on its own account.
             GatewayWrite::readFirst(progress, [&](const ShowStatusBlock&) { read(nullptr); });
         },
         true, 0},
        {"the screen's read through its progress",
         [](const ShowStatusBlock& progress, const Read& read) { read(progress); }, false, 1},
        {"the screen's read without a status block",
         [](const ShowStatusBlock&, const Read& read) { read(nullptr); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the 7 cached by an earlier row would answer the next one, leaving no
        // request under way to be cancelled or to run on.
        GatewayCache::clearAll(veltro::CacheNames::singleAccount);
        // The answer is held back so that the screen stops waiting while the request is still
        // open.
        fake->script(gateway("/api/digital/count"), Answer::hold(Answer::respond(200, R"({"n":7})")));
        statusBlockCalls = 0;
        // Cancelled tasks pile up over the rows, so each row compares against the number it
        // started with.
        const auto cancelledBefore = fake->cancelledTasks().size();
        auto heard = std::make_shared<Heard>();
        screenStopsWaitingDuring([&](const std::shared_ptr<platform::Interest>& screen) {
            c.road(screensProgress(screen), [this, heard](const ShowStatusBlock& status) { read(status, heard); });
        });
        EXPECT_EQ(statusBlockCalls, c.progressShown);
        if (c.runsOn) {
            EXPECT_EQ(fake->cancelledTasks().size(), cancelledBefore);
            EXPECT_EQ(heard->answers, 1);
            // The streamed text is evaluated only when the expectation fails, which is when error
            // is set, so the dereference never meets a null pointer.
            EXPECT_FALSE(heard->error) << "failed with constant " << static_cast<int>(heard->error->errorConstant);
        } else {
            // The screen's own read costs exactly one cancelled task and is still told about it:
            // it gets error_SYSTEM instead of silence, and no answer.
            EXPECT_EQ(fake->cancelledTasks().size(), cancelledBefore + 1);
            EXPECT_EQ(heard->answers, 0);
            ASSERT_NE(heard->error, nullptr);
            EXPECT_EQ(heard->error->errorConstant, ErrorConstants::error_SYSTEM);
        }
    }
}

} // namespace gateway_write_tests
} // namespace rizirara::testing
