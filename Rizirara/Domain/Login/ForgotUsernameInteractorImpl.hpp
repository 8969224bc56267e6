#pragma once

#include <memory>

#include "Rizirara/Domain/Login/ForgotUsernameInteractor.hpp"

namespace rizirara {

class ForgotUsernameInteractorImpl : public ForgotUsernameInteractor {
public:
    ForgotUsernameInteractorImpl();
    explicit ForgotUsernameInteractorImpl(std::shared_ptr<ForgotUsernameRepository> repository);

    // `success` receives true.
    void postForgotUsername(const std::optional<std::string>& phoneNumber, const std::optional<std::string>& email,
                            Success success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<ForgotUsernameRepository> repository;
};

} // namespace rizirara
