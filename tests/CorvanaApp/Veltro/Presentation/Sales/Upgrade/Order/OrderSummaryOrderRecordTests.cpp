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
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

namespace veltro::testing {
namespace order_summary_order_record_tests {

using rizirara::DeviceDeliveryType;
using Content = rizirara::DeviceShippingOptionsEntity::ShippingContentEntity;

// The order's delivery as the confirmation is handed it: a pickup is named by
// its delivery option, a shipment by its speed's name without the price
// placeholder, with the charge only where the name shows the price.
TEST(OrderSummaryOrderRecord, TheDeliveryIsNamedAsTheOrderWasMade) {
    struct Case {
        const char* what;
        DeviceDeliveryType chosen;
        std::optional<std::string> speed;
        std::string method;
        std::string charges;
    };
    const std::vector<Case> cases{
        {"a pickup, shipping data or not", DeviceDeliveryType::PIS, "2D", "Pick up at Veltro Lakeview", ""},
        {"a speed whose name shows the price", DeviceDeliveryType::STH, "2D", "Two-day ", "9.99"},
        {"free shipping that shows its price", DeviceDeliveryType::STH, "STD", "Standard ", "0.0"},
        {"a speed whose name shows no price", DeviceDeliveryType::STH, "ON", "Overnight", ""},
        {"the placeholder only with both braces", DeviceDeliveryType::STH, "1D", "Next day {price} ", "15.0"},
        {"a speed the content does not name", DeviceDeliveryType::STH, "XX", "", ""},
        {"a speed the cart does not offer: its first option's charge", DeviceDeliveryType::STH, "RU", "Rush ", "9.99"},
    };
    const auto options = nlohmann::json::array({{{"deliveryType", "STH"}, {"deliveryDescription", "Ship it"}},
                                                {{"deliveryType", "PIS"}, {"deliveryDescription", "Pick up at Veltro Lakeview"}}});
    const auto offered = nlohmann::json{{"isShippingAddressAlterable", true},
                                        {"shippingOptions", nlohmann::json::array({{{"code", "2D"}, {"chargeAmount", 9.99}},
                                                                                   {{"code", "STD"}, {"chargeAmount", 0}},
                                                                                   {{"code", "ON"}, {"chargeAmount", 25}},
                                                                                   {{"code", "1D"}, {"chargeAmount", 15}}})}};
    for (const auto& c : cases) {
        auto presenter = std::make_shared<OrderSummaryPresenter>();
        OrderSummaryPresenter::DeliveryOptions delivery;
        for (const auto& option : options) {
            delivery.push_back(std::make_shared<rizirara::DeliveryOptionEntity>(Decoder(option)));
        }
        presenter->setDeliveryOptions(delivery);
        presenter->setDelivery(std::make_shared<rizirara::DeliveryEntity>(c.chosen));
        presenter->setShipping(std::make_shared<rizirara::ShippingEntity>(c.speed, nullptr));
        presenter->setShippingOptionsContent(std::make_shared<rizirara::DeviceShippingOptionsEntity>(std::vector<Content>{
            {"", "2D", "Two-day {{price}}"}, {"", "STD", "Standard {{price}}"}, {"", "ON", "Overnight"},
            {"", "RU", "Rush {{price}}"}, {"", "1D", "Next day {price} {{price}}"}}));
        presenter->setShippingOptions(rizirara::ShippingOptionsEntity::fromDictionary(offered));
        presenter->createOrderInfo();
        const auto& order = rizirara::ShoppingCartEntity::shared()->order;
        ASSERT_TRUE(order) << c.what;
        EXPECT_EQ(order->shippingMethod, c.method) << c.what;
        EXPECT_EQ(order->shippingCharges, c.charges) << c.what;
    }
}

} // namespace order_summary_order_record_tests
} // namespace veltro::testing
