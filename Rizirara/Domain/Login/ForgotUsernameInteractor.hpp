#pragma once

#include "Rizirara/Domain/Login/ForgotUsernameRepository.hpp"

namespace rizirara {

class ForgotUsernameInteractor {
public:
    using Success = ForgotUsernameRepository::Success;

    virtual ~ForgotUsernameInteractor() = default;
    virtual void postForgotUsername(const std::optional<std::string>& phoneNumber,
                                    const std::optional<std::string>& email, Success success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
