/*
 * Exercises SubscriberRepositoryImpl in its two roles: it keeps the current line's id and item id
 * in the user defaults, and it reads an account's lines from the gateway through a cache. The run
 * helper passes recording callbacks to a repository call, notes whether an answer came before the
 * call returned, then drains the loop. Tests script the gateway first, call the repository, and
 * then compare the recorded result with the request count, the status block count and the cache
 * contents. Lists are cached per account, and a successful caller id update drops them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace subscriber_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

// Builds one line as the gateway would send it: line("S1", true) gives id S1, ptn 555S1, nickName
// "Line S1", itemId I-S1 and primary true. Without the second argument the primary key is left
// out, which is a different input from primary false.
json line(const std::string& id, std::optional<bool> primary = std::nullopt) {
    json body = {{"id", id}, {"ptn", "555" + id}, {"nickName", "Line " + id}, {"itemId", "I-" + id}};
    if (primary) body["primary"] = *primary;
    return body;
}

class SubscriberRepositoryTest : public DomainTest {
protected:
    // Only the primary line id varies; the account stays 100000001, so tests can tell by the id
    // alone which account data was used.
    static veltro::AccountData accountData(std::optional<std::string> primarySubscriberId) {
        return veltro::AccountData("100000001", std::move(primarySubscriberId), "I", "R", 3,
                                   veltro::AccountRoleType::account_owner, veltro::AccountRoleType::account_owner,
                                   std::string("5555550100"), std::nullopt, std::nullopt, std::nullopt);
    }
    std::string subscriptions(const std::string& accountId) const {
        return gateway("/api/digital/sub/accounts/" + accountId + "/subscriptions");
    }
    void scriptLines(const std::string& accountId, const json& lines) {
        fake->script(subscriptions(accountId), Answer::respond(200, lines.dump()));
    }

    template <typename T>
    struct Result {
        // Counts success and failure together, so 1 shows that exactly one of the two callbacks
        // ran.
        int calls = 0;
        std::optional<T> value;
        std::shared_ptr<ErrorEntity> error;
        // True when a callback ran inside the call itself, which is how a cached answer is told
        // from one that needed the loop.
        bool answeredBeforeReturn = false;
    };

    // Runs `call` with recording closures and the counting status block.
    template <typename T, typename Call>
    Result<T> run(Call call) {
        // Shared with the callbacks, which may still be held by pending work when run returns its
        // copy.
        auto result = std::make_shared<Result<T>>();
        call([result](T v) { ++result->calls; result->value = std::move(v); },
             [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = std::move(e); },
             countingStatusBlock());
        // Must be taken before the loop runs; afterwards a network answer would look the same as a
        // cached one.
        result->answeredBeforeReturn = result->calls > 0;
        loop->runUntilIdle();
        return *result;
    }
    Result<SubscriberEntityList> getSubscribers(const std::string& accountId) {
        return run<SubscriberEntityList>([&](auto s, auto f, auto b) {
            SubscriberRepositoryImpl().getSubscribers(accountId, s, f, b);
        });
    }
    // The shape of an error raised without a gateway answer: error_INTERNAL, no code, no message
    // and status code 999. A null error ends only this helper, and the calling test goes on.
    static void expectInternal(const std::shared_ptr<ErrorEntity>& error) {
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(error->code, std::nullopt);
        EXPECT_EQ(error->message, std::nullopt);
        EXPECT_EQ(error->statusCode, 999);
    }
};

TEST_F(SubscriberRepositoryTest, CurrentLineFallsBackToThePrimaryLineOnlyWhenNothingIsStored) {
    captureDebugLog();
    SubscriberRepositoryImpl repository;
    EXPECT_EQ(repository.getCurrentSubscriberId(), "");
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("No current SubscriberID stored: the primary line is current"), std::string::npos);
    EXPECT_NE(joinedLog().find("No primary SubscriberID: the session holds no account data with one"),
              std::string::npos);
    // Having no stored line and no account data is a normal state, so the log must explain it
    // without a FATAL entry.
    EXPECT_EQ(joinedLog().find("FATAL"), std::string::npos) << "a state of every first launch, not a fault";

    // With no line stored, the current line follows the primary line of the account data, here
    // S-MAG.
    veltro::SessionRepository::sharedInstance()->setMagAccountData(accountData("S-MAG"));
    EXPECT_EQ(repository.getCurrentSubscriberId(), "S-MAG");
    signIn();
    veltro::SessionRepository::sharedInstance()->setLoginAccountData(accountData("S-LOGIN"));
    // After sign-in the login account data takes precedence over the earlier data, so the primary
    // line changes from S-MAG to S-LOGIN, and the current line with it.
    EXPECT_EQ(repository.getPrimarySubscriberId(), "S-LOGIN");
    EXPECT_EQ(repository.getCurrentSubscriberId(), "S-LOGIN");

    // Once a value has been set, the getter returns exactly that value and no longer falls back to
    // S-LOGIN, although a primary line is still available.
    repository.setCurrentSubscriberId("");
    EXPECT_EQ(repository.getCurrentSubscriberId(), "");
    // Every instance sees the one stored line, which outlives the process.
    SubscriberRepositoryImpl().setCurrentSubscriberId("S-2");
    EXPECT_EQ(repository.getCurrentSubscriberId(), "S-2");
    ASSERT_TRUE(platform::UserDefaults::standard()->synchronize());
    // A second UserDefaults object on the same file has to read the value from disk, much as a new
    // process would; synchronize must come first so that the file holds it.
    platform::UserDefaults reread(platform::UserDefaults::standard()->file());
    EXPECT_EQ(reread.stringForKey("SubscriberID"), "S-2");
}

TEST_F(SubscriberRepositoryTest, ItemIdWithoutStoredValueIsEmptyAndLogsSo) {
    captureDebugLog();
    SubscriberRepositoryImpl repository;
    // Unlike the line id, the item id has no primary line to fall back to.
    EXPECT_EQ(repository.getCurrentSubscriberItemId(), "");
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("No current SubscriberItemID stored"), std::string::npos);
    EXPECT_EQ(joinedLog().find("FATAL"), std::string::npos);
    repository.setCurrentSubscriberItemId("ITEM-7");
    EXPECT_EQ(SubscriberRepositoryImpl().getCurrentSubscriberItemId(), "ITEM-7");
    repository.setCurrentSubscriberItemId("");
    EXPECT_EQ(repository.getCurrentSubscriberItemId(), "");
}

TEST_F(SubscriberRepositoryTest, PrimaryLineIsTheFirstMarkedElseTheFirst) {
    struct Row {
        const char* accountId;
        json lines;
        // No value means that both lookups are expected to fail.
        std::optional<std::string> primaryId;
    };
    // In A1 both S2 and S3 are marked, and the earlier S2 wins over the unmarked S1. In A2 no line
    // is marked true, so the first one, S1, counts as primary. A3 has no lines, which is an
    // internal error and not an empty success.
    const std::vector<Row> rows = {
        {"A1", json::array({line("S1", false), line("S2", true), line("S3", true)}), "S2"},
        {"A2", json::array({line("S1"), line("S2", false)}), "S1"},
        {"A3", json::array(), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.accountId);
        // Each row has its own account, so a list cached for one row cannot answer for the next.
        scriptLines(row.accountId, row.lines);
        auto primary = run<std::shared_ptr<SubscriberEntity>>([&](auto s, auto f, auto b) {
            SubscriberRepositoryImpl().getPrimarySubscriber(row.accountId, s, f, b);
        });
        // The id lookup must follow the same rule as the entity lookup, so both run on the same
        // row.
        auto primaryId = run<std::string>([&](auto s, auto f, auto b) {
            SubscriberRepositoryImpl().getPrimarySubscriberId(row.accountId, s, f, b);
        });
        EXPECT_EQ(primary.calls, 1);
        EXPECT_EQ(primaryId.calls, 1);
        if (row.primaryId) {
            ASSERT_TRUE(primary.value.has_value());
            EXPECT_EQ((*primary.value)->id, *row.primaryId);
            EXPECT_EQ(primaryId.value, row.primaryId);
        } else {
            expectInternal(primary.error);
            expectInternal(primaryId.error);
        }
    }
}

TEST_F(SubscriberRepositoryTest, ACachedListAnswersAtOnceWithoutStatusBlockOrRequest) {
    scriptLines("100000001", json::array({line("S1", true), line("S2")}));
    auto first = getSubscribers("100000001");
    ASSERT_TRUE(first.value.has_value());
    // The first read goes to the gateway, so its answer arrives only once the loop runs.
    EXPECT_FALSE(first.answeredBeforeReturn);
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(fake->lastRequest()->method, "GET");

    auto second = getSubscribers("100000001");
    EXPECT_TRUE(second.answeredBeforeReturn);
    ASSERT_TRUE(second.value.has_value());
    ASSERT_EQ(second.value->size(), 2u);
    EXPECT_EQ((*second.value)[1]->id, "S2");
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);

    // A line missing from the cached list is not looked up on the network.
    auto missing = run<std::shared_ptr<SubscriberEntity>>([](auto s, auto f, auto b) {
        SubscriberRepositoryImpl().getSubscriber("100000001", "S9", s, f, b);
    });
    // S9 is not in the cached list of S1 and S2, so the lookup fails with an internal error; the
    // request count below stays at 1.
    expectInternal(missing.error);
    auto found = run<std::shared_ptr<SubscriberEntity>>([](auto s, auto f, auto b) {
        SubscriberRepositoryImpl().getSubscriber("100000001", "S2", s, f, b);
    });
    ASSERT_TRUE(found.value.has_value());
    EXPECT_EQ((*found.value)->itemID, "I-S2");
    EXPECT_EQ(fake->requestCount(), 1u);
}

TEST_F(SubscriberRepositoryTest, OneAccountsCachedLinesNeverAnswerForAnother) {
    scriptLines("100000001", json::array({line("S1")}));
    scriptLines("100000002", json::array({line("T1")}));
    // The two accounts have different line ids, so a list served from the wrong account would show
    // S1 where T1 is expected.
    EXPECT_EQ((*getSubscribers("100000001").value)[0]->id, "S1");
    auto other = getSubscribers("100000002");
    ASSERT_TRUE(other.value.has_value());
    EXPECT_EQ((*other.value)[0]->id, "T1");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SubscriberRepositoryTest, AnUndecodableAnswerIsCachedFailsAndCountsAsAMissNextTime) {
    captureDebugLog();
    // The second line has only an id and does not decode. One such line fails the whole list, even
    // though S1 is complete.
    json bad = json::array({line("S1"), json{{"id", "S2"}}});
    fake->script(subscriptions("100000001"), std::vector<Answer>{Answer::respond(200, bad.dump()),
                                                                  Answer::respond(200, json::array({line("S1")}).dump())});
    auto first = getSubscribers("100000001");
    ASSERT_NE(first.error, nullptr);
    EXPECT_EQ(first.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(first.error->statusCode, 999);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    // The raw body is stored although it could not be decoded, so an entry in the cache does not
    // by itself mean that a read will succeed.
    EXPECT_EQ(GatewayCache::load(CacheNames::allSubscribers, "100000001"), bad.dump());

    auto second = getSubscribers("100000001");
    ASSERT_TRUE(second.value.has_value());
    // The stored body is unusable and counts as a miss: the second read runs the status block and
    // sends a request again.
    EXPECT_EQ(statusBlockCalls, 2);
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SubscriberRepositoryTest, GatewayFailureCarriesTheGatewayErrorAndTouchesNoCache) {
    scriptLines("100000001", json::array({line("S1")}));
    getSubscribers("100000001");
    // The list is removed so that the next read has to reach the gateway, which now answers 403.
    GatewayCache::clear(CacheNames::allSubscribers, "100000001");
    fake->script(subscriptions("100000001"),
                 Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN","message":"Not yours."}]})"));
    auto result = getSubscribers("100000001");
    EXPECT_EQ(result.calls, 1);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->code, "403_FORBIDDEN");
    // The error body must not be stored as if it were a list of lines.
    EXPECT_EQ(GatewayCache::load(CacheNames::allSubscribers, "100000001"), std::nullopt);
}

TEST_F(SubscriberRepositoryTest, CallerIdUpdateSendsTheLineAndDropsCachedListsAndProfiles) {
    scriptLines("100000001", json::array({line("S1", true)}));
    auto lines = getSubscribers("100000001");
    ASSERT_TRUE(lines.value.has_value());
    // Put in directly under the key account|line, so that the test can watch a profile entry
    // without loading one.
    GatewayCache::saveBody(CacheNames::profile, "100000001|S1", "{}");
    const auto put = gateway("/api/digital/sub/accounts/100000001/subscriptions/S1");
    // The answers are used in order: the first update fails with 500, the second succeeds.
    fake->script(put, std::vector<Answer>{Answer::respond(500, R"({"errors":[{"code":"500_DOWN"}]})"),
                                          Answer::respond(200, "{}")});

    // The update's success callback takes no argument, so the wrapper passes true to the recorder;
    // a value of true then stands for success.
    auto refused = run<bool>([&](auto s, auto f, auto b) {
        SubscriberRepositoryImpl().updateCallerID((*lines.value)[0], "100000001", [s] { s(true); }, f, b);
    });
    ASSERT_NE(refused.error, nullptr);
    EXPECT_EQ(refused.error->code, "500_DOWN");
    // A failed update leaves the cached list in place.
    EXPECT_TRUE(GatewayCache::load(CacheNames::allSubscribers, "100000001").has_value());

    auto updated = run<bool>([&](auto s, auto f, auto b) {
        SubscriberRepositoryImpl().updateCallerID((*lines.value)[0], "100000001", [s] { s(true); }, f, b);
    });
    EXPECT_EQ(updated.value, true);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "PUT");
    EXPECT_EQ(request->url, put);
    // The line came without a caller id, and the key is still sent, as null. A request without a
    // body would parse as JSON null and fail the comparison instead of throwing.
    EXPECT_EQ(json::parse(request->body.value_or("null")), (json{{"callerId", nullptr}, {"nickName", "Line S1"}}));
    EXPECT_EQ(GatewayCache::load(CacheNames::allSubscribers, "100000001"), std::nullopt);
    EXPECT_EQ(GatewayCache::load(CacheNames::profile, "100000001|S1"), std::nullopt);

    // Earlier calls have already raised the counter, so only the difference matters: one more call
    // shows that the next read no longer comes from the cache.
    const int before = statusBlockCalls;
    getSubscribers("100000001");
    EXPECT_EQ(statusBlockCalls, before + 1);
}

// A null line is reported through the failure callback, once, before anything is sent.
TEST_F(SubscriberRepositoryTest, CallerIdUpdateWithoutALineFailsOnce) {
    auto result = run<bool>([](auto s, auto f, auto b) {
        SubscriberRepositoryImpl().updateCallerID(nullptr, "100000001", [s] { s(true); }, f, b);
    });
    EXPECT_EQ(result.calls, 1);
    expectInternal(result.error);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace subscriber_repository_impl_tests
} // namespace rizirara::testing
