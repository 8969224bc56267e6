/*
 * Reads the token while the record is being constructed, so a failed decode leaves no half-filled
 * record.
 */
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenResponseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

EphemeralTokenResponseEntity::EphemeralTokenResponseEntity(const veltro::Decoder& decoder) {
    token = decoder.container().decode<std::string>("token");
}

} // namespace rizirara
