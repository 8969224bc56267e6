#include "VeltroCommon/Domain/Cache/CacheNames.hpp"

namespace veltro {

CacheType cacheType(CacheNames name) {
    switch (name) {
        case CacheNames::accountID:
        case CacheNames::subscriberID:
        case CacheNames::primarySubscriberID:
        case CacheNames::allSubscribers:
        case CacheNames::allUsers:
            return CacheType::core;

        case CacheNames::lookupDevices:
        case CacheNames::lookupItems:
        case CacheNames::salesContent:
        case CacheNames::deviceDetailsContent:
        case CacheNames::serviceContent:
        case CacheNames::lookUpServices:
        case CacheNames::mandatoryServices:
        case CacheNames::aalTradeInContent:
        case CacheNames::addLineEligibilityInfo:
        case CacheNames::devices:
        case CacheNames::plansContent:
        case CacheNames::multipleDeviceDetails:
        case CacheNames::shopContent:
        case CacheNames::lumoraLookupDevices:
        case CacheNames::lumoraReservations:
        case CacheNames::equipmentProtection:
        case CacheNames::lumoraContent:
            return CacheType::salesUpperFunnel;

        case CacheNames::salesPersonalInfo:
        case CacheNames::salesShipping:
        case CacheNames::salesShippingOptions:
        case CacheNames::cartPaymentOptions:
        case CacheNames::cartPaymentInfo:
        case CacheNames::deviceAgreementOptions:
        case CacheNames::termsAgreementOptions:
        case CacheNames::pricingAgreementOptions:
        case CacheNames::devicePaymentoptions:
        case CacheNames::cartSummary:
        case CacheNames::deviceShippingContent:
        case CacheNames::cartStatus:
        case CacheNames::autoUpgrade:
        case CacheNames::autoUpgradeStatus:
        case CacheNames::upgradeEligibilityInfo:
        case CacheNames::financingOffers:
        case CacheNames::financingOfferSelection:
        case CacheNames::financingOfferDetails:
        case CacheNames::cartDetails:
        case CacheNames::numberSetupOptions:
        case CacheNames::numberSetup:
        case CacheNames::salesDelivery:
        case CacheNames::salesDeliveryOptions:
        case CacheNames::storeAppointments:
            return CacheType::salesLowerFunnel;

        default:
            return CacheType::care;
    }
}

} // namespace veltro
