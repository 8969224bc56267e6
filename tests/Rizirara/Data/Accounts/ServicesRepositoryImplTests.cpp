/*
 * Checks how the current services decode and how their answers are cached for each pair of account
 * and line. use() puts the account and the line into shared state, script() sets the gateway's
 * answer for a pair, and get() reads whatever pair is current, so use() has to come before get().
 * The service code in each answer tells which entry a read was served from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Rizirara/Data/Accounts/Services/ServicesRepositoryImpl.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesInteractor.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace services_repository_impl_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;

TEST(ServicesEntity, Decoding) {
    auto empty = veltro::BaseEntity::parse<ServicesEntity>(R"({"subscriptionLevelServices":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->subscriptionLevelServices.empty());
    // The flag may be missing and then reads as false.
    EXPECT_FALSE(empty->isCPXEnabled);

    // A service without any fields is accepted and keeps its place in the list, so the filled one
    // is at index 1.
    auto some = veltro::BaseEntity::parse<ServicesEntity>(
        R"({"subscriptionLevelServices":[{},{"socCode":"CPX","charge":"15.00"}],"isCPXEnabled":true})");
    ASSERT_TRUE(some);
    ASSERT_EQ(some->subscriptionLevelServices.size(), 2u);
    EXPECT_FALSE(some->subscriptionLevelServices[0].socCode || some->subscriptionLevelServices[0].name);
    EXPECT_EQ(some->subscriptionLevelServices[1].charge, "15.00");
    EXPECT_TRUE(some->isCPXEnabled);
    // Only fields that hold a value are written; name is left out instead of being written as
    // null.
    EXPECT_EQ(some->subscriptionLevelServices[1].encode(), (nlohmann::json{{"socCode", "CPX"}, {"charge", "15.00"}}));

    // The list is required and must not be null, the charge has to be a string, and the flag, when
    // present, has to be a boolean. One bad service makes the whole answer fail.
    for (const char* body : {R"({"isCPXEnabled":true})", R"({"subscriptionLevelServices":[{"charge":15}]})",
                             R"({"subscriptionLevelServices":null})", R"({"subscriptionLevelServices":[],"isCPXEnabled":"Y"})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<ServicesEntity>(body)) << body;
    }
}

class ServicesTest : public DomainTest {
protected:
    static void use(const std::string& account, const std::string& line) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        // getCurrentServices takes no ids, so both halves of the pair have to be set here before a
        // read.
        SubscriberRepositoryImpl().setCurrentSubscriberId(line);
    }
    std::string url(const std::string& account, const std::string& line) const {
        return gateway("/api/digital/v1/sub/accounts/" + account + "/subscriptions/" + line + "/current-services");
    }
    void script(const std::string& account, const std::string& line, const std::string& code) {
        // The code is pasted into the JSON as it is, so it must not contain quotes or backslashes.
        fake->script(url(account, line),
                     Answer::respond(200, R"({"subscriptionLevelServices":[{"socCode":")" + code + R"("}]})"));
    }
    struct Result {
        int calls = 0;
        std::shared_ptr<ServicesEntity> entity;
        std::shared_ptr<ErrorEntity> error;
        // A failed read gives an empty string, but an entity with an empty list makes at(0) throw.
        std::string code() const { return entity ? entity->subscriptionLevelServices.at(0).socCode.value_or("") : ""; }
    };
    Result get() {
        auto result = std::make_shared<Result>();
        ServicesInteractor().getCurrentServices([result](auto entity) { ++result->calls; result->entity = entity; },
                                                [result](auto error) { ++result->calls; result->error = error; },
                                                countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(ServicesTest, TheKeyKeepsAccountAndLineApart) {
    EXPECT_EQ(ServicesRepositoryImpl::cacheKeySuffix("12", "345"), "12|345");
    // Joined without the separator, both pairs would give "12345", and the second account would be
    // shown the first one's services.
    EXPECT_NE(ServicesRepositoryImpl::cacheKeySuffix("12", "345"), ServicesRepositoryImpl::cacheKeySuffix("123", "45"));

    // Two accounts whose ids would run together without a separator.
    script("12", "345", "FIRST");
    script("123", "45", "SECOND");
    use("12", "345");
    EXPECT_EQ(get().code(), "FIRST");
    use("123", "45");
    EXPECT_EQ(get().code(), "SECOND");
    EXPECT_EQ(fake->requestCount(), 2u);

    // Two lines of one account, each answered from its own entry afterwards.
    script("12", "346", "THIRD");
    use("12", "346");
    EXPECT_EQ(get().code(), "THIRD");
    // Going back to an earlier line has to find its own entry, not the one stored last.
    use("12", "345");
    EXPECT_EQ(get().code(), "FIRST");
    use("12", "346");
    EXPECT_EQ(get().code(), "THIRD");
    // Six reads so far, but only the first one of each of the three pairs was sent.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(statusBlockCalls, 3);
}

TEST_F(ServicesTest, AnUndecodableAnswerIsStoredYetCountsAsAMiss) {
    use("100000001", "SUB-1");
    // Valid JSON without the required list, so it does not decode.
    fake->script(url("100000001", "SUB-1"), Answer::respond(200, R"({"isCPXEnabled":true})"));
    auto bad = get();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    // The body was stored under the account, the separator and the line, even though the caller
    // got an error.
    EXPECT_TRUE(GatewayCache::load(CacheNames::allServices, "100000001|SUB-1"));

    script("100000001", "SUB-1", "CPX");
    EXPECT_EQ(get().code(), "CPX");
    EXPECT_EQ(get().code(), "CPX");
    // Three reads make two requests: the stored bad body did not count as a hit, and the good one
    // that replaced it served the last read.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

} // namespace services_repository_impl_tests
} // namespace rizirara::testing
