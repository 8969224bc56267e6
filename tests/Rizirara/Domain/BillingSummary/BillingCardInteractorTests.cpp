/*
 * Runs the billing card's load against a scripted gateway and checks the one result that comes out
 * of three requests: financial status, future payments and payment methods. The tests script the
 * answers, start a load, let the loop run until idle and then read what the callback stored.
 * Loaded data stays cached between loads of the same test, so a test that wants a request sent
 * again clears that cache by name first. The count of status block calls shows how many of the
 * three loads had to go past the cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardInteractor.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace billing_card_interactor_tests {

using nlohmann::json;
using veltro::ErrorConstants;

class BillingCardTest : public BillingFixture {
protected:
    std::string summaryURL() const { return gateway("/api/digital/accounts/100000001/financial-status"); }
    std::string futureURL() const { return gateway("/api/digital/pay/accounts/100000001/future-payments"); }
    std::string methodsURL() const {
        return gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true");
    }
    static std::string summary() {
        return R"({"aslAccount":false,"totalDue":80,"recentPaymentsTotal":0,"dueDate":"2026-03-15",)"
               R"("lastPayment":0,"recentBillSequenceNumber":2})";
    }
    // Builds one method per flag, with ids counted from 1. A null flag leaves the isAutopay key
    // out altogether, so [null, true, true] gives PM-1 without the key and PM-2 and PM-3 with it
    // set to true.
    static std::string methods(const json& autopayFlags) {
        json all = json::array();
        int n = 0;
        for (const auto& flag : autopayFlags) {
            json method = {{"id", "PM-" + std::to_string(++n)}};
            if (!flag.is_null()) method["isAutopay"] = flag;
            all.push_back(method);
        }
        return json{{"paymentMethods", all}}.dump();
    }
    void scriptAll(const json& autopayFlags = json::array({nullptr, true, true})) {
        fake->script(summaryURL(), Answer::respond(200, summary()));
        fake->script(futureURL(), Answer::respond(200, "[]"));
        fake->script(methodsURL(), Answer::respond(200, methods(autopayFlags)));
    }

    // Collects what the callback delivers. onMain starts as true so that a callback that never ran
    // cannot pass the check for delivery off the main queue.
    struct Card {
        int calls = 0;
        bool onMain = true;
        std::shared_ptr<BillingCardViewModel> model;
        std::shared_ptr<ErrorEntity> error;
    };
    // The interactor is a temporary that is gone when this statement ends, while the answers come
    // only once the loop runs. The card is shared with the callback for the same reason: it has to
    // live until the result arrives.
    std::shared_ptr<Card> start() {
        auto card = std::make_shared<Card>();
        BillingCardInteractor().getBillingInfo(
            [card](BillingCardInteractor::Result result) {
                ++card->calls;
                auto queue = platform::DispatchQueue::current();
                // Having no current queue counts as being on main, so onMain turns false only on a
                // real queue other than the main one.
                card->onMain = !queue || queue->isMain();
                if (auto* model = std::get_if<std::shared_ptr<BillingCardViewModel>>(&result)) card->model = *model;
                if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) card->error = *error;
            },
            countingStatusBlock());
        return card;
    }
    std::shared_ptr<Card> load() {
        auto card = start();
        loop->runUntilIdle();
        EXPECT_EQ(card->calls, 1);
        return card;
    }
};

TEST_F(BillingCardTest, OneViewModelOffTheMainQueueWithTheAutomaticPaymentMethod) {
    scriptAll();
    auto card = load();
    ASSERT_TRUE(card->model);
    EXPECT_FALSE(card->onMain);
    EXPECT_EQ(card->model->financialStatus->totalDue, 80);
    EXPECT_TRUE(card->model->futurePayments.empty());
    ASSERT_TRUE(card->model->autoPayMethod);
    // PM-2 and PM-3 both carry the flag, and the first in list order is taken.
    EXPECT_EQ(card->model->autoPayMethod->id, "PM-2");
    EXPECT_EQ(card->model->hasPaymentMethods, true);
    EXPECT_EQ(card->model->hasAutoPayMethod, true);
    EXPECT_EQ(statusBlockCalls, 3);

    // All three cached: no status block at all.
    auto cached = load();
    EXPECT_TRUE(cached->model);
    EXPECT_EQ(statusBlockCalls, 3);
}

TEST_F(BillingCardTest, OnlyTheLoadsThatMissTheCacheCallTheStatusBlock) {
    scriptAll();
    load();
    // The other two answers stay cached from the load above, so just one load should reach the
    // status block.
    GatewayCache::clear(veltro::CacheNames::futurePayments, kAccount);
    statusBlockCalls = 0;
    EXPECT_TRUE(load()->model);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(BillingCardTest, DerivedFlagsWithoutMethodsOrWithoutAutomaticPayment) {
    struct Row {
        json flags;
        bool hasMethods;
    };
    for (const Row& row : {Row{json::array(), false}, Row{json::array({nullptr, false}), true}}) {
        // Without this the second row would be served the methods cached by the first.
        GatewayCache::clear(veltro::CacheNames::paymentMethods, kAccount);
        scriptAll(row.flags);
        auto card = load();
        ASSERT_TRUE(card->model);
        EXPECT_EQ(card->model->hasPaymentMethods, row.hasMethods);
        EXPECT_FALSE(card->model->autoPayMethod);
        EXPECT_EQ(card->model->hasAutoPayMethod, false);
    }
}

TEST_F(BillingCardTest, AnyFailureFailsTheCardAndTheLastToArriveWins) {
    scriptAll();
    fake->script(methodsURL(), Answer::timeout());
    auto one = load();
    ASSERT_TRUE(one->error);
    EXPECT_EQ(one->error->errorConstant, ErrorConstants::error_NETWORK_TIMEOUT);

    fake->clearScript();
    // The first load succeeded for these two and left them cached, so they must be cleared to be
    // requested again and meet the new answers.
    GatewayCache::clear(veltro::CacheNames::financialStatus, kAccount);
    GatewayCache::clear(veltro::CacheNames::futurePayments, kAccount);
    fake->script(summaryURL(), Answer::respond(500, R"({"errors":[{"code":"FS-500","message":"Down"}]})"));
    // Holding this answer until releaseAll fixes the order of arrival: the 500 comes in first and
    // the timeout last, so the card must report the timeout and not FS-500.
    fake->script(futureURL(), Answer::hold(Answer::timeout()));
    fake->script(methodsURL(), Answer::respond(200, methods(json::array())));
    auto card = start();
    loop->runUntilIdle();
    EXPECT_EQ(card->calls, 0);  // the future payments are still out
    ASSERT_EQ(fake->releaseAll(), 1u);
    loop->runUntilIdle();
    ASSERT_EQ(card->calls, 1);
    ASSERT_TRUE(card->error);
    EXPECT_EQ(card->error->errorConstant, ErrorConstants::error_NETWORK_TIMEOUT);
}

TEST_F(BillingCardTest, ALoadWhoseWorkNeverRunsKeepsTheCardOpen) {
    scriptAll();
    auto card = std::make_shared<Card>();
    // The status block is handed the load's work as a function, and this one drops it. With no
    // work run, no load ends, and the card's callback must stay uncalled rather than report a
    // partial result.
    BillingCardInteractor().getBillingInfo([card](BillingCardInteractor::Result) { ++card->calls; },
                                           [](std::function<void()>) {});
    loop->runUntilIdle();
    EXPECT_EQ(card->calls, 0);
}

} // namespace billing_card_interactor_tests
} // namespace rizirara::testing
