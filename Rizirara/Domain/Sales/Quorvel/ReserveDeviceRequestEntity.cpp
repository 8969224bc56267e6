/*
 * Carries the fields of a device reservation as const members and writes them out as the JSON body
 * of the request.
 */
#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The initialisers follow the declaration order, `uniqueID` before `subscriberID`, although the
// parameters arrive the other way round.
ReserveDeviceRequestEntity::ReserveDeviceRequestEntity(std::string ban, std::string itemID,
                                                       std::optional<std::string> subscriberID,
                                                       std::optional<std::int64_t> uniqueID, std::string deviceInfo)
    : ban(std::move(ban)),
      itemID(std::move(itemID)),
      uniqueID(uniqueID),
      subscriberID(std::move(subscriberID)),
      deviceInfo(std::move(deviceInfo)) {}

nlohmann::json ReserveDeviceRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("ban", ban);
    // Key and member names differ here: `itemID` goes out as "itemId", and `uniqueID` below as
    // "uid".
    container.encode("itemId", itemID);
    container.encodeIfPresent("subscriberId", subscriberID);
    container.encodeIfPresent("uid", uniqueID);
    container.encode("deviceInfo", deviceInfo);
    return container.json();
}

} // namespace rizirara
