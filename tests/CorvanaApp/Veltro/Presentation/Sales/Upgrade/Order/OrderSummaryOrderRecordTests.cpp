/*
 * Checks what OrderSummaryPresenter makes of records handed to it directly, with no screen, run
 * loop or server in play. Two tests go through createOrderInfo, which puts the delivery, the
 * payment and the placed order on the shared shopping cart, where they are read back; the others
 * check the value a presenter method returns. The records have to be set before the method under
 * test runs, since it works from what the presenter holds or is passed. The shared cart outlives
 * the presenters, so a case can meet what an earlier one left there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesApplePayInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace order_summary_order_record_tests {

using rizirara::DeviceDeliveryType;
using Content = rizirara::DeviceShippingOptionsEntity::ShippingContentEntity;

// A card entered in this checkout, saved on the cart.
std::shared_ptr<rizirara::CartSummaryPaymentEntity> newCardPayment(rizirara::CardType::Case brand, const std::string& number) {
    // The number goes in twice, beside the brand in the CardType and as the card's own, and both
    // must agree. A masterCard with 5555555555554444 is later expected to read "Mastercard-*4444":
    // the brand's name and the last four digits.
    return std::make_shared<rizirara::CartSummaryPaymentEntity>(
        rizirara::CartSummaryPaymentEntity::CartPaymentType::NEW_CARD,
        std::make_shared<rizirara::SalesCreditCardEntity>(rizirara::CardType(brand, number), number, "12/30", std::nullopt,
                                                          "10001", std::nullopt, std::nullopt));
}

// The order's delivery as the confirmation is handed it: a pickup is named by
// its delivery option, a shipment by its speed's name without the price
// placeholder, with the charge only where the name shows the price.
TEST(OrderSummaryOrderRecord, TheDeliveryIsNamedAsTheOrderWasMade) {
    // One way of delivering the order, and the two texts the shared cart's order must then hold.
    // An empty text is an expected value of its own, not a check left out.
    struct Case {
        const char* what;
        DeviceDeliveryType chosen;
        std::optional<std::string> speed;
        std::string method;
        std::string charges;
    };
    // Trace of the first shipment: code 2D finds the content name "Two-day {{price}}", the
    // placeholder is cut and the space before it stays, giving "Two-day ", and the offered amount
    // 9.99 becomes the charge. Whole amounts gain a decimal, so 0 reads "0.0" and 15 reads "15.0".
    // ON is offered at 25, yet its charge stays empty because "Overnight" has no placeholder. The
    // pickup carries speed 2D as well, and neither its name nor its charge may show.
    const std::vector<Case> cases{
        {"a pickup, shipping data or not", DeviceDeliveryType::PIS, "2D", "Pick up at Veltro Lakeview", ""},
        {"a speed whose name shows the price", DeviceDeliveryType::STH, "2D", "Two-day ", "9.99"},
        {"free shipping that shows its price", DeviceDeliveryType::STH, "STD", "Standard ", "0.0"},
        {"a speed whose name shows no price", DeviceDeliveryType::STH, "ON", "Overnight", ""},
        {"the placeholder only with both braces", DeviceDeliveryType::STH, "1D", "Next day {price} ", "15.0"},
        {"a speed the content does not name", DeviceDeliveryType::STH, "XX", "", ""},
        {"a speed the cart does not offer: its first option's charge", DeviceDeliveryType::STH, "RU", "Rush ", "9.99"},
    };
    // The shipment stands first on purpose for the check: a pickup that took the first option
    // instead of matching its delivery type would read "Ship it".
    const auto options = nlohmann::json::array({{{"deliveryType", "STH"}, {"deliveryDescription", "Ship it"}},
                                                {{"deliveryType", "PIS"}, {"deliveryDescription", "Pick up at Veltro Lakeview"}}});
    // 2D has to stay the first entry. RU is named by the content below but is not offered here, so
    // its expected charge, 9.99, is that of the first option. XX is in neither list and ends with
    // both texts empty.
    const auto offered = nlohmann::json{{"isShippingAddressAlterable", true},
                                        {"shippingOptions", nlohmann::json::array({{{"code", "2D"}, {"chargeAmount", 9.99}},
                                                                                   {{"code", "STD"}, {"chargeAmount", 0}},
                                                                                   {{"code", "ON"}, {"chargeAmount", 25}},
                                                                                   {{"code", "1D"}, {"chargeAmount", 15}}})}};
    for (const auto& c : cases) {
        // A new presenter for each case keeps the records of one case out of the next.
        auto presenter = std::make_shared<OrderSummaryPresenter>();
        OrderSummaryPresenter::DeliveryOptions delivery;
        for (const auto& option : options) {
            // Each option is decoded from its own JSON object, in the order of the array.
            delivery.push_back(std::make_shared<rizirara::DeliveryOptionEntity>(Decoder(option)));
        }
        presenter->setDeliveryOptions(delivery);
        presenter->setDelivery(std::make_shared<rizirara::DeliveryEntity>(c.chosen));
        presenter->setShipping(std::make_shared<rizirara::ShippingEntity>(c.speed, nullptr));
        // In each entry the second text is the code matched against the chosen speed and the third
        // is the name shown. "Next day {price} {{price}}" holds both spellings: only the
        // double-braced one is a placeholder, so "Next day {price} " is left.
        presenter->setShippingOptionsContent(std::make_shared<rizirara::DeviceShippingOptionsEntity>(std::vector<Content>{
            {"", "2D", "Two-day {{price}}"}, {"", "STD", "Standard {{price}}"}, {"", "ON", "Overnight"},
            {"", "RU", "Rush {{price}}"}, {"", "1D", "Next day {price} {{price}}"}}));
        presenter->setShippingOptions(rizirara::ShippingOptionsEntity::fromDictionary(offered));
        // No payment, payment options or placed order is set here, so createOrderInfo has to cope
        // with their absence and still make an order.
        presenter->createOrderInfo();
        const auto& order = rizirara::ShoppingCartEntity::shared()->order;
        // A missing order ends the whole test, as the lines after it read through the pointer; a
        // wrong text is only recorded and the remaining cases still run.
        ASSERT_TRUE(order) << c.what;
        EXPECT_EQ(order->shippingMethod, c.method) << c.what;
        EXPECT_EQ(order->shippingCharges, c.charges) << c.what;
    }
}


// The order summary shows the offered method whose code is the choice's, else
// the first one offered; a method the server sent unreadable matches nothing.
TEST(OrderSummaryOrderRecord, TheShownShippingMethodIsTheChosenOneElseTheFirst) {
    // BAD has no chargeAmount, which makes it the unreadable entry. It sits between two good ones
    // so that ON is found only if reading goes on past it.
    const auto offered = rizirara::ShippingOptionsEntity::fromDictionary(
        {{"isShippingAddressAlterable", true},
         {"shippingOptions", nlohmann::json::array({{{"code", "2D"}, {"chargeAmount", 9.99}},
                                                    {{"code", "BAD"}},
                                                    {{"code", "ON"}, {"chargeAmount", 25}}})}});
    // One unreadable method must not cost the whole list: the result still has to exist.
    ASSERT_TRUE(offered);
    struct Case {
        const char* what;
        std::optional<std::string> chosen;
        std::optional<std::string> shown;
    };
    // ON is the last entry, so finding it shows a match by code and not by position. RU and an
    // absent code both fall back to 2D, the first entry.
    const std::vector<Case> cases{
        {"the chosen method", "ON", "ON"},
        {"a code nothing offers", "RU", "2D"},
        {"no code chosen yet", std::nullopt, "2D"},
    };
    // One presenter can serve all the cases here, because both records are passed as arguments and
    // nothing is set on it.
    auto presenter = std::make_shared<OrderSummaryPresenter>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto option =
            presenter->getSelectedShippingOption(std::make_shared<rizirara::ShippingEntity>(c.chosen, nullptr), offered);
        // A null option is turned into an empty optional, so it fails as a mismatch instead of
        // being read through.
        EXPECT_EQ(option ? std::optional(option->code) : std::nullopt, c.shown);
    }
}

// How the order was paid, as the confirmation is handed it: the placed order's
// own payment first (a wallet payment by the wallet's name, whatever card the
// cart held), else the payment saved on the cart, a new card or a stored one
// found among the order's options; nothing it can name gives an empty text.
TEST(OrderSummaryOrderRecord, ThePaymentIsNamedAsTheOrderWasPaid) {
    using PaymentType = rizirara::CartSummaryPaymentEntity::CartPaymentType;
    const auto newMastercard = newCardPayment(rizirara::CardType::Case::masterCard, "5555555555554444");
    // A stored card fills the third argument and leaves the new card's place null. It holds a
    // wallet id but no brand or number, so its name can only come from the entry with that id in
    // the payment options.
    const auto storedAmex = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        PaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W-AMEX-0005", std::nullopt));
    // This wallet id is in none of the options below, so there is nothing to name the card by.
    const auto storedElsewhere = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        PaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W-GONE-9999", std::nullopt));
    // The single stored card gives "Amex-*0005": its brand from AMEX and its digits from the end
    // of the masked number.
    const nlohmann::json optionsJSON{
        {"accountCreditCards",
         {{{"walletEntryUniqueID", "W-AMEX-0005"},
           {"creditCardNumber", "***********0005"},
           {"creditCardType", "AMEX"},
           {"expirationDate", "03/28"},
           {"zipCode", "10002"},
           {"walletPaymentAddressType", "NOT_ALLOWED"}}}},
        {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"VISA", "MASTERCARD"}}}},
        {"isBillToAccountAllowed", false},
        {"type", {"EXISTING_CARD", "NEW_CARD", "APPLE_PAY"}}};
    const auto options = std::make_shared<rizirara::CartPaymentOptionsEntity>(Decoder(optionsJSON));
    struct Case {
        const char* what;
        std::optional<nlohmann::json> placedPayment;  // the placed order's payment; no order when absent
        std::shared_ptr<rizirara::CartSummaryPaymentEntity> saved;
        bool withOptions;
        std::string shown;
    };
    // The Mastercard on the cart must not show through the wallet payment, nor the stored Amex
    // through the placed Visa. A placed card without cardType cannot be named, so the cart's card
    // is used and 4444 is shown, not the placed 1111. Without options even a new card, which
    // carries its own brand and number, gives an empty text.
    const std::vector<Case> cases{
        {"a wallet payment, a card on the cart", nlohmann::json{{"paymentType", "APPLE_PAY"}}, newMastercard, true,
         getLocalizedString("ApplePay.Title")},
        {"the placed order's card", nlohmann::json{{"paymentType", "CREDIT_CARD"}, {"cardType", "VISA"}, {"cardNumber", "4111111111111111"}},
         storedAmex, true, "Visa-*1111"},
        {"a placed card without its brand: the new card on the cart",
         nlohmann::json{{"paymentType", "CREDIT_CARD"}, {"cardNumber", "4111111111111111"}}, newMastercard, true,
         "Mastercard-*4444"},
        {"no placed order: the stored card on the cart", std::nullopt, storedAmex, true, "Amex-*0005"},
        {"a stored card the options do not hold", std::nullopt, storedElsewhere, true, ""},
        {"a card on the cart without the order's options", std::nullopt, newMastercard, false, ""},
        {"nothing saved on the cart", std::nullopt, nullptr, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto presenter = std::make_shared<OrderSummaryPresenter>();
        std::shared_ptr<rizirara::OrderConfirmationEntity> placed;
        if (c.placedPayment) {
            // The confirmation is decoded from a cart and a payment side by side; only the payment
            // varies between cases.
            const nlohmann::json json{{"cart", rizirara::testing::CartFixtures::cart({"ITEM-A"})}, {"payment", *c.placedPayment}};
            placed = std::make_shared<rizirara::OrderConfirmationEntity>(Decoder(json));
        }
        // Null where the case has no placed order, which sends the naming on to the payment saved
        // on the cart.
        presenter->setConfirmEntity(placed);
        presenter->setPaymentInfo(c.saved);
        presenter->setPaymentOptions(c.withOptions ? options : nullptr);
        presenter->createOrderInfo();
        const auto shared = rizirara::ShoppingCartEntity::shared();
        ASSERT_TRUE(shared->order);
        EXPECT_EQ(shared->order->paymentMethod, c.shown);
        // This compares pointers, so the very same object must be handed on, not an equal copy.
        // The first three cases leave a confirmation on the shared cart and the fourth expects
        // null, so createOrderInfo has to overwrite the old one even when there is nothing to put
        // in its place.
        EXPECT_EQ(shared->confirmCartEntity, placed) << "the placed order is handed on as it is, or none";
    }
}

// Whether the payment chosen on the summary differs from the one the cart
// holds: a new card, the same stored card (whatever its wallet id reads) and
// the wallet count as the same; nothing saved or nothing chosen as changed.
TEST(OrderSummaryOrderRecord, TheChosenPaymentIsComparedWithTheCartsOwn) {
    using PaymentType = rizirara::CartSummaryPaymentEntity::CartPaymentType;
    const auto newCard = newCardPayment(rizirara::CardType::Case::visa, "4111111111111111");
    const auto stored = [](const std::string& wallet) {
        return std::make_shared<rizirara::CartSummaryPaymentEntity>(
            PaymentType::EXISTING_CARD, nullptr, std::make_shared<rizirara::SalesAccountCreditCardEntity>(wallet, "123"));
    };
    // The wallet's details are the fifth argument; the places before it, the new and the stored
    // card among them, stay null.
    const auto wallet = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        PaymentType::APPLE_PAY, nullptr, nullptr, nullptr,
        std::make_shared<rizirara::SalesApplePayInfoEntity>("Visa 1111", "Visa", "debit", "data", "T-1"));
    struct Case {
        const char* what;
        std::shared_ptr<rizirara::CartSummaryPaymentEntity> saved;
        std::optional<std::string> chosen;
        bool changed;
    };
    // "NEW" and "APPLE_PAY" are choices that share one text field with real wallet ids. So "NEW"
    // is unchanged over a saved new card, and also over a stored card whose id happens to be NEW,
    // but changed over stored W-1. Ids are compared exactly: w-1 and W-1 are two different cards.
    const std::vector<Case> cases{
        {"nothing saved yet", nullptr, "W-1", true},
        {"nothing chosen", stored("W-1"), std::nullopt, true},
        {"the new card the cart holds", newCard, "NEW", false},
        {"a new card over a stored one", stored("W-1"), "NEW", true},
        {"the stored card the cart holds", stored("W-1"), "W-1", false},
        {"another stored card", stored("W-1"), "W-2", true},
        {"a stored card of the wallet id NEW", stored("NEW"), "NEW", false},
        {"the wallet the cart holds", wallet, "APPLE_PAY", false},
        {"the wallet over a stored card", stored("W-1"), "APPLE_PAY", true},
        {"a stored card over the wallet", wallet, "W-1", true},
        {"the wallet id differs only in case", stored("w-1"), "W-1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto presenter = std::make_shared<OrderSummaryPresenter>();
        presenter->setPaymentInfo(c.saved);
        // An empty choice is passed on as it is, and counts as changed even though a card is
        // saved.
        presenter->setSelectedWalletId(c.chosen);
        EXPECT_EQ(presenter->isPaymentMethodChanged(), c.changed);
    }
}

// A stored card of the cart's options is saved by its wallet id with the code
// typed on the summary, and with its wallet address only where its wallet
// allows one and has one; two cards of one wallet id give the first. A choice
// that is no stored card of the options saves nothing from the summary.
TEST(OrderSummaryOrderRecord, AStoredCardIsSavedByItsWalletIdWithItsCodeAndAddress) {
    const auto address = [](const std::string& street) {
        return nlohmann::json{{"address1", street}, {"zip", "10001"}, {"city", "New York"}, {"state", "NY"}};
    };
    // The cards share number, brand, date and zip, so only the wallet id, the address kind and the
    // street tell which one was picked.
    const auto card = [](const std::string& wallet, const std::string& kind, std::optional<nlohmann::json> home) {
        nlohmann::json entry{{"walletEntryUniqueID", wallet},
                             {"creditCardNumber", "************1111"},
                             {"creditCardType", "VISA"},
                             {"expirationDate", "03/28"},
                             {"zipCode", "10001"},
                             {"walletPaymentAddressType", kind}};
        // Without an address the key is left out altogether, not written as null.
        if (home) entry["defaultWalletAddress"] = *home;
        return entry;
    };
    // W-1 appears twice with different streets, so the street in the saved record shows which
    // entry won. W-3 does have an address although its kind is NOT_ALLOWED, which proves that the
    // kind, not a lack of data, keeps it out.
    const nlohmann::json optionsJSON{
        {"accountCreditCards",
         {card("W-1", "MANDATORY", address("1 First Ave")), card("W-1", "OPTIONAL", address("2 Second Ave")),
          card("W-2", "OPTIONAL", std::nullopt), card("W-3", "NOT_ALLOWED", address("3 Third Ave"))}},
        {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"VISA"}}}},
        {"isBillToAccountAllowed", false},
        {"type", {"EXISTING_CARD", "NEW_CARD", "APPLE_PAY"}}};
    const auto options = std::make_shared<rizirara::CartPaymentOptionsEntity>(Decoder(optionsJSON));
    // Builds the expected account part; with no code typed the securityCode key must be absent,
    // not empty.
    const auto account = [](const char* wallet, std::optional<const char*> code) {
        nlohmann::json info{{"walletEntryUniqueID", wallet}};
        if (code) info["securityCode"] = *code;
        return info;
    };
    struct Case {
        const char* what;
        bool withOptions;
        std::optional<std::string> chosen;
        std::optional<std::string> code;
        std::optional<nlohmann::json> sent;  // none: no record
    };
    // Chosen W-1 with code 123 gives the first entry's "1 First Ave", never "2 Second Ave". W-2
    // may have an address but holds none, so paymentAddress is missing, as it is for W-3. In the
    // last five cases a code is typed, yet it alone is not enough to make a record.
    const std::vector<Case> cases{
        {"the first of two cards of one wallet id", true, "W-1", "123",
         nlohmann::json{{"paymentType", "EXISTING_CARD"},
                        {"accountCreditCardInfo", account("W-1", "123")},
                        {"paymentAddress", {{"address1", "1 First Ave"}, {"zip", "10001"}, {"city", "New York"}, {"state", "NY"}}}}},
        {"an optional address the wallet lacks, no code typed", true, "W-2", std::nullopt,
         nlohmann::json{{"paymentType", "EXISTING_CARD"}, {"accountCreditCardInfo", account("W-2", std::nullopt)}}},
        {"a wallet that allows no address", true, "W-3", "4567",
         nlohmann::json{{"paymentType", "EXISTING_CARD"}, {"accountCreditCardInfo", account("W-3", "4567")}}},
        {"a new card", true, "NEW", "123", std::nullopt},
        {"the wallet", true, "APPLE_PAY", "123", std::nullopt},
        {"a wallet id the options do not hold", true, "W-9", "123", std::nullopt},
        {"nothing chosen", true, std::nullopt, "123", std::nullopt},
        {"no options", false, "W-1", "123", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto presenter = std::make_shared<OrderSummaryPresenter>();
        presenter->setPaymentOptions(c.withOptions ? options : nullptr);
        presenter->setSelectedWalletId(c.chosen);
        presenter->setEnteredSecurityCode(c.code);
        const auto record = presenter->createCartPaymentMethodEntity();
        // Choices that are no stored card must give a null record, not one with empty fields.
        if (!c.sent) {
            EXPECT_FALSE(record);
            continue;
        }
        ASSERT_TRUE(record);
        const auto body = record->createPostData();
        ASSERT_TRUE(body);
        // Comparing parsed JSON ignores key order and spacing but not keys, so a stray
        // paymentAddress or securityCode fails the case.
        EXPECT_EQ(nlohmann::json::parse(*body), *c.sent);
        // A record for a stored card must leave the new card's and the wallet's places empty,
        // whatever the posted text shows.
        EXPECT_FALSE(record->orderCreditCardInfo);
        EXPECT_FALSE(record->applePayInfo);
    }
}

} // namespace order_summary_order_record_tests
} // namespace veltro::testing
