#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Payment/DataStore/PaymentMethodDataStore.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodRepository.hpp"

namespace rizirara {

// The stored payment methods of the account current when the repository was
// made. The list (methods and monthly adjustment codes) is cached as
// "paymentMethods" keyed by account, with every method's security code
// removed and its card, account and routing numbers masked to their last four
// digits; both list reads share that entry.
//
// Every addition, change and deletion the gateway accepted drops the cached
// list before its caller hears of it; a change or deletion also makes the
// Billing tab's call to action stale. A card number goes only to the card
// tokenizer: adding or checking a card sends its token instead.
class PaymentMethodRepositoryImpl : public PaymentMethodRepository,
                                    public std::enable_shared_from_this<PaymentMethodRepositoryImpl> {
public:
    // Over PaymentMethodDataStoreNetwork.
    static std::shared_ptr<PaymentMethodRepositoryImpl> make();
    explicit PaymentMethodRepositoryImpl(std::shared_ptr<PaymentMethodDataStore> dataStore);

    // A body that cannot be written fails with error_INTERNAL at once.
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
    void getMacsInPaymentMethods(MacsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // `success` gets the new method's id. An accepted addition whose answer
    // does not decode still drops the cached list, then fails with error_PARSER.
    void submitPaymentMethod(std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity,
                             PaymentMethodIdBlock success, FailureBlock failure,
                             ShowStatusBlock showStatusBlock) override;
    void submitPaymentMethod(std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity,
                             PaymentMethodIdBlock success, FailureBlock failure,
                             ShowStatusBlock showStatusBlock) override;
    // The whole list in the server's order, and whether a method pays automatically.
    void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) override;
    // A checking account is checked with its number; any other kind with its token.
    void validatePaymentMethod(
        std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity,
        ValidationBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // The list answer as it may be kept: no security code, and card, account
    // and routing numbers masked to their last four digits. The cache is a
    // file on disk that outlives the session, so no card or bank secret may
    // be stored there in clear; the screens show only the last four digits.
    static std::string scrubbedListAnswer(std::string body);

    const std::shared_ptr<PaymentMethodDataStore> dataStore;
    const std::string accountId;

private:
    // The step the three updates share. The removal shares it too
    // (`isDeletion`): the two differ only in the data store's
    // call, and both must mark the same cached answers stale. It takes the
    // record rather than its encoded data, so that a change of the automatic
    // payment also marks the payments to come stale.
    template <typename Entity>
    void changePaymentMethod(const std::string& paymentMethodId, const std::shared_ptr<Entity>& entity, bool isDeletion,
                             VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock);
    void readList(const std::string& function, std::function<void(std::shared_ptr<PaymentMethodEntityList>)> success,
                  FailureBlock failure, ShowStatusBlock showStatusBlock);
    void submitPaymentMethodMain(std::optional<std::string> data, PaymentMethodIdBlock success, FailureBlock failure);
    void validatePaymentMethodMain(const PaymentMethodValidationRequestEntity& request, ValidationBlock success,
                                   FailureBlock failure);
};

} // namespace rizirara
