/*
 * Reads the answer's JSON into const members; "itemId" and "deviceInfo" are required, while an
 * answer without "uid" leaves `uniqueID` empty.
 */
#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceResponseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ReserveDeviceResponseEntity::ReserveDeviceResponseEntity(const veltro::Decoder& decoder)
    : itemID(decoder.container().decode<std::string>("itemId")),
      deviceInfo(decoder.container().decode<std::string>("deviceInfo")),
      uniqueID(decoder.container().decodeIfPresent<std::int64_t>("uid")) {}

} // namespace rizirara
