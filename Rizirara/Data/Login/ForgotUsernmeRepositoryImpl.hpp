#pragma once

#include <memory>

#include "Rizirara/Data/Login/ForgotUsernameDataStore.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Login/ForgotUsernameRepository.hpp"

namespace rizirara {

// Forgot user name for the current account (read on every call); nothing is
// cached, failures are read as sales error bodies.
class ForgotUsernmeRepositoryImpl : public ForgotUsernameRepository {
public:
    ForgotUsernmeRepositoryImpl();
    ForgotUsernmeRepositoryImpl(std::shared_ptr<ForgotUsernameDataStore> datastore,
                                std::shared_ptr<AccountsInteractor> accountsInteractor);

    // Neither a phone number nor an e-mail address fails with error_INTERNAL at once.
    void postForgotUsername(const std::optional<std::string>& phoneNumber, const std::optional<std::string>& email,
                            Success success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<ForgotUsernameDataStore> datastore;
    std::shared_ptr<AccountsInteractor> accountsInteractor;
};

} // namespace rizirara
