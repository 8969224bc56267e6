#include "Rizirara/Data/Users/UsersDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"

namespace rizirara {

using veltro::ConnectionRequest;
using veltro::UsersEndPoint;

void UsersDataStoreNetwork::getUsers(Success success, Failure failure) {
    const auto endpoint = UsersEndPoint::allUsers();
    sendDataStoreRequest(ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
                         std::move(failure));
}

void UsersDataStoreNetwork::getUserProfileRole(Success success, Failure failure) {
    const auto endpoint = UsersEndPoint::userRole();
    sendDataStoreRequest(ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
                         std::move(failure));
}

void UsersDataStoreNetwork::updateEmailID(std::shared_ptr<UserEntity> user, const std::string& userId,
                                          Success success, Failure failure) {
    putUser(userId, user ? user->emailDictionary() : nlohmann::json::object(), std::move(success), std::move(failure));
}

void UsersDataStoreNetwork::updateUsername(std::shared_ptr<UserEntity> user, const std::string& userId,
                                           Success success, Failure failure) {
    putUser(userId, user ? user->userNameDictionary() : nlohmann::json::object(), std::move(success),
            std::move(failure));
}

void UsersDataStoreNetwork::updatePassword(std::shared_ptr<UserEntity> user, const std::string& userId,
                                           Success success, Failure failure) {
    putUser(userId, user ? user->passwordDictionary() : nlohmann::json::object(), std::move(success),
            std::move(failure));
}

void UsersDataStoreNetwork::putUser(const std::string& userId, nlohmann::json body, Success success,
                                    Failure failure) {
    const auto endpoint = UsersEndPoint::putUser(userId);
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    request->postDictionary = std::move(body);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
