/*
 * Exercises the plans read, which takes account, flow, contract, offer group and item from the
 * shared session and answers from the cache or the gateway. SetUp prepares a complete upgrade
 * session; a test then alters some of its values and calls getPlans, which drains the loop and
 * returns what the callbacks received. Request counts and the entries in GatewayCache show where
 * an answer came from. The last test goes to the repository directly, with a local data store and
 * no gateway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlanDataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace sales_plans_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Flow = ShoppingEntity::Flow;

const char* kAccount = "100000001";
// The adjacent literals join into one body with a single plan and line. A later test compares the
// cache entry with this exact text, so spacing matters.
const std::string kPlans =
    R"({"plans":[{"planDetails":{"planName":"Unlimited","planType":"INDIVIDUAL","existingInAccount":false,)"
    R"("totalBasePrice":80,"totalFinalPrice":70,"linesDetail":[{"uniqueId":"U1","planSOCSKU":"UNL",)"
    R"("planBasePrice":80,"planFinalPrice":70}]}}]})";

class SalesPlansTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // An entry left on disk by an earlier test could answer a read without a request and upset
        // the counts.
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        useAccountAndLine(kAccount, "SUB-1");
        ShoppingEntity::shared()->clear();
        ShoppingEntity::startShopping(Flow::upgrade);
        // Comes after clear(), which would otherwise wipe the item and contract again.
        choose("I3", "C2");
    }
    void TearDown() override {
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }

    // Sets only the item and the contract pricing; the flow and the account stay as they are.
    // Without an offer group, the request carries an empty offerGroupCode.
    static void choose(const std::string& item, const std::string& contract,
                       std::optional<std::string> offerGroup = std::nullopt) {
        ShoppingEntity::shared()->itemId = item;
        ShoppingEntity::shared()->contractPricing = contractPricing(contract, false, std::move(offerGroup));
    }

    struct Outcome {
        // Both callbacks raise the same counter, so 1 means that exactly one of them ran, and
        // once.
        int calls = 0;
        std::shared_ptr<SalesPlansEntity> plans;
        std::shared_ptr<ErrorEntity> error;
    };
    Outcome getPlans(ShowStatusBlock statusBlock = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        SalesPlansInteractorImpl().getPlans(
            [outcome](auto plans) { ++outcome->calls; outcome->plans = std::move(plans); },
            [outcome](auto error) { ++outcome->calls; outcome->error = std::move(error); },
            statusBlock ? statusBlock : countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }

    // The query is appended as it is, so the expected values must be given already encoded.
    std::string plansURL(const std::string& account, const std::string& query) const {
        return gateway("/api/digital/lookup/accounts/" + account + "/plans/mandatoryservices?" + query);
    }
};

TEST_F(SalesPlansTest, AnIncompleteSessionFailsAtOnce) {
    for (int missing = 0; missing < 3; ++missing) {
        // Restores what the previous pass removed, so each pass lacks one value only: the contract
        // pricing, the item or the flow.
        ShoppingEntity::startShopping(Flow::grossAdd);
        choose("I3", "C2");
        auto now = ShoppingEntity::shared();
        if (missing == 0) now->contractPricing.reset();
        if (missing == 1) now->itemId.reset();
        if (missing == 2) now->flow.reset();
        auto outcome = getPlans();
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error) << missing;
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(outcome.error->statusCode, 999);
    }
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(SalesPlansTest, TheRequestCarriesTheSessionValuesEncodedInOrder) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kPlans));
    auto first = getPlans();
    ASSERT_TRUE(first.plans);
    EXPECT_EQ(first.plans->plans[0].planDetails.linesDetail[0].planSOCSKU, "UNL");
    const auto sent = *fake->lastRequest();
    // The parameters have a fixed order, and an absent offer group still appears as an empty
    // value.
    EXPECT_EQ(sent.url, plansURL(kAccount, "flow=UPGRADE&contractId=C2&offerGroupCode=&itemId=I3"));
    EXPECT_EQ(sent.method, "GET");
    EXPECT_FALSE(sent.body && !sent.body->empty());
    EXPECT_FALSE(SentRequests::header(sent, "version"));

    ShoppingEntity::startShopping(Flow::grossAdd);
    // The ampersand must become %26 and the hash %23, or they would end the value or the query
    // early. The space becomes %20, while the slash in the item id stays as it is.
    choose("I 3/x", "C&2", "OG#1");
    getPlans();
    EXPECT_EQ(fake->lastRequest()->url,
              plansURL(kAccount, "flow=GROSS_ADD&contractId=C%262&offerGroupCode=OG%231&itemId=I%203/x"));
}

TEST_F(SalesPlansTest, AnswersAreKeptPerAccountContractItemOfferGroupAndFlow) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kPlans));
    ASSERT_TRUE(getPlans().plans);
    // The key joins its five values with bars. With no offer group, two bars stand side by side,
    // so the later values keep their places.
    EXPECT_TRUE(GatewayCache::load(CacheNames::mandatoryServices, std::string(kAccount) + "|C2|I3||UPGRADE"));
    auto cached = getPlans();
    ASSERT_TRUE(cached.plans);
    EXPECT_EQ(cached.plans->plans[0].planDetails.planName, "Unlimited");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Each value on its own leads to another entry, also when the joined
    // values would read the same without a separator.
    const std::vector<std::function<void()>> changes = {
        [] { ShoppingEntity::shared()->flow = Flow::grossAdd; },
        [] { choose("I4", "C2"); },
        [] { choose("I3", "C2", "OG"); },
        [] { choose("3", "C2I"); },
        [] { useAccountAndLine("100000002", "SUB-2"); },
    };
    // Starts at 1 for the request made above; the five changes then raise it to 6. The pair C2I
    // and 3 is among them because it joins to C2I3, just as C2 and I3 do.
    std::size_t expected = 1;
    for (const auto& change : changes) {
        // Returns to the base session first, so each change is tested alone and not on top of the
        // previous one.
        ShoppingEntity::startShopping(Flow::upgrade);
        choose("I3", "C2");
        useAccountAndLine(kAccount, "SUB-1");
        change();
        getPlans();
        EXPECT_EQ(fake->requestCount(), ++expected);
    }
}

TEST_F(SalesPlansTest, TheWorkUsesTheValuesOfTheCall) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kPlans));
    // The status block below stores the work here instead of running it, which gives the test time
    // to change the session in between.
    std::function<void()> held;
    auto outcome = std::make_shared<Outcome>();
    SalesPlansInteractorImpl().getPlans([outcome](auto plans) { outcome->plans = std::move(plans); },
                                        [outcome](auto error) { outcome->error = std::move(error); },
                                        [&held](std::function<void()> work) { held = std::move(work); });
    // If the work read the session only when it runs, these new values would show up in the URL
    // and the cache key checked below.
    choose("I9", "C9");
    ShoppingEntity::shared()->flow = Flow::grossAdd;
    // Calling an empty std::function throws, so the test stops here if no work was handed over.
    ASSERT_TRUE(held);
    held();
    loop->runUntilIdle();
    ASSERT_TRUE(outcome->plans);
    EXPECT_EQ(fake->lastRequest()->url, plansURL(kAccount, "flow=UPGRADE&contractId=C2&offerGroupCode=&itemId=I3"));
    EXPECT_TRUE(GatewayCache::load(CacheNames::mandatoryServices, std::string(kAccount) + "|C2|I3||UPGRADE"));
}

TEST_F(SalesPlansTest, UndecodableAnswersAndFailuresKeepTheCacheAsItWas) {
    const std::string key = std::string(kAccount) + "|C2|I3||UPGRADE";
    // Valid JSON whose only plan is empty. It does not decode, so while it is kept each read
    // passes it over and asks the gateway.
    const veltro::ConnectionResponse stale(nullptr, 200, R"({"plans":[{}]})", json::object());
    GatewayCache::saveSales(CacheNames::mandatoryServices, key, stale);
    fake->scriptPrefix(gateway("/api/digital/lookup/"),
                       {Answer::respond(200, R"({"plans":"none"})"),
                        Answer::respond(500, R"({"error":{"errors":[{"code":"DOWN","message":"Later"}]}})"),
                        Answer::respond(200, kPlans)});
    auto undecodable = getPlans();
    ASSERT_TRUE(undecodable.error);
    EXPECT_EQ(undecodable.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(undecodable.error->statusCode, 999);
    // The bad answer neither replaces the old entry nor removes it.
    EXPECT_EQ(GatewayCache::load(CacheNames::mandatoryServices, key), stale.data);

    auto refused = getPlans();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "DOWN");
    EXPECT_EQ(refused.error->message, "Later");
    EXPECT_EQ(refused.error->statusCode, 500);

    // A good answer replaces the entry that no longer decodes.
    EXPECT_TRUE(getPlans().plans);
    EXPECT_EQ(GatewayCache::load(CacheNames::mandatoryServices, key), kPlans);
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(SalesPlansTest, TheLocalDocumentDecodes) {
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    auto outcome = std::make_shared<Outcome>();
    // The repository is a temporary that is gone before the loop advances, so the delayed answer
    // must not depend on it.
    SalesPlansRepositoryImpl(std::make_shared<SalesPlanDataStoreLocal>())
        .getPlans([outcome](auto plans) { outcome->plans = std::move(plans); },
                  [outcome](auto error) { outcome->error = std::move(error); }, countingStatusBlock());
    // The local store answers after a delay, so the clock is moved a little beyond it.
    loop->advance(DataStoreLocal::DEFAULT_DELAY + 0.1);
    // Switched off before the assertions, because a failing ASSERT leaves the function and QA mode
    // would stay on for later tests.
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    ASSERT_TRUE(outcome->plans);
    EXPECT_FALSE(outcome->plans->plans.empty());
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace sales_plans_repository_impl_tests
} // namespace rizirara::testing
