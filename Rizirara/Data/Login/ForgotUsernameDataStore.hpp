/*
 * Defines the interface through which the repository asks for a forgotten user name, so that a
 * store other than the network one can be passed to it.
 */
#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class ForgotUsernameDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~ForgotUsernameDataStore() = default;
    virtual void postForgotUsername(const std::optional<std::string>& phoneNumber,
                                    const std::optional<std::string>& email, const std::string& accountId,
                                    Success success, Failure failure) = 0;
};

} // namespace rizirara
