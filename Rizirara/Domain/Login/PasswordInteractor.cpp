#include "Rizirara/Domain/Login/PasswordInteractor.hpp"

#include <utility>

#include "Rizirara/Data/Login/PasswordRepositoryImpl.hpp"

namespace rizirara {

PasswordInteractor::PasswordInteractor() : PasswordInteractor(std::make_shared<PasswordRepositoryImpl>()) {}

PasswordInteractor::PasswordInteractor(std::shared_ptr<PasswordRepository> passwordRepository)
    : passwordRepository(std::move(passwordRepository)) {}

void PasswordInteractor::forgotPassword(const std::string& userName, ForgotSuccess success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) {
    auto repository = passwordRepository;
    repository->forgotPassword(
        userName,
        [repository, success](std::shared_ptr<PasswordEntity> entity) { if (success) success(std::move(entity)); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

void PasswordInteractor::resetPassword(const std::string& transactionID, const std::string& newPassword,
                                       ResetSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = passwordRepository;
    repository->resetPassword(
        transactionID, newPassword, [repository, success](bool) { if (success) success(true); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
