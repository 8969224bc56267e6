/*
 * Defines the payment operations offered to callers: paying, paying off, reading future payments
 * and the policy, fetching the bill and asking about wallet networks. Results come back through
 * callbacks, and nearly all callback types are borrowed from the repository so that an
 * implementation can pass them down without conversion. The networks callback is defined here
 * because its answer is worked out above the repository.
 */
#pragma once

#include <functional>
#include <vector>

#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Rizirara/Domain/Payment/PaymentRepository.hpp"

namespace rizirara {

// The overloads of postPayment and postPayoff are picked by the static type of the entity pointer,
// so a bare nullptr for the entity is ambiguous wherever several overloads take the same number of
// arguments.
class PaymentInteractor {
public:
    using PaymentBlock = PaymentRepository::PaymentBlock;
    using FuturePaymentsBlock = PaymentRepository::FuturePaymentsBlock;
    using PayOffBlock = PaymentRepository::PayOffBlock;
    using FileBlock = PaymentRepository::FileBlock;
    using PaymentPolicyBlock = PaymentRepository::PaymentPolicyBlock;
    using NetworksBlock = std::function<void(std::vector<platform::PKPaymentNetwork> networks, bool isEligible)>;

    virtual ~PaymentInteractor() = default;
    virtual void postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity, PaymentBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayment(std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity,
                             PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // This overload takes no status callback, unlike its siblings.
    virtual void postPayment(std::shared_ptr<ApplePayRequestEntity> applePayPaymentEntity, PaymentBlock success,
                             FailureBlock failure) = 0;
    virtual void getFuturePayments(FuturePaymentsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    // Whether the payoff is partial travels beside the entity rather than in it, so a caller must
    // keep the two in step.
    virtual void postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayoff(bool partialPayment, std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayoff(bool partialPayment,
                            std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayoff(bool partialPayment, std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    // There is no failure callback: an implementation has to express failure through the result,
    // as an empty list and false.
    virtual void getApplePayNetworksAndEligibility(bool isGuest, NetworksBlock success,
                                                   ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
