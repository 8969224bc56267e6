#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Data/Users/UsersDataStore.hpp"
#include "Rizirara/Domain/Users/UsersRepository.hpp"

namespace rizirara {

// The users of the account: disk cache first ("allUsers", "userRole"),
// failures mapped to ErrorEntity, and the derivations the callers ask for.
class UsersRepositoryImpl : public UsersRepository {
public:
    using DataStoreKind = std::function<std::shared_ptr<UsersDataStore>()>;
    using AccountSuccess = std::function<void(std::shared_ptr<AccountSecurityContexts>)>;

    // Makes a new data store of `dataStore` for every request.
    DataStoreKind dataStore;

    UsersRepositoryImpl();
    explicit UsersRepositoryImpl(DataStoreKind dataStore);

    // The context marked primary of the first user, else its first context.
    virtual void getPrimaryAccount(AccountSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock);
    // The first user of the role-details answer.
    virtual void getUserProfileRole(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock);
    void getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    virtual void updateEmailID(std::shared_ptr<UserEntity> user, const std::string& userId, VoidBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock);
    virtual void updateUsername(std::shared_ptr<UserEntity> user, const std::string& userId, VoidBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock);
    virtual void updatePassword(std::shared_ptr<UserEntity> user, const std::string& userId, VoidBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock);
    // The first user of the list cached under the device session, also when
    // expired; nothing when there is none. No request.
    std::shared_ptr<UserEntity> getMAGUserData() override;

private:
    using Change = std::function<void(UsersDataStore&, std::shared_ptr<UserEntity>, const std::string&,
                                      UsersDataStore::Success, UsersDataStore::Failure)>;
    void change(Change send, std::shared_ptr<UserEntity> user, const std::string& userId, VoidBlock success,
                FailureBlock failure, ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
