/*
 * Manages payment methods, pays the bill and pays off contracts over HTTP for one account, then
 * reads the effect back through other routes. SetUp signs the owner in, and requests go out under
 * token_, so a test that replaces token_ acts as someone else. Paying by card takes two steps:
 * cardToken trades the number for a token, and card puts that token where the number would stand.
 * Wallet, financial status, coming and past payments and contracts must agree after a change.
 * Amounts add up within a test, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace payment_routes_tests {

using nlohmann::json;

constexpr const char* kPay = "/api/digital/pay/accounts/100000001";
constexpr const char* kMastercard = "5555555555554444";

// Account 100000001's wallet, payments and payoffs, with the card tokenizer,
// for its owner signed in.
class PaymentRoutes : public AccountRoutesFixture {
protected:
    // The base SetUp runs first because signing in already needs the server.
    void SetUp() override {
        AccountRoutesFixture::SetUp();
        token_ = ownersToken();
    }
    std::string ownersToken() { return login("owner1", "test-owner1-pass").value("access_token", ""); }
    // Returns a new token on each call. Tests that add or pay with a card several times call it
    // again, since a token is spent by its first use.
    std::string cardToken(const std::string& number = kMastercard) {
        return answer("POST", "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens", 200,
                      json{{"pan", number}}.dump())["token"]
            .get<std::string>();
    }
    // The number field takes either a raw card number, which the gateway must refuse, or a token
    // from cardToken.
    static json card(const std::string& number) {
        return {{"type", "CREDIT_CARD"}, {"number", number}, {"expDate", "10/30"}, {"name", "ALEX RIVERA"},
                {"zip", "62701"},        {"securityCode", "846"}};
    }
    json methods() {
        return answer("GET", "/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true", 200);
    }
    // Fetches the list anew, so it shows the state after the latest change. An unknown id gives a
    // null value, and reading a flag from that with get<bool> throws, which ends the test instead
    // of passing as false.
    json method(const std::string& id) {
        const json list = methods();
        for (const auto& m : list["paymentMethods"]) {
            if (m["id"] == id) return m;
        }
        return json();
    }
    json status() { return answer("GET", "/api/digital/accounts/100000001/financial-status", 200); }
    // Works on a copy of the method's fields, so one description such as stored can serve several
    // amounts.
    json payment(double amount, const json& with) {
        json body = with;
        body["amount"] = amount;
        return body;
    }
    // The account is not a government one: "false" is accepted, and "true" is refused as
    // USG_BAN_MISMATCH.
    static std::string payURL(const char* usg = "false") {
        return std::string(kPay) + "/payment?isGuestPay=false&isUsgBan=" + usg;
    }
};

TEST_F(PaymentRoutes, CardsReachTheGatewayOnlyAsFreshTokens) {
    const std::string add = std::string(kPay) + "/payment-methods";
    EXPECT_EQ(errorCodeOf(answer("POST", add, 400, card(kMastercard).dump())), "RAW_CARD_NUMBER_REFUSED");
    // The last digit is one higher than in kMastercard, which lifts the Luhn sum from 60 to 61, no
    // longer a multiple of ten.
    EXPECT_EQ(errorCodeOf(answer("POST", "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens", 400,
                                 json{{"pan", "5555555555554445"}}.dump())),
              "INVALID_CARD_NUMBER");

    const auto token = cardToken();
    auto added = answer("POST", add, 201, card(token).dump());
    EXPECT_EQ(added["number"], "************4444");
    EXPECT_EQ(added["creditCardType"], "MASTERCARD");
    EXPECT_FALSE(added.contains("securityCode"));
    // Searches the whole answer as text, so the full number may not turn up in any field, whatever
    // its name.
    EXPECT_EQ(methods().dump().find(kMastercard), std::string::npos);

    // Spent once; expired after its lifetime.
    EXPECT_EQ(errorCodeOf(answer("POST", add, 400, card(token).dump())), "INVALID_CARD_TOKEN");
    // This token is never spent, so the refusal after the clock moves on can come from its age
    // alone.
    const auto late = cardToken();
    loop->advance(301);
    token_ = ownersToken();  // the sign-in's own time is up too
    EXPECT_EQ(errorCodeOf(answer("POST", add, 400, card(late).dump())), "INVALID_CARD_TOKEN");
    // The token here is fresh and unused, so the refusal belongs to the card behind it and carries
    // a different code.
    EXPECT_EQ(errorCodeOf(answer("POST", add, 400, card(cardToken("4000000000000002")).dump())), "CARD_DECLINED");
}

TEST_F(PaymentRoutes, AutomaticPaymentCarriesItsDiscountAndItsComingPayment) {
    const std::string visa = std::string(kPay) + "/payment-methods/PM-100000001-1";
    answer("PUT", visa, 200, json{{"type", "CREDIT_CARD"}, {"isAutopay", true}}.dump());
    auto list = methods();
    EXPECT_TRUE(method("PM-100000001-1")["isAutopay"].get<bool>());
    EXPECT_EQ(list["monthlyAdjustmentCodes"][0]["currentDiscount"], 5.0);
    auto coming = answer("GET", std::string(kPay) + "/future-payments", 200);
    // Index 0 is the payment the account had already scheduled; the automatic one follows it at
    // index 1.
    ASSERT_EQ(coming.size(), 2u);
    EXPECT_EQ(coming[1], (json{{"amount", 182.45}, {"paymentType", "AUTOPAY"}, {"date", "2019-02-24"},
                               {"paymentMethodId", "PM-100000001-1"}}));

    // Another method takes it over; switching it off ends it.
    const std::string bank = std::string(kPay) + "/payment-methods/PM-100000001-2";
    // Sets both flags in one request. Each belongs to one method at a time, so the Visa must lose
    // both without being named.
    answer("PUT", bank, 200, json{{"type", "CHECKING_ACCOUNT"}, {"isAutopay", true}, {"isPrimary", true}}.dump());
    EXPECT_FALSE(method("PM-100000001-1")["isAutopay"].get<bool>());
    EXPECT_FALSE(method("PM-100000001-1")["isPrimary"].get<bool>());
    EXPECT_EQ(answer("GET", std::string(kPay) + "/future-payments", 200)[1]["paymentMethodId"], "PM-100000001-2");
    // Leaves isPrimary out, so the bank account stops paying automatically but stays primary,
    // which the deletion below relies on.
    answer("PUT", bank, 200, json{{"type", "CHECKING_ACCOUNT"}, {"isAutopay", false}}.dump());
    EXPECT_EQ(methods()["monthlyAdjustmentCodes"][0]["currentDiscount"], 0.0);
    EXPECT_EQ(answer("GET", std::string(kPay) + "/future-payments", 200).size(), 1u);

    // Deleting the primary method hands primary to the next one.
    answer("DELETE", bank, 200, json{{"type", "CHECKING_ACCOUNT"}, {"isAutopay", false}}.dump());
    EXPECT_TRUE(method("PM-100000001-1")["isPrimary"].get<bool>());
    // Deleting the same method again finds nothing, which shows the first deletion took effect.
    EXPECT_EQ(errorCodeOf(answer("DELETE", bank, 404, "{}")), "PAYMENT_METHOD_NOT_FOUND");
}

// The first automatic payment pays the open bill on its due date; with
// nothing due, a credit, or the due date gone, none is scheduled (never one of
// $0.00): the next bill's comes with it, on its due date.
TEST_F(PaymentRoutes, AutomaticPaymentSchedulesOnlyAnOpenBillOnItsDueDate) {
    // One billing state and whether switching automatic payment on should schedule a payment for
    // it. The due date itself still counts: 2019-02-12 is scheduled on that day, 2019-02-11 is
    // not.
    struct Case {
        const char* what;
        double totalDue;
        std::string dueDate;
        bool scheduled;
    };
    // The virtual clock's day is 2019-02-12; the bill is due twelve days later.
    const Case cases[] = {
        {"an open bill", 182.45, "2019-02-24", true},
        {"an open bill due today", 182.45, "2019-02-12", true},
        {"nothing due", 0, "2019-02-24", false},
        {"a credit", -12.5, "2019-02-24", false},
        {"the due date gone", 182.45, "2019-02-11", false},
    };
    const std::string visa = std::string(kPay) + "/payment-methods/PM-100000001-1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts over for each case, so that neither the changed billing nor the automatic payment
        // of the case before carries over.
        freshWorld();
        // Writes the billing document directly, and before the PUT, so that automatic payment is
        // switched on against these figures.
        server().documents().update("100000001", "billing", [&c](json& billing) {
            billing["financialStatus"]["totalDue"] = c.totalDue;
            billing["financialStatus"]["dueDate"] = c.dueDate;
        });
        answer("PUT", visa, 200, json{{"type", "CREDIT_CARD"}, {"isAutopay", true}}.dump());
        // The answer also holds the account's own scheduled payment, so the automatic ones are
        // picked out by type before comparing.
        json automatic = json::array();
        for (const auto& payment : answer("GET", std::string(kPay) + "/future-payments", 200)) {
            if (payment["paymentType"] == "AUTOPAY") automatic.push_back(payment);
        }
        if (!c.scheduled) {
            EXPECT_EQ(automatic, json::array());
            continue;
        }
        EXPECT_EQ(automatic, json::array({{{"amount", c.totalDue}, {"paymentType", "AUTOPAY"}, {"date", c.dueDate},
                                           {"paymentMethodId", "PM-100000001-1"}}}));
    }
}

// A bill paid by hand is not paid again by its automatic payment: paying the
// whole amount due (or more) takes the bill's AUTOPAY payment away, paying
// part of it leaves the automatic payment only what is still due. The person's
// own scheduled payment stays as it was.
TEST_F(PaymentRoutes, ABillPaidByHandIsNotPaidAgainAutomatically) {
    struct Case {
        const char* what;
        double paid;
        double automaticLeft;  // 0: none left
    };
    // The open bill is 182.45, so paying 50 leaves 132.45. Paying 182.44 must leave exactly 0.01,
    // while plain subtraction of doubles gives slightly less; the comparison below is exact, so
    // the answer has to be rounded to cents.
    const Case cases[] = {
        {"the whole amount due", 182.45, 0},
        {"more than is due", 200, 0},
        {"part of it", 50, 132.45},
        {"all but a cent", 182.44, 0.01},
    };
    const std::string visa = std::string(kPay) + "/payment-methods/PM-100000001-1";
    // The payment by hand uses the bank account while the Visa pays automatically, so the bill
    // must count as paid whichever method was used.
    const json byHand = {{"paymentMethodId", "PM-100000001-2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshWorld();
        // Paying with a stored method needs the owner signed in, so the sign-in is repeated in the
        // new world.
        token_ = ownersToken();
        answer("PUT", visa, 200, json{{"type", "CREDIT_CARD"}, {"isAutopay", true}}.dump());
        const json before = answer("GET", std::string(kPay) + "/future-payments", 200);
        ASSERT_EQ(before.size(), 2u);
        ASSERT_EQ(before[1]["paymentType"], "AUTOPAY");
        answer("POST", payURL(), 200, payment(c.paid, byHand).dump());

        // Built from the earlier answer, so that apart from the amount the automatic payment must
        // keep its date and method, and the first payment must be identical.
        json expected = json::array({before[0]});
        if (c.automaticLeft > 0) {
            json automatic = before[1];
            automatic["amount"] = c.automaticLeft;
            expected.push_back(automatic);
        }
        EXPECT_EQ(answer("GET", std::string(kPay) + "/future-payments", 200), expected);
    }
}

TEST_F(PaymentRoutes, APaymentLowersTheBalanceAndJoinsTheHistory) {
    auto paid = answer("POST", payURL(), 200, payment(50, {{"paymentMethodId", "PM-100000001-1"}}).dump());
    EXPECT_EQ(paid["confirmation"], "CNF-100000001-4") << "numbered on from the history's CNF-100000001-3";
    EXPECT_EQ(status()["totalDue"], 132.45);
    auto history = answer("GET", std::string(kPay) + "/past-payments", 200);
    // Three payments come with the fixtures and this is the fourth; the newest stands first.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0]["amount"], 50.0);
    EXPECT_EQ(history[0]["confirmationNumber"], paid["confirmation"]);
    EXPECT_EQ(history[0]["nickname"], "Everyday card");

    json bank = {{"type", "CHECKING_ACCOUNT"}, {"routingNumber", "021000021"}, {"number", "987654321"}};
    answer("POST", payURL(), 200, payment(32.45, bank).dump());
    // The balance runs 182.45, 132.45, 100 and then 100 below zero. The total due stops at 0, and
    // arBalance carries the credit as a negative amount.
    answer("POST", payURL(), 200, payment(200, card(cardToken())).dump());
    EXPECT_EQ(status()["totalDue"], 0.0);
    EXPECT_EQ(status()["arBalance"], -100.0) << "what is paid over the balance is a credit";

    struct Refused {
        const char* name;
        std::string target;
        json body;
        const char* code;
    };
    // Each body breaks one rule. In the last, the routing number's final digit is one too high, so
    // its weighted checksum is 31 and not a multiple of ten.
    const Refused refused[] = {
        {"no amount", payURL(), {{"paymentMethodId", "PM-100000001-1"}}, "INVALID_AMOUNT"},
        {"fractions of a cent", payURL(), payment(1.234, {{"paymentMethodId", "PM-100000001-1"}}), "INVALID_AMOUNT"},
        {"government flag", payURL("true"), payment(5, {{"paymentMethodId", "PM-100000001-1"}}), "USG_BAN_MISMATCH"},
        {"raw card", payURL(), payment(5, card(kMastercard)), "RAW_CARD_NUMBER_REFUSED"},
        {"bad routing number", payURL(), payment(5, {{"type", "CHECKING_ACCOUNT"}, {"routingNumber", "021000022"},
                                                     {"number", "987654321"}}), "INVALID_BANK_ACCOUNT"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(errorCodeOf(answer("POST", r.target, 400, r.body.dump())), r.code);
    }
    // Three from the fixtures and the three accepted above; the refused ones added none.
    EXPECT_EQ(answer("GET", std::string(kPay) + "/past-payments", 200).size(), 6u);
}

// The account's stored methods and bank accounts pay for its owner or an
// authorised user signed in only: the device session of the phone (what the
// app holds before a sign-in) and a line's user signed in are refused them,
// and nothing is paid; they pay with a card, as express pay does.
TEST_F(PaymentRoutes, StoredMethodsAndBankAccountsPayOnlyForTheAccountHoldersSignedIn) {
    const json bank = {{"type", "CHECKING_ACCOUNT"}, {"routingNumber", "021000021"}, {"number", "987654321"}};
    struct Case {
        const char* who;
        std::string token;
        const char* refusal;
    };
    // Both tokens are obtained before the loop starts replacing token_. The two callers are
    // refused with different codes, which tells a missing sign-in from a sign-in without the
    // rights.
    const Case cases[] = {{"the device session", magToken("5555550100"), "403_SIGN_IN_REQUIRED"},
                          {"a line's user signed in", login("device1", "test-device1-pass").value("access_token", ""),
                           "403_ACCOUNT_HOLDERS_ONLY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        token_ = c.token;
        const json before = status();
        // One body serves both routes: it names a stored method and also the sequence number of
        // the contract to pay off.
        for (const auto& target : {payURL(), std::string(kPay) + "/subscriptions/SUB-100000001-01/payoff"}) {
            SCOPED_TRACE(target);
            EXPECT_EQ(errorCodeOf(answer("POST", target, 403,
                                         payment(20, {{"paymentMethodId", "PM-100000001-1"}, {"sequenceNumber", "1"}})
                                             .dump())),
                      c.refusal);
        }
        EXPECT_EQ(errorCodeOf(answer("POST", payURL(), 403, payment(20, bank).dump())), c.refusal);
        // Compares the whole financial status, so a refusal that still changed another figure
        // would show.
        EXPECT_EQ(status(), before);
        // The same caller may pay with a card, which shows that the refusals above depend on the
        // method and not on paying as such.
        answer("POST", payURL(), 200, payment(20, card(cardToken())).dump());
        // Measured from this case's own start, because the card payment of the first case has
        // already lowered the balance for the second.
        EXPECT_EQ(status()["totalDue"], before.value("totalDue", 0.0) - 20);
    }

    // The same two ways of paying now succeed, so it was the caller and not the bodies that was
    // refused.
    token_ = ownersToken();
    answer("POST", payURL(), 200, payment(20, {{"paymentMethodId", "PM-100000001-1"}}).dump());
    answer("POST", payURL(), 200, payment(20, bank).dump());
}

// The wallet stand-in's fixture token pays for the network it names; any
// other token is refused and nothing is paid.
TEST_F(PaymentRoutes, AWalletPaymentNeedsTheFixtureTokenOfItsNetwork) {
    // paymentData is JSON text inside a string, hence the inner dump(); passing an object there
    // would be a different request.
    const auto wallet = [](const std::string& data, const std::string& network) {
        return json{{"type", "APPLE_PAY"},
                    {"applePayInfo",
                     {{"displayName", "Visa 0042"}, {"paymentType", "CREDIT"},
                      {"paymentData", json{{"version", "fixture"}, {"data", data}}.dump()},
                      {"transactionIdentifier", "fixture-transaction"}, {"paymentNetwork", network}}}};
    };
    auto paid = answer("POST", payURL(), 200, payment(20, wallet("wallet-token-visa", "VISA")).dump());
    EXPECT_FALSE(paid["confirmation"].get<std::string>().empty());
    auto history = answer("GET", std::string(kPay) + "/past-payments", 200);
    EXPECT_EQ(history[0]["type"], "APPLE_PAY");
    EXPECT_EQ(status()["totalDue"], 162.45);

    struct Refused {
        const char* name;
        json body;
    };
    json notJson = wallet("", "VISA");
    // The token itself is the right one for the network, but it stands bare instead of inside JSON
    // text.
    notJson["applePayInfo"]["paymentData"] = "wallet-token-visa";
    json noNetwork = wallet("wallet-token-visa", "VISA");
    noNetwork["applePayInfo"].erase("paymentNetwork");
    const Refused refused[] = {
        {"another network's token", wallet("wallet-token-amex", "VISA")},
        {"no fixture token", wallet("stolen", "AMEX")},
        {"token data that is no JSON", notJson},
        {"no network", noNetwork},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(errorCodeOf(answer("POST", payURL(), 400, payment(5, r.body).dump())), "WALLET_TOKEN_REFUSED");
    }
    // Still 182.45 less the 20 accepted earlier; one refused payment of 5 going through would make
    // it 157.45.
    EXPECT_EQ(status()["totalDue"], 162.45);
}

// The contracts answer's price to own the lease today follows its buyout figures.
TEST_F(PaymentRoutes, PayoffsLowerTheLeasesBuyout) {
    const std::string line = std::string(kPay) + "/subscriptions/SUB-100000001-01";
    const std::string buyout =
        "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-01/buyout-info?sequenceNumber=1";
    // Looks the lease up in a new contracts answer each time. It gives -1 when the lease is not
    // listed, a value no price takes, so the same helper later shows that the lease is closed.
    const auto priceToOwn = [this] {
        const json contracts = answer("GET", "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/zuva-contracts", 200);
        for (const auto& contract : contracts["contracts"]) {
            if (contract.value("leaseSequenceNumber", 0) == 1) return contract.value("amtFromCustToPurchase", -1.0);
        }
        return -1.0;
    };
    EXPECT_EQ(priceToOwn(), 480.5);
    // The sequence number is sent as text here, while the contracts answer gives it as a number.
    const json stored = {{"paymentMethodId", "PM-100000001-1"}, {"sequenceNumber", "1"}};
    // 520.14 is the whole payoff amount at this point, so a partial payment has to stay below it.
    EXPECT_EQ(errorCodeOf(answer("POST", line + "/partial-payment", 400, payment(520.14, stored).dump())),
              "PARTIAL_AMOUNT_TOO_HIGH");
    // Each payment takes the account's next confirmation number, after its history's CNF-100000001-3.
    EXPECT_EQ(answer("POST", line + "/partial-payment", 200, payment(100, stored).dump())["confirmation"],
              "CNF-100000001-4");
    EXPECT_EQ(answer("GET", buyout, 200)["totalPayoffAmount"], 420.14);
    // Both figures fall by the 100 paid: 520.14 to 420.14 for the payoff, 480.5 to 380.5 for the
    // price to own.
    EXPECT_EQ(priceToOwn(), 380.5);
    // This amount was right before the partial payment; a payoff must match what is owed now,
    // 420.14.
    EXPECT_EQ(errorCodeOf(answer("POST", line + "/payoff", 400, payment(520.14, stored).dump())),
              "PAYOFF_AMOUNT_MISMATCH");
    // An installment agreement to buy the lease, made and not signed yet.
    const std::string loan = "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/loan";
    // Fetched while the lease is still open, because the number is needed after the payoff to show
    // that the pending agreement can't be signed any more.
    const auto loanNumber = answer("GET", loan + "?leaseSequenceNumber=1", 200)["loanNumber"];
    json byCard = card(cardToken());
    byCard["sequenceNumber"] = "1";
    // Follows directly on CNF-100000001-4, so the refused payoff in between used up no number.
    EXPECT_EQ(answer("POST", line + "/payoff", 200, payment(420.14, byCard).dump())["confirmation"], "CNF-100000001-5");
    EXPECT_EQ(answer("GET", buyout, 200)["totalPayoffAmount"], 0.0);
    EXPECT_EQ(answer("GET", buyout, 200)["amtFromCustToPurchase"], 0.0);
    // A closed lease answers 409 whatever the amount, unlike the 400 for a wrong amount on an open
    // one.
    EXPECT_EQ(errorCodeOf(answer("POST", line + "/payoff", 409, payment(1, stored).dump())), "NOTHING_TO_PAY_OFF");

    // Bought out, the lease is closed: no longer among the line's contracts (the
    // line's loan stays), no installments offered on it, the pending one cancelled.
    EXPECT_EQ(priceToOwn(), -1.0);
    const std::string contractsPath =
        "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/zuva-contracts";
    json contracts = answer("GET", contractsPath, 200);
    // The size is asserted first because index 0 is read next; the contract left is the loan,
    // still owing its full 80.
    ASSERT_EQ(contracts["contracts"].size(), 1u);
    EXPECT_EQ(contracts["contracts"][0]["contractType"], "LOAN");
    EXPECT_EQ(contracts["contracts"][0]["payOffAmount"], 80.0);
    EXPECT_EQ(errorCodeOf(answer("GET", loan + "?leaseSequenceNumber=1", 404)), "LEASE_NOT_FOUND");
    EXPECT_EQ(errorCodeOf(answer("POST", loan, 409,
                                 json{{"leaseSequenceNumber", "1"}, {"loanNumber", loanNumber}}.dump())),
              "LOAN_NOT_PENDING");

    // The watch's loan is paid off the same way, by its own sequence number, and closed too.
    json watch = stored;
    watch["sequenceNumber"] = "2";
    EXPECT_EQ(answer("GET", "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-01/buyout-info?sequenceNumber=2",
                     200)["totalPayoffAmount"],
              80.0);
    answer("POST", line + "/payoff", 200, payment(80, watch).dump());
    contracts = answer("GET", contractsPath, 200);
    // With lease and loan both paid, the line is still found and answers with an empty list, not
    // with an error.
    EXPECT_TRUE(contracts["contracts"].empty()) << contracts;
}

TEST_F(PaymentRoutes, TheBillAndThePolicy) {
    auto bill = send("GET", "/api/digital/mobile/v1/invoice/accounts/100000001/subscriptions/SUB-100000001-01/"
                            "view-bill-pdf");
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->status, 200);
    EXPECT_EQ(bill->body.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bill->get_header_value("Content-Type"), "application/pdf");
    // A line the account does not have gets no bill, although the account in the path is right.
    EXPECT_EQ(send("GET", "/api/digital/mobile/v1/invoice/accounts/100000001/subscriptions/SUB-X/view-bill-pdf")->status,
              404);
    auto policy = answer("GET", "/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP", 200);
    EXPECT_EQ(policy["minMaxAmounts"][0]["transactionType"], "BILL_PAY");
    // The actor channel is the same as above, so the unknown actor id alone leads to the 404.
    answer("GET", "/api/digital/pay/payment-channel-policy?actorId=WEB&actorChannel=APP", 404);
}

} // namespace payment_routes_tests
} // namespace sandboxtest
