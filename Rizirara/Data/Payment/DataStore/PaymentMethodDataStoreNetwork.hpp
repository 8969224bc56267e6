/*
 * Declares the gateway side of the stored-payment-method contract. It joins two bases:
 * PaymentMethodDataStore gives the operations callers see, and BaseDataStore does the sending. The
 * class adds no fields, so nothing is carried from one call to the next.
 */
#pragma once

#include "Rizirara/Data/Payment/DataStore/PaymentMethodDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace rizirara {

// The stored payment methods of an account on the gateway.
class PaymentMethodDataStoreNetwork : public veltro::BaseDataStore, public PaymentMethodDataStore {
public:
    void updatePaymentMethod(const std::string& paymentMethodId, const std::string& accountId, const std::string& data,
                             Success success, Failure failure) override;
    void deletePaymentMethod(const std::string& paymentMethodId, const std::string& accountId, const std::string& data,
                             Success success, Failure failure) override;
    void getPaymentMethods(const std::string& accountId, Success success, Failure failure) override;
    void submitPaymentMethod(const std::string& accountId, const std::string& data, Success success,
                             Failure failure) override;
    void validatePaymentMethod(const std::string& data, Success success, Failure failure) override;

private:
    // Common route of the public operations. The data pointer may be null for a request without a
    // body; it is read and copied before send returns, so the caller's string need not outlive the
    // call.
    void send(const veltro::EndPointProtocol& endpoint, const std::string* data, Success success, Failure failure);
};

} // namespace rizirara
