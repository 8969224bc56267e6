/*
 * Checks how the payment options of a cart are decoded and which Apple Pay networks follow from
 * the accepted card brands. Each body is built from a new-card part, optional stored cards and a
 * list of payment kinds, then decoded as a whole. Strictness differs by field: unknown brands are
 * kept as Unknown, unknown payment kinds are dropped, and an unknown address rule rejects the
 * entire answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {
namespace cart_payment_options_entity_tests {

using nlohmann::json;
using Options = CartPaymentOptionsEntity;
using Brand = Options::NewCreditCard::CreditCards;
using platform::PKPaymentNetwork;

json newCard(json brands = json::array({"visa"})) {
    return {{"newPaymentAddressType", "OPTIONAL"}, {"creditCards", std::move(brands)}};
}

// Holds what a stored card needs to decode. The expiration date and default address are left out,
// since a card may come without them.
json storedCard(const std::string& wallet) {
    return {{"walletEntryUniqueID", wallet},
            {"creditCardNumber", "****1111"},
            {"creditCardType", "AMEX"},
            {"zipCode", "10001"},
            {"walletPaymentAddressType", "NOT_ALLOWED"}};
}

std::shared_ptr<Options> decode(const json& body) { return veltro::BaseEntity::parse<Options>(body.dump()); }

TEST(CartPaymentOptionsEntity, BrandsAreReadLenientlyAndGiveTheirNetworks) {
    // Brand names match across case and underscores as in Master_Card, and both Diners and
    // DINERSCLUB give the same brand. Unknown names and repeats keep their places, so seven texts
    // give seven brands.
    auto options = decode({{"newCreditCard", newCard({"AMEX", "Master_Card", "visa", "Diners", "Nope", "visa", "DINERSCLUB"})},
                           {"type", {"NEW_CARD"}}});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->newCreditCard.creditCards,
              (std::vector<Brand>{Brand::AmericanExpress, Brand::MasterCard, Brand::Visa, Brand::DinersClub,
                                  Brand::Unknown, Brand::Visa, Brand::DinersClub}));
    // The networks follow the order of the brands and keep duplicates. Diners Club and Unknown
    // have no network and are left out, so seven brands give four networks.
    EXPECT_EQ(options->paymentNetworks(), (std::vector<PKPaymentNetwork>{PKPaymentNetwork::amex, PKPaymentNetwork::masterCard,
                                                                         PKPaymentNetwork::visa, PKPaymentNetwork::visa}));
    auto noNetworks = decode({{"newCreditCard", newCard({"diners_club", "other"})}, {"type", {"NEW_CARD"}}});
    ASSERT_TRUE(noNetworks);
    EXPECT_TRUE(noNetworks->paymentNetworks().empty());
}

TEST(CartPaymentOptionsEntity, PaymentKindsDropUnknownsButNeedOne) {
    // The unknown text, the null and the number vanish one by one, and the two known kinds keep
    // their order.
    auto options = decode({{"newCreditCard", newCard()}, {"type", {"NEW_CARD", "CASH", nullptr, 3, "APPLE_PAY"}}});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->type,
              (std::vector<Options::CartPaymentType>{Options::CartPaymentType::NEW_CARD, Options::CartPaymentType::APPLE_PAY}));
    // Missing stored cards read as an empty list, and a missing bill-to-account flag as false.
    EXPECT_TRUE(options->accountCreditCards.empty());
    EXPECT_FALSE(options->isBillToAccountAllowed);
    // Lower-case new_card is not a known kind, so that list ends up empty and fails like one sent
    // empty. The null json() only signals that the key is to be left out; an explicit null is
    // tested after the loop.
    for (const json& type : {json::array({"new_card"}), json::array(), json()}) {
        json body = {{"newCreditCard", newCard()}};
        if (!type.is_null()) body["type"] = type;
        EXPECT_FALSE(decode(body)) << body;
    }
    EXPECT_FALSE(decode({{"newCreditCard", newCard()}, {"type", nullptr}}));
}

TEST(CartPaymentOptionsEntity, StoredCardsAndNewCardRulesAreStrict) {
    json card = storedCard("W1");
    card["defaultWalletAddress"] = {{"address1", "1 Main"}, {"city", "C"}, {"state", "NY"}, {"zip", "10001"}};
    auto options = decode({{"accountCreditCards", {storedCard("W2"), card}},
                           {"newCreditCard", newCard()},
                           {"isBillToAccountAllowed", true},
                           {"type", {"EXISTING_CARD"}}});
    ASSERT_TRUE(options);
    // Cards stay in the order sent, W2 before W1, and only W1 was given an address.
    ASSERT_EQ(options->accountCreditCards.size(), 2u);
    EXPECT_EQ(options->accountCreditCards[0].walletEntryUniqueID, "W2");
    EXPECT_FALSE(options->accountCreditCards[0].expirationDate);
    EXPECT_FALSE(options->accountCreditCards[0].defaultWalletAddress);
    ASSERT_TRUE(options->accountCreditCards[1].defaultWalletAddress);
    EXPECT_EQ(options->accountCreditCards[1].walletPaymentAddressType, Options::PaymentAddressType::NOT_ALLOWED);
    EXPECT_TRUE(options->isBillToAccountAllowed);

    // Each of these changes a single thing in a part that would otherwise decode, so a rejection
    // can be traced to that change.
    json badRule = storedCard("W3");
    badRule["walletPaymentAddressType"] = "SOMETIMES";
    json noZip = storedCard("W4");
    noZip.erase("zipCode");
    json noBrands = newCard();
    noBrands.erase("creditCards");
    json badNewRule = newCard();
    badNewRule["newPaymentAddressType"] = "optional";
    // In the first body the good card W1 does not rescue the answer from the bad rule on W3. The
    // new-card part is required, as is its brand list, and its address rule is matched with case,
    // unlike the brand names.
    const json bad[] = {
        {{"accountCreditCards", {storedCard("W1"), badRule}}, {"newCreditCard", newCard()}, {"type", {"NEW_CARD"}}},
        {{"accountCreditCards", {noZip}}, {"newCreditCard", newCard()}, {"type", {"NEW_CARD"}}},
        {{"type", {"NEW_CARD"}}},
        {{"newCreditCard", noBrands}, {"type", {"NEW_CARD"}}},
        {{"newCreditCard", badNewRule}, {"type", {"NEW_CARD"}}},
    };
    for (const auto& body : bad) EXPECT_FALSE(decode(body)) << body;
}

} // namespace cart_payment_options_entity_tests
} // namespace rizirara::testing
