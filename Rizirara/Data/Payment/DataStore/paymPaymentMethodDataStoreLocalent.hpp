#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Payment/DataStore/PaymentMethodDataStore.hpp"

namespace rizirara {

// The stored methods from the resource "paymentMethods" (any account). The
// changes, additions and checks are not served locally: they answer
// error_INTERNAL rather than calling neither closure, so that a caller put on
// this store by mistake is told so instead of waiting under its loading
// indicator for an answer that never comes.
class paymPaymentMethodDataStoreLocalent : public DataStoreLocal, public PaymentMethodDataStore {
public:
    void updatePaymentMethod(const std::string& paymentMethodId, const std::string& accountId, const std::string& data,
                             Success success, Failure failure) override;
    void deletePaymentMethod(const std::string& paymentMethodId, const std::string& accountId, const std::string& data,
                             Success success, Failure failure) override;
    void getPaymentMethods(const std::string& accountId, Success success, Failure failure) override;
    void submitPaymentMethod(const std::string& accountId, const std::string& data, Success success,
                             Failure failure) override;
    void validatePaymentMethod(const std::string& data, Success success, Failure failure) override;
};

} // namespace rizirara
