/*
 * Declares the contract for paying a bill, paying off a balance, and fetching what surrounds a
 * payment, such as future payments, the policy and the bill file. Each call returns nothing and
 * reports through its callbacks. The payment and payoff requests are overloaded by the entity that
 * describes the means of payment, so choosing the entity chooses the request.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"

namespace rizirara {

// For the calls that move money, failure does not prove that nothing was paid.
// PaymentOutcomeRule::ofFailure sorts the error: a time-out is unknown, the code for an accepted
// payment without confirmation is acceptedUnreadable, and a missing error is refused. A caller
// should consult it before offering another try.
class PaymentRepository {
public:
    using PaymentBlock = std::function<void(std::shared_ptr<PaymentEntity>)>;
    using FuturePaymentsBlock = std::function<void(std::vector<std::shared_ptr<FuturePayment>>)>;
    using PayOffBlock = std::function<void(std::shared_ptr<PayOffEntity>)>;
    using FileBlock = std::function<void(std::filesystem::path)>;
    using TokenBlock = std::function<void(std::string token)>;
    using PaymentPolicyBlock = std::function<void(std::shared_ptr<PaymentPolicyEntity>)>;

    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~PaymentRepository() = default;
    // The postPayment overloads share PaymentBlock, so a caller can handle the result alike
    // whichever entity it paid with.
    virtual void postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity, PaymentBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayment(std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity,
                             PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The one postPayment overload without a ShowStatusBlock, so code that treats the overloads
    // alike, such as a template, has to allow for the shorter list.
    virtual void postPayment(std::shared_ptr<ApplePayRequestEntity> applePaypaymentEntity, PaymentBlock success,
                             FailureBlock failure) = 0;
    virtual void getFuturePayments(FuturePaymentsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    // partialPayment stands apart from the entity and comes first in each payoff overload;
    // payments have no such flag.
    virtual void postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayoff(bool partialPayment, std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void postPayoff(bool partialPayment,
                            std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Takes a ShowStatusBlock, unlike the ApplePayRequestEntity overload of postPayment.
    virtual void postPayoff(bool partialPayment, std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                            PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Success receives a file path and not the bytes, so the receiver opens the file itself.
    virtual void downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Has no ShowStatusBlock. The card number is passed by reference, so an implementation that
    // needs it after returning must take its own copy.
    virtual void getEphemeralToken(const std::string& cardNumber, TokenBlock success, FailureBlock failure) = 0;
    virtual void getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
