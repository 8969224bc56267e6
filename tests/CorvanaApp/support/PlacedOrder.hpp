#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <chrono>
#include <memory>
#include <string>

namespace veltro::testing {

// The Sandbox's store 2101 (Veltro Lakeview, 3100 N Clark St, Chicago) where
// a pickup order is collected, and where it lies.
inline constexpr const char* kPickupStoreId = "2101";
inline constexpr double kPickupStoreLatitude = 41.94;
inline constexpr double kPickupStoreLongitude = -87.654;

// The pickup appointment: 10:00 in the store's zone (UTC-6) on the day after the run's day.
inline std::string pickupAppointment() {
    const auto tomorrow = platform::Clock::current()->now() + std::chrono::hours(24);
    const auto day = platform::DateFormatter("yyyy-MM-dd", "en_US_POSIX", "America/Chicago").format(tomorrow);
    return day + "T10:00:00.000-0600";
}

// The financed upgrade of line 1 ordered through the Sandbox for pickup at
// store 2101 (or shipped), as the order summary leaves the shared cart when
// it moves on: the confirmation the Sandbox answered, and the payment and
// shipping texts of the order. Nothing when the Sandbox refused a step.
inline std::shared_ptr<rizirara::OrderConfirmationEntity> placeSandboxOrder(SandboxScreenTest& test, bool pickup = true) {
    if (putCompletedUpgradeIntoCart(test).empty()) return nullptr;
    if (pickup) {
        auto delivery = std::make_shared<rizirara::DeliveryEntity>(
            rizirara::DeviceDeliveryType::PIS, std::nullopt, std::string(kPickupStoreId), pickupAppointment(),
            rizirara::DeliveryEntity::AppointmentContactInformation("Pat", "Owner", "5555550100", "pat.owner@example.com"));
        bool saved = false;
        rizirara::SalesDeliveryInteractor().updateCartDelivery(delivery, [&saved] { saved = true; }, [](auto) {}, nullptr);
        test.loop->runUntilIdle();
        if (!saved) return nullptr;
    }
    std::shared_ptr<rizirara::OrderConfirmationEntity> placed;
    rizirara::OrderConfirmationInteractorImpl().postConfirmCart([&placed](auto order) { placed = std::move(order); },
                                                                [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    if (!placed) return nullptr;
    auto cart = rizirara::ShoppingCartEntity::shared();
    cart->confirmCartEntity = placed;
    cart->cartDetailsEntity = placed->cart;
    cart->order = rizirara::ShoppingCartEntity::Order{"VISA-*1111", pickup ? "Pick up in store" : "Standard shipping",
                                                      pickup ? "0" : "14.99"};
    return placed;
}

} // namespace veltro::testing
