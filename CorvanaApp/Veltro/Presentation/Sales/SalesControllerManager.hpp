#pragma once

#include <string>

namespace veltro {

// The storyboard names of the sales screens and of the first screen of each
// sales flow; every sales screen is the first scene of a storyboard of its own.
class SalesControllerManager {
public:
    static std::string startShopFlow();
    static std::string getDeviceWallStoryboard();
    static std::string startShoppingIntentFlow();
    static std::string getShoppingIntentStoryboard();
    static std::string startCartFlow();
    static std::string startGetReadyFlow();
    // Nothing opens the pre-order screen or the terms storyboard: they stay
    // named here so the table holds every storyboard of the sales screens.
    static std::string startPreOrderFlow();
    static std::string startChangeReservationFlow();
    static std::string getManageReservationStoryboard();
    static std::string getDeviceDetailsStoryboard();
    static std::string getDeviceOverviewStoryboard();
    static std::string getDeviceCarouselStoryboard();
    static std::string getPromoDetailsStoryboard();
    static std::string getDevicePricingOptionsStoryboard();
    static std::string getUpgradeTradeInStoryboard();
    static std::string getAALTradeInStoryboard();
    static std::string getPlanWallStoryboard();
    static std::string getEquipmentProtectionStoryboard();
    static std::string getDeclineProtectionStoryboard();
    static std::string getCurrentDeviceStoryboard();
    // The review cart and the order confirmation open their cart details by
    // this name too, so that the storyboard is named in one place.
    static std::string getCartDetailsStoryboard();
    static std::string portInStoryboard();
    static std::string financingOffersStoryboard();
    static std::string getDeviceSummaryStoryboard();
    static std::string getShippingSummaryStoryboard();
    static std::string getSelectPaymentMethodStoryboard();
    static std::string getEditAddressStoryboard();
    static std::string getAddCreditCardStoryboard();
    static std::string getTermsAndConditionsStoryboard();
    static std::string getLoanAgreementsStoryboard();
    static std::string getPersonalInfoStoryboard();
    static std::string getUpdateCartPaymentStoryboard();
    static std::string getOrderConfirmationStoryboard();
    static std::string getChangeStoreScreenStoryboard();
    static std::string quorvelConfirmStoryboard();
    static std::string getReserveDeviceWallStoryboard();
    static std::string getQuorvelPDPStoryboard();
    static std::string quorvelSplashScreenStoryboard();

private:
    static std::string getCartSummaryStoryboard();
    static std::string reservedPreOrderStoryboard();
};

} // namespace veltro
