/*
 * Checks how the payment channel policy is turned into a list of wallet networks and an
 * eligibility flag. A test scripts the policy answer on the fake gateway, asks the interactor,
 * runs the loop until idle and inspects what the callback delivered. The policy is cached between
 * requests, so the helpers differ in whether they clear that cache first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace payment_interactor_impl_tests {

using nlohmann::json;
using N = platform::PKPaymentNetwork;

class WalletNetworksTest : public BillingFixture {
protected:
    std::string policyURL() const {
        return gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP");
    }
    struct Answered {
        int calls = 0;
        std::vector<N> networks;
        bool eligible = false;
    };
    // The cache is cleared before scripting; otherwise a policy left by an earlier row would
    // answer and the new records would never be read.
    Answered networksFor(const json& records, bool isGuest) {
        GatewayCache::clear(veltro::CacheNames::paymentPolicy, "");
        fake->script(policyURL(), Answer::respond(200, json{{"minMaxAmounts", records}}.dump()));
        return ask(isGuest);
    }
    // Keeps the cache, which lets a test ask twice. The interactor is a temporary destroyed before
    // the loop runs, so a later answer must not need it alive. The count catches a callback that
    // is missed or repeated.
    Answered ask(bool isGuest) {
        Answered answered;
        PaymentInteractorImpl().getApplePayNetworksAndEligibility(
            isGuest,
            [&](std::vector<N> networks, bool eligible) {
                ++answered.calls;
                answered.networks = std::move(networks);
                answered.eligible = eligible;
            },
            countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(answered.calls, 1);
        return answered;
    }
    static json channel(const json& methods) { return {{"allowedPaymentMethods", methods}}; }
};

TEST_F(WalletNetworksTest, TheFirstQualifyingRecordsOneTimeMethodsDecide) {
    struct Row {
        const char* name;
        json records;
        bool isGuest;
        std::vector<N> networks;
        bool eligible;
    };
    // APPLEPAY only sets eligibility, and SAVINGS adds no network. For a guest, the first record
    // with a guest part is chosen, yet its non-wallet list is used: DISCOVER, not VISA. If that
    // record has no non-wallet part the result is empty, with no move to the next record.
    const std::vector<Row> rows = {
        {"networks in order, wallet allowed",
         {{{"non-wallet", channel({"APPLEPAY", "VISA", "MASTERCARD", "SAVINGS"})}}}, false, {N::visa, N::masterCard},
         true},
        {"no wallet payments", {{{"non-wallet", channel({"VISA", "MASTERCARD"})}}}, false, {N::visa, N::masterCard},
         false},
        {"repeats kept", {{{"non-wallet", channel({"VISA", "VISA"})}}}, false, {N::visa, N::visa}, false},
        {"a guest needs a guest part",
         {{{"non-wallet", channel({"AMEX"})}}, {{"guest", channel({"VISA"})}, {"non-wallet", channel({"DISCOVER"})}}},
         true, {N::discover}, false},
        {"a guest record without a one-time part",
         {{{"guest", channel({"APPLEPAY", "VISA"})}}, {{"guest", channel({})}, {"non-wallet", channel({"VISA"})}}},
         true, {}, false},
        {"only the first record counts",
         {{{"non-wallet", channel({"AMEX"})}}, {{"non-wallet", channel({"APPLEPAY", "VISA"})}}}, false, {N::amex},
         false},
        {"no record qualifies", {{{"wallet", channel({"APPLEPAY"})}}}, false, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto answered = networksFor(row.records, row.isGuest);
        EXPECT_EQ(answered.networks, row.networks);
        EXPECT_EQ(answered.eligible, row.eligible);
    }
}

TEST_F(WalletNetworksTest, AFailedPolicyGivesNoNetworksAndACachedOneNoStatusBlock) {
    fake->script(policyURL(), Answer::respond(500, R"({"errors":[{"code":"X","message":"y"}]})"));
    auto failed = ask(false);
    EXPECT_TRUE(failed.networks.empty());
    EXPECT_FALSE(failed.eligible);
    EXPECT_EQ(statusBlockCalls, 1);

    networksFor({{{"non-wallet", channel({"APPLEPAY"})}}}, false);
    // Counted after the fetch that filled the cache, so the comparison covers the cached request
    // alone.
    const int before = statusBlockCalls;
    EXPECT_TRUE(ask(false).eligible);
    EXPECT_EQ(statusBlockCalls, before);
}

} // namespace payment_interactor_impl_tests
} // namespace rizirara::testing
