#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace open_payment_repository_impl_tests {

using nlohmann::json;
using Resolved = OpenPaymentResolution::State;
using veltro::CacheNames;

class OpenPaymentTest : public BillingFixture {
protected:
    void SetUp() override {
        BillingFixture::SetUp();
        // What the person is told, in words of a table of the test's own.
        std::ofstream(resources / "Localizable_en.json")
            << R"({"Billing.OpenPayment.Open":"Still checking %@.","Billing.OpenPayment.Made":"Paid %@: %@.",
                  "Billing.OpenPayment.NotMade":"Not paid: %@.","Billing.OpenPayment.Sending":"On its way: %@."})";
    }
    std::string paymentURL() const {
        return gateway("/api/digital/pay/accounts/100000001/payment?isGuestPay=false&isUsgBan=false");
    }
    std::string historyURL() const { return gateway("/api/digital/pay/accounts/100000001/past-payments"); }
    static std::string confirmation(const std::string& number = "CNF-1") {
        return json{{"confirmation", number}, {"paymentId", "PAY-1"}}.dump();
    }
    static std::shared_ptr<WalletPaymentRequestEntity> wallet(double amount = 30) {
        return std::make_shared<WalletPaymentRequestEntity>(amount, "PM-1", std::nullopt, std::nullopt);
    }
    // The day `days` from today by the clock (the device's zone is UTC here), "yyyy-MM-dd".
    static std::string day(int days = 0) {
        return veltro::toFormattedString(platform::Clock::current()->now() + std::chrono::hours(24 * days),
                                         "yyyy-MM-dd");
    }
    // A line of the history, dated today unless told.
    static json entry(double amount, const std::string& number, std::optional<std::string> date = std::nullopt,
                      bool autopay = false) {
        return json{{"amount", amount}, {"confirmationNumber", number}, {"date", date.value_or(day())},
                    {"autopayInd", autopay}};
    }

    std::shared_ptr<Outcome<std::shared_ptr<PaymentEntity>>> pay(std::shared_ptr<WalletPaymentRequestEntity> body) {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
        PaymentInteractorImpl().postPayment(std::move(body), succeedInto(outcome), failInto(outcome),
                                            countingStatusBlock());
        loop->runUntilIdle();
        return outcome;
    }
    OpenPaymentResolution resolve() {
        OpenPaymentResolution found;
        int calls = 0;
        OpenPaymentInteractorImpl().resolveOpenPayment(
            [&](OpenPaymentResolution resolution) {
                ++calls;
                found = std::move(resolution);
            },
            nullptr);
        loop->runUntilIdle();
        EXPECT_EQ(calls, 1);
        return found;
    }
    // A payment whose answer never reads: it stays open.
    void leaveOnePaymentOpen(double amount = 30) {
        fake->script(paymentURL(), Answer::timeout());
        EXPECT_EQ(pay(wallet(amount))->category(), veltro::ErrorConstants::error_NETWORK_TIMEOUT);
        fake->clearScript();
    }
    std::size_t paymentsSent() const { return requestsTo(paymentURL()).size(); }
};

TEST_F(OpenPaymentTest, APaymentWhoseAnswerIsLostBarsTheNextUntilTheHistoryTellsWhatBecameOfIt) {
    leaveOnePaymentOpen();
    ASSERT_EQ(paymentsSent(), 1u);

    // The history does not answer: nothing more is sent, and the person is told why.
    fake->script(historyURL(), Answer::respond(503, R"({"errors":[{"code":"503","message":"Busy"}]})"));
    auto refused = pay(wallet());
    EXPECT_EQ(refused->code(), OpenPaymentResolution::kOpenCode);
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->message, "Still checking $30.00.");
    // Nor is a card exchanged for a token for a payment that cannot go.
    auto card = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
    PaymentInteractorImpl().postPayment(
        std::make_shared<OneTimePaymentRequestEntity>(30, PaymentType::CreditCard, "4111111111111111", "737", "08/29",
                                                      std::nullopt, "62701", true),
        succeedInto(card), failInto(card), nullptr);
    loop->runUntilIdle();
    EXPECT_EQ(card->code(), OpenPaymentResolution::kOpenCode);
    EXPECT_TRUE(requestsTo(gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens")).empty());
    EXPECT_EQ(paymentsSent(), 1u);

    // The history holds it now: it was made, so the new one is refused with its confirmation, once.
    fake->script(historyURL(), Answer::respond(200, json::array({entry(30, "CNF-7")}).dump()));
    auto made = pay(wallet());
    EXPECT_EQ(made->code(), OpenPaymentResolution::kMadeCode);
    EXPECT_EQ(made->error->message, "Paid $30.00: CNF-7.");
    EXPECT_EQ(paymentsSent(), 1u);

    // The person was told: a new payment goes.
    fake->script(paymentURL(), Answer::respond(200, confirmation("CNF-8")));
    EXPECT_TRUE(pay(wallet())->value);
    EXPECT_EQ(paymentsSent(), 2u);
}

TEST_F(OpenPaymentTest, ThePaymentIsKeptInTheUserDefaultsBeforeItLeavesAndGoneOnceAnswered) {
    fake->script(paymentURL(), Answer::hold(Answer::respond(200, confirmation())));
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
    PaymentInteractorImpl().postPayment(wallet(45.5), succeedInto(outcome), failInto(outcome), nullptr);
    loop->runUntilIdle();
    ASSERT_EQ(fake->heldTasks().size(), 1u);
    // What a program started afresh reads from the store's file.
    platform::UserDefaults::synchronizeAll();
    platform::UserDefaults reread(platform::UserDefaults::standard()->file());
    const auto kept = json::parse(reread.stringForKey(OpenPaymentLedger::kDefaultsKey).value_or("{}"));
    EXPECT_EQ(kept[kAccount]["payment"]["amount"], 45.5) << kept;

    // While it is on its way another is refused at once, without asking anyone.
    auto second = pay(wallet());
    EXPECT_EQ(second->code(), OpenPaymentResolution::kSendingCode);
    EXPECT_EQ(second->error->message, "On its way: $45.50.");
    EXPECT_EQ(resolve().state, Resolved::sending);
    EXPECT_EQ(fake->requestCount(), 1u);

    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_TRUE(outcome->value);
    EXPECT_FALSE(OpenPaymentLedger::open(kAccount));
    EXPECT_EQ(resolve().state, Resolved::none);
}

TEST_F(OpenPaymentTest, ARefusedPaymentLeavesNothingOpen) {
    fake->script(paymentURL(), Answer::respond(422, R"({"errors":[{"code":"PAY-422","message":"Declined"}]})"));
    EXPECT_EQ(pay(wallet())->code(), "PAY-422");
    EXPECT_FALSE(OpenPaymentLedger::open(kAccount));
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    EXPECT_TRUE(pay(wallet())->value);
}

// Which line of the history can be the payment left open: its amount, from
// the day before it left on (the gateway's clock), not automatic, and not a
// payment this device saw accepted before.
TEST_F(OpenPaymentTest, OnlyAnUnknownPaymentOfTheSameAmountFromThatDayOnIsTakenForIt) {
    // A payment of the same amount two days ago, accepted.
    fake->script(paymentURL(), Answer::respond(200, confirmation("CNF-OURS")));
    ASSERT_TRUE(pay(wallet(30))->value);
    loop->advance(2 * 24 * 3600.0);
    leaveOnePaymentOpen(30);
    struct Case {
        const char* what;
        json history;
        Resolved state;
    };
    const Case cases[] = {
        {"another amount", json::array({entry(31, "CNF-9")}), Resolved::open},
        {"days before it left", json::array({entry(30, "CNF-9", day(-2))}), Resolved::open},
        {"an automatic payment", json::array({entry(30, "CNF-9", day(), true)}), Resolved::open},
        {"the one this device was told of", json::array({entry(30, "CNF-OURS")}), Resolved::open},
        {"the day before, by the gateway's clock", json::array({entry(30, "CNF-OURS"), entry(30, "CNF-9", day(-1))}),
         Resolved::made},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->script(historyURL(), Answer::respond(200, c.history.dump()));
        const auto found = resolve();
        EXPECT_EQ(found.state, c.state);
        if (found.state == Resolved::made) {
            ASSERT_TRUE(found.entry);
            EXPECT_EQ(found.entry->confirmationNumber, "CNF-9");
        }
    }
}

TEST_F(OpenPaymentTest, APaymentTheHistoryNeverShowsIsToldNotMadeOnceItHadTimeToShow) {
    leaveOnePaymentOpen();
    fake->script(historyURL(), Answer::respond(200, "[]"));
    EXPECT_EQ(resolve().state, Resolved::open);
    loop->advance(OpenPaymentRepositoryImpl::kSettlesWithinSeconds);
    const auto found = resolve();
    EXPECT_EQ(found.state, Resolved::notMade);
    EXPECT_EQ(found.told(), "Not paid: $30.00.");
    EXPECT_EQ(resolve().state, Resolved::none);
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    EXPECT_TRUE(pay(wallet())->value);
}

// A payment found made makes the balance, the payments and the Billing
// banner stale, and the banner's next request asks for the thanks.
TEST_F(OpenPaymentTest, APaymentFoundMadeIsTreatedAsAnAcceptedOne) {
    leaveOnePaymentOpen();
    GatewayCache::saveBody(CacheNames::financialStatus, kAccount, "{}");
    GatewayCache::saveBody(CacheNames::CTA, "Billing100000001", "{}");
    platform::UserDefaults::standard()->setBool("realTimeInd", false);
    fake->script(historyURL(), Answer::respond(200, json::array({entry(30, "CNF-7")}).dump()));
    const auto found = resolve();
    ASSERT_EQ(found.state, Resolved::made);
    EXPECT_EQ(found.told(), "Paid $30.00: CNF-7.");
    EXPECT_FALSE(GatewayCache::load(CacheNames::financialStatus, kAccount));
    EXPECT_FALSE(GatewayCache::load(CacheNames::CTA, "Billing100000001"));
    EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey("realTimeInd"));
    EXPECT_EQ(resolve().state, Resolved::none);
}

// Each account keeps its own: a payment left open on one bars nothing on another.
TEST_F(OpenPaymentTest, AnOpenPaymentBelongsToItsAccount) {
    leaveOnePaymentOpen();
    useAccount(kOtherAccount);
    fake->script(gateway("/api/digital/pay/accounts/100000004/payment?isGuestPay=false&isUsgBan=false"),
                 Answer::respond(200, confirmation()));
    EXPECT_TRUE(pay(wallet())->value);
    EXPECT_EQ(resolve().state, Resolved::none);
    useAccount(kAccount);
    fake->script(historyURL(), Answer::respond(503));
    EXPECT_EQ(resolve().state, Resolved::open);
}

} // namespace open_payment_repository_impl_tests
} // namespace rizirara::testing
