/*
 * Defines the operations on payment methods: adding, changing, deleting, listing and validating
 * them, and asking about autopay and its discount. Results arrive through success or failure
 * callbacks, with a separate one for status. The callback types for lists and ids come from the
 * repository, while the discount and yes-or-no ones are declared here.
 */
#pragma once

#include <functional>

#include "Rizirara/Domain/Payment/PaymentMethodRepository.hpp"

namespace rizirara {

// Callers hold implementations through this type. The update and submit overloads are told apart
// by the entity pointer alone, so a bare nullptr there does not compile.
class PaymentMethodInteractor {
public:
    using PaymentMethodsBlock = PaymentMethodRepository::PaymentMethodsBlock;
    using PaymentMethodIdBlock = PaymentMethodRepository::PaymentMethodIdBlock;
    using MethodsAndAutopayBlock = PaymentMethodRepository::MethodsAndAutopayBlock;
    using DiscountBlock = std::function<void(bool hasExistingDiscount, float availableDiscount, float currentDiscount)>;
    using BoolBlock = std::function<void(bool)>;

    virtual ~PaymentMethodInteractor() = default;
    // The id is a separate argument because the update entity has no field of its own for it.
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdateCreditPaymentMethodEntity> creditCardEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdateCheckingPaymentMethodEntity> checkingEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Carries just the autopay change, so a caller need not supply a nickname, expiry date or
    // primary flag.
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdatePaymentMethodForAutoPayEntity> autoPayUpdateEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void deletePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<DeletePaymentMethodRequestEntity> deletePaymentEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPaymentMethods(PaymentMethodsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    // Success delivers a PaymentMethodIdBlock result rather than the plain VoidBlock of update and
    // delete.
    virtual void submitPaymentMethod(std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity,
                                     PaymentMethodIdBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) = 0;
    virtual void submitPaymentMethod(std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity,
                                     PaymentMethodIdBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) = 0;
    // The callback takes two floats in a row, available before current, and the compiler will not
    // notice if a receiver swaps them.
    virtual void getAutoPaymentDiscount(DiscountBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
    // The verdict is the bool given to success, so a receiver must check its value: success being
    // called does not by itself mean the method is valid.
    virtual void validatePaymentMethod(
        std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity, BoolBlock success,
        FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
