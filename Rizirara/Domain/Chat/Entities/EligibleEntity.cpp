#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

EligibleEntity::EligibleEntity(const nlohmann::json& jsondata)
    : isChatEligible(JSONFieldReader::flag(jsondata, "chat_treatment").value_or(false)),
      isCallBackEligible(JSONFieldReader::flag(jsondata, "outbound_call_agent").value_or(false)),
      isCallCareEligible(JSONFieldReader::flag(jsondata, "inbound_callback_treatment").value_or(false)) {}

std::shared_ptr<EligibleEntity> EligibleEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return std::make_shared<EligibleEntity>(*json);
}

std::shared_ptr<EligibleEntity> EligibleEntity::getFromCache(const std::string& accountId) {
    auto cache = veltro::CacheManager().getCacheSystem(veltro::CacheSystem::memory);
    auto entry = cache ? cache->loadEntity(veltro::CacheNames::chatEligibility, accountId) : nullptr;
    return entry ? parse(entry->data) : nullptr;
}

} // namespace rizirara
