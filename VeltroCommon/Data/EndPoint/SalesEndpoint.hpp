#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Gateway calls of the shop and of the in-app upgrade. The value-less cases
// address the current cart.
class SalesEndpoint final : public EndPointProtocol {
public:
    enum class Case {
        getLookupDevices,
        getLookupProducts,
        getLookupItem,
        getPersonalInfo,
        savePersonalInfo,
        updateShippingAddress,
        getShippingAddress,
        getShippingOptions,
        getStatus,
        postConfirmCart,
        getPaymentInfo,
        getPaymentOptions,
        postCartsPayment,
        getDeviceAgreementOptions,
        getTermsAgreementOptions,
        getPricingAgreementOptions,
        getAutoUpgradeAgreementOptions,
        postDeviceAgreement,
        postTermsAgreement,
        postPricingAgreement,
        postAutoUpgradeAgreement,
        getDeviceAgreementPdf,
        getLookupServices,
        getContractTerminationInfo,
        autoUpgradeAgreementOptions,
        autoUpgradeAgreementStatus,
        postAutoUpgradeOptions,
        getUpgradeEligibilityInfo,
        getAddLineEligibilityInfo,
        getFinancingOffers,
        setFinancingOffer,
        getFinancingOfferSelection,
        getFinancingOfferDetails,
        deletePackage,
        updatePackage,
        getPlans,
        getDevices,
        getTradeInEligibilityInfo,
        getNumberSetupOptions,
        getNumberSetup,
        postNumberSetup,
        getDeliveryOptions,
        getCartDeliveryDetails,
        updateCartDelivery,
        getLumoraDevices,
        getLumoraReservations,
        postReserveDevice,
        deleteReserveDevice,
        putReserveDevice,
        getCartDetails,
        getCartSummary,
        addPackage,
        updateCart,
    };

    static SalesEndpoint getLookupDevices(std::string accountId, std::string subscriberId, std::string flow,
                                          std::string platformType);
    static SalesEndpoint getLookupProducts(std::string accountId, std::string deviceItemId, std::string flow);
    static SalesEndpoint getLookupItem(std::string accountId, std::string deviceItemId, std::string flow,
                                       std::string corporateId);
    static SalesEndpoint getPersonalInfo(std::string orderId);
    static SalesEndpoint savePersonalInfo(std::string orderId);
    static SalesEndpoint updateShippingAddress(std::string orderId);
    static SalesEndpoint getShippingAddress(std::string orderId);
    static SalesEndpoint getShippingOptions(std::string orderId);
    static SalesEndpoint getStatus(std::string orderId);
    static SalesEndpoint postConfirmCart(std::string orderId);
    static SalesEndpoint getPaymentInfo(std::string orderId);
    static SalesEndpoint getPaymentOptions(std::string orderId);
    static SalesEndpoint postCartsPayment(std::string orderId);
    static SalesEndpoint getDeviceAgreementOptions(std::string orderId);
    static SalesEndpoint getTermsAgreementOptions(std::string orderId);
    static SalesEndpoint getPricingAgreementOptions(std::string orderId);
    static SalesEndpoint getAutoUpgradeAgreementOptions(std::string orderId);
    static SalesEndpoint postDeviceAgreement(std::string orderId);
    static SalesEndpoint postTermsAgreement(std::string orderId);
    static SalesEndpoint postPricingAgreement(std::string orderId);
    static SalesEndpoint postAutoUpgradeAgreement(std::string orderId);
    static SalesEndpoint getDeviceAgreementPdf(std::string orderId, std::string commerceItemId);
    static SalesEndpoint getLookupServices(std::string accountId, std::string itemId, std::string contractId,
                                           std::string flow);
    static SalesEndpoint getContractTerminationInfo(std::string accountId, std::string subscriberId);
    static SalesEndpoint autoUpgradeAgreementOptions(std::string orderId);
    static SalesEndpoint autoUpgradeAgreementStatus(std::string orderId);
    static SalesEndpoint postAutoUpgradeOptions(std::string orderId);
    static SalesEndpoint getUpgradeEligibilityInfo(std::string accountId);
    static SalesEndpoint getAddLineEligibilityInfo(std::string accountId);
    static SalesEndpoint getFinancingOffers(std::string orderId);
    static SalesEndpoint setFinancingOffer(std::string orderId);
    static SalesEndpoint getFinancingOfferSelection(std::string orderId);
    static SalesEndpoint getFinancingOfferDetails(std::string cartId, std::string offerId);
    static SalesEndpoint deletePackage(std::string cartId, std::string packageId);
    static SalesEndpoint updatePackage(std::string cartId, std::string packageId);
    static SalesEndpoint getPlans(std::string accountId, std::string flow, std::string contractId,
                                  std::string offerGroupCode, std::string itemId);
    static SalesEndpoint getDevices(std::string accountID, std::string filter, std::string flow);
    static SalesEndpoint getTradeInEligibilityInfo(std::string accountId, std::string promoCode, std::string tradeInESN,
                                                   std::string tradeInProductId);
    static SalesEndpoint getNumberSetupOptions(std::string orderId);
    static SalesEndpoint getNumberSetup(std::string orderId);
    static SalesEndpoint postNumberSetup(std::string orderId);
    static SalesEndpoint getDeliveryOptions(std::string cartId);
    static SalesEndpoint getCartDeliveryDetails(std::string orderId);
    static SalesEndpoint updateCartDelivery(std::string orderId);
    static SalesEndpoint getLumoraDevices(std::string flow, std::string deviceType, std::string accountId);
    static SalesEndpoint getLumoraReservations(std::string accountId);
    static SalesEndpoint postReserveDevice(std::string flow);
    static SalesEndpoint deleteReserveDevice(std::string flow);
    static SalesEndpoint putReserveDevice(std::string flow);
    static SalesEndpoint getCartDetails();
    static SalesEndpoint getCartSummary();
    static SalesEndpoint addPackage();
    static SalesEndpoint updateCart();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    SalesEndpoint(Case c, std::vector<std::string> values);

    Case case_;
    std::vector<std::string> values_;
};

}  // namespace veltro
