#pragma once

#include "Rizirara/Domain/Login/PasswordRepository.hpp"

namespace rizirara {

class PasswordInteractorProtocol {
public:
    using ForgotSuccess = PasswordRepository::ForgotSuccess;
    using ResetSuccess = PasswordRepository::ResetSuccess;

    virtual ~PasswordInteractorProtocol() = default;
    virtual void forgotPassword(const std::string& userName, ForgotSuccess success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void resetPassword(const std::string& transactionID, const std::string& newPassword,
                               ResetSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
