#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationRequest.hpp"
#include "Rizirara/Domain/Accounts/Notification/TextCapablePTNEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class AccountsRepository {
public:
    using AccountIdBlock = std::function<void(std::string)>;
    using AccountBlock = std::function<void(std::shared_ptr<AccountEntity>)>;
    using TextCapablePTNsBlock = std::function<void(std::shared_ptr<TextCapablePTNEntity>)>;
    using NotificationBlock = std::function<void(std::shared_ptr<NotificationEntity>)>;

    virtual ~AccountsRepository() = default;
    virtual std::string getCurrentAccountId() = 0;
    virtual void getPrimaryAccountId(AccountIdBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
    virtual void getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual std::optional<std::string> getDeviceMDN() = 0;
    virtual void sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
