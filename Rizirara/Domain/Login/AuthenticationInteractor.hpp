#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"

namespace rizirara {

// The one road by which the application signs a device or a person in and out.
class AuthenticationInteractor {
public:
    using UserSuccess = std::function<void(std::shared_ptr<UserEntity>)>;

    virtual ~AuthenticationInteractor() = default;

    virtual void login(const std::string& username, const std::string& password, UserSuccess success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void magLogin(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void biometricLogin(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAuthStatus(VoidBlock success, FailureBlock failure, ShowStatusBlock statusBlock) = 0;
    virtual void logout() = 0;
};

} // namespace rizirara
