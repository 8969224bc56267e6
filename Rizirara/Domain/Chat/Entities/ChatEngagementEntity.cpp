#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

#include "VeltroCommon/Domain/Cache/CacheManager.hpp"

namespace rizirara {

ChatEngagementEntity::ChatEngagementEntity(const veltro::Decoder& decoder)
    : ChatEngagementEntity(decoder.container()) {}

ChatEngagementEntity::ChatEngagementEntity(const veltro::KeyedDecodingContainer& container)
    : customerID(container.decodeIfPresent<std::string>("customerID")),
      engagementID(container.decodeIfPresent<std::string>("engagementID")),
      status(container.decodeIfPresentOptional<EngagementStatus>("status")),
      agentGroupID(container.decodeIfPresent<std::string>("agentGroupID")),
      businesUnitID(container.decodeIfPresent<std::string>("businessUnitID")),
      chatStatus(container.decodeIfPresentOptional<AvailabilityStatus>("chat_status")),
      availability(container.decode<bool>("chat_available")),
      inHOP(container.decodeIfPresent<std::string>("inHOP")),
      nuance_access_token(container.decodeIfPresent<std::string>("nuance_access_token")),
      priority(container.decodeIfPresent<std::string>("priority")),
      scriptID(container.decodeIfPresent<std::string>("scriptID")),
      queueThreshold(container.decodeIfPresent<std::string>("queueThreshold")),
      siteID(container.decodeIfPresent<std::string>("siteID")) {}

std::shared_ptr<ChatEngagementEntity> ChatEngagementEntity::getFromCache() {
    auto cache = veltro::CacheManager().getCacheSystem(veltro::CacheSystem::memory);
    auto entry = cache ? cache->loadEntity(veltro::CacheNames::engagement, "") : nullptr;
    return entry ? veltro::BaseEntity::parse<ChatEngagementEntity>(entry->data) : nullptr;
}

} // namespace rizirara
