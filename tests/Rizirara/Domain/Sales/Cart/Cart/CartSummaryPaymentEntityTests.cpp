/*
 * Pins down how the payment section of a cart is read from JSON and written back for posting. Card
 * records are built either from a dictionary or straight from values, and both routes meet in
 * postDictionary, which decides the keys that are sent. CartSummaryPaymentEntity holds these
 * records as optional parts: parse drops a part that does not decode and keeps the rest, while
 * createPostData joins the parts that are set into one JSON text, or gives nothing. One test also
 * replaces the console sink, which outlives the test unless it is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {
namespace cart_summary_payment_entity_tests {

using nlohmann::json;
using Type = CartSummaryPaymentEntity::CartPaymentType;

// Serves both as input and as expected output: a record parsed from it has to write the same five
// strings back. A test that needs a broken variant edits its own copy.
const json kApplePay = {{"displayName", "Visa 1111"},
                        {"network", "VISA"},
                        {"paymentType", "CREDIT"},
                        {"paymentData", "{\"data\":\"x\"}"},
                        {"transactionIdentifier", "T1"}};

TEST(SalesCreditCardEntity, ReadsTheBrandAnyCaseAndSendsTheNumberAsTheToken) {
    // No creditCardNumber is sent here, so the token fills cardNumber.
    auto card = SalesCreditCardEntity::fromDictionary(
        {{"creditCardType", "visa"}, {"cardEphemeralToken", "TOK-1"}, {"zipCode", "10001"}, {"expirationDate", 7}});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardNumber, "TOK-1");
    // The date was the number 7, not a string, so its value is lost, yet the key is still written
    // with null. The zip code has no key in the body at all. The brand goes out in its display
    // form, Visa, whatever case it came in.
    EXPECT_EQ(card->postDictionary(), (json{{"creditCardType", "Visa"},
                                            {"expirationDate", nullptr},
                                            {"cardEphemeralToken", "TOK-1"}}));
    // When both keys are present creditCardNumber wins: ****0005 becomes the number and TOK-2 is
    // passed over.
    auto both = SalesCreditCardEntity::fromDictionary(
        {{"creditCardType", "AMEX"}, {"creditCardNumber", "****0005"}, {"cardEphemeralToken", "TOK-2"}});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->cardNumber, "****0005");
    // The three refusals are a missing brand, a brand with neither number nor token, and a brand
    // that is not a string.
    for (const json& bad : {json{{"cardEphemeralToken", "T"}}, json{{"creditCardType", "VISA"}},
                            json{{"creditCardType", 3}, {"creditCardNumber", "4"}}}) {
        EXPECT_FALSE(SalesCreditCardEntity::fromDictionary(bad)) << bad;
    }
}

TEST(SalesCreditCardEntity, BrandNames) {
    // Unlike fromDictionary, make does not fold the case of the brand: "visa" from a dictionary is
    // written as Visa, while "Visa" given to make is Unknown. An extra trailing letter spoils
    // MASTERCARD, but DISCOVER is still recognised behind a leading X.
    struct Case {
        const char* name;
        const char* written;
    };
    for (const auto& [name, written] : {Case{"VISA", "Visa"}, Case{"MASTERCARD", "MasterCard"},
                                        Case{"MASTERCARDX", "Unknown"}, Case{"XDISCOVER", "Discover"},
                                        Case{"AMEX", "Amex"}, Case{"DINERS", "Diners"}, Case{"ApplePay", "ApplePay"},
                                        Case{"Visa", "Unknown"}}) {
        // An unrecognised brand does not stop the card from being made; it shows up later as
        // Unknown in the body.
        auto card = SalesCreditCardEntity::make(name, std::string("4111"), std::nullopt, std::nullopt, std::nullopt,
                                                std::nullopt, std::nullopt);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->postDictionary()["creditCardType"], written) << name;
    }
    // The number is the one value besides the brand that make insists on here.
    EXPECT_FALSE(SalesCreditCardEntity::make("VISA", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                             std::nullopt, std::nullopt));
    // The arguments run brand, number, expiration date, wallet id, zip code, security code, name.
    // The zip code 10001 is given but does not appear in the body below.
    auto full = SalesCreditCardEntity::make("VISA", std::string("4111"), std::string("09/29"), std::string("W1"),
                                            std::string("10001"), std::string("123"), std::string("A B"));
    EXPECT_EQ(full->postDictionary(), (json{{"creditCardType", "Visa"},
                                            {"nameOnCard", "A B"},
                                            {"expirationDate", "09/29"},
                                            {"cardEphemeralToken", "4111"},
                                            {"walletEntryUniqueID", "W1"},
                                            {"securityCode", "123"}}));
}

TEST(SalesAccountCreditCardEntity, NeedsAWalletId) {
    // A null security code counts as absent and its key is left out, whereas the credit card above
    // writes a missing expiration date as null.
    auto card = SalesAccountCreditCardEntity::fromDictionary({{"walletEntryUniqueID", "W1"}, {"securityCode", nullptr}});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->postDictionary(), (json{{"walletEntryUniqueID", "W1"}}));
    EXPECT_FALSE(SalesAccountCreditCardEntity::fromDictionary({{"securityCode", "123"}}));
    EXPECT_EQ(SalesAccountCreditCardEntity("W2", "1234", "01/30").postDictionary(),
              (json{{"walletEntryUniqueID", "W2"}, {"securityCode", "1234"}, {"expirationDate", "01/30"}}));
}

TEST(CartSummaryPaymentEntity, BadMembersAreLeftOutAndTheRestDecodes) {
    json applePayWithoutId = kApplePay;
    applePayWithoutId.erase("transactionIdentifier");
    json numberNetwork = kApplePay;
    numberNetwork["network"] = 5;
    // One variant lacks a member and the other has a member of the wrong type; both must cost the
    // payment its Apple Pay details and nothing more.
    for (const json& applePay : {applePayWithoutId, numberNetwork}) {
        // Each member that does not decode is reported on its own line.
        std::vector<std::string> printed;
        // The lambda holds a reference to printed, which lives for one pass of the loop, so the
        // sink must be replaced before the pass ends.
        platform::Console::setSink([&printed](std::string_view line) { printed.emplace_back(line); });
        auto payment = CartSummaryPaymentEntity::parse(json{{"paymentType", "APPLE_PAY"},
                                                            {"applePayInfo", applePay},
                                                            {"paymentAddress", {{"address1", "1 Main"}}},
                                                            {"orderCreditCardInfo", {{"creditCardType", "VISA"}}},
                                                            {"accountCreditCardInfo", {{"walletEntryUniqueID", "W1"}}}}
                                                           .dump());
        // Done ahead of the checks because ASSERT_TRUE returns from the test on failure, which
        // would leave the sink pointing at a dead vector.
        platform::Console::setSink(nullptr);
        // Three parts are unreadable but two lines are printed: the order card without a number is
        // dropped silently.
        EXPECT_EQ(printed.size(), 2u) << "the Apple Pay details and the address";
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->paymentType, Type::APPLE_PAY);
        EXPECT_FALSE(payment->applePayInfo);
        EXPECT_FALSE(payment->paymentAddress);
        EXPECT_FALSE(payment->orderCreditCardInfo);
        ASSERT_TRUE(payment->accountCreditCardInfo);
    }
    // An unknown payment type does not refuse the payment. The type is left unset and then written
    // as null, not omitted.
    auto unknownType = CartSummaryPaymentEntity::parse(R"({"paymentType":"CASH"})");
    ASSERT_TRUE(unknownType);
    EXPECT_FALSE(unknownType->paymentType);
    EXPECT_EQ(unknownType->postDictionary(), (json{{"paymentType", nullptr}}));
    // Text that is not a JSON object gives no entity, in contrast to an object with bad members.
    EXPECT_FALSE(CartSummaryPaymentEntity::parse("[]"));
    EXPECT_FALSE(CartSummaryPaymentEntity::parse("not json"));
}

TEST(CartSummaryPaymentEntity, WritesEverySubRecordThatIsSet) {
    auto applePay = veltro::BaseEntity::parse<SalesApplePayInfoEntity>(kApplePay.dump());
    ASSERT_TRUE(applePay);
    // Sets all four sub-records, so that each must appear under its own key in the body.
    CartSummaryPaymentEntity payment(
        Type::NEW_CARD,
        SalesCreditCardEntity::make("VISA", std::string("TOK"), std::string("09/29"), std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt),
        std::make_shared<SalesAccountCreditCardEntity>("W1", "123"),
        std::make_shared<AddressEntity>("1 Main", std::nullopt, std::nullopt, "10001", "New York", "NY"), applePay);
    const json body = json::parse(*payment.createPostData());
    EXPECT_EQ(body["paymentType"], "NEW_CARD");
    EXPECT_EQ(body["orderCreditCardInfo"]["cardEphemeralToken"], "TOK");
    EXPECT_EQ(body["accountCreditCardInfo"], (json{{"walletEntryUniqueID", "W1"}, {"securityCode", "123"}}));
    // The two address lines passed as nullopt have no key here, not even one with null.
    EXPECT_EQ(body["paymentAddress"], (json{{"address1", "1 Main"}, {"zip", "10001"}, {"city", "New York"}, {"state", "NY"}}));
    EXPECT_EQ(body["applePayInfo"], kApplePay);
}

TEST(CartSummaryPaymentEntity, ABodyThatCannotBeWrittenGivesNothing) {
    // The byte 0xFF can't occur in valid UTF-8, and the JSON library refuses to serialise such a
    // string by default. The failure has to surface as an empty result and not as an exception.
    CartSummaryPaymentEntity payment(Type::EXISTING_CARD, nullptr,
                                     std::make_shared<SalesAccountCreditCardEntity>("W\xff", "123"));
    EXPECT_FALSE(payment.createPostData());
}

} // namespace cart_summary_payment_entity_tests
} // namespace rizirara::testing
