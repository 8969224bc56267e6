#pragma once

#include "Rizirara/Data/Payment/DataStore/PaymentDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Payments, payoffs, the payment policy, future payments and the bill on the
// gateway, and the card-token exchange on the tokenizer's own base link.
class PaymentDataStoreNetwork : public veltro::BaseDataStore, public PaymentDataStore {
public:
    void postPayment(const std::string& data, const std::string& accountId, const std::string& isGuestPay,
                     bool isUsgBan, Success success, Failure failure) override;
    void getPaymentPolicy(const std::string& actorId, const std::string& actorChannel, Success success,
                          Failure failure) override;
    void getFuturePayments(const std::string& accountId, Success success, Failure failure) override;
    // The partial-payment path when `partialPayment`, else the payoff path.
    void postPayoff(bool partialPayment, const std::string& accountId, const std::string& subscriptionID,
                    const std::string& data, Success success, Failure failure) override;
    // A bill larger than the preview shows is refused while it downloads.
    void downloadBillPDF(const std::string& accountId, const std::string& subscriptionId, Success success,
                         Failure failure) override;
    void getEphemeralToken(const std::string& data, Success success, Failure failure) override;
};

} // namespace rizirara
