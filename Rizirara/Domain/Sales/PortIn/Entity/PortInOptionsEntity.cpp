/*
 * Decodes the port-in options of an order from a keyed document. The order-wide values are read
 * first, then the list of lines, where the decoder builds each element through the
 * SubscriptionLineOption decoding constructor. Keys read with decode must be present, while those
 * read with decodeIfPresent may be absent and then leave an empty optional.
 */
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

PortInOptionsEntity::SubscriptionLineOption::SubscriptionLineOption(std::string uniqueID, bool isPortInMandatory,
                                                                    bool participatesInPortInDiscount,
                                                                    std::optional<bool> portInAllowed)
    : uniqueID(std::move(uniqueID)),
      isPortInMandatory(isPortInMandatory),
      participatesInPortInDiscount(participatesInPortInDiscount),
      portInAllowed(portInAllowed) {}

PortInOptionsEntity::SubscriptionLineOption::SubscriptionLineOption(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    uniqueID = container.decode<std::string>("uniqueID");
    isPortInMandatory = container.decode<bool>("isPortInMandatory");
    participatesInPortInDiscount = container.decode<bool>("participatesInPortInDiscount");
    // Three outcomes are kept apart: true, false, and empty when the document does not say.
    // Testing only whether the optional holds a value would take an explicit false for a yes.
    portInAllowed = container.decodeIfPresent<bool>("portInAllowed");
}

// The fields are const, so they can be set only in this initializer list, which runs in their
// declared order.
PortInOptionsEntity::PortInOptionsEntity(const veltro::Decoder& decoder)
    : atleastOnePortInNeeded(decoder.container().decode<bool>("atleastOnePortInNeeded")),
      requiredCarrier(decoder.container().decodeIfPresent<std::string>("requiredCarrier")),
      defaultNPA(decoder.container().decode<std::string>("defaultNPA")),
      subscriptionLineOptions(
          decoder.container().decode<std::vector<SubscriptionLineOption>>("subscriptionLineOptions")) {}

} // namespace rizirara
