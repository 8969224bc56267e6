/*
 * Turns a sales step into its printable name and the presenter class name tied to it, both read
 * from one constant table indexed by the enum value.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"

#include <array>
#include <utility>

namespace veltro {

namespace {

struct StepNames {
    std::string_view name;
    std::string_view presenter;
};

// Rows must stay in enum order, since position is the only link to a step: planWall has value 5
// and so reads the sixth row. A surplus row fails to compile, but a missing one leaves the last
// entry with empty names. Presenters repeat across rows, so a presenter name doesn't identify a
// step.
constexpr std::array<StepNames, kSalesFlowNavigationCount> kSteps{{
    {"deviceWall", "PhoneWallPresenter"},
    {"deviceDetail", "ProductDetailsPresenter"},
    {"devicePricingOptions", "PricingOptionsPresenter"},
    {"aalTradeIn", "AALTradeInPresenter"},
    {"upgradeTradeIn", "TradeInDeviceConditionDetailsPresenter"},
    {"planWall", "SalesPlansPresenter"},
    {"planDetail", "PlanDetailsPresenter"},
    {"equipmentProtection", "EquipmentProtectionPresenter"},
    {"equipmentProtectionDeclined", "EquipmentProtectionPresenter"},
    {"acceptEquipmentProtection", "DeclineProtectionPresenter"},
    {"declineEquipmentProtection", "DeclineProtectionPresenter"},
    {"currentDevice", "CurrentDevicePresenter"},
    {"portIn", "PortInPresenter"},
    {"financingOffers", "FinancingOffersPresenter"},
    {"cartSummary", "CartSummaryPresenter"},
    {"personalInfo", "SalesPersonalInfoPresenter"},
    {"deliveryOptions", "SalesShippingPresenter"},
    {"cartSummaryContinueShopping", "CartSummaryPresenter"},
    {"cartSummaryUpgrade", "CartSummaryPresenter"},
    {"orderSubmit", "OrderSummaryPresenter"},
    {"orderConfirm", "OrderConfirmationPresenter"},
    {"quorvelSplashScreen", "QVSplashScreenPresenter"},
    {"quorvelDeviceWall", "ReserveDeviceWallPresenter"},
    {"quorvelShoppingIntent", "ShoppingIntentPresenter"},
    {"quorvelPDP", "QVProductDetailsPresenter"},
    {"manageReservation", "ManageReservationPresenter"},
}};

// Precondition: step is a declared enumerator, because the cast value is used as an index without
// a range check.
const StepNames& names(SalesFlowNavigation step) { return kSteps[static_cast<std::size_t>(step)]; }

} // namespace

std::string_view toString(SalesFlowNavigation step) { return names(step).name; }

// The view points at a string literal, so callers may keep it.
std::string_view requiredPresenter(SalesFlowNavigation step) { return names(step).presenter; }

std::ostream& operator<<(std::ostream& out, SalesFlowNavigation step) { return out << toString(step); }

} // namespace veltro
