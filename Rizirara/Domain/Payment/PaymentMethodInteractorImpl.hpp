#pragma once

#include <memory>

#include "Rizirara/Domain/Payment/PaymentMethodInteractor.hpp"

namespace rizirara {

// The stored payment methods of the account for the screens; made where it
// is used. Everything but the validation verdict and the automatic-payment
// discount goes to the repository unchanged.
class PaymentMethodInteractorImpl : public PaymentMethodInteractor {
public:
    PaymentMethodInteractorImpl();
    explicit PaymentMethodInteractorImpl(std::shared_ptr<PaymentMethodRepository> paymentMethodRepository);

    void updatePaymentMethod(const std::string& paymentMethodId,
                             std::shared_ptr<UpdateCreditPaymentMethodEntity> creditCardEntity, VoidBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void updatePaymentMethod(const std::string& paymentMethodId,
                             std::shared_ptr<UpdateCheckingPaymentMethodEntity> checkingEntity, VoidBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void updatePaymentMethod(const std::string& paymentMethodId,
                             std::shared_ptr<UpdatePaymentMethodForAutoPayEntity> autoPayUpdateEntity,
                             VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void deletePaymentMethod(const std::string& paymentMethodId,
                             std::shared_ptr<DeletePaymentMethodRequestEntity> deletePaymentEntity, VoidBlock success,
                             FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPaymentMethods(PaymentMethodsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void submitPaymentMethod(std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity,
                             PaymentMethodIdBlock success, FailureBlock failure,
                             ShowStatusBlock showStatusBlock) override;
    void submitPaymentMethod(std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity,
                             PaymentMethodIdBlock success, FailureBlock failure,
                             ShowStatusBlock showStatusBlock) override;
    void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) override;
    // Whether the server found the details valid; an answer without a verdict is not valid.
    void validatePaymentMethod(
        std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity, BoolBlock success,
        FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // Over the automatic-payment codes in batch processing: whether one is
    // already on the account, the sum of their available discounts, and the
    // sum of the current discounts of those on the account.
    void getAutoPaymentDiscount(DiscountBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    // Given at construction and kept for the interactor's life (the account id
    // of its repository is the one current then). The field is private, so a
    // setter could serve only this class, which never replaces it: the
    // constructor is where another repository is given.
    std::shared_ptr<PaymentMethodRepository> paymentMethodRepository;
};

} // namespace rizirara
