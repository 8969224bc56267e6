/*
 * Sets the contract for reading, adding, changing, deleting and checking stored payment methods,
 * so that a network store and a local one can stand in for each other. The closures are the
 * connection manager's own types, which lets a store pass them on without wrapping.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The stored-payment-method requests; bodies arrive as ready JSON and answers
// leave raw.
class PaymentMethodDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~PaymentMethodDataStore() = default;
    // The method's id comes before the account's; both are plain strings, so a swapped pair would
    // still compile.
    virtual void updatePaymentMethod(const std::string& paymentMethodId, const std::string& accountId,
                                     const std::string& data, Success success, Failure failure) = 0;
    virtual void deletePaymentMethod(const std::string& paymentMethodId, const std::string& accountId,
                                     const std::string& data, Success success, Failure failure) = 0;
    virtual void getPaymentMethods(const std::string& accountId, Success success, Failure failure) = 0;
    virtual void submitPaymentMethod(const std::string& accountId, const std::string& data, Success success,
                                     Failure failure) = 0;
    // Needs no account: the check rests on the body alone.
    virtual void validatePaymentMethod(const std::string& data, Success success, Failure failure) = 0;
};

} // namespace rizirara
