/*
 * Exercises the service lookup of SalesServicesInteractorImpl: which session values it needs, the
 * URL it builds from them, how long and under what its answers are kept, and how failures are
 * read. The input is not passed as arguments but taken from the shared ShoppingEntity, which the
 * fixture fills with an upgrade of ITEM-1 on contract C24. Tests that need another flow call
 * startShopping first, then choose, and set the plan last. The final test needs no session or
 * gateway and works on a parsed list alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace sales_services_repository_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;
using Flow = ShoppingEntity::Flow;
using Services = std::vector<std::shared_ptr<LookupServiceEntity>>;

// The second entry has a whole-number price and a field named extra; neither may keep the list
// from decoding.
const std::string kServices =
    R"([{"serviceSOCSKU":"PROTECT","socFinalPrice":15.5,"preselect":true},)"
    R"({"serviceSOCSKU":"BASIC","socFinalPrice":9,"preselect":false,"extra":1}])";

ShoppingEntity::ContractPricing pricing(const std::string& contract) {
    auto record = veltro::BaseEntity::parse<SalesItemEntity>(
        json{{"deviceDetails",
              json::array({{{"groupId", "G"},
                            {"defaultProductId", "P"},
                            {"products", json::array({{{"productId", "P"},
                                                       {"defaultItemId", "I"},
                                                       {"items", json::array({{{"itemId", "I"},
                                                                               {"inventoryStatus", nullptr},
                                                                               {"contractPricings",
                                                                                json::array({{{"contractInfo",
                                                                                               {{"contractId", contract},
                                                                                                {"tradeInRequired", false}}},
                                                                                              {"macDiscounts", nullptr},
                                                                                              {"nonMACDiscounts", nullptr},
                                                                                              {"todaysTotal", 0},
                                                                                              {"baseMonthlyPayment", 1},
                                                                                              {"finalMonthlyPayment", 1}}})}}})}}})}}})}}
            .dump());
    return record->deviceDetails.product.item.contractPricings.at(0);
}

// The session is shared by the whole process, so it is cleared both before and after a test;
// otherwise a plan or item chosen in one would change the URL and cache key in the next.
class SalesServicesTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        useAccountAndLine("100000001", "SUB-1");
        ShoppingEntity::shared()->clear();
        ShoppingEntity::startShopping(Flow::upgrade);
        choose("ITEM-1", "C24");
    }
    void TearDown() override {
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }

    // Replaces the item and contract and leaves the flow and plan as they were, so a test can vary
    // one part of the session at a time.
    static void choose(const std::string& item, const std::string& contract) {
        ShoppingEntity::shared()->itemId = item;
        ShoppingEntity::shared()->contractPricing = pricing(contract);
    }

    // Both callbacks raise calls, so a lookup that reports twice or not at all is noticed. The
    // optional keeps an empty list, which is a valid answer, apart from no answer.
    struct Outcome {
        int calls = 0;
        std::optional<Services> services;
        std::shared_ptr<ErrorEntity> error;
    };
    // The callbacks share ownership of the outcome, so one that fires after this method has
    // returned would still write to live memory. The caller gets a copy taken once the loop is
    // idle.
    Outcome lookUp() {
        auto outcome = std::make_shared<Outcome>();
        SalesServicesInteractorImpl().getLookUpServices(
            [outcome](Services list) { ++outcome->calls; outcome->services = std::move(list); },
            [outcome](std::shared_ptr<ErrorEntity> error) { ++outcome->calls; outcome->error = std::move(error); },
            countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }

    // Fixed to account 100000001 and ITEM-1. The query is compared as text, so the order of its
    // parameters counts too.
    std::string servicesURL(const std::string& query) const {
        return gateway("/api/digital/lookup/accounts/100000001/services/ITEM-1?" + query);
    }
};

TEST_F(SalesServicesTest, AnIncompleteSessionFailsAtOnce) {
    auto session = ShoppingEntity::shared();
    // Round 0 lacks the item, round 1 the contract and round 2 the flow, while the other two
    // values are present, so each is shown to be required by itself.
    for (int missing = 0; missing < 3; ++missing) {
        ShoppingEntity::startShopping(Flow::grossAdd);
        choose("ITEM-1", "C24");
        auto now = ShoppingEntity::shared();
        if (missing == 0) now->itemId.reset();
        if (missing == 1) now->contractPricing.reset();
        if (missing == 2) now->flow.reset();
        auto outcome = lookUp();
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error) << missing;
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(outcome.error->statusCode, 999);
    }
    // Checked after the loop, so these totals cover all three rounds.
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(SalesServicesTest, TheLineOrThePlanFollowsByFlow) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, "[]"));
    // A plan is set, but an upgrade sends the line and leaves the plan out of the URL.
    ShoppingEntity::shared()->planID = "PLAN-1";
    lookUp();
    EXPECT_EQ(fake->requests().back().url, servicesURL("contractId=C24&flow=UPGRADE&subscriberId=SUB-1"));
    EXPECT_EQ(SentRequests::header(fake->requests().back(), "version"), "v2");

    ShoppingEntity::startShopping(Flow::grossAdd);
    choose("ITEM-1", "C24");
    lookUp();
    // A new line has no subscriber to name, and without a plan newPlanSOC is left out altogether
    // rather than sent blank.
    EXPECT_EQ(fake->requests().back().url, servicesURL("contractId=C24&flow=GROSS_ADD"));
    ShoppingEntity::shared()->planID = "PLAN 2&x";
    lookUp();
    EXPECT_EQ(fake->requests().back().url, servicesURL("contractId=C24&flow=GROSS_ADD&newPlanSOC=PLAN%202%26x"));
    // The lookup with a plan was not answered from the entry made without one, though item,
    // contract and flow were the same.
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(SalesServicesTest, AnswersAreKeptPerItemContractFlowAndPlan) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kServices));
    auto first = lookUp();
    ASSERT_TRUE(first.services);
    ASSERT_EQ(first.services->size(), 2u);
    EXPECT_EQ(first.services->at(0)->serviceSOCSKU, "PROTECT");
    EXPECT_FLOAT_EQ(first.services->at(0)->socFinalPrice, 15.5f);
    EXPECT_TRUE(first.services->at(0)->preselect);
    EXPECT_EQ(statusBlockCalls, 1);

    EXPECT_TRUE(lookUp().services);
    EXPECT_EQ(fake->requestCount(), 1u);
    // The status block belongs to the request: an answer from the cache does not pass through it.
    EXPECT_EQ(statusBlockCalls, 1);

    choose("ITEM-1", "C36");
    lookUp();
    EXPECT_EQ(fake->requestCount(), 2u);
    // Another plan may offer other services: not answered from the first plan's entry.
    ShoppingEntity::shared()->planID = "PLAN-2";
    lookUp();
    // In the upgrade flow the plan is not part of the URL, so this request looks just like the
    // second one. It goes out because the plan is part of the cache key all the same.
    EXPECT_EQ(fake->requestCount(), 3u);
    lookUp();
    EXPECT_EQ(fake->requestCount(), 3u);
    // An entry lives for the sales gateway's lifetime (300 s here), not the gateway's.
    loop->advance(299);
    EXPECT_TRUE(lookUp().services);
    EXPECT_EQ(fake->requestCount(), 3u);
    // 299 + 2 = 301 seconds since the entry was stored. The hit at 299 did not renew it: the
    // lifetime runs from storing, not from the last read.
    loop->advance(2);
    EXPECT_TRUE(lookUp().services);
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(SalesServicesTest, TheRequestIsMadeOfTheValuesItsAnswerIsFiledUnder) {
    ShoppingEntity::startShopping(Flow::grossAdd);
    choose("ITEM-1", "C24");
    ShoppingEntity::shared()->planID = "PLAN-1";
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kServices));
    // The status block passed below stores the work here instead of running it, which opens a gap
    // between asking for the lookup and sending it.
    std::function<void()> held;
    auto outcome = std::make_shared<Outcome>();
    SalesServicesInteractorImpl().getLookUpServices(
        [outcome](Services list) { ++outcome->calls; outcome->services = std::move(list); },
        [outcome](std::shared_ptr<ErrorEntity> error) { ++outcome->calls; outcome->error = std::move(error); },
        [&held](std::function<void()> work) { held = std::move(work); });
    // The customer picks another device and plan before the lookup goes out.
    choose("ITEM-2", "C24");
    ShoppingEntity::shared()->planID = "PLAN-2";
    ASSERT_TRUE(held);
    held();
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 1u);
    // The URL still names ITEM-1 and PLAN-1, so the values were taken when the lookup was asked
    // for. Reading the session again at sending time could file one device's services under
    // another's key.
    EXPECT_EQ(fake->requests().back().url, servicesURL("contractId=C24&flow=GROSS_ADD&newPlanSOC=PLAN-1"));
    ASSERT_TRUE(outcome->services);
    EXPECT_EQ(outcome->services->size(), 2u);

    // The answer is found again under the device and plan it was asked for ...
    choose("ITEM-1", "C24");
    ShoppingEntity::shared()->planID = "PLAN-1";
    auto again = lookUp();
    ASSERT_TRUE(again.services);
    EXPECT_EQ(again.services->size(), 2u);
    EXPECT_EQ(fake->requestCount(), 1u);
    // ... and the other device and plan get their own.
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, "[]"));
    choose("ITEM-2", "C24");
    ShoppingEntity::shared()->planID = "PLAN-2";
    auto other = lookUp();
    ASSERT_TRUE(other.services);
    EXPECT_TRUE(other.services->empty());
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SalesServicesTest, EmptyListsAreKeptAndBrokenOnesFailInternally) {
    // The answers are used in this order: one without preselect, one with the price as a string,
    // and an empty list. The first two are valid JSON of the wrong shape.
    fake->scriptPrefix(gateway("/api/digital/lookup/"),
                       {Answer::respond(200, R"([{"serviceSOCSKU":"P","socFinalPrice":1}])"),
                        Answer::respond(200, R"([{"serviceSOCSKU":"P","socFinalPrice":"1","preselect":true}])"),
                        Answer::respond(200, "[]")});
    for (int i = 0; i < 2; ++i) {
        auto broken = lookUp();
        ASSERT_TRUE(broken.error);
        EXPECT_EQ(broken.error->errorConstant, ErrorConstants::error_INTERNAL);
    }
    auto empty = lookUp();
    ASSERT_TRUE(empty.services);
    EXPECT_TRUE(empty.services->empty());
    EXPECT_TRUE(lookUp().services);
    // Two broken answers and the empty list make three requests. A broken answer is not kept, or
    // the second round would not have reached the gateway; the empty one is, so the fourth lookup
    // adds none.
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(SalesServicesTest, FailuresReadEachSalesErrorBodyShape) {
    // The error may come as a list, of which the first entry counts, as a single object, or as
    // flat errorCode and errorMessage fields. All three have to give the same code and message.
    const char* bodies[] = {
        R"({"error":{"errors":[{"code":"DOWN","message":"Try later"},{"code":"OTHER"}]}})",
        R"({"error":{"errors":{"code":"DOWN","message":"Try later"}}})",
        R"({"errorCode":"DOWN","errorMessage":"Try later"})",
    };
    for (const char* body : bodies) {
        // Drops the previous round's answer, so the body under test is the one being read.
        fake->clearScript();
        fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(503, body));
        auto outcome = lookUp();
        ASSERT_TRUE(outcome.error) << body;
        EXPECT_EQ(outcome.error->statusCode, 503);
        EXPECT_EQ(outcome.error->code, "DOWN") << body;
        EXPECT_EQ(outcome.error->message, "Try later") << body;
    }
}

TEST(SalesServicesInteractor, FindsServicesBySOCSKU) {
    auto list = veltro::BaseEntity::parse<Services>(
        R"([{"serviceSOCSKU":"A","socFinalPrice":1,"preselect":false},)"
        R"({"serviceSOCSKU":"B","socFinalPrice":2,"preselect":true},)"
        R"({"serviceSOCSKU":"A","socFinalPrice":3,"preselect":true}])");
    ASSERT_TRUE(list);
    SalesServicesInteractorImpl interactor;
    // Order and duplicates are kept: A is listed twice because two entries carry it.
    EXPECT_EQ(interactor.getTopSellingSOCSKU(*list), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_TRUE(interactor.getTopSellingSOCSKU({}).empty());
    // Compares pointers, so this must be the very first entry with price 1, not the later A with
    // price 3. The match is case-sensitive, and a miss gives null.
    EXPECT_EQ(interactor.getServiceFor(*list, "A"), list->at(0));
    EXPECT_FALSE(interactor.getServiceFor(*list, "a"));
    // The enumerator ends in an underscore because new is a C++ keyword; the raw value is NEW, and
    // reading it back is case-sensitive.
    EXPECT_EQ(veltro::rawValue(LookupServiceEntity::ServiceCartStatus::new_), "NEW");
    EXPECT_FALSE(veltro::fromRawValue<LookupServiceEntity::ServiceCartStatus>(std::string_view("new")));
}

} // namespace sales_services_repository_impl_tests
} // namespace rizirara::testing
