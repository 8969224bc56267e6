#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"

namespace rizirara {

// What the sign-in and the accounts service need of the users repository.
class UsersRepository {
public:
    using UsersSuccess = std::function<void(std::shared_ptr<UserEntityList>)>;
    using UserSuccess = std::function<void(std::shared_ptr<UserEntity>)>;

    virtual ~UsersRepository() = default;
    virtual void getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual std::shared_ptr<UserEntity> getMAGUserData() = 0;
};

} // namespace rizirara
