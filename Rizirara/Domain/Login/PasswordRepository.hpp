#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Login/PasswordEntity.hpp"

namespace rizirara {

// Password recovery: start it for a user name, then send the new password.
class PasswordRepository {
public:
    using ForgotSuccess = std::function<void(std::shared_ptr<PasswordEntity>)>;
    using ResetSuccess = std::function<void(bool)>;

    virtual ~PasswordRepository() = default;
    virtual void forgotPassword(const std::string& userName, ForgotSuccess success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void resetPassword(const std::string& transactionID, const std::string& newPassword,
                               ResetSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
