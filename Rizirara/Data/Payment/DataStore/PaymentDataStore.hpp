/*
 * Sets the contract between payment callers and whatever carries their requests: the caller
 * serialises the body beforehand and parses the answer afterwards, and each call reports through
 * one of its two closures.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The payment requests of the gateway and the card tokenizer; bodies arrive as
// ready JSON and answers leave raw.
class PaymentDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~PaymentDataStore() = default;
    // The two flags differ in type: isGuestPay is passed on as text just as given, while the
    // network store turns isUsgBan into "true" or "false".
    virtual void postPayment(const std::string& data, const std::string& accountId, const std::string& isGuestPay,
                             bool isUsgBan, Success success, Failure failure) = 0;
    virtual void getFuturePayments(const std::string& accountId, Success success, Failure failure) = 0;
    // partialPayment selects the endpoint only; the body must already fit that choice.
    virtual void postPayoff(bool partialPayment, const std::string& accountId, const std::string& subscriptionID,
                            const std::string& data, Success success, Failure failure) = 0;
    virtual void downloadBillPDF(const std::string& accountId, const std::string& subscriptionId, Success success,
                                 Failure failure) = 0;
    // Takes no account, since the token exchange depends on the body alone.
    virtual void getEphemeralToken(const std::string& data, Success success, Failure failure) = 0;
    virtual void getPaymentPolicy(const std::string& actorId, const std::string& actorChannel, Success success,
                                  Failure failure) = 0;
};

} // namespace rizirara
