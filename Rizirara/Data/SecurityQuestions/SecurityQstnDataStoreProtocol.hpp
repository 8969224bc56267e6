#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway requests of the security-question service; the first argument
// is the account id.
class SecurityQstnDataStoreProtocol {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~SecurityQstnDataStoreProtocol() = default;

    virtual void getSecurityQstns(const std::string& accountId, Success success, Failure failure) = 0;
    virtual void submitAnswer(const std::string& accountId, std::shared_ptr<SecurityQstnsEntity> entity,
                              Success success, Failure failure) = 0;
    virtual void submitPin(const std::string& accountId, const std::string& currentPin, const std::string& newPin,
                           Success success, Failure failure) = 0;
};

} // namespace rizirara
