/*
 * Maps each bill and payment call to its path template, HTTP method and server. A factory records
 * the case and the values for the template's marks in order; endpointString and method later look
 * up the row of that case. Several cases use one path with different verbs, while reading and
 * writing the same subject may use different paths, so the table is the place to see what a call
 * really does. Nothing is sent or cached here.
 */
#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

namespace billing_routes {

// The path templates; several cases share one.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace BillingEndPointStrings {
constexpr std::string_view FinancialStatus = "/api/digital/accounts/%@/financial-status";
// Reads go through the /pay/v1/ path with a fixed query; adding a method uses the next template,
// which has neither. The two are not interchangeable.
constexpr std::string_view PaymentMethods =
    "/api/digital/pay/v1/accounts/%@/payment-methods?isCheckAutoPayDiscount=true";
constexpr std::string_view PostPaymentMethods = "/api/digital/pay/accounts/%@/payment-methods";
// Serves both update (PUT) and delete (DELETE). The second mark, the payment method id, ends the
// path just before the fixed query.
constexpr std::string_view PaymentMethodDetail =
    "/api/digital/pay/accounts/%@/payment-methods/%@?isCheckAutoPayDiscount=true";
constexpr std::string_view PaymentPastPayments = "/api/digital/pay/accounts/%@/past-payments";
constexpr std::string_view BillingContact = "/api/digital/accounts/%@/billing-contact";
// The account id goes into the path, the two flags into the query, in this order.
constexpr std::string_view PostPayment = "/api/digital/pay/accounts/%@/payment?isGuestPay=%@&isUsgBan=%@";
constexpr std::string_view FuturePayments = "/api/digital/pay/accounts/%@/future-payments";
constexpr std::string_view Validation = "/api/digital/pay/payment-method-validator";
constexpr std::string_view AddressValidations = "/api/digital/address-validations";
// Used for the PUT alone; getEBill reads from the v2 template below.
constexpr std::string_view EBill = "/api/digital/accounts/%@/e-bill";
constexpr std::string_view PostPayoff = "/api/digital/pay/accounts/%@/subscriptions/%@/payoff";
constexpr std::string_view PostPartialPayment = "/api/digital/pay/accounts/%@/subscriptions/%@/partial-payment";
constexpr std::string_view EBillV2 = "/api/digital/accounts/%@/v2/e-bill";
constexpr std::string_view DownloadBillPDF =
    "/api/digital/mobile/v1/invoice/accounts/%@/subscriptions/%@/view-bill-pdf";
// Both marks are query values; this path names no account.
constexpr std::string_view paymentPolicy = "/api/digital/pay/payment-channel-policy?actorId=%@&actorChannel=%@";
constexpr std::string_view SubscriberContact = "/api/digital/accounts/%@/subscriber-contact";
} // namespace BillingEndPointStrings

// One table row, with its case kept beside the data so that the row can be matched to an
// enumerator.
struct Route {
    BillingEndPoint::Case endpointCase;
    std::string_view pathTemplate;
    HttpMethod method;
    ApiType server;
};

using C = BillingEndPoint::Case;
namespace S = BillingEndPointStrings;

// Exactly 19 rows for 19 cases. If the size is raised without a new row, the code still compiles
// and leaves a zero-filled last element that claims to be getFinancialStatus, so change the size,
// the row and the enumeration together.
constexpr std::array<Route, 19> routes{{
    {C::getFinancialStatus, S::FinancialStatus, HttpMethod::GET, ApiType::Mule},
    {C::getPaymentMethods, S::PaymentMethods, HttpMethod::GET, ApiType::Mule},
    {C::postPaymentMethods, S::PostPaymentMethods, HttpMethod::POST, ApiType::Mule},
    {C::updatePaymentMethod, S::PaymentMethodDetail, HttpMethod::PUT, ApiType::Mule},
    {C::deletePaymentMethod, S::PaymentMethodDetail, HttpMethod::DELETE, ApiType::Mule},
    {C::paymentPastPayments, S::PaymentPastPayments, HttpMethod::GET, ApiType::Mule},
    {C::postPayment, S::PostPayment, HttpMethod::POST, ApiType::Mule},
    {C::putBillingContact, S::BillingContact, HttpMethod::PUT, ApiType::Mule},
    {C::getBillingContact, S::BillingContact, HttpMethod::GET, ApiType::Mule},
    {C::getFuturePayments, S::FuturePayments, HttpMethod::GET, ApiType::Mule},
    {C::getEBill, S::EBillV2, HttpMethod::GET, ApiType::Mule},
    {C::putEBill, S::EBill, HttpMethod::PUT, ApiType::Mule},
    {C::postPayoff, S::PostPayoff, HttpMethod::POST, ApiType::Mule},
    {C::postPartialPayment, S::PostPartialPayment, HttpMethod::POST, ApiType::Mule},
    {C::downloadBillPDF, S::DownloadBillPDF, HttpMethod::GET, ApiType::Mule},
    {C::paymentPolicy, S::paymentPolicy, HttpMethod::GET, ApiType::Mule},
    {C::putSubscriberContact, S::SubscriberContact, HttpMethod::PUT, ApiType::Mule},
    {C::validatePaymentMethod, S::Validation, HttpMethod::POST, ApiType::Mule},
    {C::addressValidations, S::AddressValidations, HttpMethod::POST, ApiType::Mule},
}};

// Both the URL and the verb are taken through this lookup, so they stay paired.
const Route& routeOf(C c) { return routeForCase(routes, c); }

} // namespace billing_routes

using billing_routes::routeOf;

// Takes the values as they come, without checking their number against the template; the factories
// below are what keeps the two in line.
BillingEndPoint::BillingEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

BillingEndPoint BillingEndPoint::getFinancialStatus(std::string accountId) {
    return {Case::getFinancialStatus, {std::move(accountId)}};
}
BillingEndPoint BillingEndPoint::getPaymentMethods(std::string accountId) {
    return {Case::getPaymentMethods, {std::move(accountId)}};
}
BillingEndPoint BillingEndPoint::postPaymentMethods(std::string accountId) {
    return {Case::postPaymentMethods, {std::move(accountId)}};
}
// Shares its path with deletePaymentMethod; the verb from the table is the sole difference between
// the two calls.
BillingEndPoint BillingEndPoint::updatePaymentMethod(std::string accountId, std::string paymentMethodId) {
    return {Case::updatePaymentMethod, {std::move(accountId), std::move(paymentMethodId)}};
}
BillingEndPoint BillingEndPoint::deletePaymentMethod(std::string accountId, std::string paymentMethodId) {
    return {Case::deletePaymentMethod, {std::move(accountId), std::move(paymentMethodId)}};
}
BillingEndPoint BillingEndPoint::paymentPastPayments(std::string accountId) {
    return {Case::paymentPastPayments, {std::move(accountId)}};
}
// The flags are texts, not bools, and go into the URL as given. "A1", "false" and "true" end in
// /accounts/A1/payment?isGuestPay=false&isUsgBan=true.
BillingEndPoint BillingEndPoint::postPayment(std::string accountId, std::string isGuestPay, std::string isUsgBan) {
    return {Case::postPayment, {std::move(accountId), std::move(isGuestPay), std::move(isUsgBan)}};
}
// Writes to the same path that getBillingContact reads.
BillingEndPoint BillingEndPoint::putBillingContact(std::string accountId) {
    return {Case::putBillingContact, {std::move(accountId)}};
}
BillingEndPoint BillingEndPoint::getBillingContact(std::string accountId) {
    return {Case::getBillingContact, {std::move(accountId)}};
}
BillingEndPoint BillingEndPoint::getFuturePayments(std::string accountId) {
    return {Case::getFuturePayments, {std::move(accountId)}};
}
// Reads and writes of the e-bill setting use different paths: this one takes the v2 template,
// putEBill the one without it.
BillingEndPoint BillingEndPoint::getEBill(std::string accountId) { return {Case::getEBill, {std::move(accountId)}}; }
BillingEndPoint BillingEndPoint::putEBill(std::string accountId) { return {Case::putEBill, {std::move(accountId)}}; }
BillingEndPoint BillingEndPoint::postPayoff(std::string accountId, std::string subscriberId) {
    return {Case::postPayoff, {std::move(accountId), std::move(subscriberId)}};
}
BillingEndPoint BillingEndPoint::postPartialPayment(std::string accountId, std::string subscriberId) {
    return {Case::postPartialPayment, {std::move(accountId), std::move(subscriberId)}};
}
BillingEndPoint BillingEndPoint::downloadBillPDF(std::string accountId, std::string subscriberId) {
    return {Case::downloadBillPDF, {std::move(accountId), std::move(subscriberId)}};
}
// The first value is an actor id, not an account id, and fills the actorId query parameter.
BillingEndPoint BillingEndPoint::paymentPolicy(std::string actorId, std::string actorChannel) {
    return {Case::paymentPolicy, {std::move(actorId), std::move(actorChannel)}};
}
BillingEndPoint BillingEndPoint::putSubscriberContact(std::string accountId) {
    return {Case::putSubscriberContact, {std::move(accountId)}};
}
// This call and addressValidations have templates without marks, so their value lists are empty.
BillingEndPoint BillingEndPoint::validatePaymentMethod() { return {Case::validatePaymentMethod, {}}; }
BillingEndPoint BillingEndPoint::addressValidations() { return {Case::addressValidations, {}}; }

// Repacks the row without its case, in the field order of EndPointRoute, and fills the marks from
// values_.
std::string BillingEndPoint::endpointString() const {
    const auto& route = routeOf(case_);
    return endpointURL({route.pathTemplate, route.method, route.server}, values_);
}

HttpMethod BillingEndPoint::method() const { return routeOf(case_).method; }

} // namespace veltro
