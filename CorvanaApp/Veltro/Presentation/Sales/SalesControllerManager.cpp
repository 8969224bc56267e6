/*
 * Maps each sales screen, and the start of each sales flow, to the name of the storyboard that
 * holds it. The functions keep no state and load nothing: SalesFlowCoordinator passes the names on
 * to load the first screen of the storyboard. A name must therefore match its storyboard exactly,
 * since the coordinator shows nothing and only logs when no screen is found.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"

namespace veltro {

// The start functions forward to the screen functions, so a flow's first screen can be changed
// here without touching the callers that start the flow.
std::string SalesControllerManager::startShopFlow() { return getDeviceWallStoryboard(); }
std::string SalesControllerManager::getDeviceWallStoryboard() { return "PhoneWall"; }
std::string SalesControllerManager::startShoppingIntentFlow() { return getShoppingIntentStoryboard(); }
std::string SalesControllerManager::getShoppingIntentStoryboard() { return "ShoppingIntent"; }
// Used by the coordinator both after a package was added and when the line turns out to be in the
// cart already, so both roads open the same review cart.
std::string SalesControllerManager::startCartFlow() { return getCartSummaryStoryboard(); }
std::string SalesControllerManager::startGetReadyFlow() { return quorvelSplashScreenStoryboard(); }
std::string SalesControllerManager::startPreOrderFlow() { return reservedPreOrderStoryboard(); }
std::string SalesControllerManager::startChangeReservationFlow() { return getManageReservationStoryboard(); }
std::string SalesControllerManager::getManageReservationStoryboard() { return "ManageReservation"; }
// The storyboard name need not follow the function's name: device details are in "ProductDetails",
// as the device wall is in "PhoneWall". Search for the string as well as the function when
// renaming.
std::string SalesControllerManager::getDeviceDetailsStoryboard() { return "ProductDetails"; }
std::string SalesControllerManager::getDeviceOverviewStoryboard() { return "DeviceOverview"; }
std::string SalesControllerManager::getDeviceCarouselStoryboard() { return "DeviceCarousel"; }
std::string SalesControllerManager::getPromoDetailsStoryboard() { return "PromoDetails"; }
std::string SalesControllerManager::getDevicePricingOptionsStoryboard() { return "PricingOptions"; }
// The coordinator takes the AAL name below for the grossAdd flow and this one for any other flow.
std::string SalesControllerManager::getUpgradeTradeInStoryboard() { return "TradeInDeviceConditionDetails"; }
std::string SalesControllerManager::getAALTradeInStoryboard() { return "AALTradeIn"; }
std::string SalesControllerManager::getPlanWallStoryboard() { return "SalesPlans"; }
std::string SalesControllerManager::getEquipmentProtectionStoryboard() { return "EquipmentProtection"; }
std::string SalesControllerManager::getDeclineProtectionStoryboard() { return "DeclineProtection"; }
std::string SalesControllerManager::getCurrentDeviceStoryboard() { return "CurrentDevice"; }
std::string SalesControllerManager::getCartDetailsStoryboard() { return "CartDetails"; }
std::string SalesControllerManager::portInStoryboard() { return "PortIn"; }
std::string SalesControllerManager::financingOffersStoryboard() { return "FinancingOffers"; }
// The checkout summary that follows the delivery options; the review cart is the separate
// "CartSummary".
std::string SalesControllerManager::getDeviceSummaryStoryboard() { return "OrderSummary"; }
std::string SalesControllerManager::getShippingSummaryStoryboard() { return "SalesShipping"; }
std::string SalesControllerManager::getSelectPaymentMethodStoryboard() { return "SelectPayment"; }
std::string SalesControllerManager::getEditAddressStoryboard() { return "SalesAddress"; }
std::string SalesControllerManager::getAddCreditCardStoryboard() { return "SalesAddCreditCard"; }
std::string SalesControllerManager::getTermsAndConditionsStoryboard() { return "TermsAndConditions"; }
std::string SalesControllerManager::getLoanAgreementsStoryboard() { return "LoanAgreements"; }
std::string SalesControllerManager::getPersonalInfoStoryboard() { return "SalesPersonalInfo"; }
std::string SalesControllerManager::getUpdateCartPaymentStoryboard() { return "UpdateCartPayment"; }
std::string SalesControllerManager::getOrderConfirmationStoryboard() { return "OrderConfirmation"; }
std::string SalesControllerManager::getChangeStoreScreenStoryboard() { return "ChangeStore"; }
std::string SalesControllerManager::quorvelConfirmStoryboard() { return "QuorvelConfirmation"; }
std::string SalesControllerManager::getReserveDeviceWallStoryboard() { return "ReserveDeviceWall"; }
std::string SalesControllerManager::getQuorvelPDPStoryboard() { return "QVProductDetails"; }
std::string SalesControllerManager::quorvelSplashScreenStoryboard() { return "QVSplashScreen"; }
std::string SalesControllerManager::getCartSummaryStoryboard() { return "CartSummary"; }
std::string SalesControllerManager::reservedPreOrderStoryboard() { return "PreOrderSelectedPhone"; }

} // namespace veltro
