/*
 * Maps the calls of the sales and upgrade flow to URLs and HTTP methods. A factory stores a case
 * and its values as plain text; later the case finds a row in the route table, and the values fill
 * that row's template from left to right behind the gateway link. Position alone ties a factory to
 * its template, so changing the order of the placeholders or of the stored values in one place
 * needs the same change in the other. The method comes from the same row, which lets one path
 * serve reading, saving and deleting.
 */
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace veltro {

namespace sales_routes {

// The path templates; several cases share one.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace SalesEndPointStrings {
// The adjacent literals join into one text, so a break must not add or drop a "/". The fixed query
// parameters are copied as they stand; two values fill the path and two the query.
constexpr std::string_view lookupDevices =
    "/api/digital/lookup/accounts/%@/subscriptions/%@/"
    "selecttopdevices?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=%@&platformType=%@";
constexpr std::string_view lookupProducts =
    "/api/digital/lookup/accounts/%@/devices/deviceitems/%@?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=%@";
// Same path as lookupProducts, but with other fixed parameters and one more value, corpId. The
// item id belongs to the path although it starts the second literal, as the "?" comes after it: an
// id "A/1" becomes "A%2F1".
constexpr std::string_view lookupItem =
    "/api/digital/lookup/accounts/%@/devices/deviceitems/"
    "%@?nonDefaultItems=false&defaultSKUPrice=ALL_PRICING&flow=%@&promos=false&corpId=%@";
constexpr std::string_view getstatus = "/api/digital/inappupgrade/orders/%@/status";
// CURRENT is a fixed segment, so this path takes no value and its cases store an empty list.
constexpr std::string_view CartDetails = "/api/digital/inappupgrade/carts/CURRENT";
constexpr std::string_view PersonalInfo = "/api/digital/inappupgrade/orders/%@/account";
constexpr std::string_view Shipping = "/api/digital/inappupgrade/orders/%@/shipping";
constexpr std::string_view ShippingOptions = "/api/digital/inappupgrade/orders/%@/shipping/options";
constexpr std::string_view PaymentInfo = "/api/digital/inappupgrade/orders/%@/payment";
constexpr std::string_view PaymentOptions = "/api/digital/inappupgrade/orders/%@/payment/options";
constexpr std::string_view Delivery = "/api/digital/inappupgrade/orders/%@/delivery";
// Unlike Delivery, which is addressed by order, the options lie under a cart, so the value here
// must be a cart id.
constexpr std::string_view DeliveryOptions = "/api/digital/inappupgrade/carts/%@/delivery/options";
constexpr std::string_view deviceAgreementOptions = "/api/digital/inappupgrade/orders/%@/agreements/options/devices";
constexpr std::string_view termsAgreementOptions = "/api/digital/inappupgrade/orders/%@/agreements/options/terms";
constexpr std::string_view pricingAgreementOptions = "/api/digital/inappupgrade/orders/%@/agreements/options/pricing";
constexpr std::string_view autoupgradeAgreementOptions =
    "/api/digital/inappupgrade/orders/%@/agreements/options/auto-upgrade";
constexpr std::string_view postDeviceAgreement = "/api/digital/inappupgrade/orders/%@/agreements/devices";
constexpr std::string_view postTermsAgreement = "/api/digital/inappupgrade/orders/%@/agreements/terms";
constexpr std::string_view postPricingAgreement = "/api/digital/inappupgrade/orders/%@/agreements/pricing";
// Serves two cases: a POST and, despite the name, the GET of autoUpgradeAgreementStatus.
constexpr std::string_view postAutoUpgradeAgreement = "/api/digital/inappupgrade/orders/%@/agreements/auto-upgrade";
constexpr std::string_view ConfirmCart = "/api/digital/inappupgrade/orders/%@/confirm";
constexpr std::string_view deviceAgreementPdf = "/api/digital/inappupgrade/orders/%@/agreements/devices/pdf/%@";
// contractId stands before flow here, while mandatoryServices has flow first; the factories follow
// these orders.
constexpr std::string_view lookupServices = "/api/digital/lookup/accounts/%@/services/%@?contractId=%@&flow=%@";
constexpr std::string_view contractTerminationInfo =
    "/api/digital/lookup/accounts/%@/subscriptions/%@/contract-termination-info";
constexpr std::string_view getUpgradeEligibilityInfo = "/api/digital/lookup/accounts/%@/upgrade-eligibility-info";
constexpr std::string_view financingOffers = "/api/digital/inappupgrade/orders/%@/hc-offers-options";
constexpr std::string_view financingOfferSelection = "/api/digital/inappupgrade/orders/%@/hc-offers";
// The cart id fills the path and the offer id the query, so a "/" is encoded in the first and kept
// in the second.
constexpr std::string_view financingOfferDetails =
    "/api/digital/inappupgrade/carts/%@/hc-offer-cart-details?hcOfferID=%@";
constexpr std::string_view CartSummary = "/api/digital/inappupgrade/carts/CURRENT/summary";
constexpr std::string_view addPackage = "/api/digital/inappupgrade/carts/CURRENT/packages";
constexpr std::string_view PackageInfo = "/api/digital/inappupgrade/carts/%@/packages/%@";
constexpr std::string_view mandatoryServices =
    "/api/digital/lookup/accounts/%@/plans/mandatoryservices?flow=%@&contractId=%@&offerGroupCode=%@&itemId=%@";
constexpr std::string_view getDevices = "/api/digital/lookup/accounts/%@/devices?filter=%@&flow=%@";
// An empty text leaves its parameter in place with nothing after the "=", for instance
// "promoCode=&tradeInESN=1"; the parameter is not dropped.
constexpr std::string_view tradeInEligibilityInfo =
    "/api/digital/lookup/accounts/%@/device/tradein-eligibility-info?promoCode=%@&tradeInESN=%@&tradeInProductId=%@";
constexpr std::string_view getAddLineEligibilityInfo = "/api/digital/lookup/accounts/%@/addline-eligibility-info";
constexpr std::string_view numberSetupOptions = "/api/digital/inappupgrade/orders/%@/number-setup-options";
constexpr std::string_view numberSetup = "/api/digital/inappupgrade/orders/%@/number-setup";
// The parameter is named ban, but the factory fills it with the account id, which comes last here
// and not first as in the lookup paths.
constexpr std::string_view getLumoraDevices = "/api/digital/mobile/v1/lumora/devices?flow=%@&deviceType=%@&ban=%@";
constexpr std::string_view getLumoraReservations = "/api/digital/mobile/v1/lumora/reservations?ban=%@";
// One path for POST, PUT and DELETE; only the method in the table tells the three requests apart.
constexpr std::string_view reserveDevice = "/api/digital/mobile/v1/lumora/reserve?flow=%@";
}  // namespace SalesEndPointStrings

struct Route {
    SalesEndpoint::Case endpointCase;
    std::string_view pathTemplate;
    HttpMethod method;
};

using C = SalesEndpoint::Case;
namespace S = SalesEndPointStrings;

// The rows are searched by case, so their order is free, but each case needs one row: the first
// match wins, and a second row for the same case would never be read. The array size must equal
// the number of rows; more rows do not compile, while fewer leave zero-valued rows with an empty
// template at the end.
constexpr std::array<Route, 53> routes{{
    {C::getLookupDevices, S::lookupDevices, HttpMethod::GET},
    {C::getLookupProducts, S::lookupProducts, HttpMethod::GET},
    {C::getLookupItem, S::lookupItem, HttpMethod::GET},
    {C::getPersonalInfo, S::PersonalInfo, HttpMethod::GET},
    {C::savePersonalInfo, S::PersonalInfo, HttpMethod::POST},
    {C::updateShippingAddress, S::Shipping, HttpMethod::POST},
    {C::getShippingAddress, S::Shipping, HttpMethod::GET},
    {C::getShippingOptions, S::ShippingOptions, HttpMethod::GET},
    {C::getStatus, S::getstatus, HttpMethod::GET},
    {C::postConfirmCart, S::ConfirmCart, HttpMethod::POST},
    {C::getPaymentInfo, S::PaymentInfo, HttpMethod::GET},
    {C::getPaymentOptions, S::PaymentOptions, HttpMethod::GET},
    {C::postCartsPayment, S::PaymentInfo, HttpMethod::POST},
    {C::getDeviceAgreementOptions, S::deviceAgreementOptions, HttpMethod::GET},
    {C::getTermsAgreementOptions, S::termsAgreementOptions, HttpMethod::GET},
    {C::getPricingAgreementOptions, S::pricingAgreementOptions, HttpMethod::GET},
    {C::getAutoUpgradeAgreementOptions, S::autoupgradeAgreementOptions, HttpMethod::GET},
    {C::postDeviceAgreement, S::postDeviceAgreement, HttpMethod::POST},
    {C::postTermsAgreement, S::postTermsAgreement, HttpMethod::POST},
    {C::postPricingAgreement, S::postPricingAgreement, HttpMethod::POST},
    {C::postAutoUpgradeAgreement, S::postAutoUpgradeAgreement, HttpMethod::POST},
    {C::getDeviceAgreementPdf, S::deviceAgreementPdf, HttpMethod::GET},
    {C::getLookupServices, S::lookupServices, HttpMethod::GET},
    {C::getContractTerminationInfo, S::contractTerminationInfo, HttpMethod::GET},
    {C::autoUpgradeAgreementOptions, S::autoupgradeAgreementOptions, HttpMethod::GET},
    {C::autoUpgradeAgreementStatus, S::postAutoUpgradeAgreement, HttpMethod::GET},
    {C::postAutoUpgradeOptions, S::autoupgradeAgreementOptions, HttpMethod::POST},
    {C::getUpgradeEligibilityInfo, S::getUpgradeEligibilityInfo, HttpMethod::GET},
    {C::getAddLineEligibilityInfo, S::getAddLineEligibilityInfo, HttpMethod::GET},
    {C::getFinancingOffers, S::financingOffers, HttpMethod::GET},
    {C::setFinancingOffer, S::financingOfferSelection, HttpMethod::POST},
    {C::getFinancingOfferSelection, S::financingOfferSelection, HttpMethod::GET},
    {C::getFinancingOfferDetails, S::financingOfferDetails, HttpMethod::GET},
    {C::deletePackage, S::PackageInfo, HttpMethod::DELETE},
    {C::updatePackage, S::PackageInfo, HttpMethod::PUT},
    {C::getPlans, S::mandatoryServices, HttpMethod::GET},
    {C::getDevices, S::getDevices, HttpMethod::GET},
    {C::getTradeInEligibilityInfo, S::tradeInEligibilityInfo, HttpMethod::GET},
    {C::getNumberSetupOptions, S::numberSetupOptions, HttpMethod::GET},
    {C::getNumberSetup, S::numberSetup, HttpMethod::GET},
    {C::postNumberSetup, S::numberSetup, HttpMethod::POST},
    {C::getDeliveryOptions, S::DeliveryOptions, HttpMethod::GET},
    {C::getCartDeliveryDetails, S::Delivery, HttpMethod::GET},
    {C::updateCartDelivery, S::Delivery, HttpMethod::POST},
    {C::getLumoraDevices, S::getLumoraDevices, HttpMethod::GET},
    {C::getLumoraReservations, S::getLumoraReservations, HttpMethod::GET},
    {C::postReserveDevice, S::reserveDevice, HttpMethod::POST},
    {C::deleteReserveDevice, S::reserveDevice, HttpMethod::DELETE},
    {C::putReserveDevice, S::reserveDevice, HttpMethod::PUT},
    {C::getCartDetails, S::CartDetails, HttpMethod::GET},
    {C::getCartSummary, S::CartSummary, HttpMethod::GET},
    {C::addPackage, S::addPackage, HttpMethod::POST},
    {C::updateCart, S::CartDetails, HttpMethod::PUT},
}};

// A case without a row would get the first one, the GET of lookupDevices, without any error, so a
// new case and its row must be added together.
const Route& routeOf(C c) { return routeForCase(routes, c); }

}  // namespace sales_routes

using sales_routes::routeOf;

// Neither the number nor the order of the values is checked against the template: missing ones
// leave empty places and surplus ones are ignored. The factories return a braced list, which needs
// this constructor to stay non-explicit.
SalesEndpoint::SalesEndpoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

// The values "A1", "S2", "UP" and "P4" give "accounts/A1/subscriptions/S2/selecttopdevices", with
// "flow=UP&platformType=P4" at the end of the query.
SalesEndpoint SalesEndpoint::getLookupDevices(std::string accountId, std::string subscriberId, std::string flow,
                                              std::string platformType) {
    return {Case::getLookupDevices,
            {std::move(accountId), std::move(subscriberId), std::move(flow), std::move(platformType)}};
}
SalesEndpoint SalesEndpoint::getLookupProducts(std::string accountId, std::string deviceItemId, std::string flow) {
    return {Case::getLookupProducts, {std::move(accountId), std::move(deviceItemId), std::move(flow)}};
}
// The corporate id is stored last because corpId is the last placeholder; the fixed promos=false
// before it takes no value.
SalesEndpoint SalesEndpoint::getLookupItem(std::string accountId, std::string deviceItemId, std::string flow,
                                           std::string corporateId) {
    return {Case::getLookupItem, {std::move(accountId), std::move(deviceItemId), std::move(flow), std::move(corporateId)}};
}
SalesEndpoint SalesEndpoint::getPersonalInfo(std::string orderId) { return {Case::getPersonalInfo, {std::move(orderId)}}; }
// Shares its path with getPersonalInfo(); the POST in its row makes it the saving call.
SalesEndpoint SalesEndpoint::savePersonalInfo(std::string orderId) {
    return {Case::savePersonalInfo, {std::move(orderId)}};
}
// Sent as POST, not PUT, to the path that getShippingAddress() reads.
SalesEndpoint SalesEndpoint::updateShippingAddress(std::string orderId) {
    return {Case::updateShippingAddress, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getShippingAddress(std::string orderId) {
    return {Case::getShippingAddress, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getShippingOptions(std::string orderId) {
    return {Case::getShippingOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getStatus(std::string orderId) { return {Case::getStatus, {std::move(orderId)}}; }
SalesEndpoint SalesEndpoint::postConfirmCart(std::string orderId) { return {Case::postConfirmCart, {std::move(orderId)}}; }
SalesEndpoint SalesEndpoint::getPaymentInfo(std::string orderId) { return {Case::getPaymentInfo, {std::move(orderId)}}; }
SalesEndpoint SalesEndpoint::getPaymentOptions(std::string orderId) {
    return {Case::getPaymentOptions, {std::move(orderId)}};
}
// Posts to the path that getPaymentInfo() reads and, despite its name, takes an order id, not a
// cart id.
SalesEndpoint SalesEndpoint::postCartsPayment(std::string orderId) {
    return {Case::postCartsPayment, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getDeviceAgreementOptions(std::string orderId) {
    return {Case::getDeviceAgreementOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getTermsAgreementOptions(std::string orderId) {
    return {Case::getTermsAgreementOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getPricingAgreementOptions(std::string orderId) {
    return {Case::getPricingAgreementOptions, {std::move(orderId)}};
}
// Gives the same URL and method as autoUpgradeAgreementOptions(); the two objects differ only in
// their case.
SalesEndpoint SalesEndpoint::getAutoUpgradeAgreementOptions(std::string orderId) {
    return {Case::getAutoUpgradeAgreementOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::postDeviceAgreement(std::string orderId) {
    return {Case::postDeviceAgreement, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::postTermsAgreement(std::string orderId) {
    return {Case::postTermsAgreement, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::postPricingAgreement(std::string orderId) {
    return {Case::postPricingAgreement, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::postAutoUpgradeAgreement(std::string orderId) {
    return {Case::postAutoUpgradeAgreement, {std::move(orderId)}};
}
// Both ids are path segments: order "O1" and item "I/2" give
// "orders/O1/agreements/devices/pdf/I%2F2".
SalesEndpoint SalesEndpoint::getDeviceAgreementPdf(std::string orderId, std::string commerceItemId) {
    return {Case::getDeviceAgreementPdf, {std::move(orderId), std::move(commerceItemId)}};
}
// The values "A1", "S/2", "C3" and "UP" end in "accounts/A1/services/S%2F2?contractId=C3&flow=UP".
SalesEndpoint SalesEndpoint::getLookupServices(std::string accountId, std::string itemId, std::string contractId,
                                               std::string flow) {
    return {Case::getLookupServices, {std::move(accountId), std::move(itemId), std::move(contractId), std::move(flow)}};
}
SalesEndpoint SalesEndpoint::getContractTerminationInfo(std::string accountId, std::string subscriberId) {
    return {Case::getContractTerminationInfo, {std::move(accountId), std::move(subscriberId)}};
}
SalesEndpoint SalesEndpoint::autoUpgradeAgreementOptions(std::string orderId) {
    return {Case::autoUpgradeAgreementOptions, {std::move(orderId)}};
}
// Reads the path to which postAutoUpgradeAgreement() posts; the options have a path of their own.
SalesEndpoint SalesEndpoint::autoUpgradeAgreementStatus(std::string orderId) {
    return {Case::autoUpgradeAgreementStatus, {std::move(orderId)}};
}
// Posts to the options path, unlike postAutoUpgradeAgreement(), whose path has no "options"
// segment.
SalesEndpoint SalesEndpoint::postAutoUpgradeOptions(std::string orderId) {
    return {Case::postAutoUpgradeOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getUpgradeEligibilityInfo(std::string accountId) {
    return {Case::getUpgradeEligibilityInfo, {std::move(accountId)}};
}
SalesEndpoint SalesEndpoint::getAddLineEligibilityInfo(std::string accountId) {
    return {Case::getAddLineEligibilityInfo, {std::move(accountId)}};
}
SalesEndpoint SalesEndpoint::getFinancingOffers(std::string orderId) {
    return {Case::getFinancingOffers, {std::move(orderId)}};
}
// Posts to hc-offers, which getFinancingOfferSelection() reads back; getFinancingOffers() reads
// hc-offers-options instead.
SalesEndpoint SalesEndpoint::setFinancingOffer(std::string orderId) {
    return {Case::setFinancingOffer, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getFinancingOfferSelection(std::string orderId) {
    return {Case::getFinancingOfferSelection, {std::move(orderId)}};
}
// Takes the cart id, where the other financing calls take the order id.
SalesEndpoint SalesEndpoint::getFinancingOfferDetails(std::string cartId, std::string offerId) {
    return {Case::getFinancingOfferDetails, {std::move(cartId), std::move(offerId)}};
}
// Both ids must be filled in to name one package: with an empty package id the path ends in
// "carts/C1/packages/".
SalesEndpoint SalesEndpoint::deletePackage(std::string cartId, std::string packageId) {
    return {Case::deletePackage, {std::move(cartId), std::move(packageId)}};
}
SalesEndpoint SalesEndpoint::updatePackage(std::string cartId, std::string packageId) {
    return {Case::updatePackage, {std::move(cartId), std::move(packageId)}};
}
// flow comes before contractId, the reverse of getLookupServices(). All five parameters are
// std::string, so the compiler does not notice two swapped arguments.
SalesEndpoint SalesEndpoint::getPlans(std::string accountId, std::string flow, std::string contractId,
                                      std::string offerGroupCode, std::string itemId) {
    return {
        Case::getPlans,
        {std::move(accountId), std::move(flow), std::move(contractId), std::move(offerGroupCode), std::move(itemId)}};
}
// The filter is one query value: "a=1&b=2" is sent as "a%3D1%26b%3D2", not as two parameters.
SalesEndpoint SalesEndpoint::getDevices(std::string accountID, std::string filter, std::string flow) {
    return {Case::getDevices, {std::move(accountID), std::move(filter), std::move(flow)}};
}
SalesEndpoint SalesEndpoint::getTradeInEligibilityInfo(std::string accountId, std::string promoCode,
                                                       std::string tradeInESN, std::string tradeInProductId) {
    return {Case::getTradeInEligibilityInfo,
            {std::move(accountId), std::move(promoCode), std::move(tradeInESN), std::move(tradeInProductId)}};
}
SalesEndpoint SalesEndpoint::getNumberSetupOptions(std::string orderId) {
    return {Case::getNumberSetupOptions, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::getNumberSetup(std::string orderId) { return {Case::getNumberSetup, {std::move(orderId)}}; }
SalesEndpoint SalesEndpoint::postNumberSetup(std::string orderId) { return {Case::postNumberSetup, {std::move(orderId)}}; }
SalesEndpoint SalesEndpoint::getDeliveryOptions(std::string cartId) {
    return {Case::getDeliveryOptions, {std::move(cartId)}};
}
SalesEndpoint SalesEndpoint::getCartDeliveryDetails(std::string orderId) {
    return {Case::getCartDeliveryDetails, {std::move(orderId)}};
}
SalesEndpoint SalesEndpoint::updateCartDelivery(std::string orderId) {
    return {Case::updateCartDelivery, {std::move(orderId)}};
}
// Called with "UP", "T2" and "A1", it ends in "flow=UP&deviceType=T2&ban=A1"; the parameters
// follow the query, not the account-first order of the lookup factories.
SalesEndpoint SalesEndpoint::getLumoraDevices(std::string flow, std::string deviceType, std::string accountId) {
    return {Case::getLumoraDevices, {std::move(flow), std::move(deviceType), std::move(accountId)}};
}
SalesEndpoint SalesEndpoint::getLumoraReservations(std::string accountId) {
    return {Case::getLumoraReservations, {std::move(accountId)}};
}
// The URL holds only the flow; nothing in it names the device.
SalesEndpoint SalesEndpoint::postReserveDevice(std::string flow) { return {Case::postReserveDevice, {std::move(flow)}}; }
SalesEndpoint SalesEndpoint::deleteReserveDevice(std::string flow) {
    return {Case::deleteReserveDevice, {std::move(flow)}};
}
SalesEndpoint SalesEndpoint::putReserveDevice(std::string flow) { return {Case::putReserveDevice, {std::move(flow)}}; }
// No values are stored, as the template has no placeholder: the URL is the base link plus a fixed
// path.
SalesEndpoint SalesEndpoint::getCartDetails() { return {Case::getCartDetails, {}}; }
SalesEndpoint SalesEndpoint::getCartSummary() { return {Case::getCartSummary, {}}; }
// Posts to the CURRENT cart, so no cart id is needed, unlike updatePackage() and deletePackage().
SalesEndpoint SalesEndpoint::addPackage() { return {Case::addPackage, {}}; }
// Same path as getCartDetails(), sent as PUT.
SalesEndpoint SalesEndpoint::updateCart() { return {Case::updateCart, {}}; }

// Every call is served by the gateway.
std::string SalesEndpoint::endpointString() const {
    // The row has no server kind, so an EndPointRoute is put together for this call. Its method is
    // not read while the URL is built; method() reports it from the same row.
    const auto& route = routeOf(case_);
    return endpointURL({route.pathTemplate, route.method, ApiType::Mule}, values_);
}

HttpMethod SalesEndpoint::method() const { return routeOf(case_).method; }

}  // namespace veltro
