/*
 * Runs the past-payments interactor against scripted gateway answers and checks what reaches the
 * caller, what the cache keeps and how many requests go out. A test scripts an answer for a URL,
 * calls read(), then looks at the outcome, the counters and the cache. The loop supplies both the
 * pending work and the clock, so expiry is tested by advancing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace past_payments_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Payments = std::vector<std::shared_ptr<PastPaymentEntity>>;

class PastPaymentsTest : public BillingFixture {
protected:
    std::string url(const std::string& account = kAccount) const {
        return gateway("/api/digital/pay/accounts/" + account + "/past-payments");
    }
    // Amount and confirmation number both follow the position, so order and cut-off can be read
    // from an element: payments(3) gives C1, C2, C3.
    static std::string payments(int count) {
        json all = json::array();
        for (int i = 1; i <= count; ++i) all.push_back({{"amount", i}, {"confirmationNumber", "C" + std::to_string(i)}});
        return all.dump();
    }
    // The interactor is a temporary that is gone before the loop runs, so work still waiting there
    // must not depend on it. The outcome is shared with the blocks for the same reason. One call
    // in total is expected.
    std::shared_ptr<Outcome<Payments>> read() {
        auto outcome = std::make_shared<Outcome<Payments>>();
        PastPaymentsInteractorImpl().getPastPayments(succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
};

TEST_F(PastPaymentsTest, TheFirstThirteenInServerOrderFromAWholeCachedHistory) {
    fake->script(url(), Answer::respond(200, payments(20)));
    auto first = read();
    ASSERT_TRUE(first->value);
    ASSERT_EQ(first->value->size(), 13u);
    EXPECT_EQ(first->value->front()->confirmationNumber, "C1");
    EXPECT_EQ(first->value->back()->confirmationNumber, "C13");
    // The cache holds all 20 while the caller got 13, so the cut is made on the way out and not
    // before saving.
    EXPECT_EQ(json::parse(*GatewayCache::load(CacheNames::pastPayments, kAccount)).size(), 20u);
    EXPECT_EQ(read()->value->size(), 13u);
    // The second read came from the cache: the status block still counts only the first.
    EXPECT_EQ(statusBlockCalls, 1);
}

// The history is a care answer: it lives for the gateway's lifetime, not the
// shorter one of the shop's answers.
TEST_F(PastPaymentsTest, TheHistoryIsAskedForAgainOnceTheGatewayLifetimeHasPassed) {
    fake->script(url(), Answer::respond(200, payments(2)));
    EXPECT_EQ(read()->value->size(), 2u);
    loop->advance(kGatewayLifetime - 1);
    EXPECT_EQ(read()->value->size(), 2u);
    EXPECT_EQ(fake->requestCount(), 1u);
    // The clock now stands at the lifetime plus one. The step before it stopped at the lifetime
    // minus one, where the cached two payments still answered.
    loop->advance(2);
    fake->script(url(), Answer::respond(200, payments(3)));
    EXPECT_EQ(read()->value->size(), 3u);
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(PastPaymentsTest, EmptyHistoriesAreCachedPerAccountAndObjectsDoNotDecode) {
    captureDebugLog();
    fake->script(url(), Answer::respond(200, "[]"));
    // The other account's answer wraps the list in an object, where a bare array is expected.
    fake->script(url(kOtherAccount), Answer::respond(200, R"({"payments":[]})"));
    EXPECT_TRUE(read()->value->empty());
    EXPECT_TRUE(read()->value->empty());
    useAccount(kOtherAccount);
    EXPECT_EQ(read()->category(), ErrorConstants::error_PARSER);
    // An answer that does not decode must not be kept, or later reads would repeat the failure
    // until it expired.
    EXPECT_FALSE(GatewayCache::load(CacheNames::pastPayments, kOtherAccount));
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos);
    // One request per account: the second read of the empty history was answered from the cache,
    // so empty does not count as missing.
    EXPECT_EQ(fake->requestCount(), 2u);
}

// A kind of payment this version does not know (the server added one) is
// read as no kind: the payment keeps its place and the rest keep theirs.
TEST_F(PastPaymentsTest, APaymentOfAnUnknownKindKeepsTheWholeHistory) {
    const json history = json::array({{{"amount", 10}, {"type", "CASH"}},
                                      {{"amount", 20}, {"type", "GIFT_CARD"}, {"nickname", "Store credit"}},
                                      {{"amount", 30}, {"type", "CHECK"}}});
    fake->script(url(), Answer::respond(200, history.dump()));
    auto outcome = read();
    ASSERT_TRUE(outcome->value);
    ASSERT_EQ(outcome->value->size(), 3u);
    EXPECT_EQ((*outcome->value)[0]->type, PaymentType::Cash);
    EXPECT_FALSE((*outcome->value)[1]->type);
    EXPECT_EQ((*outcome->value)[1]->nickname, "Store credit");
    EXPECT_DOUBLE_EQ((*outcome->value)[1]->amount, 20.0);
    EXPECT_EQ((*outcome->value)[2]->type, PaymentType::Check);
}

TEST_F(PastPaymentsTest, WorkThatIsNeverRunAnswersNothing) {
    auto outcome = std::make_shared<Outcome<Payments>>();
    // The status block is handed the work and decides whether it runs. This one drops it, so
    // neither block is called and nothing is sent. read() cannot be used here because it expects
    // one answer.
    PastPaymentsInteractorImpl().getPastPayments(succeedInto(outcome), failInto(outcome),
                                                 [](std::function<void()>) {});
    loop->runUntilIdle();
    EXPECT_EQ(outcome->calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace past_payments_repository_impl_tests
} // namespace rizirara::testing
