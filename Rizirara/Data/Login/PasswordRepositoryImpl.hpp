#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Login/PasswordDataStore.hpp"
#include "Rizirara/Domain/Login/PasswordRepository.hpp"

namespace rizirara {

// Password recovery for the account current when the repository is made;
// nothing is cached, failures are read as sales error bodies.
class PasswordRepositoryImpl : public PasswordRepository {
public:
    PasswordRepositoryImpl();
    PasswordRepositoryImpl(std::string accountId, std::shared_ptr<PasswordDataStore> dataStore);

    void forgotPassword(const std::string& userName, ForgotSuccess success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void resetPassword(const std::string& transactionID, const std::string& newPassword, ResetSuccess success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::string accountId;
    std::shared_ptr<PasswordDataStore> dataStore;
};

} // namespace rizirara
