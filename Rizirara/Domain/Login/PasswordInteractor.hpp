#pragma once

#include <memory>

#include "Rizirara/Domain/Login/PasswordInteractorProtocol.hpp"

namespace rizirara {

// Password recovery for a person who is not signed in.
class PasswordInteractor : public PasswordInteractorProtocol {
public:
    PasswordInteractor();
    explicit PasswordInteractor(std::shared_ptr<PasswordRepository> passwordRepository);

    void forgotPassword(const std::string& userName, ForgotSuccess success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    // `success` receives true.
    void resetPassword(const std::string& transactionID, const std::string& newPassword, ResetSuccess success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<PasswordRepository> passwordRepository;
};

} // namespace rizirara
