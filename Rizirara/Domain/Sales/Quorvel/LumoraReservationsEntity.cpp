/*
 * Decodes the account's reservations, building each list element through the Reservations
 * constructor.
 */
#include "Rizirara/Domain/Sales/Quorvel/LumoraReservationsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

LumoraReservationsEntity::Reservations::Reservations(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The one optional key of a reservation; without it the field stays empty, while a missing key
    // among those below fails the decoding.
    subscriberID = container.decodeIfPresent<std::string>("subscriberId");
    uniqueID = container.decode<std::int64_t>("uid");
    itemID = container.decode<std::string>("itemId");
    deviceType = container.decode<ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys>("deviceType");
    flow = container.decode<ShoppingEntity::Flow>("flow");
    status = container.decode<Status>("status");
}

LumoraReservationsEntity::LumoraReservationsEntity(const veltro::Decoder& decoder) {
    // The "reservations" key must be present, but its list may be empty.
    reservations = decoder.container().decode<std::vector<Reservations>>("reservations");
}

} // namespace rizirara
