/*
 * Drives the payment-method interactor against scripted gateway and tokenizer answers, covering
 * reading, adding, changing, deleting and validating methods and the automatic-payment discount.
 * The recurring question is when the cached list may still be used: reads share it, while accepted
 * changes, and changes whose outcome is unknown, must drop it. The fixture's helpers each make one
 * call, run the loop until idle and return the outcome, so scripts have to be in place before a
 * helper is called. The tests also check what may appear in request bodies, in the cache and in
 * the debug log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentMethodRepositoryImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace payment_method_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Methods = std::vector<std::shared_ptr<PaymentMethodEntity>>;

constexpr const char* kCard = "5555555555554444";
constexpr const char* kToken = "tok-9a2e";

class PaymentMethodsTest : public BillingFixture {
protected:
    // The list is read under /v1/ with a query and a method is added without either, so scripts
    // for the two do not collide. The account number is written out in these URLs, unlike in the
    // past-payments fixture.
    std::string listURL() const {
        return gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true");
    }
    std::string addURL() const { return gateway("/api/digital/pay/accounts/100000001/payment-methods"); }
    std::string methodURL(const std::string& id) const {
        return gateway("/api/digital/pay/accounts/100000001/payment-methods/" + id + "?isCheckAutoPayDiscount=true");
    }
    std::string validatorURL() const { return gateway("/api/digital/pay/payment-method-validator"); }
    std::string tokenizerURL() const { return gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens"); }

    // The given members replace defaults of the same name and add the rest. A method made with
    // type CHECKING_ACCOUNT therefore still carries the default creditCardType.
    static json method(const std::string& id, const json& members = json::object()) {
        json m = {{"id", id}, {"type", "CREDIT_CARD"}, {"creditCardType", "VISA"}, {"number", "************1111"}};
        m.update(members);
        return m;
    }
    static std::string list(const std::vector<json>& methods, const json& codes = json::array()) {
        return json{{"paymentMethods", methods}, {"monthlyAdjustmentCodes", codes}}.dump();
    }

    std::shared_ptr<Outcome<Methods>> read() {
        auto outcome = std::make_shared<Outcome<Methods>>();
        PaymentMethodInteractorImpl().getPaymentMethods(succeedInto(outcome), failInto(outcome),
                                                        countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    // A failed read gives an empty vector here, the same as an empty list. A test that must tell
    // them apart uses read().
    std::vector<std::string> ids() {
        std::vector<std::string> found;
        auto outcome = read();
        for (const auto& m : outcome->value.value_or(Methods{})) found.push_back(m->id);
        return found;
    }
    // The success block is written out instead of using succeedInto so that inSuccess runs inside
    // it. That lets a test see the state a caller finds at the very moment of success, after the
    // new id has been stored in the outcome.
    std::shared_ptr<Outcome<std::string>> addCard(std::function<void()> inSuccess = nullptr) {
        auto outcome = std::make_shared<Outcome<std::string>>();
        PaymentMethodInteractorImpl().submitPaymentMethod(
            std::make_shared<PaymentMethodCreditRequestEntity>(PaymentType::CreditCard, kCard, "08/29", "ALEX RIVERA",
                                                               std::string("Travel"), false, false, "62701", "4821",
                                                               true),
            [outcome, inSuccess](std::string id) {
                ++outcome->calls;
                outcome->value = id;
                if (inSuccess) inSuccess();
            },
            failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    // The routing number is the same for every kind, so the kind and the number are what decide
    // between tokenizing and sending as given.
    std::shared_ptr<Outcome<bool>> validate(PaymentType type, const std::string& number) {
        auto outcome = std::make_shared<Outcome<bool>>();
        PaymentMethodInteractorImpl().validatePaymentMethod(
            std::make_shared<PaymentMethodValidationRequestEntity>(type, number, std::string("021000021")),
            succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
};

TEST_F(PaymentMethodsTest, TheListIsCachedPerAccountAndSharedWithTheDiscount) {
    fake->script(listURL(), Answer::respond(
                                200, list({method("PM-1"), method("PM-2", {{"isAutopay", true}})},
                                          {{{"macType", {"AUTOPAY"}}, {"batchProcessInd", true}, {"availableDiscount", 5}}})));
    EXPECT_EQ(ids(), (std::vector<std::string>{"PM-1", "PM-2"}));
    EXPECT_EQ(statusBlockCalls, 1);

    bool hasAutopay = false;
    Methods all;
    // The list is already cached, so the block runs during the call itself: the results are
    // checked without running the loop in between.
    PaymentMethodInteractorImpl().getPrimaryPaymentMethodsAndAutopay(
        [&](Methods methods, bool autopay) {
            all = std::move(methods);
            hasAutopay = autopay;
        },
        nullptr, countingStatusBlock());
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(hasAutopay);

    // Starts at -1, which no expected discount equals, so a block that was not called would show.
    float available = -1;
    PaymentMethodInteractorImpl().getAutoPaymentDiscount([&](bool, float a, float) { available = a; }, nullptr,
                                                         countingStatusBlock());
    EXPECT_EQ(available, 5.0f);
    EXPECT_EQ(statusBlockCalls, 1);
    // Three different calls were answered from one request, which also means the monthly codes are
    // kept together with the methods.
    EXPECT_EQ(fake->requestCount(), 1u);

    loop->advance(kGatewayLifetime + 1);
    fake->script(listURL(), Answer::respond(200, list({method("PM-3")})));
    EXPECT_EQ(ids(), (std::vector<std::string>{"PM-3"}));
    bool none = true;
    PaymentMethodInteractorImpl().getPrimaryPaymentMethodsAndAutopay([&](Methods, bool autopay) { none = !autopay; },
                                                                     nullptr, nullptr);
    EXPECT_TRUE(none);
}

// The server sends full numbers here, and masking is this side's work: all but the last four
// digits become stars, so nine-digit 987654321 turns into five stars and 4321. The security code
// is dropped altogether.
TEST_F(PaymentMethodsTest, TheKeptListHoldsNoSecurityCodeAndNoFullNumber) {
    fake->script(listURL(), Answer::respond(200, list({method("PM-1", {{"number", "4111111111111111"},
                                                                       {"securityCode", "4821"}}),
                                                       method("PM-2", {{"type", "CHECKING_ACCOUNT"},
                                                                       {"number", "987654321"},
                                                                       {"routingNumber", "021000021"}})})));
    auto fresh = read();
    ASSERT_TRUE(fresh->value);
    const auto& card = (*fresh->value)[0];
    EXPECT_EQ(card->number, "************1111");
    EXPECT_FALSE(card->securityCode);
    EXPECT_EQ((*fresh->value)[1]->number, "*****4321");
    EXPECT_EQ((*fresh->value)[1]->routingNumber, "*****0021");
    const auto kept = GatewayCache::load(CacheNames::paymentMethods, kAccount);
    ASSERT_TRUE(kept);
    // The raw cached text is searched, so masking has to happen before saving and not just when
    // entities are built. None of the masked endings is 4821, so finding it would mean the
    // security code was kept.
    for (const char* secret : {"4111111111111111", "4821", "987654321", "021000021"}) {
        EXPECT_EQ(kept->find(secret), std::string::npos) << secret;
    }
    // This read comes from the masked copy, so passing through the cache must leave an already
    // masked number as it is.
    EXPECT_EQ(read()->value->at(1)->routingNumber, "*****0021");
}

TEST_F(PaymentMethodsTest, ChangesAndDeletionsDropTheListAndTheBillingCallToAction) {
    // Puts all three traces in their unchanged state: a cached list, a cached billing entry and
    // the flag set to false. Without this, stale() could be satisfied by what an earlier step left
    // behind.
    auto seed = [&] {
        fake->script(listURL(), Answer::respond(200, list({method("PM-1")})));
        ids();
        GatewayCache::saveBody(CacheNames::CTA, "Billing100000001", "{}");
        platform::UserDefaults::standard()->setBool("realTimeInd", false);
    };
    // True only when both entries are gone and the flag has turned true; one entry left behind
    // makes it false.
    auto stale = [&] {
        return !GatewayCache::load(CacheNames::paymentMethods, kAccount) &&
               !GatewayCache::load(CacheNames::CTA, "Billing100000001") &&
               platform::UserDefaults::standard()->boolForKey("realTimeInd");
    };
    // One script serves both the update and the deletion, which share a URL. The HTTP method is
    // therefore checked separately after each.
    fake->script(methodURL("PM-1"), Answer::respond(200, "{}"));
    // Takes the interactor call as a function of its two blocks, so each step writes only the call
    // itself. The loop is run here, after the call has returned.
    auto run = [&](auto call) {
        auto outcome = std::make_shared<Outcome<>>();
        call(doneInto(outcome), failInto(outcome));
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    };

    seed();
    auto switched = run([](VoidBlock done, FailureBlock failed) {
        PaymentMethodInteractorImpl().updatePaymentMethod(
            "PM-1", std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::CreditCard, true, std::nullopt),
            done, failed, nullptr);
    });
    EXPECT_TRUE(switched->value);
    EXPECT_TRUE(stale());
    EXPECT_EQ(fake->lastRequest()->method, "PUT");
    // The whole body is compared, so the std::nullopt argument must leave no member at all, not a
    // null one.
    EXPECT_EQ(bodyOf(*fake->lastRequest()), (json{{"type", "CREDIT_CARD"}, {"isAutopay", true}}));

    seed();
    auto deleted = run([](VoidBlock done, FailureBlock failed) {
        PaymentMethodInteractorImpl().deletePaymentMethod(
            "PM-1", std::make_shared<DeletePaymentMethodRequestEntity>(PaymentType::CreditCard, false), done, failed,
            nullptr);
    });
    EXPECT_TRUE(deleted->value);
    EXPECT_TRUE(stale());
    EXPECT_EQ(fake->lastRequest()->method, "DELETE");

    // A refused change leaves everything; a body that cannot be written is not sent.
    seed();
    fake->script(methodURL("PM-1"), Answer::respond(400, R"({"errors":[{"code":"PM-400","message":"No"}]})"));
    auto refused = run([](VoidBlock done, FailureBlock failed) {
        PaymentMethodInteractorImpl().updatePaymentMethod(
            "PM-1", std::make_shared<UpdateCheckingPaymentMethodEntity>(PaymentType::Checking, "Bills", true), done,
            failed, nullptr);
    });
    EXPECT_EQ(refused->code(), "PM-400");
    EXPECT_TRUE(GatewayCache::load(CacheNames::paymentMethods, kAccount));
    const auto sentBefore = fake->requestCount();
    // The nickname holds the byte 0xff, which is not valid UTF-8, and the JSON library refuses to
    // write such text. The failure must come back as an internal error through the failure block,
    // with the request count unchanged. The escape ends at the v because v is not a hex digit; a
    // letter from a to f there would be read as part of it.
    auto unwritable = run([](VoidBlock done, FailureBlock failed) {
        PaymentMethodInteractorImpl().updatePaymentMethod(
            "PM-1",
            std::make_shared<UpdateCreditPaymentMethodEntity>(PaymentType::CreditCard, "08/29",
                                                              std::string("Tr\xffvel"), "62701", true, true),
            done, failed, nullptr);
    });
    EXPECT_EQ(unwritable->category(), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), sentBefore);
}

// The QA log shows no body of a stored method's change, removal or check, nor
// of a new method: a card's expiry and postcode, a nickname, an account's
// numbers. The list's own request has no body to hide.
TEST_F(PaymentMethodsTest, TheDebugLogShowsNoBodyOfAPaymentMethodRequest) {
    fake->script(listURL(), Answer::respond(200, list({method("PM-1")})));
    fake->script(methodURL("PM-1"), Answer::respond(200, "{}"));
    fake->script(addURL(), Answer::respond(201, method("PM-9").dump()));

    auto done = std::make_shared<Outcome<>>();
    auto added = std::make_shared<Outcome<std::string>>();
    // ids() runs the loop for the list read, then the three changes are started together and run
    // by the single call at the end. Everything has to finish inside the block for its lines to be
    // collected.
    const auto lines = debugLinesOf([&] {
        ids();
        PaymentMethodInteractorImpl().updatePaymentMethod(
            "PM-1",
            std::make_shared<UpdateCreditPaymentMethodEntity>(PaymentType::CreditCard, "11/31",
                                                              std::string("Groceries"), "60614", true, true),
            doneInto(done), failInto(done), nullptr);
        PaymentMethodInteractorImpl().deletePaymentMethod(
            "PM-1", std::make_shared<DeletePaymentMethodRequestEntity>(PaymentType::Checking, true), doneInto(done),
            failInto(done), nullptr);
        PaymentMethodInteractorImpl().submitPaymentMethod(
            std::make_shared<PaymentMethodCheckingRequestEntity>(PaymentType::Checking, "021000021", "000123456789",
                                                                 std::string("Rent"), false, false),
            succeedInto(added), failInto(added), nullptr);
        loop->runUntilIdle();
    });

    // Both the update and the deletion report into the same outcome, hence two calls.
    EXPECT_EQ(done->calls, 2);
    EXPECT_EQ(added->calls, 1);
    std::size_t banners = 0;
    for (const auto& line : lines) {
        if (line.find("HTTP Request") == std::string::npos) continue;
        ++banners;
        const bool listRead = line.find("Method: GET") != std::string::npos;
        // This works in both directions: the list read must say it has no body, and the other
        // requests must not claim that, even though their content is withheld.
        EXPECT_EQ(line.find("Body: none") != std::string::npos, listRead) << line;
        // Member names such as isAutopay and isPrimary are searched for as well as values, so a
        // body with only its values blanked out would not pass.
        for (const char* shown : {"11/31", "60614", "Groceries", "isAutopay", "Rent", "isPrimary"}) {
            EXPECT_EQ(line.find(shown), std::string::npos) << shown << " in " << line;
        }
    }
    // Without this count the loop would pass on a log with no request lines. The four are the list
    // read, the update, the deletion and the addition; the checking account needs no tokenizer
    // request, which would have made a fifth.
    EXPECT_EQ(banners, 4u);
}

// An automatic-payment enrolment the gateway accepted, also with an answer
// that does not read, or one left without an answer, which may have been
// made: the list (which says which method pays automatically) and the
// payments to come are read afresh. A refusal changed nothing.
TEST_F(PaymentMethodsTest, AnEnrolmentAcceptedOrOfUnknownOutcomeDropsTheListAndThePaymentsToCome) {
    // accepted and drops are separate because they differ when the outcome is unknown: a timeout
    // is reported as an error, yet the cached entries must go.
    struct Case {
        const char* what;
        Answer answer;
        bool accepted;
        bool drops;
    };
    const Case cases[] = {
        {"accepted", Answer::respond(200, "{}"), true, true},
        {"accepted, unreadable", Answer::respond(200, "<html>enrolled</html>"), true, true},
        {"timed out", Answer::timeout(), false, true},
        {"server failed", Answer::respond(502, "{}"), false, true},
        {"refused", Answer::respond(400, R"({"errors":[{"code":"PM-400","message":"No"}]})"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->script(listURL(), Answer::respond(200, list({method("PM-1")})));
        // Both entries are put in place before each change, so their absence afterwards is the
        // work of that change and not of the row before.
        ids();
        GatewayCache::saveBody(CacheNames::futurePayments, kAccount, "[]");
        fake->script(methodURL("PM-1"), c.answer);
        auto outcome = std::make_shared<Outcome<>>();
        PaymentMethodInteractorImpl().updatePaymentMethod(
            "PM-1", std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::CreditCard, true, std::nullopt),
            doneInto(outcome), failInto(outcome), nullptr);
        loop->runUntilIdle();
        // The unreadable HTML answer with status 200 has to arrive without an error, since the
        // body adds nothing the caller needs.
        EXPECT_EQ(!outcome->error, c.accepted);
        EXPECT_EQ(!GatewayCache::load(CacheNames::paymentMethods, kAccount), c.drops);
        EXPECT_EQ(!GatewayCache::load(CacheNames::futurePayments, kAccount), c.drops);
    }
}

// The device session reads the same account after a sign-out: a change made
// signed in leaves no list of that account cached under either session kind,
// so the bill card shown after the sign-out says which methods are stored now.
TEST_F(PaymentMethodsTest, AChangeMadeSignedInDropsTheListTheDeviceSessionKept) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    fake->script(methodURL("PM-1"), Answer::respond(200, "{}"));
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(addURL(), Answer::respond(201, method("PM-9").dump()));
    auto answered = [this](const std::shared_ptr<Outcome<>>& outcome) {
        loop->runUntilIdle();
        EXPECT_TRUE(outcome->value);
    };
    // These functions are only stored here. Each runs later, once its round has set up both
    // sessions and filled the cache.
    const Case cases[] = {
        {"automatic payment switched",
         [&] {
             auto outcome = std::make_shared<Outcome<>>();
             PaymentMethodInteractorImpl().updatePaymentMethod(
                 "PM-1",
                 std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::CreditCard, false, std::nullopt),
                 doneInto(outcome), failInto(outcome), nullptr);
             answered(outcome);
         }},
        {"deleted",
         [&] {
             auto outcome = std::make_shared<Outcome<>>();
             PaymentMethodInteractorImpl().deletePaymentMethod(
                 "PM-1", std::make_shared<DeletePaymentMethodRequestEntity>(PaymentType::CreditCard, true),
                 doneInto(outcome), failInto(outcome), nullptr);
             answered(outcome);
         }},
        {"added", [&] { EXPECT_EQ(addCard()->value, "PM-9"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: the list is read first in the device session and again after signing
        // in, so each session kind has had its own chance to keep a copy before the change is
        // made.
        endAllSessions();
        startDeviceSession();
        useAccount(kAccount);
        fake->script(listURL(), Answer::respond(200, list({method("PM-1", {{"isAutopay", true}})})));
        ids();
        signIn();
        ids();
        c.change();
        // The session kind is named because a plain load gives no way to ask for the other one.
        // Expired entries are included so that a copy which is merely out of date does not pass as
        // dropped.
        EXPECT_FALSE(GatewayCache::loadIncludingExpired(CacheNames::paymentMethods, kAccount, "LOGIN"));
        EXPECT_FALSE(GatewayCache::loadIncludingExpired(CacheNames::paymentMethods, kAccount, "MAG"));
    }
}

TEST_F(PaymentMethodsTest, AddingACardSendsItsTokenAndTheNewListIsAskedForAtOnce) {
    // The two answers are used in turn: the first read takes the one with PM-1 alone, and the next
    // request for the list takes the one with PM-9 added.
    fake->script(listURL(), {Answer::respond(200, list({method("PM-1")})),
                             Answer::respond(200, list({method("PM-1"), method("PM-9")}))});
    EXPECT_EQ(ids().size(), 1u);
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(addURL(), Answer::respond(201, method("PM-9").dump()));
    std::vector<std::string> seenInSuccess;
    // The list is read again from inside the success block. It must be dropped before that block
    // is called; dropped afterwards, this read would still find the cached PM-1 alone.
    auto added = addCard([&] { seenInSuccess = ids(); });
    EXPECT_EQ(added->value, "PM-9");
    EXPECT_EQ(seenInSuccess, (std::vector<std::string>{"PM-1", "PM-9"}));

    const auto sent = requestsTo(addURL()).at(0);
    EXPECT_EQ(bodyOf(sent)["number"], kToken);
    EXPECT_EQ(bodyOf(sent)["nickname"], "Travel");
    // The whole body text is searched, so the card number may not travel under another member name
    // either.
    EXPECT_EQ(sent.body->find(kCard), std::string::npos);
    // The tokenizer gets the card number and nothing else: an expiry, name or security code in its
    // body would break this comparison.
    EXPECT_EQ(bodyOf(requestsTo(tokenizerURL()).at(0)), (json{{"pan", kCard}}));
}

TEST_F(PaymentMethodsTest, AnAcceptedAdditionWithoutAReadableAnswerStillDropsTheList) {
    fake->script(listURL(), Answer::respond(200, list({method("PM-1")})));
    ids();
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    // The status says the card was accepted, but the answer has no id to hand back. The caller
    // gets a parser error and the list is dropped all the same, because the method may now be
    // stored.
    fake->script(addURL(), Answer::respond(200, R"({"nickname":"Travel"})"));
    EXPECT_EQ(addCard()->category(), ErrorConstants::error_PARSER);
    EXPECT_FALSE(GatewayCache::load(CacheNames::paymentMethods, kAccount));

    // A tokenizer failure never reaches the gateway.
    const auto addsBefore = requestsTo(addURL()).size();
    fake->script(tokenizerURL(), Answer::respond(500, R"({"errors":[{"code":"TOK-500","message":"x"}]})"));
    EXPECT_EQ(addCard()->code(), "TOK-500");
    EXPECT_EQ(requestsTo(addURL()).size(), addsBefore);
}

// No tokenizer answer is scripted, as a checking account is sent straight to the gateway with its
// number unchanged.
TEST_F(PaymentMethodsTest, AddingABankAccountSendsItsNumbersAsGiven) {
    fake->script(addURL(), Answer::respond(200, method("PM-7", {{"type", "CHECKING_ACCOUNT"}}).dump()));
    auto outcome = std::make_shared<Outcome<std::string>>();
    PaymentMethodInteractorImpl().submitPaymentMethod(
        std::make_shared<PaymentMethodCheckingRequestEntity>(PaymentType::Checking, "021000021", "987654321",
                                                             std::nullopt, true, false),
        succeedInto(outcome), failInto(outcome), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(outcome->value, "PM-7");
    EXPECT_TRUE(requestsTo(tokenizerURL()).empty());
    EXPECT_EQ(bodyOf(*fake->lastRequest())["number"], "987654321");
}

TEST_F(PaymentMethodsTest, ValidationTokenizesEveryKindButAChecking) {
    fake->script(tokenizerURL(), Answer::respond(200, json{{"token", kToken}}.dump()));
    // The answers are used in the order of the four calls below: true, no verdict, a string in
    // place of a boolean, and false.
    fake->script(validatorURL(), {Answer::respond(200, R"({"isValid":true})"), Answer::respond(200, "{}"),
                                  Answer::respond(200, R"({"isValid":"yes"})"), Answer::respond(200, R"({"isValid":false})")});
    EXPECT_EQ(validate(PaymentType::Checking, "987654321")->value, true);
    EXPECT_TRUE(requestsTo(tokenizerURL()).empty());
    EXPECT_EQ(bodyOf(*fake->lastRequest())["number"], "987654321");

    EXPECT_EQ(validate(PaymentType::Savings, "123123123")->value, false);  // no verdict: not valid
    EXPECT_EQ(requestsTo(tokenizerURL()).size(), 1u);
    EXPECT_EQ(bodyOf(*fake->lastRequest())["number"], kToken);

    // A missing verdict reads as false, but one of the wrong type is an error: "yes" must not be
    // taken for true or quietly turned into false.
    EXPECT_EQ(validate(PaymentType::CreditCard, kCard)->category(), ErrorConstants::error_PARSER);
    // Three validations, three status block calls, although the savings and card ones each make a
    // tokenizer request as well. The block wraps the whole operation, not each request.
    EXPECT_EQ(statusBlockCalls, 3);

    // A verdict of "not valid" is told as such, not as "a verdict was given".
    EXPECT_EQ(validate(PaymentType::Checking, "987654321")->value, false);
}

TEST_F(PaymentMethodsTest, TheAutomaticPaymentDiscountSumsTheCodesInBatchProcessing) {
    struct Row {
        const char* name;
        json codes;
        bool existing;
        float available;
        float current;
    };
    const json batch = {{"macType", {"AUTOPAY"}}, {"batchProcessInd", true}};
    // Starts from a code that counts and applies the row's members over it, so a row can also
    // switch batchProcessInd off.
    auto code = [&](const json& members) {
        json c = batch;
        c.update(members);
        return c;
    };
    // Available and current discounts are summed separately: the two existing codes give 5 + 2.5 =
    // 7.5 for each. A code outside batch processing or without macType adds nothing. Single codes
    // are wrapped in json::array because a braced list of one json value may be read as that value
    // itself, depending on the compiler.
    const std::vector<Row> rows = {
        {"one new code", json::array({code({{"availableDiscount", 5}})}), false, 5, 0},
        {"two existing codes",
         {code({{"isExisting", true}, {"currentDiscount", 5}, {"availableDiscount", 5}}),
          code({{"isExisting", true}, {"currentDiscount", 2.5}, {"availableDiscount", 2.5}})},
         true, 7.5, 7.5},
        {"not in batch processing", json::array({code({{"batchProcessInd", false}, {"availableDiscount", 5}})}), false, 0, 0},
        {"without a kind", json::array({json{{"batchProcessInd", true}, {"availableDiscount", 5}}}), false, 0, 0},
        {"no codes", json::array(), false, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row uses the same account, so without this the first row's cached codes would
        // answer for all of them.
        GatewayCache::clear(CacheNames::paymentMethods, kAccount);
        fake->script(listURL(), Answer::respond(200, list({}, row.codes)));
        // Starts as the opposite of what the row expects, and the sums start at -1, so a block
        // that is not called fails each check, even in the rows that expect false and zero.
        bool existing = !row.existing;
        float available = -1;
        float current = -1;
        PaymentMethodInteractorImpl().getAutoPaymentDiscount(
            [&](bool e, float a, float c) {
                existing = e;
                available = a;
                current = c;
            },
            nullptr, nullptr);
        // The cache was just cleared, so the answer needs a request and the loop has to run before
        // the three variables are read. The block holds references to them, which stay valid until
        // the end of the round.
        loop->runUntilIdle();
        EXPECT_EQ(existing, row.existing);
        EXPECT_FLOAT_EQ(available, row.available);
        EXPECT_FLOAT_EQ(current, row.current);
    }
}

} // namespace payment_method_repository_impl_tests
} // namespace rizirara::testing
