#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer to a reserve, change or cancel request, for callers that read it.
class ReserveDeviceResponseEntity : public veltro::BaseEntity {
public:
    explicit ReserveDeviceResponseEntity(const veltro::Decoder& decoder);

    const std::string itemID;
    const std::string deviceInfo;
    const std::optional<std::int64_t> uniqueID;
};

} // namespace rizirara
