/*
 * Runs bill payments, payoffs, the payment policy, future payments and the bill PDF through the
 * real interactors against a scripted fake gateway. Tests usually script answers by URL, start a
 * call through a fixture helper, drain the event loop, then check the outcome, the requests sent
 * and what is left in GatewayCache. The cache, the signed-in session, the selected account and the
 * realTimeInd flag are shared state, so a test sets them up before it pays. Much of the checking
 * concerns which cached entries go after an accepted, refused or unanswered payment, and that card
 * and bank numbers stay out of the debug log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace payment_repository_impl_tests {

using nlohmann::json;
using veltro::AccountRoleType;
using veltro::CacheNames;
using veltro::ErrorConstants;

// These values serve both as input and as search strings: tests look for them in request bodies
// and in the log, so each has to be distinctive enough not to turn up there by chance.
constexpr const char* kCard = "4111111111111111";
constexpr const char* kSecurityCode = "737";
constexpr const char* kBankAccount = "987654321";
constexpr const char* kRouting = "021000021";
constexpr const char* kToken = "tok-5f1c";

// The helpers pay, payOff and downloadBill each run one call to its end and require exactly one
// callback. They return the outcome without judging success, so the same helper serves tests that
// expect a failure.
class PaymentRepositoryTest : public BillingFixture {
protected:
    void SetUp() override {
        BillingFixture::SetUp();
        // The owner is signed in: the account's stored methods pay for them.
        signIn();
    }
    // The flags are passed as text because they go into the query unchanged. The defaults fit an
    // account owner without a government account, which most tests use; another role or flag needs
    // its own URL scripted.
    std::string paymentURL(const std::string& guest = "false", const std::string& government = "false") const {
        return gateway("/api/digital/pay/accounts/100000001/payment?isGuestPay=" + guest + "&isUsgBan=" + government);
    }
    std::string tokenizerURL() const { return gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens"); }
    // A payoff path names the account and the line but carries neither the guest nor the
    // government flag, which is why payoffs do not depend on those being known.
    std::string payoffURL(bool partial) const {
        return gateway("/api/digital/pay/accounts/100000001/subscriptions/SUB-1/" +
                       std::string(partial ? "partial-payment" : "payoff"));
    }
    std::string policyURL() const {
        return gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP");
    }
    std::string futureURL(const std::string& account = kAccount) const {
        return gateway("/api/digital/pay/accounts/" + account + "/future-payments");
    }
    // Each call sends one download and waits for it, so a test that scripts several answers for
    // the bill URL gets them in order, one per call.
    std::shared_ptr<Outcome<std::filesystem::path>> downloadBill() {
        auto outcome = std::make_shared<Outcome<std::filesystem::path>>();
        PaymentInteractorImpl().downloadBillPDF(succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    std::string billURL(const std::string& account = kAccount) const {
        return gateway("/api/digital/mobile/v1/invoice/accounts/" + account + "/subscriptions/SUB-1/view-bill-pdf");
    }
    static std::string confirmation() { return R"({"confirmation":"CNF-1","paymentId":"PAY-1"})"; }
    // Field names are compared exactly, including case, and the first match wins. A missing header
    // gives nullopt, which compares unequal to an expected string, so the check fails without a
    // dereference.
    static std::optional<std::string> header(const platform::HttpRequest& request, const std::string& name) {
        for (const auto& [field, value] : request.headers) {
            if (field == name) return value;
        }
        return std::nullopt;
    }

    // A balance that reads, and another one at the gateway.
    static std::string financialStatus(int totalDue) {
        // Only the total varies, so a test can tell where a balance came from: 40 is what the
        // fixture caches, 15 is what one test scripts at the gateway.
        return json{{"aslAccount", false},      {"totalDue", totalDue},          {"recentPaymentsTotal", 25},
                    {"dueDate", "2026-03-15"}, {"lastPayment", 25},           {"recentBillSequenceNumber", 4}}
            .dump();
    }

    // The caches a payment makes stale, and the flag it sets.
    void cacheWhatAPaymentChanges() {
        GatewayCache::saveBody(CacheNames::financialStatus, kAccount, financialStatus(40));
        for (CacheNames name : {CacheNames::pastPayments, CacheNames::paymentMethods}) {
            GatewayCache::saveBody(name, kAccount, "{}");
        }
        // The call to action is stored under the word Billing followed by the account number, not
        // under the bare account as the entries above are; a check with the plain key would look
        // at a different entry.
        GatewayCache::saveBody(CacheNames::CTA, "Billing100000001", "{}");
        // Reset to false so that a later true can only come from the payment under test, not from
        // an earlier one.
        platform::UserDefaults::standard()->setBool("realTimeInd", false);
    }
    // Names no session kind, so it answers for the current session only. Tests that must look
    // under another session's entries use loadIncludingExpired with that session's name.
    static bool cached(CacheNames name, const std::string& key = kAccount) {
        return GatewayCache::load(name, key).has_value();
    }
    static bool realTime() { return platform::UserDefaults::standard()->boolForKey("realTimeInd"); }

    // A template so that the entity's static type picks the matching postPayment overload; passing
    // a base pointer instead would lose that choice. The optional inSuccess runs inside the
    // success callback.
    template <typename Entity>
    std::shared_ptr<Outcome<std::shared_ptr<PaymentEntity>>> pay(std::shared_ptr<Entity> body,
                                                                 std::function<void()> inSuccess = nullptr) {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
        PaymentInteractorImpl().postPayment(
            std::move(body),
            [outcome, inSuccess](std::shared_ptr<PaymentEntity> payment) {
                // The outcome is recorded before inSuccess runs, while the payment's own callback
                // is still on the stack. Whatever inSuccess does therefore sees the cache exactly
                // as it stands when the result is handed over.
                ++outcome->calls;
                outcome->value = std::move(payment);
                if (inSuccess) inSuccess();
            },
            failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        // Success and failure count into the same outcome, so one call means that exactly one of
        // them ran: a payment that reports both, or neither, fails here whatever the test itself
        // checks.
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    // The partial flag only selects the path, so the same entity can be sent as a full payoff or
    // as a partial payment.
    template <typename Entity>
    std::shared_ptr<Outcome<std::shared_ptr<PayOffEntity>>> payOff(bool partial, std::shared_ptr<Entity> body) {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PayOffEntity>>>();
        PaymentInteractorImpl().postPayoff(partial, std::move(body), succeedInto(outcome), failInto(outcome),
                                           countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    // Pays with the stored method PM-1. The two optional fields are left empty, and one test
    // relies on them being absent from the body rather than sent as null.
    static std::shared_ptr<WalletPaymentRequestEntity> wallet(double amount = 25) {
        return std::make_shared<WalletPaymentRequestEntity>(amount, "PM-1", std::nullopt, std::nullopt);
    }
    static std::shared_ptr<OneTimePaymentRequestEntity> oneTimeCard() {
        return std::make_shared<OneTimePaymentRequestEntity>(40, PaymentType::CreditCard, kCard, kSecurityCode,
                                                             "08/29", std::string("ALEX RIVERA"), "62701", true);
    }
    static std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeBank() {
        return std::make_shared<OneTimePaymentCheckingRequestEntity>(40, PaymentType::Checking, kBankAccount,
                                                                     kRouting);
    }
};

TEST_F(PaymentRepositoryTest, TheSessionDecidesGuestAndGovernmentFlagsOfThePath) {
    // Each row gives the session's role and government flag, and the query text expected from
    // them. Only device_user turns the guest flag to true; the government flag is taken over from
    // the account unchanged.
    struct Row {
        AccountRoleType role;
        bool government;
        const char* guest;
        const char* usg;
    };
    const Row rows[] = {
        {AccountRoleType::device_user, false, "true", "false"},
        {AccountRoleType::account_owner, true, "false", "true"},
        {AccountRoleType::account_authorized, false, "false", "false"},
    };
    signIn();
    for (const auto& row : rows) {
        useAccount(kAccount, row.role, row.government);
        fake->script(paymentURL(row.guest, row.usg), Answer::respond(200, confirmation()));
        // A line's user pays with the wallet (or a card), an owner with a stored method too.
        auto paid = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
        // A stored method would be refused for this role before anything is sent, so the path with
        // isGuestPay=true can only be reached with a payment such as Apple Pay.
        if (row.role == AccountRoleType::device_user) {
            const ApplePayInfo info("Visa 1111", "CREDIT", "data", "TX-1", "VISA");
            PaymentInteractorImpl().postPayment(std::make_shared<ApplePayRequestEntity>(25, "APPLE_PAY", info),
                                                succeedInto(paid), failInto(paid));
            loop->runUntilIdle();
        } else {
            paid = pay(wallet());
        }
        ASSERT_TRUE(paid->value) << row.guest << row.usg;
        EXPECT_EQ((*paid->value)->confirmation, "CNF-1");
        if (row.role != AccountRoleType::device_user) {
            // The whole body is compared, so an extra field fails the test as well, including a
            // null written for one of the empty optionals.
            EXPECT_EQ(bodyOf(*fake->lastRequest()), (json{{"amount", 25.0}, {"paymentMethodId", "PM-1"}}));
        }
        // Longer than a screen's load, however long the gateway stays silent:
        // ended sooner, its outcome would be unknown.
        EXPECT_EQ(fake->lastRequest()->deadlineSeconds, 90);
        EXPECT_EQ(fake->lastRequest()->timeoutSeconds, 90);
    }
}

// The account's stored methods and a bank account typed for a payment pay for
// its owner or an authorised user signed in; a line's user signed in, or the
// device session, is refused before anything is sent, and pays by card.
TEST_F(PaymentRepositoryTest, StoredMethodsAndBankAccountsPayForTheAccountHoldersSignedInOnly) {
    struct Case {
        const char* who;
        AccountRoleType role;
        bool signedIn;
    };
    // Each row breaks one condition alone: the first is signed in with the wrong role, the second
    // has the owner's role but no sign-in. Checking only the role, or only the session, would let
    // one of them through.
    const Case cases[] = {{"a line's user signed in", AccountRoleType::device_user, true},
                          {"the device session", AccountRoleType::account_owner, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // The fixture's SetUp has already signed in, so all sessions are ended first; otherwise
        // the second row would still run with a person signed in.
        endAllSessions();
        startDeviceSession();
        if (c.signedIn) signIn();
        useAccount(kAccount, c.role);
        // Cleared after the session changes, so the zero below counts only what the two payments
        // send.
        fake->clearRequests();
        EXPECT_EQ(pay(wallet())->code(), PaymentRepositoryImpl::accountHolderOnly);
        EXPECT_EQ(pay(oneTimeBank())->code(), PaymentRepositoryImpl::accountHolderOnly);
        EXPECT_EQ(fake->requestCount(), 0u);
    }
}

TEST_F(PaymentRepositoryTest, WithoutTheGovernmentFlagNoBillPaymentIsSentButPayoffsAre) {
    // An empty optional is a third state beside true and false: the flag is unknown. The payment
    // path needs a value for it, and the payment fails with an internal error rather than guessing
    // false.
    useAccount(kAccount, AccountRoleType::account_owner, std::nullopt);
    EXPECT_EQ(pay(wallet())->category(), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(pay(oneTimeBank())->category(), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);

    // The payoff path has no government flag, so the same account state that stops a bill payment
    // does not stop this one.
    fake->script(payoffURL(false), Answer::respond(200, confirmation()));
    EXPECT_TRUE(payOff(false, std::make_shared<WalletPayoffRequestEntity>(10, "1", "PM-1", std::nullopt))->value);
}

TEST_F(PaymentRepositoryTest, AOneTimeCardIsTokenizedAndOnlyTheTokenReachesTheGateway) {
    cacheWhatAPaymentChanges();
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}, {"ttl", 300}}.dump()));
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    auto paid = pay(oneTimeCard());
    ASSERT_TRUE(paid->value);
    // The status block is called once for the payment as a whole, not once for each of the three
    // requests that follow from it.
    EXPECT_EQ(statusBlockCalls, 1);

    // The token, the history as it stands before the payment leaves, the payment.
    ASSERT_EQ(fake->requestCount(), 3u);
    const auto exchange = fake->requests()[0];
    EXPECT_EQ(exchange.url, tokenizerURL());
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(header(exchange, "Content-Type"), "application/v1.0+json");
    // An exact match: the exchange carries the card number and nothing else, so the security code,
    // holder and postcode do not go to the tokenizer.
    EXPECT_EQ(bodyOf(exchange), (json{{"pan", kCard}}));
    EXPECT_EQ(fake->requests()[1].url, gateway("/api/digital/pay/accounts/100000001/past-payments"));
    const auto payment = fake->requests()[2];
    EXPECT_EQ(payment.url, paymentURL());
    EXPECT_EQ(bodyOf(payment)["number"], kToken);
    EXPECT_EQ(bodyOf(payment)["securityCode"], kSecurityCode);
    // Searches the raw body rather than one field, so the number would be found under any name.
    // The fields above show that the token has taken its place.
    EXPECT_EQ(payment.body->find(kCard), std::string::npos);
    // Only a card payment makes the stored methods stale.
    EXPECT_FALSE(cached(CacheNames::paymentMethods));

    // The card payment has just dropped these entries, so they are cached again; without this the
    // check on the stored methods at the end could not hold for the bank payment.
    cacheWhatAPaymentChanges();
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    ASSERT_TRUE(pay(oneTimeBank())->value);
    // A bank account skips the token exchange and its number goes to the gateway as typed, in the
    // same number field that carries the token for a card.
    EXPECT_EQ(bodyOf(*fake->lastRequest()),
              (json{{"amount", 40.0}, {"type", "CHECKING_ACCOUNT"}, {"routingNumber", kRouting},
                    {"number", kBankAccount}}));
    EXPECT_TRUE(cached(CacheNames::paymentMethods));
}

TEST_F(PaymentRepositoryTest, ATokenizerFailureEndsThePaymentBeforeTheGateway) {
    // The failure keeps the tokenizer's own code from the error body, so the caller sees TOK-503
    // and not a general payment error.
    fake->script(tokenizerURL(), Answer::respond(503, R"({"errors":[{"code":"TOK-503","message":"Busy"}]})"));
    EXPECT_EQ(pay(oneTimeCard())->code(), "TOK-503");
    // A success status without a token in the body. It has to end as a parser failure, since going
    // on would leave no token to put in place of the card number.
    fake->script(tokenizerURL(), Answer::respond(200, R"({"ttl":300})"));
    EXPECT_EQ(pay(oneTimeCard())->category(), ErrorConstants::error_PARSER);
    // Checked once after both attempts, so it covers the failed exchange and the unreadable one
    // together.
    EXPECT_TRUE(requestsTo(paymentURL()).empty());
}

TEST_F(PaymentRepositoryTest, AnAcceptedPaymentDropsWhatItChangedBeforeItsResultIsHandedOn) {
    cacheWhatAPaymentChanges();
    const std::string statusURL = gateway("/api/digital/accounts/100000001/financial-status");
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    fake->script(statusURL, Answer::respond(200, financialStatus(15)));
    // The sentinels tell failures apart: -1 stays when the callback never ran, -2 means it ran
    // without a status. Neither can be mistaken for the 40 or 15 the test expects. The reference
    // is written later from the loop, so the caller's variable has to outlive the drain.
    auto readBalance = [](double& seen) {
        BillingSummaryInteractorImpl().getBillingSummary(
            [&seen](std::shared_ptr<FinancialStatus> status) { seen = status ? status->totalDue : -2; }, nullptr,
            nullptr);
    };
    // Before the payment the cached balance answers, without the gateway.
    double balanceBefore = -1;
    readBalance(balanceBefore);
    loop->runUntilIdle();
    // The gateway is scripted to say 15, so 40 shows that the cached entry was still usable before
    // the payment. Without this step, the later 15 might only mean that nothing had been cached.
    EXPECT_EQ(balanceBefore, 40);
    EXPECT_TRUE(requestsTo(statusURL).empty());

    // A screen that reads the balance as soon as the payment is confirmed sees the new one.
    double balanceSeenInSuccess = -1;
    // The balance is read from within the success callback. Were the entries dropped only after
    // that callback, this read would find the cached 40 and send no status request; 15 and one
    // request prove the drop comes first.
    auto paid = pay(wallet(), [&] { readBalance(balanceSeenInSuccess); });
    ASSERT_TRUE(paid->value);
    EXPECT_EQ(balanceSeenInSuccess, 15);
    EXPECT_EQ(requestsTo(statusURL).size(), 1u);
    EXPECT_FALSE(cached(CacheNames::pastPayments));
    EXPECT_FALSE(cached(CacheNames::CTA, "Billing100000001"));
    EXPECT_TRUE(realTime());
    // The payment used a method already stored, so the list of stored methods is still right and
    // stays cached.
    EXPECT_TRUE(cached(CacheNames::paymentMethods));
}

TEST_F(PaymentRepositoryTest, AnAcceptedPaymentWithoutAReadableConfirmationIsADistinctFailure) {
    cacheWhatAPaymentChanges();
    // The status says the payment was taken, while the body cannot be parsed. The caller gets a
    // failure, but the caches are dropped as after a success, because money may have moved.
    fake->script(paymentURL(), Answer::respond(201, "<html>accepted</html>"));
    auto paid = pay(wallet());
    EXPECT_EQ(paid->category(), ErrorConstants::error_PARSER);
    // The category alone would look like any unreadable answer; this code is what lets a caller
    // tell that the payment itself was accepted and should not simply be repeated.
    EXPECT_EQ(paid->code(), PaymentRepositoryImpl::acceptedWithoutConfirmation);
    EXPECT_EQ(paid->error->statusCode, 201);
    EXPECT_FALSE(cached(CacheNames::financialStatus));
    EXPECT_FALSE(cached(CacheNames::pastPayments));
    EXPECT_FALSE(cached(CacheNames::CTA, "Billing100000001"));
    EXPECT_TRUE(realTime());
}

// A refusal by the gateway, or a payment the device never sent because it
// was offline, changed nothing.
TEST_F(PaymentRepositoryTest, ARefusedOrUnsentPaymentChangesNothing) {
    cacheWhatAPaymentChanges();
    // A 4xx answer is a definite no, so the cached figures still hold. A 503 is treated as unknown
    // in the next test and does drop them.
    fake->script(paymentURL(), Answer::respond(422, R"({"errors":[{"code":"PAY-422","message":"Declined"}]})"));
    EXPECT_EQ(pay(wallet())->code(), "PAY-422");
    // Set after the declined payment because the status stays in force: from here on no request
    // could reach the gateway to be refused.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    EXPECT_EQ(pay(wallet())->category(), ErrorConstants::error_NO_CONNECTIVITY);
    EXPECT_TRUE(cached(CacheNames::financialStatus));
    EXPECT_TRUE(cached(CacheNames::pastPayments));
    EXPECT_TRUE(cached(CacheNames::CTA, "Billing100000001"));
    EXPECT_FALSE(realTime());
}

// Without an answer nobody knows whether the gateway took the payment: the
// balance, the history and the payments to come are read afresh.
TEST_F(PaymentRepositoryTest, APaymentLeftWithoutAnAnswerMakesTheBalanceAndPaymentsReadAfresh) {
    struct Case {
        const char* what;
        Answer answer;
        ErrorConstants category;
    };
    // A timeout has a category of its own while the other four rows share error_SYSTEM. The
    // category differs, but the effect on the cache is the same for all five.
    const Case cases[] = {
        {"timed out", Answer::timeout(), ErrorConstants::error_NETWORK_TIMEOUT},
        {"connection lost", Answer::failure(platform::HttpError::networkConnectionLost), ErrorConstants::error_SYSTEM},
        // The transport reports a host it never reached as it reports a
        // connection lost after sending: neither proves that nothing moved.
        {"host not found", Answer::failure(platform::HttpError::cannotFindHost), ErrorConstants::error_SYSTEM},
        {"connection refused", Answer::failure(platform::HttpError::cannotConnectToHost), ErrorConstants::error_SYSTEM},
        // The screens take a server failure for an unknown outcome too.
        {"server failed", Answer::respond(503, R"({"errors":[{"code":"PAY-503","message":"Busy"}]})"),
         ErrorConstants::error_SYSTEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cacheWhatAPaymentChanges();
        // Saved here because cacheWhatAPaymentChanges does not include the payments to come, which
        // an unanswered payment has to drop too.
        GatewayCache::saveBody(CacheNames::futurePayments, kAccount, "[]");
        fake->script(paymentURL(), c.answer);
        EXPECT_EQ(pay(wallet())->category(), c.category);
        EXPECT_FALSE(cached(CacheNames::financialStatus));
        EXPECT_FALSE(cached(CacheNames::pastPayments));
        EXPECT_FALSE(cached(CacheNames::futurePayments));
        EXPECT_TRUE(cached(CacheNames::paymentMethods));
        // Each case's payment is the only one left open.
        for (const auto& open : OpenPaymentLedger::open(kAccount)) {
            OpenPaymentLedger::answered(kAccount, open.id, std::nullopt, true);
        }
    }
}

// The device session reads the same account after a sign-out: a payment
// leaves no balance, payments or Billing call to action of that account cached
// under either session kind, and another account's entries stay.
TEST_F(PaymentRepositoryTest, APaymentDropsTheAccountsBalanceAndPaymentsOfEverySessionKind) {
    struct Entry {
        CacheNames name;
        std::string account;
        std::string other;
    };
    // Each entry pairs the paying account's key with the same kind of key for the other account.
    // The call to action needs its prefix on both, as its key is not the bare account number.
    const Entry names[] = {{CacheNames::financialStatus, kAccount, kOtherAccount},
                           {CacheNames::pastPayments, kAccount, kOtherAccount},
                           {CacheNames::futurePayments, kAccount, kOtherAccount},
                           {CacheNames::CTA, std::string("Billing") + kAccount, std::string("Billing") + kOtherAccount}};
    struct Case {
        const char* what;
        Answer answer;
    };
    const Case cases[] = {
        {"accepted", Answer::respond(200, confirmation())},
        {"accepted, unreadable", Answer::respond(200, "{}")},
        {"timed out", Answer::timeout()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        endAllSessions();
        startDeviceSession();
        useAccount(kAccount);
        // The order matters: these copies are written while only the device session exists and the
        // next ones after signing in, under the same keys. Both kinds are then present when the
        // payment is made.
        for (const auto& e : names) GatewayCache::saveBody(e.name, e.account, "{\"device\":1}");
        signIn();
        for (const auto& e : names) {
            GatewayCache::saveBody(e.name, e.account, "{\"signedIn\":1}");
            GatewayCache::saveBody(e.name, e.other, "{\"other\":1}");
        }
        fake->script(paymentURL(), c.answer);
        // The outcome is not examined because the rows end differently; pay still checks that
        // exactly one callback came.
        pay(wallet());
        for (const auto& e : names) {
            SCOPED_TRACE(e.account);
            EXPECT_FALSE(cached(e.name, e.account)) << "signed in";
            EXPECT_TRUE(cached(e.name, e.other));
            // Expired entries are included in this lookup, so an entry merely aged out would still
            // be found. The device session's copy has to be gone altogether.
            EXPECT_FALSE(GatewayCache::loadIncludingExpired(e.name, e.account, "MAG")) << "device session";
        }
    }
}

TEST_F(PaymentRepositoryTest, WalletPaymentsStartAtOnceAndAWalletPayoffNeverCallsItsStatusBlock) {
    const ApplePayInfo info("Visa 1111", "CREDIT", "data", "TX-1", "VISA");
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
    // This call takes no status block, unlike the other payments, so nothing can be reported
    // before the wallet payment starts.
    PaymentInteractorImpl().postPayment(std::make_shared<ApplePayRequestEntity>(52.5, "APPLE_PAY", info),
                                        succeedInto(outcome), failInto(outcome));
    loop->runUntilIdle();
    EXPECT_TRUE(outcome->value);

    fake->script(payoffURL(true), Answer::respond(200, confirmation()));
    // The payoff call does accept a status block, and the counting one is passed. The zero below
    // therefore shows that it is ignored for this kind of payoff, not that none was given.
    auto payoff = payOff(true, std::make_shared<ApplePayPayoffRequestEntity>("1", 20, "APPLE_PAY", info));
    EXPECT_TRUE(payoff->value);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(bodyOf(*fake->lastRequest())["applePayInfo"]["transactionIdentifier"], "TX-1");
}

// A body whose amount JSON cannot hold is never sent: the payment or payoff
// ends with an internal error and the gateway hears nothing.
TEST_F(PaymentRepositoryTest, AnAmountThatIsNoNumberSendsNothing) {
    const ApplePayInfo info("Visa 1111", "CREDIT", "data", "TX-1", "VISA");
    // nlohmann::json writes NaN and infinity as null, so an unchecked amount would go out as a
    // body with no amount in it instead of failing on its own.
    for (double amount : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto bill = std::make_shared<Outcome<std::shared_ptr<PaymentEntity>>>();
        PaymentInteractorImpl().postPayment(std::make_shared<ApplePayRequestEntity>(amount, "APPLE_PAY", info),
                                            succeedInto(bill), failInto(bill));
        loop->runUntilIdle();
        EXPECT_EQ(bill->category(), ErrorConstants::error_INTERNAL) << amount;
        // A card payment normally starts with the token exchange, so the amount has to be checked
        // before that step; otherwise the card number would already have been sent for a payment
        // that cannot follow.
        EXPECT_EQ(pay(std::make_shared<OneTimePaymentRequestEntity>(amount, PaymentType::CreditCard, kCard,
                                                                    kSecurityCode, "08/29", std::nullopt, "62701",
                                                                    true))
                      ->category(),
                  ErrorConstants::error_INTERNAL)
            << amount;
        auto payoff = payOff(false, std::make_shared<ApplePayPayoffRequestEntity>("1", amount, "APPLE_PAY", info));
        EXPECT_EQ(payoff->category(), ErrorConstants::error_INTERNAL) << amount;
        // Every payoff body alike; the card's number is not sent for a token either.
        EXPECT_EQ(payOff(false, std::make_shared<WalletPayoffRequestEntity>(amount, "1", "PM-1", std::nullopt))
                      ->category(),
                  ErrorConstants::error_INTERNAL)
            << amount;
        EXPECT_EQ(payOff(true, std::make_shared<OneTimePayoffRequestEntity>(
                                   amount, "1", PaymentType::CreditCard, "4111111111111111", "123", "08/29",
                                   std::nullopt, "ALEX RIVERA", "62701", std::nullopt))
                      ->category(),
                  ErrorConstants::error_INTERNAL)
            << amount;
        EXPECT_EQ(payOff(false, std::make_shared<OneTimePayoffCheckingRequestEntity>(
                                    amount, "1", PaymentType::Checking, "123456789", "021000021"))
                      ->category(),
                  ErrorConstants::error_INTERNAL)
            << amount;
    }
    // Covers six attempts for each of the two amounts, and counts requests to any URL, the
    // tokenizer included.
    EXPECT_EQ(fake->requestCount(), 0u);
}

// The line's contract figures as the device session and then the person
// signed in read them: a payoff made signed in leaves neither, since the
// device session reads the same line after a sign-out.
TEST_F(PaymentRepositoryTest, PayoffsTakeTheirPathFromPartialPaymentAndDropTheLinesContractFigures) {
    // The buyout entry is keyed by the line and, after the bar, the value 1, which the payoff
    // bodies below also pass. The other two entries use the line alone.
    const std::pair<CacheNames, std::string> figures[] = {{CacheNames::buyoutInfo, "SUB-1|1"},
                                                          {CacheNames::upgradeEligibility, kLine},
                                                          {CacheNames::subscriptionContract, kLine}};
    auto cacheContracts = [&] {
        endAllSessions();
        startDeviceSession();
        useAccount(kAccount);
        for (const auto& [name, key] : figures) GatewayCache::saveBody(name, key, "{\"device\":1}");
        signIn();
        for (const auto& [name, key] : figures) GatewayCache::saveBody(name, key, "{\"signedIn\":1}");
    };
    // True only if all six lookups, three entries under two session kinds, find nothing; a single
    // leftover makes it false.
    auto dropped = [&] {
        bool none = true;
        for (const auto& [name, key] : figures) {
            for (const char* session : {"MAG", "LOGIN"}) {
                none = none && !GatewayCache::loadIncludingExpired(name, key, session);
            }
        }
        return none;
    };
    // Written out rather than taken as the opposite of dropped, which would already be satisfied
    // if one of the six entries had survived.
    auto kept = [&] {
        bool all = true;
        for (const auto& [name, key] : figures) {
            for (const char* session : {"MAG", "LOGIN"}) {
                all = all && GatewayCache::loadIncludingExpired(name, key, session);
            }
        }
        return all;
    };
    cacheContracts();
    fake->script(payoffURL(false), Answer::respond(200, confirmation()));
    fake->script(payoffURL(true), Answer::respond(200, confirmation()));
    // One body object is sent twice, first as a payoff and then as a partial payment. It has to
    // come through the first call unchanged for the comparison of the two sent bodies to hold.
    auto body = std::make_shared<OneTimePayoffCheckingRequestEntity>(100, "1", PaymentType::Checking, kBankAccount,
                                                                     kRouting);
    ASSERT_TRUE(payOff(false, body)->value);
    EXPECT_TRUE(dropped());
    ASSERT_TRUE(payOff(true, body)->value);
    ASSERT_EQ(requestsTo(payoffURL(false)).size(), 1u);
    ASSERT_EQ(requestsTo(payoffURL(true)).size(), 1u);
    // Both bodies are the same text, so the path alone tells the gateway whether the payoff is
    // full or partial.
    EXPECT_EQ(requestsTo(payoffURL(false))[0].body, requestsTo(payoffURL(true))[0].body);

    // Accepted without a readable confirmation: the same drop, and a distinct failure.
    cacheContracts();
    fake->script(payoffURL(false), Answer::respond(200, "{}"));
    auto unread = payOff(false, body);
    EXPECT_EQ(unread->code(), PaymentRepositoryImpl::acceptedWithoutConfirmation);
    EXPECT_TRUE(dropped());

    // Refused: nothing dropped.
    cacheContracts();
    fake->script(payoffURL(false), Answer::respond(409, R"({"errors":[{"code":"PO-409","message":"No"}]})"));
    EXPECT_EQ(payOff(false, body)->code(), "PO-409");
    EXPECT_TRUE(kept());
}

// A payoff whose outcome is unknown may have been taken: the contract figures
// and the account's payments are read afresh, as after an accepted one.
TEST_F(PaymentRepositoryTest, APayoffLeftWithoutAnAnswerDropsWhatAnAcceptedOneWould) {
    auto body = std::make_shared<OneTimePayoffCheckingRequestEntity>(100, "1", PaymentType::Checking, kBankAccount,
                                                                     kRouting);
    struct Case {
        const char* what;
        Answer answer;
        bool drops;
    };
    // The 500 and the 409 both carry an HTTP answer, yet only the 409 settles that nothing was
    // taken. The refused row also shows that the entries survive when they should, so the other
    // rows do not pass merely because caching failed.
    const Case cases[] = {
        {"accepted", Answer::respond(200, confirmation()), true},
        {"timed out", Answer::timeout(), true},
        {"server failed", Answer::respond(500, "{}"), true},
        {"refused", Answer::respond(409, R"({"errors":[{"code":"PO-409","message":"No"}]})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved again for every row, since an earlier row that drops them would leave nothing for
        // the next to test.
        GatewayCache::saveBody(CacheNames::buyoutInfo, "SUB-1|1", "{}");
        GatewayCache::saveBody(CacheNames::pastPayments, kAccount, "[]");
        GatewayCache::saveBody(CacheNames::futurePayments, kAccount, "[]");
        fake->script(payoffURL(false), c.answer);
        payOff(false, body);
        EXPECT_EQ(!cached(CacheNames::buyoutInfo, "SUB-1|1"), c.drops);
        EXPECT_EQ(!cached(CacheNames::pastPayments), c.drops);
        EXPECT_EQ(!cached(CacheNames::futurePayments), c.drops);
    }
}

// The QA log shows no body of a payment, a payoff or a card's exchange for a
// token: neither a card's number, security code, holder and postcode nor a
// stored method's id and the amount paid with it.
TEST_F(PaymentRepositoryTest, TheDebugLogShowsNoBodyOfAPaymentAPayoffOrATokenExchange) {
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}, {"ttl", 300}}.dump()));
    // Two answers are queued for the same URL, one for the card payment and one for the wallet
    // payment.
    fake->script(paymentURL(), {Answer::respond(200, confirmation()), Answer::respond(200, confirmation())});
    fake->script(payoffURL(false), Answer::respond(200, confirmation()));

    bool paidByCard = false;
    bool paidByWallet = false;
    bool paidOff = false;
    const auto lines = debugLinesOf([&] {
        // The results are kept and checked after the capture: if a payment had failed early, its
        // body would be missing from the log for the wrong reason.
        paidByCard = pay(oneTimeCard())->value.has_value();
        paidByWallet = pay(wallet(61.25))->value.has_value();
        paidOff = payOff(false, std::make_shared<WalletPayoffRequestEntity>(100, "1", "PM-1", std::nullopt))
                      ->value.has_value();
    });

    EXPECT_TRUE(paidByCard);
    EXPECT_TRUE(paidByWallet);
    EXPECT_TRUE(paidOff);
    bool bannersSeen = false;
    for (const auto& line : lines) {
        if (line.find("HTTP Request") == std::string::npos || line.find("Method: POST") == std::string::npos) continue;
        bannersSeen = true;
        // Besides the values, the field name amount is looked for, so a logged payment body would
        // be noticed even with its values masked. The odd 61.25 is used because a round amount
        // could match unrelated digits in a line.
        for (const char* shown : {kCard, kSecurityCode, "ALEX RIVERA", "62701", "08/29", "PM-1", "61.25", "amount"}) {
            EXPECT_EQ(line.find(shown), std::string::npos) << shown << " in " << line;
        }
    }
    // Without at least one matching POST entry the loop above would check nothing and still pass,
    // for instance after a change to the wording of the log.
    EXPECT_TRUE(bannersSeen);
}

TEST_F(PaymentRepositoryTest, ACardPayoffIsTokenizedLikeACardPayment) {
    // The answer has no ttl here; the token alone is enough for the payoff to go on.
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(payoffURL(false), Answer::respond(200, confirmation()));
    auto body = std::make_shared<OneTimePayoffRequestEntity>(100, "1", PaymentType::CreditCard, kCard, kSecurityCode,
                                                             "08/29", std::nullopt, "ALEX RIVERA", "62701", true);
    ASSERT_TRUE(payOff(false, body)->value);
    const auto sent = bodyOf(requestsTo(payoffURL(false)).at(0));
    EXPECT_EQ(sent["number"], kToken);
    EXPECT_EQ(sent["sequenceNumber"], "1");
    EXPECT_EQ(body->number, kCard);  // the caller's record is left as it was
}

TEST_F(PaymentRepositoryTest, ThePolicyIsCachedOnceForAllAccounts) {
    const std::string policy = R"({"minMaxAmounts":[{"transactionType":"BILL_PAY"}]})";
    // Two answers for three reads: the second read is for another account and has to come from the
    // cache.
    fake->script(policyURL(), {Answer::respond(200, policy), Answer::respond(200, policy)});
    auto read = [&] {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentPolicyEntity>>>();
        PaymentInteractorImpl().getPaymentPolicy(succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        return outcome->value.has_value();
    };
    EXPECT_TRUE(read());
    useAccount(kOtherAccount);
    EXPECT_TRUE(read());
    // Two reads, one call: the status block runs for the read that goes to the gateway and not for
    // the one the cache answers.
    EXPECT_EQ(statusBlockCalls, 1);
    // Replaces the cached policy with one that has no amounts in it. Such an entry is not accepted
    // as an answer, so the next read goes to the gateway, which makes the second request counted
    // below.
    GatewayCache::saveBody(CacheNames::paymentPolicy, "", R"({"minMaxAmounts":[]})");
    EXPECT_TRUE(read());
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(PaymentRepositoryTest, FuturePaymentsAreCachedPerAccount) {
    fake->script(futureURL(kAccount), Answer::respond(200, R"([{"paymentType":"AUTOPAY","amount":40}])"));
    fake->script(futureURL(kOtherAccount), Answer::respond(200, "[]"));
    auto count = [&] {
        auto outcome = std::make_shared<Outcome<std::vector<std::shared_ptr<FuturePayment>>>>();
        PaymentInteractorImpl().getFuturePayments(succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        // A failed read gives -1, so it cannot be confused with an account that has no future
        // payments, which gives 0.
        return outcome->value ? static_cast<int>(outcome->value->size()) : -1;
    };
    EXPECT_EQ(count(), 1);
    useAccount(kOtherAccount);
    EXPECT_EQ(count(), 0);
    // Asked again because an empty list must count as cached: if it were taken for a missing
    // entry, this read would send a further request and the total below would be 3.
    EXPECT_EQ(count(), 0);
    useAccount(kAccount);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(fake->requestCount(), 2u);

    // The amount is text instead of a number, which makes the whole read fail rather than return a
    // list with a doubtful entry.
    fake->script(futureURL(kAccount), Answer::respond(200, R"([{"amount":"40"}])"));
    // Moves past the cache lifetime; until then the stored list with one payment would answer and
    // the new script would not be reached.
    loop->advance(kGatewayLifetime + 1);
    EXPECT_EQ(count(), -1);
}

TEST_F(PaymentRepositoryTest, TheBillIsStoredOwnerOnlyUnderTheAccountAndAFailedDownloadLeavesNone) {
    // The answers are used in order: the first download succeeds and the second fails, which is
    // what shows the saved file being removed.
    fake->script(billURL(), {Answer::respond(200, "%PDF-1.4 bill"),
                             Answer::respond(404, R"({"errors":[{"code":"NO_BILL","message":"None"}]})")});
    auto saved = downloadBill();
    ASSERT_TRUE(saved->value);
    const auto file = *saved->value;
    EXPECT_EQ(file.filename(), "100000001bill.pdf");
    EXPECT_EQ(header(*fake->lastRequest(), "Content-Type"), "application/pdf");
    // A document has the time a slow network takes for the preview's largest.
    EXPECT_EQ(fake->lastRequest()->deadlineSeconds, 120);
    // Masking with perms::all keeps only the owner, group and other bits, so the comparison
    // demands exactly read and write for the owner (0600), with nothing for group or others.
    EXPECT_EQ((std::filesystem::status(file).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EXPECT_EQ(downloadBill()->code(), "NO_BILL");
    // The file checked is the one the first download saved. A failed download removes it, so an
    // older bill cannot be taken for the one just asked for.
    EXPECT_FALSE(std::filesystem::exists(file));

    // An account id that would lead out of the folder: nothing is deleted or sent.
    useAccount("../100000001");
    fake->clearRequests();
    EXPECT_EQ(downloadBill()->category(), ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
}

// A gateway that answers with a page instead of the document (an outage page
// behind a proxy): the bill is not reported as saved, the answer is one that
// did not decode (it came, but it is no bill), and no file is left.
TEST_F(PaymentRepositoryTest, ABillBodyThatIsNoPDFIsRefusedAndLeavesNoFile) {
    fake->script(billURL(), {Answer::respond(200, "%PDF-1.4 bill"),
                             Answer::respond(200, "<html><body>Service unavailable</body></html>"),
                             Answer::respond(200, "")});
    // A real bill is saved first, so that the missing file in the loop means it was removed and
    // not that it never existed.
    auto saved = downloadBill();
    ASSERT_TRUE(saved->value);
    const auto file = *saved->value;
    // The texts only label the trace. Which body arrives is decided by the script above, so the
    // labels have to stay in the same order as its second and third answers.
    for (const char* body : {"an HTML page", "an empty body"}) {
        SCOPED_TRACE(body);
        auto refused = downloadBill();
        EXPECT_FALSE(refused->value);
        EXPECT_EQ(refused->category(), ErrorConstants::error_PARSER);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(PaymentRepositoryTest, NoCardOrBankNumberReachesTheDebugLog) {
    captureDebugLog();
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(paymentURL(), Answer::respond(200, confirmation()));
    ASSERT_TRUE(pay(oneTimeCard())->value);
    ASSERT_TRUE(pay(oneTimeBank())->value);
    const std::string all = joinedLog();
    // Proves that requests were logged at all; an empty capture would pass every search below.
    EXPECT_NE(all.find("HTTP Request"), std::string::npos);
    // The security code is looked for as the JSON text it would be sent as.
    const std::string quotedCode = std::string("\"") + kSecurityCode + "\"";
    // The token is searched for along with the numbers it stands in for, so its appearance in a
    // logged tokenizer answer or payment body would fail the test too.
    for (const std::string& secret : {std::string(kCard), quotedCode, std::string(kBankAccount), std::string(kRouting),
                                      std::string(kToken)}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
}

} // namespace payment_repository_impl_tests
} // namespace rizirara::testing
