#include "Rizirara/Domain/Users/UserEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

namespace {

nlohmann::json single(const char* key, const std::optional<std::string>& value) {
    auto out = nlohmann::json::object();
    if (value) {
        out[key] = *value;
    }
    return out;
}

} // namespace

std::shared_ptr<UserEntity> UserEntity::fromData(const nlohmann::json& data) {
    std::shared_ptr<UserEntity> user(new UserEntity());
    user->id = JSONFieldReader::string(data, "id");
    user->userName = JSONFieldReader::string(data, "username");
    user->password = JSONFieldReader::string(data, "password");
    user->email = JSONFieldReader::string(data, "email");
    user->earlyLifeUser = JSONFieldReader::flag(data, "earlyLifeUser");
    user->hasProfile = JSONFieldReader::flag(data, "hasProfile").value_or(true);
    user->deviceMDN = JSONFieldReader::string(data, "deviceInHandMDN");
    user->deviceMEID = JSONFieldReader::string(data, "deviceInHandMEID");
    user->securedSubscriberId = JSONFieldReader::string(data, "securedSubscriberID");
    user->securePtn = JSONFieldReader::string(data, "securedPrimaryPtn");
    user->isAAExists = JSONFieldReader::flag(data, "isAAExists").value_or(false);
    user->isAOExists = JSONFieldReader::flag(data, "isAOExists").value_or(false);
    if (auto contexts = JSONFieldReader::objects(data, "accountSecurityContexts")) {
        for (const auto& object : *contexts) {
            if (auto context = AccountSecurityContexts::fromData(object)) {
                user->accountSecurityContextList.push_back(std::move(context));
            }
        }
    }
    return user;
}

bool UserEntity::isMultiBan() const { return accountSecurityContextList.size() > 1; }

nlohmann::json UserEntity::toDictionary() const {
    auto out = nlohmann::json::object();
    if (userName) out["username"] = *userName;
    if (password) out["password"] = *password;
    if (email) out["email"] = *email;
    if (id) out["id"] = *id;
    return out;
}

nlohmann::json UserEntity::emailDictionary() const { return single("email", email); }

nlohmann::json UserEntity::userNameDictionary() const { return single("username", userName); }

nlohmann::json UserEntity::passwordDictionary() const { return single("password", password); }

} // namespace rizirara
