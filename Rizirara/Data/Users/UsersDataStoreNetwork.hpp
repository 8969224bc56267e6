#pragma once

#include "Rizirara/Data/Users/UsersDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The users requests on the gateway; hands the raw answers on.
class UsersDataStoreNetwork : public veltro::BaseDataStore, public UsersDataStore {
public:
    UsersDataStoreNetwork() = default;

    void getUsers(Success success, Failure failure) override;
    void getUserProfileRole(Success success, Failure failure) override;
    void updateEmailID(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                       Failure failure) override;
    void updateUsername(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                        Failure failure) override;
    void updatePassword(std::shared_ptr<UserEntity> user, const std::string& userId, Success success,
                        Failure failure) override;

private:
    void putUser(const std::string& userId, nlohmann::json body, Success success, Failure failure);
};

} // namespace rizirara
