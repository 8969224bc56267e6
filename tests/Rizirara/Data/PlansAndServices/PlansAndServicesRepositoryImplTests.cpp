#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/PlansAndServices/PlansAndServicesRepositoryImpl.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansAndServicesInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace plans_and_services_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class PlansTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        use("100000001");
    }
    static void use(const std::string& account) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::string("S1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }
    std::string url(const std::string& account, const std::string& tail = "/plans") const {
        return gateway("/api/digital/v1/accountplans/accounts/" + account + tail);
    }
    static json plan(const std::string& id, const std::vector<std::string>& lines) {
        json list = json::array();
        for (const auto& line : lines) list.push_back({{"subscriptionId", line}, {"ptn", "555" + line}});
        return {{"planId", id}, {"name", "Plan " + id}, {"features", json::array()}, {"subscriptionList", list}};
    }
    static std::string detail(const std::string& id, const std::string& name) {
        return json{{"planCode", "C-" + id},    {"planId", id},         {"name", name},
                    {"description", "d"},       {"spanishLongDesc", "e"}, {"spanishPlanTypeDesc", "f"},
                    {"totalBasePrice", 50},     {"totalFinalPrice", 45}, {"subscriptionList", json::array()}}
            .dump();
    }

    template <typename T>
    struct Result {
        int successes = 0;
        int failures = 0;
        std::vector<T> values;
        std::shared_ptr<ErrorEntity> error;
    };
    template <typename T>
    static std::function<void(T)> collect(const std::shared_ptr<Result<T>>& result) {
        return [result](T value) {
            ++result->successes;
            result->values.push_back(std::move(value));
        };
    }
    template <typename T>
    static FailureBlock failed(const std::shared_ptr<Result<T>>& result) {
        return [result](std::shared_ptr<ErrorEntity> error) {
            ++result->failures;
            result->error = std::move(error);
        };
    }

    Result<std::vector<std::shared_ptr<PlanEntity>>> allPlans() {
        auto result = std::make_shared<Result<std::vector<std::shared_ptr<PlanEntity>>>>();
        PlansAndServicesInteractorImpl().getAllPlans(collect(result), failed(result), countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
    Result<std::shared_ptr<PlanEntity>> planFor(const std::string& line) {
        auto result = std::make_shared<Result<std::shared_ptr<PlanEntity>>>();
        PlansAndServicesInteractorImpl().getPlanForSubscriber(line, collect(result), failed(result),
                                                              countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
    Result<std::shared_ptr<IndividualPlanEntity>> planDetail(const std::string& planId) {
        auto result = std::make_shared<Result<std::shared_ptr<IndividualPlanEntity>>>();
        PlansAndServicesInteractorImpl().getPlan(planId, collect(result), failed(result), countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
    Result<std::shared_ptr<DigitalRightsEntity>> digitalRights() {
        auto result = std::make_shared<Result<std::shared_ptr<DigitalRightsEntity>>>();
        PlansAndServicesInteractorImpl().getDigitalRights(collect(result), failed(result), countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(PlansTest, ThePlanListIsCachedPerAccountOnceItDecodes) {
    fake->script(url("100000001"), Answer::respond(200, json::array({plan("A", {"S1"})}).dump()));
    ASSERT_EQ(allPlans().values.at(0).size(), 1u);
    auto cached = allPlans();
    EXPECT_EQ(cached.values.at(0).at(0)->id, "A");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_FALSE(fake->requests()[0].body);
    EXPECT_EQ(fake->requests()[0].method, "GET");

    // Another account: its own request and entry.
    use("100000004");
    fake->script(url("100000004"), Answer::respond(200, "[]"));
    auto empty = allPlans();
    EXPECT_EQ(empty.successes, 1);
    EXPECT_TRUE(empty.values.at(0).empty());
    EXPECT_TRUE(GatewayCache::load(CacheNames::plans, "100000004"));
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(PlansTest, AnUndecodableListIsNotStoredAndKeepsTheEarlierEntry) {
    captureDebugLog();
    GatewayCache::saveBody(CacheNames::plans, "100000001", "stale");  // no longer decodes: a miss
    fake->script(url("100000001"), Answer::respond(200, R"({"plans":[]})"));
    auto bad = allPlans();
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(bad.error->statusCode, 999);
    EXPECT_FALSE(bad.error->code);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_EQ(GatewayCache::load(CacheNames::plans, "100000001"), "stale");

    fake->script(url("100000001"), Answer::respond(200, json::array({plan("A", {"S1"})}).dump()));
    EXPECT_EQ(allPlans().values.at(0).at(0)->id, "A");
    EXPECT_NE(GatewayCache::load(CacheNames::plans, "100000001"), "stale");
}

TEST_F(PlansTest, ThePlanOfALineIsAnsweredOnceOrFailsOnce) {
    fake->script(url("100000001"),
                 Answer::respond(200, json::array({{{"planId", "NOLINES"}}, plan("A", {"S1", "S2"}),
                                                   plan("B", {"S2", "S3"})})
                                          .dump()));
    auto first = planFor("S2");
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.failures, 0);
    EXPECT_EQ(first.values.at(0)->id, "A");
    EXPECT_EQ(planFor("S3").values.at(0)->id, "B");

    auto none = planFor("S9");
    EXPECT_EQ(none.successes, 0);
    EXPECT_EQ(none.failures, 1);
    EXPECT_EQ(none.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(planFor("").failures, 1);  // a line without a subscription id never matches

    fake->script(url("100000004"), Answer::respond(503, R"({"errors":[{"code":"503_DOWN","message":"down"}]})"));
    use("100000004");
    auto down = planFor("S1");
    EXPECT_EQ(down.failures, 1);
    EXPECT_EQ(down.error->code, "503_DOWN");
}

TEST_F(PlansTest, TheWorkAnswersEvenWhenTheInteractorIsGone) {
    fake->script(url("100000001"), Answer::respond(200, json::array({plan("A", {"S1"})}).dump()));
    std::function<void()> pending;
    auto result = std::make_shared<Result<std::shared_ptr<PlanEntity>>>();
    {
        PlansAndServicesInteractorImpl interactor;
        interactor.getPlanForSubscriber("S1", collect(result), failed(result),
                                        [&pending](std::function<void()> work) { pending = std::move(work); });
    }
    ASSERT_TRUE(pending);
    pending();
    loop->runUntilIdle();
    EXPECT_EQ(result->successes, 1);
}

TEST_F(PlansTest, EachPlanDetailHasItsOwnEntry) {
    EXPECT_EQ(PlansAndServicesRepositoryImpl::individualPlanKeySuffix("100000001", "A"), "100000001|A");
    fake->script(url("100000001", "/plans/A"), Answer::respond(200, detail("A", "Plan A")));
    fake->script(url("100000001", "/plans/B"), Answer::respond(200, detail("B", "Plan B")));
    EXPECT_EQ(planDetail("A").values.at(0)->planName(), "Plan A");
    EXPECT_EQ(planDetail("B").values.at(0)->planName(), "Plan B");
    EXPECT_EQ(planDetail("A").values.at(0)->planName(), "Plan A");
    EXPECT_EQ(fake->requestCount(), 2u);

    // The same plan id on another account is asked for that account.
    use("100000004");
    fake->script(url("100000004", "/plans/A"), Answer::respond(200, detail("A", "Other A")));
    EXPECT_EQ(planDetail("A").values.at(0)->planName(), "Other A");
    EXPECT_EQ(fake->requestCount(), 3u);

    captureDebugLog();
    fake->script(url("100000004", "/plans/C"), Answer::respond(200, R"({"planId":"C"})"));
    auto bad = planDetail("C");
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_FALSE(GatewayCache::load(CacheNames::individualPlan, "100000004|C"));
}

TEST_F(PlansTest, DigitalRightsLiveForTheContentLifetime) {
    captureDebugLog();
    fake->script(url("100000001", "/digital-rights"), Answer::respond(200, R"({"isVideoChoiceEligible":"yes"})"));
    auto bad = digitalRights();
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not parse digital rights entity"), std::string::npos);

    fake->script(url("100000001", "/digital-rights"), Answer::respond(200, R"({"isVideoChoiceEligible":true})"));
    EXPECT_TRUE(digitalRights().values.at(0)->isVideoChoiceEligible);
    loop->advance(kGatewayLifetime + 1);
    EXPECT_EQ(digitalRights().successes, 1);
    EXPECT_EQ(fake->requestCount(), 2u);
    loop->advance(kContentLifetime - kGatewayLifetime);
    fake->script(url("100000001", "/digital-rights"), Answer::respond(200, R"({"isVideoChoiceEligible":false})"));
    EXPECT_FALSE(digitalRights().values.at(0)->isVideoChoiceEligible);
    EXPECT_EQ(fake->requestCount(), 3u);
}

// The content lifetime has no fallback: without one configured, the stored
// rights are already stale and every read asks the gateway.
TEST_F(PlansTest, DigitalRightsWithoutAContentLifetimeAreAskedEachTime) {
    veltro::ConfigManager::setConfigurationDict({{"mule_disk_cache_expiry_time", std::to_string(kGatewayLifetime)}});
    fake->script(url("100000001", "/digital-rights"), Answer::respond(200, R"({"isVideoChoiceEligible":true})"));
    EXPECT_EQ(digitalRights().successes, 1);
    loop->advance(1);
    EXPECT_EQ(digitalRights().successes, 1);
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(PlansTest, TheRepositoryAccountCanBeChangedBeforeACall) {
    auto repository = std::make_shared<PlansAndServicesRepositoryImpl>();
    EXPECT_EQ(repository->accountId, "100000001");
    repository->accountId = "100000005";
    fake->script(url("100000005"), Answer::respond(200, json::array({plan("Z", {"S1"})}).dump()));
    auto result = std::make_shared<Result<std::vector<std::shared_ptr<PlanEntity>>>>();
    PlansAndServicesInteractorImpl(repository).getAllPlans(collect(result), failed(result), nullptr);
    loop->runUntilIdle();
    EXPECT_EQ(result->values.at(0).at(0)->id, "Z");
    EXPECT_TRUE(GatewayCache::load(CacheNames::plans, "100000005"));
    EXPECT_FALSE(GatewayCache::load(CacheNames::plans, "100000001"));
}

} // namespace plans_and_services_repository_impl_tests
} // namespace rizirara::testing
