#include "Rizirara/Domain/Login/ForgotUsernameInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Login/ForgotUsernmeRepositoryImpl.hpp"

namespace rizirara {

ForgotUsernameInteractorImpl::ForgotUsernameInteractorImpl()
    : ForgotUsernameInteractorImpl(std::make_shared<ForgotUsernmeRepositoryImpl>()) {}

ForgotUsernameInteractorImpl::ForgotUsernameInteractorImpl(std::shared_ptr<ForgotUsernameRepository> repository)
    : repository(std::move(repository)) {}

void ForgotUsernameInteractorImpl::postForgotUsername(const std::optional<std::string>& phoneNumber,
                                                      const std::optional<std::string>& email, Success success,
                                                      FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    kept->postForgotUsername(
        phoneNumber, email, [kept, success](bool value) { if (success) success(value); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
