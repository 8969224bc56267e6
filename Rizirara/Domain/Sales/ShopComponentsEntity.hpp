#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The Shop tab's components. Only the device-type keys are here so far: the
// shopping session and the reservation records carry them.
class ShopComponentsEntity {
public:
    struct AEMDeviceType {
        enum class DeviceTypeFilterKeys { phones, tablets, watch, hotspots, other };
    };
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys> {
    using K = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 5> table{{
        {K::phones, "PHONES"},
        {K::tablets, "TABLETS"},
        {K::watch, "WEARABLES"},
        {K::hotspots, "HOTSPOTS"},
        {K::other, "other"},
    }};
};
} // namespace veltro
