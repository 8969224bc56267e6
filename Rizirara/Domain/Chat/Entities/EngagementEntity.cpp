#include "Rizirara/Domain/Chat/Entities/EngagementEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"

namespace rizirara {

EngagementEntity::EngagementEntity(std::string customerID, std::string engagementID,
                                   ChatEngagementEntity::EngagementStatus status)
    : customerID(std::move(customerID)), engagementID(std::move(engagementID)), status(status) {}

std::shared_ptr<EngagementEntity> EngagementEntity::make(const nlohmann::json& json) {
    auto status = veltro::fromRawValue<ChatEngagementEntity::EngagementStatus>(
        std::string_view(JSONFieldReader::string(json, "status").value_or("")));
    if (!status) {
        return nullptr;
    }
    return std::shared_ptr<EngagementEntity>(new EngagementEntity(JSONFieldReader::string(json, "customerID").value_or(""),
                                                                  JSONFieldReader::string(json, "engagementID").value_or(""),
                                                                  *status));
}

std::shared_ptr<EngagementEntity> EngagementEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return make(*json);
}

std::shared_ptr<EngagementEntity> EngagementEntity::getFromCache() {
    auto cache = veltro::CacheManager().getCacheSystem(veltro::CacheSystem::memory);
    auto entry = cache ? cache->loadEntity(veltro::CacheNames::engagement, "") : nullptr;
    return entry ? parse(entry->data) : nullptr;
}

} // namespace rizirara
