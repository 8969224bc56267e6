#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

// Asks the server to send the user name to a line or an e-mail address.
class ForgotUsernameRepository {
public:
    using Success = std::function<void(bool)>;

    virtual ~ForgotUsernameRepository() = default;
    virtual void postForgotUsername(const std::optional<std::string>& phoneNumber,
                                    const std::optional<std::string>& email, Success success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
