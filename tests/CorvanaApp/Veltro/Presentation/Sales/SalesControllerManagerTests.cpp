/*
 * Walks a table that pairs functions of the sales controller manager with the storyboard name each
 * must return. The test only compares text: it opens no storyboard itself and uses no fixture, run
 * loop or server. Rows share no state, so their order is free. Four names stand in two rows, which
 * keeps the two functions that give the same name in agreement.
 */
#include <gtest/gtest.h>

#include <string>

#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"

namespace veltro::testing {
namespace sales_controller_manager_tests {

// The names other screens and the action handler open the sales screens by;
// a changed name would leave its caller opening nothing.
TEST(SalesControllerManager, NamesEverySalesStoryboard) {
    using M = SalesControllerManager;
    struct Case {
        // A plain function pointer, so a row takes only a static member function without
        // parameters that returns std::string by value; a non-static one would not compile.
        std::string (*operation)();
        const char* name;
    };
    // Every row spells out Case because the loop deduces its list type from the elements. The list
    // lives until the loop ends, so the reference stays valid.
    for (const Case& c : {
             Case{&M::startShopFlow, "PhoneWall"},
             Case{&M::getDeviceWallStoryboard, "PhoneWall"},
             Case{&M::startShoppingIntentFlow, "ShoppingIntent"},
             Case{&M::getShoppingIntentStoryboard, "ShoppingIntent"},
             Case{&M::startCartFlow, "CartSummary"},
             Case{&M::startGetReadyFlow, "QVSplashScreen"},
             Case{&M::quorvelSplashScreenStoryboard, "QVSplashScreen"},
             Case{&M::startPreOrderFlow, "PreOrderSelectedPhone"},
             Case{&M::startChangeReservationFlow, "ManageReservation"},
             Case{&M::getManageReservationStoryboard, "ManageReservation"},
             Case{&M::getDeviceDetailsStoryboard, "ProductDetails"},
             Case{&M::getDeviceOverviewStoryboard, "DeviceOverview"},
             Case{&M::getDeviceCarouselStoryboard, "DeviceCarousel"},
             Case{&M::getPromoDetailsStoryboard, "PromoDetails"},
             Case{&M::getDevicePricingOptionsStoryboard, "PricingOptions"},
             Case{&M::getUpgradeTradeInStoryboard, "TradeInDeviceConditionDetails"},
             Case{&M::getAALTradeInStoryboard, "AALTradeIn"},
             Case{&M::getPlanWallStoryboard, "SalesPlans"},
             Case{&M::getEquipmentProtectionStoryboard, "EquipmentProtection"},
             Case{&M::getDeclineProtectionStoryboard, "DeclineProtection"},
             Case{&M::getCurrentDeviceStoryboard, "CurrentDevice"},
             Case{&M::getCartDetailsStoryboard, "CartDetails"},
             Case{&M::portInStoryboard, "PortIn"},
             Case{&M::financingOffersStoryboard, "FinancingOffers"},
             Case{&M::getDeviceSummaryStoryboard, "OrderSummary"},
             Case{&M::getShippingSummaryStoryboard, "SalesShipping"},
             Case{&M::getSelectPaymentMethodStoryboard, "SelectPayment"},
             Case{&M::getEditAddressStoryboard, "SalesAddress"},
             Case{&M::getAddCreditCardStoryboard, "SalesAddCreditCard"},
             Case{&M::getTermsAndConditionsStoryboard, "TermsAndConditions"},
             Case{&M::getLoanAgreementsStoryboard, "LoanAgreements"},
             Case{&M::getPersonalInfoStoryboard, "SalesPersonalInfo"},
             Case{&M::getUpdateCartPaymentStoryboard, "UpdateCartPayment"},
             Case{&M::getOrderConfirmationStoryboard, "OrderConfirmation"},
             Case{&M::getChangeStoreScreenStoryboard, "ChangeStore"},
             Case{&M::quorvelConfirmStoryboard, "QuorvelConfirmation"},
             Case{&M::getReserveDeviceWallStoryboard, "ReserveDeviceWall"},
             Case{&M::getQuorvelPDPStoryboard, "QVProductDetails"},
         }) {
        // EXPECT lets the remaining rows run after a mismatch. The comparison is by characters,
        // not by pointer. A failure prints the two names but not the function, so look up the
        // expected name in the table.
        EXPECT_EQ(c.operation(), c.name);
    }
}

} // namespace sales_controller_manager_tests
} // namespace veltro::testing
