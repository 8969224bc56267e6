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
        // The owner is signed in: the account's stored methods pay for them.
        signIn();
        // What the person is told, in words of a table of the test's own.
        std::ofstream(resources / "Localizable_en.json")
            << R"({"Billing.OpenPayment.Open":"Still open: %@ sent %@ at %@ (see %@, %@).",
                  "Billing.OpenPayment.OpenCouldBeOne":"Still open: %@ sent %@ at %@, maybe %@ (see %@, %@).",
                  "Billing.OpenPayment.OpenCouldBe":"Still open: %@ sent %@ at %@, one of %@ (see %@, %@).",
                  "Billing.OpenPayment.ListLast":" and ",
                  "Billing.OpenPayment.Made":"Paid %@: %@.","Billing.OpenPayment.Sending":"On its way: %@.",
                  "Payments.ActionList.PaymentActivity":"Activity","Tab.Billing":"Billing"})";
    }
    std::string paymentURL() const {
        return gateway("/api/digital/pay/accounts/100000001/payment?isGuestPay=false&isUsgBan=false");
    }
    std::string historyURL() const { return gateway("/api/digital/pay/accounts/100000001/past-payments"); }
    static std::string confirmation(const std::string& number = "CNF-1") {
        return json{{"confirmation", number}, {"paymentId", "PAY-1"}}.dump();
    }
    // A stored method, as the account's cached list names it.
    static std::shared_ptr<WalletPaymentRequestEntity> wallet(double amount = 30) {
        return std::make_shared<WalletPaymentRequestEntity>(amount, "PM-1", std::nullopt, std::nullopt);
    }
    static std::shared_ptr<OneTimePaymentRequestEntity> card(double amount, const std::string& number) {
        return std::make_shared<OneTimePaymentRequestEntity>(amount, PaymentType::CreditCard, number, "737", "08/29",
                                                             std::nullopt, "62701", true);
    }
    // The day `days` from today by the clock (the device's zone is UTC here), "yyyy-MM-dd".
    static std::string day(int days = 0) {
        return veltro::toFormattedString(platform::Clock::current()->now() + std::chrono::hours(24 * days),
                                         "yyyy-MM-dd");
    }
    // A line of the history, dated today unless told, paid with the stored "Everyday card".
    static json entry(double amount, const std::string& number, std::optional<std::string> date = std::nullopt,
                      bool autopay = false, const std::string& nickname = "Everyday card",
                      const std::string& type = "CREDIT_CARD") {
        return json{{"amount", amount},     {"confirmationNumber", number}, {"date", date.value_or(day())},
                    {"autopayInd", autopay}, {"nickname", nickname},         {"type", type}};
    }
    void historyShows(const json& lines) { fake->script(historyURL(), Answer::respond(200, lines.dump())); }

    template <typename Body>
    std::shared_ptr<Outcome<std::shared_ptr<PaymentEntity>>> pay(std::shared_ptr<Body> body) {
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
    // A payment whose answer never reads: it stays open. The history as it
    // stands before it leaves is `before`.
    void leaveOnePaymentOpen(double amount = 30, const json& before = json::array()) {
        historyShows(before);
        fake->script(paymentURL(), Answer::timeout());
        EXPECT_EQ(pay(wallet(amount))->category(), veltro::ErrorConstants::error_NETWORK_TIMEOUT);
        fake->clearScript();
    }
    std::size_t paymentsSent() const { return requestsTo(paymentURL()).size(); }

    void SetUpStoredMethods() {
        GatewayCache::saveBody(CacheNames::paymentMethods, kAccount,
                               R"({"paymentMethods":[{"id":"PM-1","type":"CREDIT_CARD","number":"************1111",
                                   "nickname":"Everyday card"}]})");
    }
};

// The history a payment reads just before it leaves is the payment's: a
// person who leaves the screen (or whose screen loads anew) while it is read
// still has it kept with the payment, and another phone's payment of the
// same amount a little earlier is not told as maybe this one.
TEST_F(OpenPaymentTest, TheHistoryReadBeforeAPaymentLeavesRunsOnWhenTheScreenStopsWaiting) {
    SetUpStoredMethods();
    const json before = json::array({entry(30, "CNF-OTHER")});
    fake->script(historyURL(), Answer::hold(Answer::respond(200, before.dump())));
    fake->script(paymentURL(), Answer::timeout());
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
    screenStopsWaitingDuring([&](const auto&) {
        PaymentInteractorImpl().postPayment(wallet(), succeedInto(outcome), failInto(outcome), countingStatusBlock());
    });
    EXPECT_TRUE(fake->cancelledTasks().empty());
    ASSERT_EQ(paymentsSent(), 1u);
    EXPECT_EQ(outcome->category(), veltro::ErrorConstants::error_NETWORK_TIMEOUT);

    fake->clearScript();
    historyShows(before);
    const auto found = resolve();
    EXPECT_EQ(found.state, Resolved::open);
    EXPECT_EQ(found.told().find("CNF-OTHER"), std::string::npos) << found.told();
}

// However long ago it left, a payment the history does not show is of unknown
// outcome: it is never told as not made, and a new payment of the account goes
// only once the person chose to pay again despite it; the first stays open.
TEST_F(OpenPaymentTest, APaymentTheHistoryDoesNotShowStaysOpenAndAnotherGoesOnlyByThePersonsChoice) {
    SetUpStoredMethods();
    leaveOnePaymentOpen();
    ASSERT_EQ(paymentsSent(), 1u);
    loop->advance(7 * 24 * 3600.0);
    historyShows(json::array());
    const auto found = resolve();
    ASSERT_EQ(found.state, Resolved::open);
    EXPECT_FALSE(found.mayPay());
    EXPECT_EQ(found.told(), "Still open: $30.00 sent " + veltro::toPaymentDateFormat(found.payments[0].payment.sentAt) +
                                " at " + veltro::hourOfDay(found.payments[0].payment.sentAt) + " (see Activity, Billing).");

    // Nothing more is sent, and the person is told why; nor is a card
    // exchanged for a token for a payment that cannot go.
    auto refused = pay(wallet());
    EXPECT_EQ(refused->code(), OpenPaymentResolution::kOpenCode);
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->message, found.told());
    EXPECT_EQ(pay(card(30, "4111111111111111"))->code(), OpenPaymentResolution::kOpenCode);
    EXPECT_TRUE(requestsTo(gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens")).empty());
    EXPECT_EQ(paymentsSent(), 1u);

    // The person chose to pay again: it goes, and the first is still open.
    OpenPaymentInteractorImpl().payAgainDespiteOpen(found);
    fake->script(paymentURL(), Answer::respond(422, R"({"errors":[{"code":"PAY-422","message":"Declined"}]})"));
    EXPECT_EQ(pay(wallet())->code(), "PAY-422");
    // A refusal moved nothing: the choice stands for the next try.
    fake->script(paymentURL(), Answer::respond(200, confirmation("CNF-8")));
    EXPECT_TRUE(pay(wallet())->value);
    EXPECT_EQ(paymentsSent(), 3u);
    EXPECT_EQ(resolve().state, Resolved::open);
    // Once a payment went on that choice, the next asks again.
    EXPECT_EQ(pay(wallet())->code(), OpenPaymentResolution::kOpenCode);
    EXPECT_EQ(paymentsSent(), 3u);

    // The first lands now: the history shows a new line of its amount and
    // method beside the second's, which this device was told of.
    historyShows(json::array({entry(30, "CNF-9"), entry(30, "CNF-8")}));
    const auto made = resolve();
    ASSERT_EQ(made.state, Resolved::made);
    EXPECT_EQ(made.told(), "Paid $30.00: CNF-9.");
    EXPECT_EQ(resolve().state, Resolved::none);
}

// Which line of the history is the payment left open: one that was not there
// just before it left (another installation's payment of the same amount a
// little earlier is not it), of its amount and method, from the day before it
// left on (the gateway's clock), not automatic, not one this device saw
// accepted.
TEST_F(OpenPaymentTest, OnlyANewLineOfItsAmountAndMethodIsTakenForIt) {
    SetUpStoredMethods();
    // A payment of the same amount this device was told of, two days ago.
    historyShows(json::array());
    fake->script(paymentURL(), Answer::respond(200, confirmation("CNF-OURS")));
    ASSERT_TRUE(pay(wallet(30))->value);
    loop->advance(2 * 24 * 3600.0);
    // Another phone of the account paid the same just before this one's left.
    leaveOnePaymentOpen(30, json::array({entry(30, "CNF-OTHER"), entry(30, "CNF-OURS", day(-2))}));
    struct Case {
        const char* what;
        json history;
        Resolved state;
        std::string told;
    };
    const std::string sent = " sent " + veltro::toPaymentDateFormat(platform::Clock::current()->now()) + " at " +
                             veltro::hourOfDay(platform::Clock::current()->now());
    const json before = json::array({entry(30, "CNF-OTHER"), entry(30, "CNF-OURS", day(-2))});
    const auto with = [&](json line) {
        auto lines = before;
        lines.insert(lines.begin(), std::move(line));
        return lines;
    };
    const Case cases[] = {
        {"nothing new", before, Resolved::open, "Still open: $30.00" + sent + " (see Activity, Billing)."},
        {"another amount", with(entry(31, "CNF-9")), Resolved::open, ""},
        {"another method", with(entry(30, "CNF-9", std::nullopt, false, "Visa 4242")), Resolved::open, ""},
        {"another kind", with(entry(30, "CNF-9", std::nullopt, false, "", "CHECKING_ACCOUNT")), Resolved::open, ""},
        {"days before it left", with(entry(30, "CNF-9", day(-3))), Resolved::open, ""},
        {"an automatic payment", with(entry(30, "CNF-9", std::nullopt, true)), Resolved::open, ""},
        {"the day before, by the gateway's clock", with(entry(30, "CNF-9", day(-1))), Resolved::made,
         "Paid $30.00: CNF-9."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        historyShows(c.history);
        const auto found = resolve();
        EXPECT_EQ(found.state, c.state);
        if (!c.told.empty()) {
            EXPECT_EQ(found.told(), c.told);
        }
    }
}

TEST_F(OpenPaymentTest, TwoLinesThatCanBeItAreBothToldAndNeitherIsTaken) {
    SetUpStoredMethods();
    leaveOnePaymentOpen(30, json::array({entry(30, "CNF-OTHER")}));
    historyShows(json::array({entry(30, "CNF-11"), entry(30, "CNF-10"), entry(30, "CNF-OTHER")}));
    const auto found = resolve();
    ASSERT_EQ(found.state, Resolved::open);
    ASSERT_EQ(found.payments.size(), 1u);
    EXPECT_EQ(found.payments[0].couldBe.size(), 2u);
    EXPECT_NE(found.told().find("one of CNF-11 and CNF-10"), std::string::npos) << found.told();
    EXPECT_EQ(pay(wallet())->code(), OpenPaymentResolution::kOpenCode);
}

// Without the history as it stood before the payment left, a line of its
// amount and method cannot be told from one that was already there: it is
// told as maybe the payment, and the payment stays open.
TEST_F(OpenPaymentTest, ALineThatMayHaveBeenThereBeforeIsToldAsMaybeIt) {
    SetUpStoredMethods();
    fake->script(historyURL(), Answer::respond(503));
    fake->script(paymentURL(), Answer::timeout());
    EXPECT_EQ(pay(wallet(30))->category(), veltro::ErrorConstants::error_NETWORK_TIMEOUT);
    ASSERT_EQ(paymentsSent(), 1u) << "a history that does not answer does not stop the payment";
    historyShows(json::array({entry(30, "CNF-OTHER")}));
    const auto found = resolve();
    EXPECT_EQ(found.state, Resolved::open);
    EXPECT_NE(found.told().find("maybe CNF-OTHER"), std::string::npos) << found.told();
}

TEST_F(OpenPaymentTest, ThePaymentIsKeptInTheUserDefaultsBeforeItLeavesAndGoneOnceAnswered) {
    historyShows(json::array({entry(12, "CNF-OLD")}));
    fake->script(paymentURL(), Answer::hold(Answer::respond(200, confirmation())));
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
    PaymentInteractorImpl().postPayment(wallet(45.5), succeedInto(outcome), failInto(outcome), nullptr);
    loop->runUntilIdle();
    ASSERT_EQ(fake->heldTasks().size(), 1u);
    // What a program started afresh reads from the store's file: the
    // payment, with the history's lines as they stood before it left.
    platform::UserDefaults::synchronizeAll();
    platform::UserDefaults reread(platform::UserDefaults::standard()->file());
    const auto kept = json::parse(reread.stringForKey(OpenPaymentLedger::kDefaultsKey).value_or("{}"));
    ASSERT_EQ(kept[kAccount]["open"].size(), 1u) << kept;
    EXPECT_EQ(kept[kAccount]["open"][0]["amount"], 45.5) << kept;
    EXPECT_EQ(kept[kAccount]["open"][0]["before"], json::array({"CNF-OLD"})) << kept;

    // While it is on its way another is refused at once, without asking anyone.
    const auto asked = fake->requestCount();
    auto second = pay(wallet());
    EXPECT_EQ(second->code(), OpenPaymentResolution::kSendingCode);
    EXPECT_EQ(second->error->message, "On its way: $45.50.");
    EXPECT_EQ(resolve().state, Resolved::sending);
    EXPECT_EQ(fake->requestCount(), asked);

    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_TRUE(outcome->value);
    EXPECT_TRUE(OpenPaymentLedger::open(kAccount).empty());
    EXPECT_EQ(resolve().state, Resolved::none);
}

// A payment kept by an earlier version of the program (one per account, no
// name, no history of its own) is still open after the update.
TEST_F(OpenPaymentTest, APaymentKeptByAnEarlierVersionIsStillOpen) {
    const auto sent = std::chrono::duration_cast<std::chrono::seconds>(
                          platform::Clock::current()->now().time_since_epoch()).count();
    platform::UserDefaults::standard()->setString(
        OpenPaymentLedger::kDefaultsKey,
        json{{kAccount, {{"payment", {{"accountId", kAccount}, {"amount", 30}, {"sentAt", sent}}}}}}.dump());
    historyShows(json::array({entry(30, "CNF-9")}));
    const auto found = resolve();
    EXPECT_EQ(found.state, Resolved::open) << "a line without the history before it cannot be told apart";
    EXPECT_EQ(pay(wallet())->code(), OpenPaymentResolution::kOpenCode);
}

TEST_F(OpenPaymentTest, ARefusedPaymentLeavesNothingOpen) {
    fake->script(paymentURL(), Answer::respond(422, R"({"errors":[{"code":"PAY-422","message":"Declined"}]})"));
    EXPECT_EQ(pay(wallet())->code(), "PAY-422");
    EXPECT_TRUE(OpenPaymentLedger::open(kAccount).empty());
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    EXPECT_TRUE(pay(wallet())->value);
}

// A payment found made makes the balance, the payments and the Billing
// banner stale, and the banner's next request asks for the thanks; a new
// payment met by it is refused once, so the person hears of it first.
TEST_F(OpenPaymentTest, APaymentFoundMadeIsTreatedAsAnAcceptedOne) {
    SetUpStoredMethods();
    leaveOnePaymentOpen();
    GatewayCache::saveBody(CacheNames::financialStatus, kAccount, "{}");
    GatewayCache::saveBody(CacheNames::CTA, "Billing100000001", "{}");
    platform::UserDefaults::standard()->setBool("realTimeInd", false);
    historyShows(json::array({entry(30, "CNF-7")}));
    auto met = pay(wallet());
    EXPECT_EQ(met->code(), OpenPaymentResolution::kMadeCode);
    EXPECT_EQ(met->error->message, "Paid $30.00: CNF-7.");
    EXPECT_EQ(paymentsSent(), 1u);
    EXPECT_FALSE(GatewayCache::load(CacheNames::financialStatus, kAccount));
    EXPECT_FALSE(GatewayCache::load(CacheNames::CTA, "Billing100000001"));
    EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey("realTimeInd"));
    EXPECT_EQ(resolve().state, Resolved::none);
    fake->script(paymentURL(), Answer::respond(200, confirmation("CNF-8")));
    EXPECT_TRUE(pay(wallet())->value);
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
