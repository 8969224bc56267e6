#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

namespace rizirara {

// The users facade the screens and the sign-in use.
class UsersInteractorProtocol {
public:
    using UsersSuccess = std::function<void(std::shared_ptr<UserEntityList>)>;
    using UserSuccess = std::function<void(std::shared_ptr<UserEntity>)>;
    using AccountSuccess = std::function<void(std::shared_ptr<AccountSecurityContexts>)>;
    using BoolSuccess = std::function<void(bool)>;
    using RoleSuccess = std::function<void(veltro::AccountRoleType)>;
    // (role is device_user, isSupportedATST) of the primary context.
    using DeviceUserSuccess = std::function<void(std::pair<bool, bool>)>;

    virtual ~UsersInteractorProtocol() = default;
    virtual void checkIsAAAOProfileExists(BoolSuccess success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    virtual void getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimaryAccount(AccountSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getUserRole(RoleSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void updateUsername(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void updateEmailID(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePassword(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual std::shared_ptr<UserEntity> getMAGUserData() = 0;
    virtual void isDeviceUserWithSupportedATST(DeviceUserSuccess success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
