#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace veltro {

// Where a sales screen stands when it asks the coordinator for the next
// screen: the 26 steps of the sales flow, in this order.
enum class SalesFlowNavigation {
    deviceWall,
    deviceDetail,
    devicePricingOptions,
    aalTradeIn,
    upgradeTradeIn,
    planWall,
    planDetail,
    equipmentProtection,
    equipmentProtectionDeclined,
    acceptEquipmentProtection,
    declineEquipmentProtection,
    currentDevice,
    portIn,
    financingOffers,
    cartSummary,
    personalInfo,
    deliveryOptions,
    cartSummaryContinueShopping,
    cartSummaryUpgrade,
    orderSubmit,
    orderConfirm,
    quorvelSplashScreen,
    quorvelDeviceWall,
    quorvelShoppingIntent,
    quorvelPDP,
    manageReservation,
};

inline constexpr std::size_t kSalesFlowNavigationCount = 26;

// The case name of the step ("deviceWall").
std::string_view toString(SalesFlowNavigation step);
// The presenter class that alone (with its subclasses) may send the step.
std::string_view requiredPresenter(SalesFlowNavigation step);
std::ostream& operator<<(std::ostream& out, SalesFlowNavigation step);

} // namespace veltro
