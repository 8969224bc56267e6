/*
 * Checks how an order confirmation is read: the cart must decode, while payment, contact, order id
 * and delivery may be missing. A part that is present but malformed still refuses the whole
 * confirmation, so optional does not mean unchecked. Card numbers are masked while decoding, which
 * leaves the entity with at most the last four digits in clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace rizirara::testing {
namespace order_confirmation_entity_tests {

using nlohmann::json;

// Goes through text, as a real answer does, and gives null when the body is refused.
std::shared_ptr<OrderConfirmationEntity> decode(const json& body) {
    return veltro::BaseEntity::parse<OrderConfirmationEntity>(body.dump());
}

TEST(OrderConfirmationEntity, OnlyTheCartIsRequired) {
    // The key ending in "ID" is not the one that is read. The entity takes orderConfirmationId, so
    // the id stays unset here.
    auto order = decode({{"cart", CartFixtures::cart({"ITEM-A"})}, {"orderConfirmationID", "X"}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->cart->cartID, "CART-1");
    EXPECT_FALSE(order->payment);
    EXPECT_FALSE(order->contact);
    EXPECT_FALSE(order->orderConfirmationID);
    EXPECT_FALSE(order->delivery);

    struct Case {
        const char* name;
        json extra;
        bool decodes;
    };
    // Null counts as absent for the contact, but an empty contact is refused because its inner
    // contact object is required. An empty payment is fine, since its members are optional.
    // Delivery follows its own rules, where PIS needs the store.
    const std::vector<Case> cases{
        {"contact null", {{"contact", nullptr}}, true},
        {"contact empty", {{"contact", json::object()}}, false},
        {"email null", {{"contact", {{"contact", {{"email", nullptr}}}}}}, false},
        {"payment empty", {{"payment", json::object()}}, true},
        {"card number as number", {{"payment", {{"cardNumber", 4111}}}}, false},
        {"delivery ship", {{"delivery", {{"deliveryType", "STH"}}}}, true},
        {"delivery pick-up without store", {{"delivery", {{"deliveryType", "PIS"}}}}, false},
    };
    for (const auto& c : cases) {
        json body = c.extra;
        // The extras don't contain a cart, so the required one is added to each body here.
        body["cart"] = CartFixtures::cart({"ITEM-A"});
        EXPECT_EQ(decode(body) != nullptr, c.decodes) << c.name;
    }
    EXPECT_FALSE(decode({{"orderConfirmationId", "ORD-1"}}));
    // A cart that does not decode takes the confirmation down with it.
    auto badCart = CartFixtures::cart({"ITEM-A"});
    badCart.erase("cartPrice");
    EXPECT_FALSE(decode({{"cart", badCart}}));
}

TEST(OrderConfirmationEntity, KeepsOnlyTheMaskedCardNumber) {
    auto order = decode({{"cart", CartFixtures::cart({"ITEM-A"})},
                         {"orderConfirmationId", "ORD-7"},
                         {"contact", {{"contact", {{"email", "a@example.com"}}}}},
                         {"payment", {{"paymentType", "CARD"}, {"cardType", "VISA"}, {"cardNumber", "4111111111111234"}}}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderConfirmationID, "ORD-7");
    EXPECT_EQ(order->contact->contactDetails.email, "a@example.com");
    EXPECT_EQ(order->payment->cardType, "VISA");
    // Sixteen digits become twelve stars and the last four digits, so the length is kept.
    EXPECT_EQ(order->payment->cardNumber, "************1234");
    // An answer that sends only the last digits keeps them: they are what the screens show.
    for (const char* lastDigits : {"1234", "123"}) {
        auto shortNumber = decode({{"cart", CartFixtures::cart({})}, {"payment", {{"cardNumber", lastDigits}}}});
        EXPECT_EQ(shortNumber->payment->cardNumber, std::string(lastDigits));
    }
    // One digit more than four is enough for masking to start: 01234 gives one star and 1234.
    auto five = decode({{"cart", CartFixtures::cart({})}, {"payment", {{"cardNumber", "01234"}}}});
    EXPECT_EQ(five->payment->cardNumber, "*1234");
    auto empty = decode({{"cart", CartFixtures::cart({})}, {"payment", json::object()}});
    // A missing number stays absent and does not turn into an empty or starred text.
    EXPECT_FALSE(empty->payment->cardNumber);
}

} // namespace order_confirmation_entity_tests
} // namespace rizirara::testing
