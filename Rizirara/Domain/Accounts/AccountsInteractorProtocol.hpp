#pragma once

#include "Rizirara/Domain/Accounts/AccountsRepository.hpp"

namespace rizirara {

class AccountsInteractorProtocol {
public:
    using AccountIdBlock = AccountsRepository::AccountIdBlock;
    using AccountBlock = AccountsRepository::AccountBlock;
    using TextCapablePTNsBlock = AccountsRepository::TextCapablePTNsBlock;
    using NotificationBlock = AccountsRepository::NotificationBlock;
    using BoolBlock = std::function<void(bool)>;

    virtual ~AccountsInteractorProtocol() = default;
    virtual void getPrimaryAccountId(AccountIdBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCurrentAccount(AccountBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual std::string getCurrentAccountId() = 0;
    virtual void getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual void isDeviceTextCapable(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
    virtual void sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
