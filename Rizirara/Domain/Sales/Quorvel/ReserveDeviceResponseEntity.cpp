#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceResponseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ReserveDeviceResponseEntity::ReserveDeviceResponseEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    itemID = container.decode<std::string>("itemId");
    deviceInfo = container.decode<std::string>("deviceInfo");
    uniqueID = container.decodeIfPresent<std::int64_t>("uid");
}

} // namespace rizirara
