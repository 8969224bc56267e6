#include "Rizirara/Domain/Chat/Entities/DataPassRequestEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

DataPassRequestEntity::DataPassRequestEntity(std::string engagementId, std::string agentId, DataPassAuthType authType,
                                             std::optional<std::string> magBAN, std::optional<std::string> userId,
                                             std::optional<std::string> messageId)
    : engagementId(std::move(engagementId)),
      agentId(std::move(agentId)),
      authType(authType),
      magBAN(std::move(magBAN)),
      userId(std::move(userId)),
      messageId(std::move(messageId)) {}

nlohmann::json DataPassRequestEntity::toDictionary() const {
    using veltro::VeltroCommonUtils;
    const std::string device = VeltroCommonUtils::getOSName() + "_" + VeltroCommonUtils::getHardwareInfo() + "_" +
                               VeltroCommonUtils::getApplicationVersion();
    nlohmann::json dictionary = nlohmann::json::object();
    dictionary["engagementId"] = engagementId;
    dictionary["authType"] = std::string(veltro::rawValue(authType));
    dictionary["agentId"] = agentId;
    if (magBAN) {
        dictionary["deviceIdentifiedBAN"] = *magBAN;
    }
    if (messageId) {
        dictionary["chatMessageId"] = *messageId;
    }
    if (userId) {
        dictionary["networkUserId"] = *userId;
    }
    dictionary["deviceParameters"] = device;
    return dictionary;
}

} // namespace rizirara
