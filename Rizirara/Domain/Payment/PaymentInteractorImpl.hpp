#pragma once

#include <memory>

#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"

namespace rizirara {

// Every payment operation of the screens; made where it is used. Everything
// but the wallet networks goes to the payment repository unchanged.
class PaymentInteractorImpl : public PaymentInteractor {
public:
    PaymentInteractorImpl();
    explicit PaymentInteractorImpl(std::shared_ptr<PaymentRepository> paymentRepository);

    void postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayment(std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity,
                     PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayment(std::shared_ptr<ApplePayRequestEntity> applePayPaymentEntity, PaymentBlock success,
                     FailureBlock failure) override;
    // The card networks the wallet may offer and whether wallet payments are
    // allowed, from the first policy record of the caller's kind (one with a
    // guest part for a guest, else one with a one-time part); that record's
    // one-time allowed methods decide. Always answers, exactly once: every
    // failure and every missing piece gives no networks and false.
    void getApplePayNetworksAndEligibility(bool isGuest, NetworksBlock success,
                                           ShowStatusBlock showStatusBlock) override;
    void getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity, PayOffBlock success,
                    FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment, std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment,
                    std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment, std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getFuturePayments(FuturePaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    std::shared_ptr<PaymentRepository> paymentRepository;
};

} // namespace rizirara
