/*
 * Pays for a filled cart through the checkout's payment route and checks which cards are taken,
 * which are refused and what is kept afterwards. The usual path is fillCart(), a refused POST with
 * its error code, a check that PAYMENT_INFO is not complete, and then an accepted POST that
 * completes it. Stored cards are sent by wallet id and security code, new cards by a token fetched
 * first from the tokenizer route. Reading the payment back shows that security codes and tokens
 * are not echoed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/CheckoutRoutesFixture.hpp"

namespace sandboxtest {
namespace sales_payment_routes_tests {

using nlohmann::json;

// The last four digits are the ones expected to stay visible in the masked number of a kept
// payment.
constexpr const char* kVisa = "4111111111111111";

class SalesPaymentRoutes : public CheckoutRoutesFixture {
protected:
    std::string payment() const { return std::string(kOrder) + "payment"; }
    // Fetches a token for the number from the tokenizer route. A token pays once, so a test that
    // sends a second new card calls this again.
    std::string cardToken(const std::string& number = kVisa) {
        return answer("POST", "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens", 200, json{{"pan", number}}.dump())["token"]
            .get<std::string>();
    }
    // The argument lands in cardEphemeralToken whatever it is: a token in the good cases, the raw
    // number where its refusal is tested.
    static json newCard(const std::string& number) {
        return {{"paymentType", "NEW_CARD"},
                {"orderCreditCardInfo",
                 {{"creditCardType", "Visa"}, {"cardEphemeralToken", number}, {"expirationDate", "09/29"}, {"securityCode", "123"}}}};
    }
    static json storedCard(const std::string& wallet, const std::string& code) {
        return {{"paymentType", "EXISTING_CARD"},
                {"accountCreditCardInfo", {{"walletEntryUniqueID", wallet}, {"securityCode", code}}}};
    }
};

// Sends both GET paths and the POST without a version and expects the same code from the three.
// The stored card in the POST is one that other tests pay with, so the refusal is about the
// version and not about the card.
TEST_F(SalesPaymentRoutes, EveryPaymentRouteNeedsTheVersion) {
    fillCart();
    for (const auto& target : {payment(), payment() + "/options"}) {
        EXPECT_EQ(salesErrorCode(answer("GET", target, 400)), "UNSUPPORTED_VERSION") << target;
    }
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, storedCard("W-VISA-1111", "123").dump())),
              "UNSUPPORTED_VERSION");
    auto options = answer("GET", payment() + "/options", 200, "", v2());
    EXPECT_EQ(options["accountCreditCards"].size(), 3u);
    // With no payment stored yet the answer is a 200 with an empty object, not a 404.
    EXPECT_EQ(answer("GET", payment(), 200, "", v2()), json::object());
}

// The stored card that expired two months before the run's month is offered
// with that expiry, whatever the run's day, and refused as payment; the
// cards still valid are taken.
TEST_F(SalesPaymentRoutes, TheExpiredStoredCardIsOfferedButRefused) {
    fillCart();
    // The expected expiry is worked out from the server's own run day and not from the machine's
    // clock, so both sides count from the same month.
    const auto run = server().documents().dates().runDay();
    // The cuts below need four characters of year, one separator and two of month. The assertion
    // stops the test on a shorter text, where substr or stoi could throw.
    ASSERT_GE(run.size(), 7u);
    int year = std::stoi(run.substr(0, 4));
    int month = std::stoi(run.substr(5, 2)) - 2;
    // Wraps into the year before. January gives 1 - 2 = -1 and then 11, February gives 0 and then
    // 12, so a run in January 2031 expects "11/30".
    if (month < 1) {
        month += 12;
        year -= 1;
    }
    // Room for two ints of the widest form, 11 characters each with the sign, plus the slash and
    // the terminating zero: 11 + 1 + 11 + 1 = 24.
    char expiry[24];
    std::snprintf(expiry, sizeof expiry, "%02d/%02d", month, year % 100);
    const auto options = answer("GET", payment() + "/options", 200, "", v2());
    // Stays null unless the loop finds the card, which the assertion after it turns into a clear
    // stop.
    json expired;
    for (const auto& card : options["accountCreditCards"]) {
        if (card["walletEntryUniqueID"] == "W-MC-4444") expired = card;
    }
    ASSERT_TRUE(expired.is_object());
    EXPECT_EQ(expired["expirationDate"], expiry);
    EXPECT_FALSE(expired.contains("expiredMonthsBeforeRun"));
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, storedCard("W-MC-4444", "123").dump(), v2())),
              "CARD_EXPIRED");
    // The refused card leaves the section open, and the valid card that follows shows that a
    // refusal does not block a later payment.
    EXPECT_FALSE(isComplete("PAYMENT_INFO"));
    answer("POST", payment(), 200, storedCard("W-VISA-1111", "123").dump(), v2());
    EXPECT_TRUE(isComplete("PAYMENT_INFO"));
}

// A billing address listed in sales/address-verification.json fails the
// address check of every payment; the payment is then not stored.
TEST_F(SalesPaymentRoutes, APaymentIsRefusedWhileTheBillingZipFailsVerification) {
    fillCart();
    // Posts the whole account section again with another zip. Name, contact and street stay the
    // same, so the zip alone decides between the refusal and the acceptance below.
    const auto billedAt = [this](const std::string& zip) {
        json account = {{"name", {{"firstName", "Alex"}, {"lastName", "Rivera"}}},
                        {"contact", {{"phone", "5555550100"}, {"email", "owner1@example.com"}}},
                        {"address",
                         {{"address1", "100 N 5th St"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", zip}}}};
        answer("POST", std::string(kOrder) + "account", 200, account.dump());
    };
    billedAt("99950");
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, storedCard("W-VISA-1111", "123").dump(), v2())),
              "270403AVS");
    EXPECT_FALSE(isComplete("PAYMENT_INFO"));
    billedAt("62701");
    answer("POST", payment(), 200, storedCard("W-VISA-1111", "123").dump(), v2());
    EXPECT_TRUE(isComplete("PAYMENT_INFO"));

    // A card's own billing address is the one verified.
    const auto cardBilledAt = [](const std::string& zip) {
        // Adds an address beside the stored card. The account's zip passes by now, so the refusal
        // that follows comes from the card's address.
        auto body = storedCard("W-VISA-1111", "123");
        body["paymentAddress"] = {{"address1", "1 Unknown Rd"}, {"city", "Nowhere"}, {"state", "AK"}, {"zip", zip}};
        return body.dump();
    };
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, cardBilledAt("99950"), v2())), "270403AVS");
    // The application shows the refusal's words as they come: a Spanish
    // customer reads them in Spanish.
    const auto spanish = answer("POST", payment(), 400, cardBilledAt("99950"), {{"version", "v2"}, {"locale", "es_US"}});
    EXPECT_EQ(spanish["error"]["errors"][0].value("message", ""), "No se pudo verificar la dirección de facturación.");
    // The roles are turned round: the account's zip fails, the card's passes, and the payment is
    // taken. The card's address is therefore checked in place of the account's and not in addition
    // to it.
    billedAt("99950");
    answer("POST", payment(), 200, cardBilledAt("60613"), v2());
}

TEST_F(SalesPaymentRoutes, AStoredCardNeedsAWalletIdAndAThreeOrFourDigitCode) {
    fillCart();
    struct Case {
        const char* wallet;
        const char* code;
        const char* error;
    };
    // The first case has a good code and an unknown wallet id. The other three have a known wallet
    // and a code of two digits, of five digits, and of three characters with a letter among them.
    for (const auto& [wallet, code, error] : {Case{"W-NONE", "123", "INVALID_WALLET_CARD"},
                                              Case{"W-VISA-1111", "12", "INVALID_SECURITY_CODE"},
                                              Case{"W-VISA-1111", "12345", "INVALID_SECURITY_CODE"},
                                              Case{"W-VISA-1111", "12a", "INVALID_SECURITY_CODE"}}) {
        EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, storedCard(wallet, code).dump(), v2())), error)
            << wallet << " " << code;
    }
    EXPECT_FALSE(isComplete("PAYMENT_INFO"));
    answer("POST", payment(), 200, storedCard("W-AMEX-0005", "1234").dump(), v2());
    EXPECT_TRUE(isComplete("PAYMENT_INFO"));
    const auto kept = answer("GET", payment(), 200, "", v2());
    EXPECT_EQ(kept["accountCreditCardInfo"]["walletEntryUniqueID"], "W-AMEX-0005");
    // Searches the whole answer, so the code may not turn up under another key either. The wallet
    // id ends in 0005 and cannot match 1234 by accident.
    EXPECT_EQ(kept.dump().find("1234"), std::string::npos);
}

TEST_F(SalesPaymentRoutes, ANewCardComesAsASingleUseToken) {
    fillCart();
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, newCard(kVisa).dump(), v2())), "RAW_CARD_NUMBER_REFUSED");
    const auto token = cardToken();
    answer("POST", payment(), 200, newCard(token).dump(), v2());
    // The same token is refused a second time, and the payment read next is still the one it paid
    // for the first time.
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, newCard(token).dump(), v2())), "INVALID_CARD_TOKEN");
    const auto kept = answer("GET", payment(), 200, "", v2());
    EXPECT_EQ(kept["orderCreditCardInfo"]["creditCardNumber"], "************1111");
    EXPECT_EQ(kept.dump().find(token), std::string::npos);
    EXPECT_EQ(kept.dump().find("securityCode"), std::string::npos);
    EXPECT_TRUE(isComplete("PAYMENT_INFO"));
}

// The name on a new card is a person's name as the checkout takes one: one
// with a digit in it is refused and the card is not kept.
TEST_F(SalesPaymentRoutes, TheNameOnACardIsAPersonsName) {
    fillCart();
    auto card = newCard(cardToken());
    card["orderCreditCardInfo"]["nameOnCard"] = "Alex R1vera";
    EXPECT_EQ(salesErrorCode(answer("POST", payment(), 400, card.dump(), v2())), "INVALID_NAME");
    EXPECT_FALSE(isComplete("PAYMENT_INFO"));
    // A new token is taken so that the result does not hang on whether the refused attempt used up
    // the first one.
    card = newCard(cardToken());
    card["orderCreditCardInfo"]["nameOnCard"] = "Alex O'Rivera";
    answer("POST", payment(), 200, card.dump(), v2());
    EXPECT_EQ(answer("GET", payment(), 200, "", v2())["orderCreditCardInfo"]["nameOnCard"], "Alex O'Rivera");
}

} // namespace sales_payment_routes_tests
} // namespace sandboxtest
