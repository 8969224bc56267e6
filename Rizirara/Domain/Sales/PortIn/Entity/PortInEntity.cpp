/*
 * Converts the number set-up of an order between its record and JSON. Decoding and encoding use
 * the same keys, so a key changed on one side must be changed on the other. The outer record hands
 * its list of lines over as a whole, and the lines have their own decoding constructor and
 * encode().
 */
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

using PortInLine = PortInEntity::SubscriptionPortInInfo;

PortInLine::SubscriptionPortInInfo(std::string uniqueID, LineType selectedLineType, std::optional<std::string> ptn)
    : uniqueID(std::move(uniqueID)), selectedLineType(selectedLineType), ptn(std::move(ptn)) {}

PortInLine::SubscriptionPortInInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The key ends in "Id" although the member ends in "ID"; encode() writes the same spelling.
    uniqueID = container.decode<std::string>("uniqueId");
    selectedLineType = container.decode<LineType>("selectedLineType");
    ptn = container.decodeIfPresent<std::string>("ptn");
}

nlohmann::json PortInLine::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("uniqueId", uniqueID);
    container.encode("selectedLineType", selectedLineType);
    container.encodeIfPresent("ptn", ptn);
    return container.json();
}

// The carrier stays unset and the offline flag takes its true from the default in the class.
PortInEntity::PortInEntity(std::vector<SubscriptionPortInInfo> subscriptionPortInInfo)
    : subscriptionPortInInfo(std::move(subscriptionPortInInfo)) {}

// The decoded flag replaces the class default, so a received false is kept and sent back by
// encode().
PortInEntity::PortInEntity(const veltro::Decoder& decoder)
    : carrier(decoder.container().decodeIfPresent<std::string>("carrier")),
      validateAccountInfoOffline(decoder.container().decode<bool>("validateAccountInfoOffline")),
      subscriptionPortInInfo(
          decoder.container().decode<std::vector<SubscriptionPortInInfo>>("subscriptionPortInInfo")) {}

nlohmann::json PortInEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encodeIfPresent("carrier", carrier);
    container.encode("validateAccountInfoOffline", validateAccountInfoOffline);
    container.encode("subscriptionPortInInfo", subscriptionPortInInfo);
    return container.json();
}

} // namespace rizirara
