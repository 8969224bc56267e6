#include "Rizirara/Domain/Login/PasswordEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PasswordEntity::PasswordEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    transactionID = container.decode<std::string>("transactionId");
}

nlohmann::json PasswordEntity::postUserNameDictionary(const std::string& userName) {
    return {{"username", userName}};
}

nlohmann::json PasswordEntity::postDictionary(const std::string& newPassword, const std::string& transactionId) {
    return {{"transactionId", transactionId}, {"newPassword", newPassword}};
}

} // namespace rizirara
