#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The requests of the users service.
class UsersDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~UsersDataStore() = default;
    virtual void getUsers(Success success, Failure failure) = 0;
    virtual void getUserProfileRole(Success success, Failure failure) = 0;
    virtual void updateUsername(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                                Failure failure) = 0;
    virtual void updateEmailID(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                               Failure failure) = 0;
    virtual void updatePassword(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                                Failure failure) = 0;
};

} // namespace rizirara
