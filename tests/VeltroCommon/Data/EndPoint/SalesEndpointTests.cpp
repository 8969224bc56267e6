#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace sales_endpoint_tests {

using C = SalesEndpoint::Case;

class SalesEndpointTest : public testing::EndPointTestEnvironment {};

TEST_F(SalesEndpointTest, EveryCaseInBothLanguages) {
    loadBilingualEnvironment();
    struct Case {
        SalesEndpoint endpoint;
        C endpointCase;
        const char* path;
        HttpMethod method;
    };
    const std::vector<Case> cases{
        {SalesEndpoint::getLookupDevices("A100", "S200", "UPGRADE", "IOS"), C::getLookupDevices,
         "/api/digital/lookup/accounts/A100/subscriptions/S200/"
         "selecttopdevices?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=UPGRADE&platformType=IOS",
         HttpMethod::GET},
        {SalesEndpoint::getLookupProducts("A100", "DI300", "UPGRADE"), C::getLookupProducts,
         "/api/digital/lookup/accounts/A100/devices/deviceitems/"
         "DI300?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=UPGRADE",
         HttpMethod::GET},
        {SalesEndpoint::getLookupItem("A100", "DI300", "UPGRADE", "CORP4"), C::getLookupItem,
         "/api/digital/lookup/accounts/A100/devices/deviceitems/"
         "DI300?nonDefaultItems=false&defaultSKUPrice=ALL_PRICING&flow=UPGRADE&promos=false&corpId=CORP4",
         HttpMethod::GET},
        {SalesEndpoint::getPersonalInfo("O500"), C::getPersonalInfo, "/api/digital/inappupgrade/orders/O500/account",
         HttpMethod::GET},
        {SalesEndpoint::savePersonalInfo("O500"), C::savePersonalInfo, "/api/digital/inappupgrade/orders/O500/account",
         HttpMethod::POST},
        {SalesEndpoint::updateShippingAddress("O500"), C::updateShippingAddress,
         "/api/digital/inappupgrade/orders/O500/shipping", HttpMethod::POST},
        {SalesEndpoint::getShippingAddress("O500"), C::getShippingAddress,
         "/api/digital/inappupgrade/orders/O500/shipping", HttpMethod::GET},
        {SalesEndpoint::getShippingOptions("O500"), C::getShippingOptions,
         "/api/digital/inappupgrade/orders/O500/shipping/options", HttpMethod::GET},
        {SalesEndpoint::getStatus("O500"), C::getStatus, "/api/digital/inappupgrade/orders/O500/status",
         HttpMethod::GET},
        {SalesEndpoint::postConfirmCart("O500"), C::postConfirmCart, "/api/digital/inappupgrade/orders/O500/confirm",
         HttpMethod::POST},
        {SalesEndpoint::getPaymentInfo("O500"), C::getPaymentInfo, "/api/digital/inappupgrade/orders/O500/payment",
         HttpMethod::GET},
        {SalesEndpoint::getPaymentOptions("O500"), C::getPaymentOptions,
         "/api/digital/inappupgrade/orders/O500/payment/options", HttpMethod::GET},
        {SalesEndpoint::postCartsPayment("O500"), C::postCartsPayment, "/api/digital/inappupgrade/orders/O500/payment",
         HttpMethod::POST},
        {SalesEndpoint::getDeviceAgreementOptions("O500"), C::getDeviceAgreementOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/devices", HttpMethod::GET},
        {SalesEndpoint::getTermsAgreementOptions("O500"), C::getTermsAgreementOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/terms", HttpMethod::GET},
        {SalesEndpoint::getPricingAgreementOptions("O500"), C::getPricingAgreementOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/pricing", HttpMethod::GET},
        {SalesEndpoint::getAutoUpgradeAgreementOptions("O500"), C::getAutoUpgradeAgreementOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/auto-upgrade", HttpMethod::GET},
        {SalesEndpoint::postDeviceAgreement("O500"), C::postDeviceAgreement,
         "/api/digital/inappupgrade/orders/O500/agreements/devices", HttpMethod::POST},
        {SalesEndpoint::postTermsAgreement("O500"), C::postTermsAgreement,
         "/api/digital/inappupgrade/orders/O500/agreements/terms", HttpMethod::POST},
        {SalesEndpoint::postPricingAgreement("O500"), C::postPricingAgreement,
         "/api/digital/inappupgrade/orders/O500/agreements/pricing", HttpMethod::POST},
        {SalesEndpoint::postAutoUpgradeAgreement("O500"), C::postAutoUpgradeAgreement,
         "/api/digital/inappupgrade/orders/O500/agreements/auto-upgrade", HttpMethod::POST},
        {SalesEndpoint::getDeviceAgreementPdf("O500", "CI600"), C::getDeviceAgreementPdf,
         "/api/digital/inappupgrade/orders/O500/agreements/devices/pdf/CI600", HttpMethod::GET},
        {SalesEndpoint::getLookupServices("A100", "IT700", "C800", "UPGRADE"), C::getLookupServices,
         "/api/digital/lookup/accounts/A100/services/IT700?contractId=C800&flow=UPGRADE", HttpMethod::GET},
        {SalesEndpoint::getContractTerminationInfo("A100", "S200"), C::getContractTerminationInfo,
         "/api/digital/lookup/accounts/A100/subscriptions/S200/contract-termination-info", HttpMethod::GET},
        {SalesEndpoint::autoUpgradeAgreementOptions("O500"), C::autoUpgradeAgreementOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/auto-upgrade", HttpMethod::GET},
        {SalesEndpoint::autoUpgradeAgreementStatus("O500"), C::autoUpgradeAgreementStatus,
         "/api/digital/inappupgrade/orders/O500/agreements/auto-upgrade", HttpMethod::GET},
        {SalesEndpoint::postAutoUpgradeOptions("O500"), C::postAutoUpgradeOptions,
         "/api/digital/inappupgrade/orders/O500/agreements/options/auto-upgrade", HttpMethod::POST},
        {SalesEndpoint::getUpgradeEligibilityInfo("A100"), C::getUpgradeEligibilityInfo,
         "/api/digital/lookup/accounts/A100/upgrade-eligibility-info", HttpMethod::GET},
        {SalesEndpoint::getAddLineEligibilityInfo("A100"), C::getAddLineEligibilityInfo,
         "/api/digital/lookup/accounts/A100/addline-eligibility-info", HttpMethod::GET},
        {SalesEndpoint::getFinancingOffers("O500"), C::getFinancingOffers,
         "/api/digital/inappupgrade/orders/O500/hc-offers-options", HttpMethod::GET},
        {SalesEndpoint::setFinancingOffer("O500"), C::setFinancingOffer,
         "/api/digital/inappupgrade/orders/O500/hc-offers", HttpMethod::POST},
        {SalesEndpoint::getFinancingOfferSelection("O500"), C::getFinancingOfferSelection,
         "/api/digital/inappupgrade/orders/O500/hc-offers", HttpMethod::GET},
        {SalesEndpoint::getFinancingOfferDetails("CART9", "OF10"), C::getFinancingOfferDetails,
         "/api/digital/inappupgrade/carts/CART9/hc-offer-cart-details?hcOfferID=OF10", HttpMethod::GET},
        {SalesEndpoint::deletePackage("CART9", "PK11"), C::deletePackage,
         "/api/digital/inappupgrade/carts/CART9/packages/PK11", HttpMethod::DELETE},
        {SalesEndpoint::updatePackage("CART9", "PK11"), C::updatePackage,
         "/api/digital/inappupgrade/carts/CART9/packages/PK11", HttpMethod::PUT},
        {SalesEndpoint::getPlans("A100", "UPGRADE", "C800", "OGC12", "IT700"), C::getPlans,
         "/api/digital/lookup/accounts/A100/plans/"
         "mandatoryservices?flow=UPGRADE&contractId=C800&offerGroupCode=OGC12&itemId=IT700",
         HttpMethod::GET},
        {SalesEndpoint::getDevices("A100", "FILT13", "UPGRADE"), C::getDevices,
         "/api/digital/lookup/accounts/A100/devices?filter=FILT13&flow=UPGRADE", HttpMethod::GET},
        {SalesEndpoint::getTradeInEligibilityInfo("A100", "PROMO14", "ESN15", "TP16"), C::getTradeInEligibilityInfo,
         "/api/digital/lookup/accounts/A100/device/"
         "tradein-eligibility-info?promoCode=PROMO14&tradeInESN=ESN15&tradeInProductId=TP16",
         HttpMethod::GET},
        {SalesEndpoint::getNumberSetupOptions("O500"), C::getNumberSetupOptions,
         "/api/digital/inappupgrade/orders/O500/number-setup-options", HttpMethod::GET},
        {SalesEndpoint::getNumberSetup("O500"), C::getNumberSetup, "/api/digital/inappupgrade/orders/O500/number-setup",
         HttpMethod::GET},
        {SalesEndpoint::postNumberSetup("O500"), C::postNumberSetup,
         "/api/digital/inappupgrade/orders/O500/number-setup", HttpMethod::POST},
        {SalesEndpoint::getDeliveryOptions("CART9"), C::getDeliveryOptions,
         "/api/digital/inappupgrade/carts/CART9/delivery/options", HttpMethod::GET},
        {SalesEndpoint::getCartDeliveryDetails("O500"), C::getCartDeliveryDetails,
         "/api/digital/inappupgrade/orders/O500/delivery", HttpMethod::GET},
        {SalesEndpoint::updateCartDelivery("O500"), C::updateCartDelivery,
         "/api/digital/inappupgrade/orders/O500/delivery", HttpMethod::POST},
        {SalesEndpoint::getLumoraDevices("UPGRADE", "DT17", "A100"), C::getLumoraDevices,
         "/api/digital/mobile/v1/lumora/devices?flow=UPGRADE&deviceType=DT17&ban=A100", HttpMethod::GET},
        {SalesEndpoint::getLumoraReservations("A100"), C::getLumoraReservations,
         "/api/digital/mobile/v1/lumora/reservations?ban=A100", HttpMethod::GET},
        {SalesEndpoint::postReserveDevice("UPGRADE"), C::postReserveDevice,
         "/api/digital/mobile/v1/lumora/reserve?flow=UPGRADE", HttpMethod::POST},
        {SalesEndpoint::deleteReserveDevice("UPGRADE"), C::deleteReserveDevice,
         "/api/digital/mobile/v1/lumora/reserve?flow=UPGRADE", HttpMethod::DELETE},
        {SalesEndpoint::putReserveDevice("UPGRADE"), C::putReserveDevice,
         "/api/digital/mobile/v1/lumora/reserve?flow=UPGRADE", HttpMethod::PUT},
        {SalesEndpoint::getCartDetails(), C::getCartDetails, "/api/digital/inappupgrade/carts/CURRENT",
         HttpMethod::GET},
        {SalesEndpoint::getCartSummary(), C::getCartSummary, "/api/digital/inappupgrade/carts/CURRENT/summary",
         HttpMethod::GET},
        {SalesEndpoint::addPackage(), C::addPackage, "/api/digital/inappupgrade/carts/CURRENT/packages",
         HttpMethod::POST},
        {SalesEndpoint::updateCart(), C::updateCart, "/api/digital/inappupgrade/carts/CURRENT", HttpMethod::PUT},
    };
    for (const auto& language : kLanguages) {
        setLanguages({language.tag});
        for (const auto& c : cases) {
            const EndPointProtocol& endpoint = c.endpoint;
            EXPECT_EQ(endpoint.endpointString(), std::string(language.muleBase) + c.path) << language.tag;
            EXPECT_EQ(endpoint.method(), c.method) << c.path;
            EXPECT_EQ(c.endpoint.endpointCase(), c.endpointCase) << c.path;
        }
    }
}

TEST_F(SalesEndpointTest, HostileValuesStayInsideTheirSegmentOrValue) {
    loadEnvironments({environment("bare", "ST1", link("Mule", "https://mule.example"))});
    struct Case {
        const char* value;
        const char* segment;
        const char* queryValue;
    };
    const std::string base = "https://mule.example/api/digital/";
    for (const auto& c : {
             Case{"a/b", "a%2Fb", "a/b"},
             Case{"../x", "..%2Fx", "../x"},
             Case{"..", "%2E%2E", ".."},
             Case{"x?y=1#z", "x%3Fy=1%23z", "x?y%3D1%23z"},
             Case{"a&b=c", "a&b=c", "a%26b%3Dc"},
             Case{"50%", "50%25", "50%25"},
             Case{"%@", "%25@", "%25@"},
         }) {
        const std::string v = c.value;
        const std::string seg = c.segment;
        const std::string q = c.queryValue;
        // Typed by the user: the promo code and the serial number.
        EXPECT_EQ(SalesEndpoint::getTradeInEligibilityInfo(v, v, v, v).endpointString(),
                  base + "lookup/accounts/" + seg + "/device/tradein-eligibility-info?promoCode=" + q +
                      "&tradeInESN=" + q + "&tradeInProductId=" + q)
            << v;
        EXPECT_EQ(SalesEndpoint::getLookupDevices(v, v, v, v).endpointString(),
                  base + "lookup/accounts/" + seg + "/subscriptions/" + seg +
                      "/selecttopdevices?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=" + q +
                      "&platformType=" + q)
            << v;
        EXPECT_EQ(SalesEndpoint::getDeviceAgreementPdf(v, v).endpointString(),
                  base + "inappupgrade/orders/" + seg + "/agreements/devices/pdf/" + seg)
            << v;
        EXPECT_EQ(SalesEndpoint::updatePackage(v, v).endpointString(),
                  base + "inappupgrade/carts/" + seg + "/packages/" + seg)
            << v;
        EXPECT_EQ(SalesEndpoint::getLumoraDevices(v, v, v).endpointString(),
                  base + "mobile/v1/lumora/devices?flow=" + q + "&deviceType=" + q + "&ban=" + q)
            << v;
    }
}

TEST_F(SalesEndpointTest, WithoutAGatewayLinkThePathStandsAlone) {
    loadEnvironments({environment("bare", "ST1", link("AEM", "https://content.example"))});
    EXPECT_EQ(SalesEndpoint::getCartSummary().endpointString(), "/api/digital/inappupgrade/carts/CURRENT/summary");
    EXPECT_EQ(SalesEndpoint::getPersonalInfo("").endpointString(), "/api/digital/inappupgrade/orders//account");
}

} // namespace sales_endpoint_tests
}  // namespace veltro
