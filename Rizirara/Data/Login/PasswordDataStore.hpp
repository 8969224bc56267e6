/*
 * Defines password recovery as two requests: the first names the account and the user, the second
 * carries the transaction id that links the new password to the first.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class PasswordDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~PasswordDataStore() = default;
    virtual void forgotPassword(const std::string& acountId, const std::string& userName, Success success,
                                Failure failure) = 0;
    virtual void resetPassword(const std::string& transactionID, const std::string& newPassword, Success success,
                               Failure failure) = 0;
};

} // namespace rizirara
