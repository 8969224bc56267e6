/*
 * Checks which JSON keys and values payment requests are written with, and how strictly payment
 * answers are read. Request tests build an entity, pass it through sent and compare the result
 * with a literal; comparing a whole object fails on a missing, extra or renamed key, but not on
 * key order. Answer tests give literal text to parse, which yields an empty result when the text
 * does not fit the entity. A few tests cover code lookups and row equality, with no body involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Payment/ApplePayPaymentType.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/DeletePaymentMethodRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenResponseEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentLineItem.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCreditRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentNetwork.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCheckingPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCreditPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdatePaymentMethodForAutoPayEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace payment_bodies_tests {

using nlohmann::json;

// The body as sent: the JSON text the repository would post, read back.
template <typename T>
json sent(const T& body) {
    // When nothing was written, the expectation records the failure and a null value goes back, so
    // the caller's comparison fails too and json::parse never runs on an empty optional.
    auto text = veltro::BaseEntity::getJSONData(body);
    EXPECT_TRUE(text);
    return text ? json::parse(*text) : json();
}

// The entities are held as pointers to their base, so getJSONData is given only the base type at
// compile time. Derived keys such as expDate appear only because writing follows the real type;
// without that these comparisons would fail.
TEST(PaymentMethodBodies, KeysOfEachBodyHeldAsItsBase) {
    // Neighbouring text arguments can be swapped without a compile error: the credit entity takes
    // the expiry date straight after the number, and the checking entity takes the routing number
    // before the account number.
    const std::shared_ptr<BasePaymentMethodRequestEntity> bodies[] = {
        std::make_shared<DeletePaymentMethodRequestEntity>(PaymentType::CreditCard, true),
        std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::DebitCard, true, std::nullopt),
        std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::DebitCard, false, false),
        std::make_shared<UpdateCreditPaymentMethodEntity>(PaymentType::CreditCard, "08/29", std::nullopt, "62701",
                                                          true, false),
        std::make_shared<UpdateCheckingPaymentMethodEntity>(PaymentType::Checking, "Bills", false),
        std::make_shared<PaymentMethodCreditRequestEntity>(PaymentType::CreditCard, "tok-1", "08/29", "ALEX RIVERA",
                                                           std::nullopt, false, true, "", "123", true),
        std::make_shared<PaymentMethodCheckingRequestEntity>(PaymentType::Checking, "021000021", "123456789",
                                                             std::nullopt, true, false),
    };
    // Entry i is the body wanted from bodies[i], and the loop takes its length from bodies, so
    // change both arrays together. An empty optional leaves its key out: the second entry has no
    // isCardAOOwned, while the third, built with false, has one. An empty text is still written,
    // like the zip of the sixth.
    const json expected[] = {
        {{"type", "CREDIT_CARD"}, {"isAutopay", true}},
        {{"type", "DEBIT_CARD"}, {"isAutopay", true}},
        {{"type", "DEBIT_CARD"}, {"isAutopay", false}, {"isCardAOOwned", false}},
        {{"type", "CREDIT_CARD"}, {"expDate", "08/29"}, {"isPrimary", true}, {"zip", "62701"}, {"isCardAOOwned", false}},
        {{"type", "CHECKING_ACCOUNT"}, {"nickname", "Bills"}, {"isPrimary", false}},
        {{"type", "CREDIT_CARD"},
         {"number", "tok-1"},
         {"expDate", "08/29"},
         {"name", "ALEX RIVERA"},
         {"isAutopay", false},
         {"isPrimary", true},
         {"zip", ""},
         {"securityCode", "123"},
         {"isCardAOOwned", true}},
        {{"type", "CHECKING_ACCOUNT"},
         {"routingNumber", "021000021"},
         {"number", "123456789"},
         {"isAutopay", true},
         {"isPrimary", false}},
    };
    for (std::size_t i = 0; i < std::size(bodies); ++i) {
        EXPECT_EQ(sent(*bodies[i]), expected[i]) << i;
    }
}

TEST(PaymentMethodValidation, RequestKeysAndAnswerTypes) {
    // The account number comes before the routing number in this constructor, the reverse of
    // PaymentMethodCheckingRequestEntity. The extra parentheses round the expected json keep the
    // preprocessor from splitting the macro argument at the commas inside the braces.
    EXPECT_EQ(sent(PaymentMethodValidationRequestEntity(PaymentType::Checking, "123456789", "021000021")),
              (json{{"type", "CHECKING_ACCOUNT"}, {"number", "123456789"}, {"routingNumber", "021000021"}}));
    EXPECT_EQ(sent(PaymentMethodValidationRequestEntity(PaymentType::CreditCard, "tok", std::nullopt, "08/29", "",
                                                        "123")),
              (json{{"type", "CREDIT_CARD"}, {"number", "tok"}, {"expDate", "08/29"}, {"zip", ""},
                    {"securityCode", "123"}}));

    auto empty = veltro::BaseEntity::parse<PaymentMethodValidationEntity>("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isValid || empty->isPinlessDebit);
    auto valid = veltro::BaseEntity::parse<PaymentMethodValidationEntity>(R"({"isValid":true})");
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->isValid, true);
    EXPECT_FALSE(valid->isPinlessDebit);
    // A null is an absent value, not a wrong type: the answer still reads, as not valid.
    auto nulls = veltro::BaseEntity::parse<PaymentMethodValidationEntity>(R"({"isValid":null,"isPinlessDebit":null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->isValid || nulls->isPinlessDebit);
    // Leniency ends at absence: a text "true" or a number 1 in place of a Boolean makes parse
    // refuse the whole answer.
    EXPECT_FALSE(veltro::BaseEntity::parse<PaymentMethodValidationEntity>(R"({"isValid":"true"})"));
    EXPECT_FALSE(veltro::BaseEntity::parse<PaymentMethodValidationEntity>(R"({"isPinlessDebit":1})"));
}

// Amounts are compared as JSON numbers, and nlohmann treats 25 and 25.0 as equal, so these checks
// fix the value and not its spelling in the text.
TEST(BillPaymentBodies, OneFlatObjectWithTheAmountBesideEachKindsKeys) {
    EXPECT_EQ(sent(WalletPaymentRequestEntity(25, "PM-1", std::nullopt, std::nullopt)),
              (json{{"amount", 25.0}, {"paymentMethodId", "PM-1"}}));
    EXPECT_EQ(sent(WalletPaymentRequestEntity(25.5, "PM-1", false, "08/29")),
              (json{{"amount", 25.5}, {"paymentMethodId", "PM-1"}, {"isCardAOOwned", false}, {"expDate", "08/29"}}));
    // The security code precedes the expiry date here, unlike in PaymentMethodCreditRequestEntity.
    EXPECT_EQ(sent(OneTimePaymentRequestEntity(10, PaymentType::CreditCard, "tok", "123", "08/29", std::nullopt, "",
                                               false)),
              (json{{"amount", 10.0},
                    {"type", "CREDIT_CARD"},
                    {"number", "tok"},
                    {"expDate", "08/29"},
                    {"securityCode", "123"},
                    {"zip", ""},
                    {"isCardAOOwned", false}}));
    // A negative amount is written as given. The account number is the third argument and the
    // routing number the fourth.
    EXPECT_EQ(sent(OneTimePaymentCheckingRequestEntity(-1, PaymentType::Checking, "123", "021")),
              (json{{"amount", -1.0}, {"type", "CHECKING_ACCOUNT"}, {"routingNumber", "021"}, {"number", "123"}}));
    // A body without a finite amount cannot be written.
    EXPECT_FALSE(veltro::BaseEntity::getJSONData(
        WalletPaymentRequestEntity(std::numeric_limits<double>::quiet_NaN(), "PM-1", std::nullopt, std::nullopt)));
}

TEST(PayoffBodies, SequenceNumberAsTextAndEachKeyOnce) {
    // The sequence number must stay a JSON text: nlohmann does not hold "7" equal to the number 7,
    // so writing it as a number would fail here.
    EXPECT_EQ(sent(WalletPayoffRequestEntity(480.5, "7", "PM-1", std::nullopt)),
              (json{{"amount", 480.5}, {"sequenceNumber", "7"}, {"paymentMethodId", "PM-1"}}));
    EXPECT_EQ(sent(WalletPayoffRequestEntity(480.5, "7", "PM-1", false))["isCardAOOwned"], false);
    // The two nullopt arguments are the card brand and the ownership flag; the full comparison
    // below shows that creditCardType and isCardAOOwned are then left out.
    const OneTimePayoffRequestEntity card(100, "7", PaymentType::CreditCard, "tok", "123", "08/29", std::nullopt,
                                          "ALEX RIVERA", "62701", std::nullopt);
    EXPECT_EQ(sent(card), (json{{"amount", 100.0},
                                {"sequenceNumber", "7"},
                                {"type", "CREDIT_CARD"},
                                {"number", "tok"},
                                {"expDate", "08/29"},
                                {"securityCode", "123"},
                                {"name", "ALEX RIVERA"},
                                {"zip", "62701"}}));
    const OneTimePayoffRequestEntity visa(100, "7", PaymentType::CreditCard, "tok", "123", "08/29",
                                          PaymentMethods::visa, "ALEX RIVERA", "62701", true);
    EXPECT_EQ(sent(visa)["creditCardType"], "VISA");
    EXPECT_EQ(sent(visa)["isCardAOOwned"], true);
    EXPECT_EQ(sent(OneTimePayoffCheckingRequestEntity(50, "7", PaymentType::Checking, "123456789", "021000021")),
              (json{{"amount", 50.0},
                    {"sequenceNumber", "7"},
                    {"type", "CHECKING_ACCOUNT"},
                    {"routingNumber", "021000021"},
                    {"number", "123456789"}}));
}

TEST(PaymentResults, BothMembersAreRequiredTexts) {
    // A member the entities do not know, such as extra, is ignored and does not make parsing fail.
    for (const char* body : {R"({"confirmation":"C1","paymentId":"P1","extra":1})"}) {
        EXPECT_TRUE(veltro::BaseEntity::parse<PaymentEntity>(body));
        EXPECT_TRUE(veltro::BaseEntity::parse<PayOffEntity>(body));
    }
    // The cases are a number instead of a text, a missing member and a null. Null is refused here,
    // in contrast to PaymentMethodValidationEntity, because both texts are required.
    for (const char* body : {R"({"confirmation":"C1","paymentId":12})", R"({"paymentId":"P1"})",
                             R"({"confirmation":null,"paymentId":"P1"})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<PaymentEntity>(body)) << body;
        EXPECT_FALSE(veltro::BaseEntity::parse<PayOffEntity>(body)) << body;
    }
}

TEST(WalletBodies, NestedAuthorisationAndPayoffKeys) {
    // paymentData is a text that itself holds JSON, with quotes and a real line break. It has to
    // be escaped and stay a string; embedded as an object or sent unescaped, it would fail the
    // comparison below or the parse in sent.
    const ApplePayInfo info("Visa 1111", std::string(applePayPaymentTypeText(1)), "{\"data\":\"a\nb\"}", "TX-1",
                            std::string(veltro::rawValue(PaymentNetwork::VISA)));
    const json bill = sent(ApplePayRequestEntity(52.5, "APPLE_PAY", info));
    EXPECT_EQ(bill, (json{{"amount", 52.5},
                          {"type", "APPLE_PAY"},
                          {"applePayInfo",
                           {{"displayName", "Visa 1111"},
                            {"paymentType", "DEBIT"},
                            {"paymentData", "{\"data\":\"a\nb\"}"},
                            {"transactionIdentifier", "TX-1"},
                            {"paymentNetwork", "VISA"}}}}));
    // The payoff entity takes the sequence number before the amount, and an amount of zero is
    // still written.
    const json payoff = sent(ApplePayPayoffRequestEntity("7", 0, "APPLE_PAY", info));
    EXPECT_EQ(payoff["sequenceNumber"], "7");
    EXPECT_EQ(payoff["amount"], 0.0);
    EXPECT_EQ(payoff["applePayInfo"], bill["applePayInfo"]);
}

TEST(WalletBodies, KindTextsAndNetworks) {
    // Code 1 gives DEBIT in the test above. Values without a text of their own, such as 5 and -1,
    // come back as UNKNOWN instead of failing.
    EXPECT_EQ(applePayPaymentTypeText(2), "CREDIT");
    EXPECT_EQ(applePayPaymentTypeText(4), "STORE");
    EXPECT_EQ(applePayPaymentTypeText(5), "UNKNOWN");
    EXPECT_EQ(applePayPaymentTypeText(-1), "UNKNOWN");
    // Network lookup is exact in letter case: QUICPay matches, QUICPAY does not, and a miss gives
    // nullopt.
    EXPECT_EQ(veltro::fromRawValue<PaymentNetwork>(std::string_view("VISA")), PaymentNetwork::VISA);
    EXPECT_EQ(veltro::fromRawValue<PaymentNetwork>(std::string_view("Visa")), std::nullopt);
    EXPECT_EQ(veltro::fromRawValue<PaymentNetwork>(std::string_view("QUICPay")), PaymentNetwork::QUICPay);
    EXPECT_EQ(veltro::fromRawValue<PaymentNetwork>(std::string_view("QUICPAY")), std::nullopt);
}

TEST(CardTokenRecords, TheNumberGoesUnchangedAndOnlyATextTokenIsAccepted) {
    // The spaces survive, so the entity neither trims nor regroups the number it is given.
    EXPECT_EQ(sent(EphemeralTokenRequestEntity("4111 1111 1111 1111")), (json{{"pan", "4111 1111 1111 1111"}}));
    // An empty token still counts as a text, so an answer that parsed may hold an empty one.
    auto token = veltro::BaseEntity::parse<EphemeralTokenResponseEntity>(R"({"token":"","expires":5})");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->token, "");
    for (const char* body : {R"({"token":7})", R"({"token":null})", "{}"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<EphemeralTokenResponseEntity>(body)) << body;
    }
}

TEST(PaymentSummaryRows, EqualOnlyWhenKindLabelAndValueAre) {
    // The two inequalities below change one member each against this row, first the value and then
    // the kind, so a comparison that ignored either would be noticed.
    const PaymentLineItem amount(PaymentLineItemType::paymentAmount, "Amount", "$10.00");
    EXPECT_EQ(amount, PaymentLineItem(PaymentLineItemType::paymentAmount, "Amount", "$10.00"));
    EXPECT_NE(amount, PaymentLineItem(PaymentLineItemType::paymentAmount, "Amount", "$12.00"));
    EXPECT_NE(amount, PaymentLineItem(PaymentLineItemType::total, "Amount", "$10.00"));
}

} // namespace payment_bodies_tests
} // namespace rizirara
