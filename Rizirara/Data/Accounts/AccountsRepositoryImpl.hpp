#pragma once

#include <memory>

#include "Rizirara/Data/Accounts/AccountsDataStore.hpp"
#include "Rizirara/Domain/Accounts/AccountsRepository.hpp"

namespace rizirara {

// The account: session, users list and disk cache first ("singleAccount" per
// account id, stored before decoding; "textCapablePTNs" per current account
// id, stored once decoded), then the gateway. The text messages are never cached.
class AccountsRepositoryImpl : public AccountsRepository {
public:
    std::shared_ptr<AccountsDataStore> dataStore;

    std::string getCurrentAccountId() override;
    void getPrimaryAccountId(AccountIdBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;
    std::optional<std::string> getDeviceMDN() override;
    void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) override;

    AccountsRepositoryImpl();
    explicit AccountsRepositoryImpl(std::shared_ptr<AccountsDataStore> dataStore);
};

} // namespace rizirara
