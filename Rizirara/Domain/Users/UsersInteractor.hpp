#pragma once

#include "Rizirara/Domain/Users/UsersInteractorProtocol.hpp"

namespace rizirara {

// Makes a new users repository for every call.
class UsersInteractor : public UsersInteractorProtocol {
public:
    UsersInteractor() = default;

    void getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void checkIsAAAOProfileExists(BoolSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPrimaryAccount(AccountSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getUserRole(RoleSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The changes send the record's current value for its id; a user without
    // an id fails with error_INTERNAL and sends nothing.
    void updateEmailID(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void updateUsername(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void updatePassword(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void isDeviceUserWithSupportedATST(DeviceUserSuccess success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) override;
    std::shared_ptr<UserEntity> getMAGUserData() override;
};

} // namespace rizirara
