/*
 * Declares the contract between the payment method interactor and whatever carries out its
 * requests. Calls return nothing; results and errors come back through the callbacks, so a caller
 * must put its follow-up work there and not after the call. Request data goes in as shared
 * entities, and their type selects the overload. PaymentMethodInteractorImpl holds an
 * implementation by shared pointer and calls it through this interface.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/DeletePaymentMethodRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/MacEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCreditRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCheckingPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCreditPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdatePaymentMethodForAutoPayEntity.hpp"

namespace rizirara {

// The callback types are part of the contract: lists and entities arrive by value as shared
// pointers, so the receiver can keep them after the callback returns. An element or entity may be
// null, and the interactor tests for that before reading macs and validations.
class PaymentMethodRepository {
public:
    using PaymentMethodsBlock = std::function<void(std::vector<std::shared_ptr<PaymentMethodEntity>>)>;
    using MacsBlock = std::function<void(std::vector<std::shared_ptr<MacEntity>>)>;
    using PaymentMethodIdBlock = std::function<void(std::string paymentMethodId)>;
    using MethodsAndAutopayBlock =
        std::function<void(std::vector<std::shared_ptr<PaymentMethodEntity>>, bool hasAutopay)>;
    using ValidationBlock = std::function<void(std::shared_ptr<PaymentMethodValidationEntity>)>;

    // Virtual, so that deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~PaymentMethodRepository() = default;
    // The updatePaymentMethod overloads differ only in the entity type. A bare nullptr as the
    // entity is therefore ambiguous and does not compile; a null has to be a typed shared pointer.
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdateCreditPaymentMethodEntity> creditCardEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdateCheckingPaymentMethodEntity> checkingEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<UpdatePaymentMethodForAutoPayEntity> autoPayUpdateEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Takes an entity besides the id, so the id alone is not enough to ask for a deletion.
    virtual void deletePaymentMethod(const std::string& paymentMethodId,
                                     std::shared_ptr<DeletePaymentMethodRequestEntity> deletePaymentEntity,
                                     VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPaymentMethods(PaymentMethodsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    // Source of the automatic-payment discount: the interactor filters and sums this list, so the
    // codes are to be delivered unfiltered.
    virtual void getMacsInPaymentMethods(MacsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Unlike an update, no id goes in; it comes back through success.
    virtual void submitPaymentMethod(std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity,
                                     PaymentMethodIdBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) = 0;
    virtual void submitPaymentMethod(std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity,
                                     PaymentMethodIdBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) = 0;
    // One callback delivers the list and the hasAutopay flag together, so a caller need not match
    // up two answers.
    virtual void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) = 0;
    // Hands over the whole validation entity; the interactor turns it into a Boolean, with a null
    // entity or an empty isValid counting as false.
    virtual void validatePaymentMethod(
        std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity,
        ValidationBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
