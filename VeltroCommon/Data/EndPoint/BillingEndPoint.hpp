/*
 * Declares a small value type that stands for one billing call: a case plus the texts for its
 * path. Callers get one from a static factory and read the URL and verb through the
 * EndPointProtocol overrides.
 */
#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The gateway calls of the bill and payment features. Every URL is built on
// the gateway base link of the current environment, afresh on every read.
class BillingEndPoint final : public EndPointProtocol {
public:
    // Each enumerator needs a row in the route table of the source file, whose size is also
    // written there by hand. The table lists its rows in this same order.
    enum class Case {
        getFinancialStatus,
        getPaymentMethods,
        postPaymentMethods,
        updatePaymentMethod,
        deletePaymentMethod,
        paymentPastPayments,
        postPayment,
        putBillingContact,
        getBillingContact,
        getFuturePayments,
        getEBill,
        putEBill,
        postPayoff,
        postPartialPayment,
        downloadBillPDF,
        paymentPolicy,
        putSubscriberContact,
        validatePaymentMethod,
        addressValidations,
    };

    static BillingEndPoint getFinancialStatus(std::string accountId);
    static BillingEndPoint getPaymentMethods(std::string accountId);
    static BillingEndPoint postPaymentMethods(std::string accountId);
    static BillingEndPoint updatePaymentMethod(std::string accountId, std::string paymentMethodId);
    static BillingEndPoint deletePaymentMethod(std::string accountId, std::string paymentMethodId);
    static BillingEndPoint paymentPastPayments(std::string accountId);
    // Three strings in a row: the compiler cannot notice swapped arguments.
    static BillingEndPoint postPayment(std::string accountId, std::string isGuestPay, std::string isUsgBan);
    static BillingEndPoint putBillingContact(std::string accountId);
    static BillingEndPoint getBillingContact(std::string accountId);
    static BillingEndPoint getFuturePayments(std::string accountId);
    static BillingEndPoint getEBill(std::string accountId);
    static BillingEndPoint putEBill(std::string accountId);
    static BillingEndPoint postPayoff(std::string accountId, std::string subscriberId);
    static BillingEndPoint postPartialPayment(std::string accountId, std::string subscriberId);
    static BillingEndPoint downloadBillPDF(std::string accountId, std::string subscriberId);
    static BillingEndPoint paymentPolicy(std::string actorId, std::string actorChannel);
    static BillingEndPoint putSubscriberContact(std::string accountId);
    static BillingEndPoint validatePaymentMethod();
    static BillingEndPoint addressValidations();

    // Tells apart calls that share a URL, such as updatePaymentMethod and deletePaymentMethod.
    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    // Private, so that a case cannot be paired from outside with the wrong number of values.
    BillingEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    // Ordered as the marks in the template; empty for the two calls without parameters.
    std::vector<std::string> values_;
};

} // namespace veltro
