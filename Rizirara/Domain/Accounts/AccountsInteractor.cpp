#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"

#include <algorithm>

#include "Rizirara/Data/Accounts/AccountsRepositoryImpl.hpp"

namespace rizirara {

AccountsInteractor::AccountsInteractor() : AccountsInteractor(std::make_shared<AccountsRepositoryImpl>()) {}

AccountsInteractor::AccountsInteractor(std::shared_ptr<AccountsRepository> accountsRepository)
    : accountsRepository(std::move(accountsRepository)) {}

void AccountsInteractor::getPrimaryAccountId(AccountIdBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->getPrimaryAccountId(
        [repository, success](std::string accountId) { if (success) success(std::move(accountId)); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void AccountsInteractor::sendNotification(NotificationRequest::Setting type, NotificationBlock success,
                                          FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->sendNotification(
        type, [repository, success](std::shared_ptr<NotificationEntity> entity) { if (success) success(entity); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void AccountsInteractor::getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->getTextCapablePTNs(
        [repository, success](std::shared_ptr<TextCapablePTNEntity> entity) { if (success) success(entity); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void AccountsInteractor::isDeviceTextCapable(BoolBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    auto mdn = repository->getDeviceMDN();
    if (!mdn) {
        if (success) success(false);
        return;
    }
    repository->getTextCapablePTNs(
        [repository, success, mdn = *mdn](std::shared_ptr<TextCapablePTNEntity> entity) {
            const auto& numbers = entity->textCapablePTNs;
            if (success) success(std::find(numbers.begin(), numbers.end(), mdn) != numbers.end());
        },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

std::string AccountsInteractor::getCurrentAccountId() { return accountsRepository->getCurrentAccountId(); }

void AccountsInteractor::getCurrentAccount(AccountBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->getPrimaryAccountId(
        [repository, success, failure, showStatusBlock](std::string accountId) {
            repository->getAccount(accountId, success, failure, showStatusBlock);
        },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        showStatusBlock);
}

void AccountsInteractor::getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->getAccount(
        accountId, [repository, success](std::shared_ptr<AccountEntity> entity) { if (success) success(entity); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void AccountsInteractor::sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success,
                                                     FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = accountsRepository;
    repository->sendVideoChoiceNotification(
        ptn, [repository, success](std::shared_ptr<NotificationEntity> entity) { if (success) success(entity); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
