/*
 * Tests saving a Zuva lease preference, which takes two steps: the line's contracts are read, from
 * the cache or the gateway, and the sequence number of the first Zuva lease among them is then
 * sent with the chosen option in a PUT. Each test scripts the contracts answer, and where a PUT is
 * expected also its answer, before starting the save. Both steps land in one request log, so
 * preferenceRequests counts the preference calls apart from the contract reads. A successful save
 * also removes the cached contracts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceInteractorImpl.hpp"
#include "tests/Rizirara/Data/SubscriptionContract/ContractsTest.hpp"

namespace rizirara::testing {
namespace zuva_lease_preference_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Preference = SubscriptionContractEntity::ZuvaPreference;

class ZuvaLeasePreferenceTest : public ContractsTest {
protected:
    struct Result {
        int successes = 0;
        int failures = 0;
        std::shared_ptr<ErrorEntity> error;
    };
    // inSuccess runs inside the success callback, so a test can look at the cache at that very
    // moment and not just after the loop is idle.
    Result save(Preference preference, std::function<void()> inSuccess = nullptr) {
        auto result = std::make_shared<Result>();
        ZuvaLeasePreferenceInteractorImpl().saveZuvaLeasePreference(
            preference,
            [result, inSuccess] {
                ++result->successes;
                if (inSuccess) inSuccess();
            },
            [result](std::shared_ptr<ErrorEntity> error) {
                ++result->failures;
                result->error = std::move(error);
            });
        loop->runUntilIdle();
        return *result;
    }
    // The given members are merged over a base holding just the term and duration, so a lease kind
    // or sequence number is present only when a test names it.
    static json contract(const json& members) {
        json c = {{"contractTermInMonths", 24}, {"durationInMonths", 3}};
        c.update(members);
        return c;
    }
    void scriptContracts(const json& contracts) {
        fake->script(contractsPath() + "/zuva-contracts", Answer::respond(200, json{{"contracts", contracts}}.dump()));
    }
    std::string preferenceURL() const {
        return gateway("/api/digital/sub/accounts/100000001/subscriptions/5555550100/zuva-preference");
    }
    std::size_t preferenceRequests() const {
        std::size_t count = 0;
        for (const auto& request : fake->requests()) {
            if (request.url == preferenceURL()) ++count;
        }
        return count;
    }
};

// The plain lease with number 1 is passed over. The second contract counts as a Zuva lease through
// zuvaLeaseInd alone, so 3 is sent and the 5 of the later ZUVALEASE contract is not used.
TEST_F(ZuvaLeasePreferenceTest, TheFirstZuvaLeaseSequenceNumberIsSentAsANumber) {
    scriptContracts(json::array({contract({{"contractType", "LEASE"}, {"leaseSequenceNumber", 1}}),
                     contract({{"zuvaLeaseInd", true}, {"leaseSequenceNumber", 3}}),
                     contract({{"contractType", "ZUVALEASE"}, {"leaseSequenceNumber", 5}})}));
    fake->script(preferenceURL(), Answer::respond(200), "PUT");
    auto result = save(Preference::notInterested);
    EXPECT_EQ(result.successes, 1);
    EXPECT_EQ(result.failures, 0);
    auto sent = fake->lastRequest();
    ASSERT_TRUE(sent && sent->body);
    EXPECT_EQ(sent->method, "PUT");
    EXPECT_EQ(sent->url, preferenceURL());
    // JSON comparison keeps kinds apart: a paramValue of "3" would not equal 3.
    EXPECT_EQ(json::parse(*sent->body), (json{{"option", "NOT_INTERESTED"}, {"paramValue", 3}}));
}

// In the last case the first Zuva lease has no number. The save fails there and does not move on
// to the second one, whose number is 2.
TEST_F(ZuvaLeasePreferenceTest, WithoutAZuvaLeaseOrItsSequenceNumberTheCallFailsAndSendsNothing) {
    struct Case {
        const char* name;
        json contracts;
    };
    const Case cases[] = {
        {"no contracts", json::array()},
        {"only a lease", json::array({contract({{"contractType", "LEASE"}, {"leaseSequenceNumber", 1}})})},
        {"zuva lease without number", json::array({contract({{"zuvaLeaseInd", true}}),
                                                    contract({{"zuvaLeaseInd", true}, {"leaseSequenceNumber", 2}})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Contracts read for one case stay cached for the line; without this the next case would
        // be judged on the previous contracts.
        GatewayCache::clear(CacheNames::subscriptionContract, kLine);
        scriptContracts(c.contracts);
        auto result = save(Preference::interested);
        EXPECT_EQ(result.successes, 0);
        ASSERT_EQ(result.failures, 1);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
    }
    // The contract reads did go out, so the total request count would not be 0 here.
    EXPECT_EQ(preferenceRequests(), 0u);
}

TEST_F(ZuvaLeasePreferenceTest, ASavedPreferenceDropsTheCachedContractsBeforeSuccess) {
    scriptContracts(json::array({contract({{"zuvaLeaseInd", true}, {"leaseSequenceNumber", 7}})}));
    // The answers are used in order: 500 for the first PUT, 204 for the second.
    fake->script(preferenceURL(),
                 std::vector<Answer>{Answer::respond(500, R"({"errors":[{"code":"DOWN","message":"x"}]})"),
                                     Answer::respond(204)},
                 "PUT");
    auto failed = save(Preference::interested);
    ASSERT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.error->code, "DOWN");
    // A refused PUT leaves the contracts cached, which lets the second save skip the read.
    EXPECT_TRUE(GatewayCache::load(CacheNames::subscriptionContract, kLine));

    // Starts as true so that the check below also fails if the success callback never runs.
    bool cachedInSuccess = true;
    auto saved = save(Preference::notSet, [&] {
        cachedInSuccess = GatewayCache::load(CacheNames::subscriptionContract, kLine).has_value();
    });
    EXPECT_EQ(saved.successes, 1);
    EXPECT_FALSE(cachedInSuccess);
    EXPECT_EQ(json::parse(*fake->lastRequest()->body)["option"], "NOT_SET");
    // The first save read the contracts from the gateway, the second from the cache.
    EXPECT_EQ(fake->requestCount(), 3u);
}

// The save is a change: a person who leaves the screen (or whose screen
// loads anew) while the line's contracts are read again still has the
// preference sent, as a payment would be.
TEST_F(ZuvaLeasePreferenceTest, TheContractReadOfASaveRunsOnWhenTheScreenStopsWaiting) {
    const json contracts = json::array({contract({{"zuvaLeaseInd", true}, {"leaseSequenceNumber", 7}})});
    // The contracts answer is held back so that the read is still open when the screen stops
    // waiting.
    fake->script(contractsPath() + "/zuva-contracts",
                 Answer::hold(Answer::respond(200, json{{"contracts", contracts}}.dump())));
    fake->script(preferenceURL(), Answer::respond(200), "PUT");
    auto result = std::make_shared<Result>();
    screenStopsWaitingDuring([result](const auto&) {
        ZuvaLeasePreferenceInteractorImpl().saveZuvaLeasePreference(
            Preference::interested, [result] { ++result->successes; },
            [result](std::shared_ptr<ErrorEntity> error) {
                ++result->failures;
                result->error = std::move(error);
            });
    });
    EXPECT_TRUE(fake->cancelledTasks().empty());
    EXPECT_EQ(result->failures, 0) << (result->error ? static_cast<int>(result->error->errorConstant) : -1);
    EXPECT_EQ(result->successes, 1);
    ASSERT_EQ(preferenceRequests(), 1u);
    EXPECT_EQ(json::parse(*fake->lastRequest()->body), (json{{"option", "INTERESTED"}, {"paramValue", 7}}));
}

// The gateway's own code reaches the caller unchanged, unlike the missing-lease cases, which end
// in error_INTERNAL.
TEST_F(ZuvaLeasePreferenceTest, AFailedContractReadIsHandedOn) {
    fake->script(contractsPath() + "/zuva-contracts",
                 Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN","message":"no"}]})"));
    auto result = save(Preference::interested);
    ASSERT_EQ(result.failures, 1);
    EXPECT_EQ(result.error->code, "403_FORBIDDEN");
    EXPECT_EQ(preferenceRequests(), 0u);
}

} // namespace zuva_lease_preference_repository_impl_tests
} // namespace rizirara::testing
