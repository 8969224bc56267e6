/*
 * Checks the case tag, URL and HTTP method that the BillingEndPoint factories yield. A table of
 * expected rows is walked once per device language, and each row's path is put behind the gateway
 * link which that language selects. The base link comes from the shared environment repository, so
 * a test loads its environment list before it asks for a URL. Two further tests look at an
 * environment with no gateway link and at values full of reserved characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace billing_end_point_tests {

// Gives these tests a suite name of their own; the resource folder, the environment loaders and
// the language switch are inherited.
class BillingEndPointTest : public testing::EndPointTestEnvironment {};

using B = BillingEndPoint;

// One row of the table. `path` leaves out the base link, so the same row serves both languages.
struct Expected {
    B endpoint;
    B::Case endpointCase;
    std::string path;
    HttpMethod method;
};

// Builds the rows anew on each call. The ids are plain letters and digits, which need no encoding,
// so a path reads as it is sent. Rows that look alike differ in detail: payment methods are read
// under /pay/v1/accounts but posted under /pay/accounts, and the e-bill is read under /v2/ but
// written without it. Do not derive one row from its neighbour.
std::vector<Expected> everyCase() {
    return {
        {B::getFinancialStatus("A1"), B::Case::getFinancialStatus, "/api/digital/accounts/A1/financial-status",
         HttpMethod::GET},
        {B::getPaymentMethods("A1"), B::Case::getPaymentMethods,
         "/api/digital/pay/v1/accounts/A1/payment-methods?isCheckAutoPayDiscount=true", HttpMethod::GET},
        {B::postPaymentMethods("A1"), B::Case::postPaymentMethods, "/api/digital/pay/accounts/A1/payment-methods",
         HttpMethod::POST},
        {B::updatePaymentMethod("A1", "PM2"), B::Case::updatePaymentMethod,
         "/api/digital/pay/accounts/A1/payment-methods/PM2?isCheckAutoPayDiscount=true", HttpMethod::PUT},
        {B::deletePaymentMethod("A1", "PM2"), B::Case::deletePaymentMethod,
         "/api/digital/pay/accounts/A1/payment-methods/PM2?isCheckAutoPayDiscount=true", HttpMethod::DELETE},
        {B::paymentPastPayments("A1"), B::Case::paymentPastPayments, "/api/digital/pay/accounts/A1/past-payments",
         HttpMethod::GET},
        {B::postPayment("A1", "false", "true"), B::Case::postPayment,
         "/api/digital/pay/accounts/A1/payment?isGuestPay=false&isUsgBan=true", HttpMethod::POST},
        {B::putBillingContact("A1"), B::Case::putBillingContact, "/api/digital/accounts/A1/billing-contact",
         HttpMethod::PUT},
        {B::getBillingContact("A1"), B::Case::getBillingContact, "/api/digital/accounts/A1/billing-contact",
         HttpMethod::GET},
        {B::getFuturePayments("A1"), B::Case::getFuturePayments, "/api/digital/pay/accounts/A1/future-payments",
         HttpMethod::GET},
        {B::getEBill("A1"), B::Case::getEBill, "/api/digital/accounts/A1/v2/e-bill", HttpMethod::GET},
        {B::putEBill("A1"), B::Case::putEBill, "/api/digital/accounts/A1/e-bill", HttpMethod::PUT},
        {B::postPayoff("A1", "S3"), B::Case::postPayoff, "/api/digital/pay/accounts/A1/subscriptions/S3/payoff",
         HttpMethod::POST},
        {B::postPartialPayment("A1", "S3"), B::Case::postPartialPayment,
         "/api/digital/pay/accounts/A1/subscriptions/S3/partial-payment", HttpMethod::POST},
        {B::downloadBillPDF("A1", "S3"), B::Case::downloadBillPDF,
         "/api/digital/mobile/v1/invoice/accounts/A1/subscriptions/S3/view-bill-pdf", HttpMethod::GET},
        {B::paymentPolicy("ACT", "MOBILE"), B::Case::paymentPolicy,
         "/api/digital/pay/payment-channel-policy?actorId=ACT&actorChannel=MOBILE", HttpMethod::GET},
        {B::putSubscriberContact("A1"), B::Case::putSubscriberContact,
         "/api/digital/accounts/A1/subscriber-contact", HttpMethod::PUT},
        {B::validatePaymentMethod(), B::Case::validatePaymentMethod, "/api/digital/pay/payment-method-validator",
         HttpMethod::POST},
        {B::addressValidations(), B::Case::addressValidations, "/api/digital/address-validations", HttpMethod::POST},
    };
}

TEST_F(BillingEndPointTest, EveryCaseHasItsUrlAndMethodInBothLanguages) {
    loadBilingualEnvironment();
    for (const auto& language : kLanguages) {
        // Must come before endpointString() below: the first preferred language decides which
        // gateway link is used.
        setLanguages({language.tag});
        for (const auto& c : everyCase()) {
            // URL and method are asked for through the base interface, as a caller that knows only
            // EndPointProtocol would do; the case tag is asked of the concrete type.
            const EndPointProtocol& endpoint = c.endpoint;
            EXPECT_EQ(c.endpoint.endpointCase(), c.endpointCase) << c.path;
            EXPECT_EQ(endpoint.endpointString(), language.muleBase + c.path) << language.tag;
            EXPECT_EQ(endpoint.method(), c.method) << c.path;
        }
    }
}

// The only link listed is of kind AEM, so the lookup of the gateway link gives an empty text and
// the URL starts at the path. No language is set, because neither language has a gateway link
// here.
TEST_F(BillingEndPointTest, WithoutAGatewayLinkTheUrlIsTheBarePath) {
    loadEnvironments({environment("noGateway", "ST1", link("AEM", "https://content.example"))});
    EXPECT_EQ(B::getFinancialStatus("A1").endpointString(), "/api/digital/accounts/A1/financial-status");
    EXPECT_EQ(B::addressValidations().endpointString(), "/api/digital/address-validations");
}

// The same character is treated differently by position. In a path segment "/", "?" and "#" are
// encoded while "&" and "=" stay; in a query value "&", "=" and "#" are encoded while "/" and "?"
// stay. So postPayment with "a&b=c" twice gives accounts/a&b=c in the path but
// isGuestPay=a%26b%3Dc in the query.
TEST_F(BillingEndPointTest, HostileValuesStayInsideTheirSegmentOrValue) {
    loadBilingualEnvironment();
    setLanguages({"en-US"});
    // Equals the English gateway link of the bilingual environment, so it has to change together
    // with that helper.
    const std::string base = "https://mule.example";
    struct Case {
        B endpoint;
        std::string expected;
    };
    // A segment that is ".." as a whole has its dots encoded, whereas in "../x" encoding the slash
    // is enough. "%@" is also the placeholder text, so its "%" must come out as %25 and not be
    // filled again. An empty id leaves two slashes in a row and is not rejected.
    const std::vector<Case> cases{
        {B::getFinancialStatus("a/b"), base + "/api/digital/accounts/a%2Fb/financial-status"},
        {B::getFinancialStatus("../x"), base + "/api/digital/accounts/..%2Fx/financial-status"},
        {B::getFinancialStatus(".."), base + "/api/digital/accounts/%2E%2E/financial-status"},
        {B::deletePaymentMethod("A1", "x?y=1#z"),
         base + "/api/digital/pay/accounts/A1/payment-methods/x%3Fy=1%23z?isCheckAutoPayDiscount=true"},
        {B::postPayment("a&b=c", "a&b=c", "x?y=1#z"),
         base + "/api/digital/pay/accounts/a&b=c/payment?isGuestPay=a%26b%3Dc&isUsgBan=x?y%3D1%23z"},
        {B::paymentPolicy("a&b=c", "../x"),
         base + "/api/digital/pay/payment-channel-policy?actorId=a%26b%3Dc&actorChannel=../x"},
        {B::putEBill("%@"), base + "/api/digital/accounts/%25@/e-bill"},
        {B::getFinancialStatus(""), base + "/api/digital/accounts//financial-status"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.endpoint.endpointString(), c.expected);
    }
}

} // namespace billing_end_point_tests
} // namespace veltro
