/*
 * Checks how an upgrade eligibility answer is decoded, which amount it makes payable, and how the
 * interactor caches answers. Two tests parse JSON bodies straight into the entity. The fixture
 * tests script a gateway answer for a line's URL, call get, and let the event loop run until idle
 * before looking at the result. Request and status block counts then tell a cached answer from a
 * fetched one, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityInteractor.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace upgrade_eligibility_repository_impl_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;

// The payable amount is the smaller of the two while both are above zero: 500 and 200 give 200. A
// turn-in amount that is zero, negative or absent is ignored, so 200 with -5 gives 200. Without a
// buyout amount above zero there is no payable amount, even with a turn-in of 100.
TEST(UpgradeEligibilityEntity, PayableAmount) {
    const struct {
        const char* amounts;
        std::optional<double> expected;
    } cases[] = {
        {R"("buyoutAmount":500,"turnInOrGiveBackAmount":200)", 200.0},
        {R"("buyoutAmount":200,"turnInOrGiveBackAmount":500)", 200.0},
        {R"("buyoutAmount":300,"turnInOrGiveBackAmount":300)", 300.0},
        {R"("buyoutAmount":200,"turnInOrGiveBackAmount":0)", 200.0},
        {R"("buyoutAmount":200,"turnInOrGiveBackAmount":-5)", 200.0},
        {R"("buyoutAmount":200.5)", 200.5},
        {R"("buyoutAmount":0,"turnInOrGiveBackAmount":100)", std::nullopt},
        {R"("buyoutAmount":-1,"turnInOrGiveBackAmount":-2)", std::nullopt},
        {R"("turnInOrGiveBackAmount":100)", std::nullopt},
    };
    for (const auto& c : cases) {
        auto entity = veltro::BaseEntity::parse<UpgradeEligibilityEntity>(std::string("{") + c.amounts + "}");
        ASSERT_TRUE(entity) << c.amounts;
        EXPECT_EQ(entity->getPayableAmount(), c.expected) << c.amounts;
    }
}

// A missing key and a null earlyUpgradeEligible both decode, but a value of the wrong JSON kind
// fails the whole parse instead of leaving that one field empty.
TEST(UpgradeEligibilityEntity, Decoding) {
    for (const char* body : {"{}", R"({"earlyUpgradeEligible":null})"}) {
        auto empty = veltro::BaseEntity::parse<UpgradeEligibilityEntity>(body);
        ASSERT_TRUE(empty) << body;
        EXPECT_FALSE(empty->earlyUpgradeEligible);
        EXPECT_FALSE(empty->eligible || empty->leaseEligibleDate || empty->buyoutAmount || empty->contractType);
    }
    auto full = veltro::BaseEntity::parse<UpgradeEligibilityEntity>(
        R"({"eligible":true,"subsidyEligibleDate":"TODAY","earlyUpgradeEligible":true,"contractType":"LEASE","buyoutAmount":480})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->eligible, true);
    EXPECT_EQ(full->subsidyEligibleDate, "TODAY");
    EXPECT_TRUE(full->earlyUpgradeEligible);
    EXPECT_EQ(full->buyoutAmount, 480.0);
    for (const char* body : {R"({"buyoutAmount":"480"})", R"({"eligible":"true"})", R"({"leaseEligibleDate":20260115})",
                             R"({"earlyUpgradeEligible":1})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<UpgradeEligibilityEntity>(body)) << body;
    }
}

class UpgradeEligibilityTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            "100000001", std::string("SUB-1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }
    std::string url(const std::string& line) const {
        return gateway("/api/digital/sub/accounts/100000001/subscriptions/" + line +
                       "/upgrade-eligibility?checkEarlyUpgrade=true");
    }
    struct Result {
        // Raised by both callbacks, so 1 means exactly one answer arrived, whether success or
        // failure.
        int calls = 0;
        std::shared_ptr<UpgradeEligibilityEntity> entity;
        std::shared_ptr<ErrorEntity> error;
    };
    Result get(std::optional<std::string> line) {
        // The callbacks share ownership of the result, so it stays valid for as long as one of
        // them is kept. The caller receives a copy taken once the loop is idle.
        auto result = std::make_shared<Result>();
        UpgradeEligibilityInteractor().getUpgradeEligibility(
            std::move(line), [result](auto entity) { ++result->calls; result->entity = entity; },
            [result](auto error) { ++result->calls; result->error = error; }, countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(UpgradeEligibilityTest, AnswersAreCachedPerLineAndTheCurrentLineIsReadAtTheCall) {
    fake->script(url("SUB-1"), Answer::respond(200, R"({"eligible":true})"));
    fake->script(url("SUB-2"), Answer::respond(200, R"({"eligible":false})"));
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
    EXPECT_EQ(get(std::nullopt).entity->eligible, true);
    // The empty line resolved to SUB-1 and its answer was stored under that id, so naming SUB-1
    // finds the same entry and the status block count stays at 1.
    EXPECT_EQ(get(std::string("SUB-1")).entity->eligible, true);
    EXPECT_EQ(statusBlockCalls, 1);

    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-2");
    // The new current line has no entry yet, so this makes the second request.
    EXPECT_EQ(get(std::nullopt).entity->eligible, false);
    EXPECT_EQ(statusBlockCalls, 2);
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_TRUE(GatewayCache::load(CacheNames::upgradeEligibility, "SUB-2"));

    // After the lifetime the gateway is asked again.
    loop->advance(601);
    get(std::string("SUB-2"));
    // SUB-1 and SUB-2 took one request each; the expired SUB-2 entry causes the third.
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(UpgradeEligibilityTest, AnUndecodableAnswerIsStoredYetCountsAsAMiss) {
    fake->script(url("SUB-1"), Answer::respond(200, R"({"buyoutAmount":"480"})"));
    auto bad = get(std::string("SUB-1"));
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_TRUE(GatewayCache::load(CacheNames::upgradeEligibility, "SUB-1"));

    // The stored body still cannot be decoded, so the next call goes back to the gateway and
    // reports this 500, not the old parse error.
    fake->script(url("SUB-1"), Answer::respond(500, R"({"errors":[{"code":"500_DOWN","message":"down"}]})"));
    auto failed = get(std::string("SUB-1"));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "500_DOWN");
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(fake->requestCount(), 2u);
}

} // namespace upgrade_eligibility_repository_impl_tests
} // namespace rizirara::testing
