/*
 * Passes payment method requests to one shared repository and hands the answers back through the
 * caller's callbacks. Update, delete, submit and list calls go through as they are, while
 * validation and the automatic-payment discount put a lambda in front of success that reduces the
 * answer first. The success and failure callbacks travel together with the repository's shared
 * pointer; showStatusBlock is moved on without it. No call changes the interactor's own state, so
 * the calls need no order among themselves.
 */
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"

#include <algorithm>
#include <utility>

#include "Rizirara/Data/Payment/Repository/PaymentMethodRepositoryImpl.hpp"

namespace rizirara {

// Delegates to the other constructor, so the field is set in one place whichever way the
// interactor is built.
PaymentMethodInteractorImpl::PaymentMethodInteractorImpl()
    : PaymentMethodInteractorImpl(PaymentMethodRepositoryImpl::make()) {}

// The parameter has the field's name: inside the parentheses of the initializer it is the
// parameter, which is moved from. Code added to the body would see that emptied parameter under
// this name, not the field. The pointer must not be null, as the methods call through it without a
// check.
PaymentMethodInteractorImpl::PaymentMethodInteractorImpl(
    std::shared_ptr<PaymentMethodRepository> paymentMethodRepository)
    : paymentMethodRepository(std::move(paymentMethodRepository)) {}

void PaymentMethodInteractorImpl::updatePaymentMethod(const std::string& paymentMethodId,
                                                      std::shared_ptr<UpdateCreditPaymentMethodEntity> creditCardEntity,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    // A reference to the field, so the shared pointer is not copied at this point.
    const auto& kept = paymentMethodRepository;
    // The repository pointer goes into keepingAlive beside each of the two callbacks, the
    // counterpart of the kept capture written out in validatePaymentMethod. The entity and the
    // callbacks are moved, so nothing here may use them after this call.
    kept->updatePaymentMethod(paymentMethodId, std::move(creditCardEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

// The entity's type alone picks the overload, both here and in the repository, so a new kind of
// update needs its own pair of methods.
void PaymentMethodInteractorImpl::updatePaymentMethod(const std::string& paymentMethodId,
                                                      std::shared_ptr<UpdateCheckingPaymentMethodEntity> checkingEntity,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->updatePaymentMethod(paymentMethodId, std::move(checkingEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::updatePaymentMethod(
    const std::string& paymentMethodId, std::shared_ptr<UpdatePaymentMethodForAutoPayEntity> autoPayUpdateEntity,
    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->updatePaymentMethod(paymentMethodId, std::move(autoPayUpdateEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::deletePaymentMethod(
    const std::string& paymentMethodId, std::shared_ptr<DeletePaymentMethodRequestEntity> deletePaymentEntity,
    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->deletePaymentMethod(paymentMethodId, std::move(deletePaymentEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::getPaymentMethods(PaymentMethodsBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->getPaymentMethods(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                            std::move(showStatusBlock));
}

// Success receives the id of the payment method as a string, where the update and delete calls
// report only that they are done.
void PaymentMethodInteractorImpl::submitPaymentMethod(
    std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity, PaymentMethodIdBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->submitPaymentMethod(std::move(paymentMethodCreditEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::submitPaymentMethod(
    std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity, PaymentMethodIdBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->submitPaymentMethod(std::move(paymentMethodCheckingEntity), keepingAlive(kept, std::move(success)),
                              keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success,
                                                                     FailureBlock failure,
                                                                     ShowStatusBlock showStatusBlock) {
    const auto& kept = paymentMethodRepository;
    kept->getPrimaryPaymentMethodsAndAutopay(keepingAlive(kept, std::move(success)),
                                             keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::validatePaymentMethod(
    std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity, BoolBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The lambda below captures this shared pointer by value: the repository lives at least as
    // long as the callback does, even if the interactor is gone before the answer comes.
    auto kept = paymentMethodRepository;
    kept->validatePaymentMethod(
        std::move(paymentMethodValidationRequestEntity),
        [kept, success](std::shared_ptr<PaymentMethodValidationEntity> validation) {
            // Three cases end as false: no validation object, one whose isValid is empty, and one
            // whose isValid is false. Only a present true gives true. An empty success is skipped
            // instead of called.
            if (success) success(validation && validation->isValid.value_or(false));
        },
        keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void PaymentMethodInteractorImpl::getAutoPaymentDiscount(DiscountBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    auto kept = paymentMethodRepository;
    // The repository hands over the raw codes and the sums are formed in the callback. With two
    // codes that pass the tests, one existing (available 10, current 5) and one not (available 10,
    // current 0), success gets true, 20 and 5. An empty list gives false, 0 and 0.
    kept->getMacsInPaymentMethods(
        [kept, success](std::vector<std::shared_ptr<MacEntity>> codes) {
            bool hasExistingDiscount = false;
            float available = 0;
            float current = 0;
            for (const auto& code : codes) {
                // The pointer is tested before macType is read through it, and macType before it
                // is dereferenced below; a code lacking either adds nothing.
                if (!code || !code->macType) {
                    continue;
                }
                const auto& kinds = *code->macType;
                // A code can carry several kinds, and autopay anywhere among them is enough.
                const bool autopay = std::find(kinds.begin(), kinds.end(), veltro::MACType::autopay) != kinds.end();
                if (!autopay || !code->batchProcessInd) {
                    continue;
                }
                if (code->isExisting) {
                    current += code->currentDiscount;
                    hasExistingDiscount = true;
                }
                // Outside the existing test on purpose of the total: available covers the codes
                // already on the account as well as the others, so available and current overlap.
                // A code listed twice is counted twice.
                available += code->availableDiscount;
            }
            if (success) success(hasExistingDiscount, available, current);
        },
        keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
