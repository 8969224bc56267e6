#pragma once

#include <memory>

#include "Rizirara/Domain/Accounts/AccountsInteractorProtocol.hpp"

namespace rizirara {

// The account facade: made where it is used, e.g.
// `AccountsInteractor().getCurrentAccountId()`. Each instance has its own
// repository, kept alive by every call until its callbacks have run. No
// screen of the application asks for the text-capable numbers or whether the
// device takes texts, nor sends the video-choice link, yet: the security
// screens offer their reminder texts without that check.
class AccountsInteractor : public AccountsInteractorProtocol {
public:
    AccountsInteractor();
    explicit AccountsInteractor(std::shared_ptr<AccountsRepository> accountsRepository);

    void getPrimaryAccountId(AccountIdBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    // Whether the device's number is one of the account's text-capable numbers
    // (exact text); false at once when the device has no number.
    void isDeviceTextCapable(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The signed-in session's account id, else the device session's, else "".
    std::string getCurrentAccountId() override;
    // The record of the users list's primary account; the status block can be called twice.
    void getCurrentAccount(AccountBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;
    void sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<AccountsRepository> accountsRepository;
};

} // namespace rizirara
