#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Subscribers/CareDeviceType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The Shop tab's content: its device types with their upgrade rules and the
// line device kinds each covers. Made only by decoding; read-only afterwards.
class ShopComponentsEntity : public veltro::BaseEntity {
public:
    struct AEMDeviceType {
        // The shop's device-type filter key.
        enum class DeviceTypeFilterKeys { phones, tablets, watch, hotspots, other };

        // One line device kind this device type covers.
        struct DeviceTypesSOC {
            explicit DeviceTypesSOC(const veltro::Decoder& decoder);

            CareDeviceType key = CareDeviceType::other;  // unknown code: other
            bool allowUpgrade = false;
        };

        explicit AEMDeviceType(const veltro::Decoder& decoder);

        std::string key;
        DeviceTypeFilterKeys deviceTypeFilterKey = DeviceTypeFilterKeys::other;  // from key; unknown: other
        bool allowUpgrade = false;
        std::vector<DeviceTypesSOC> deviceTypesSOC;  // "deviceTypes"; empty when absent
    };

    // Throws a DecodingError when "items" is missing or not a list of device types.
    explicit ShopComponentsEntity(const veltro::Decoder& decoder);

    // The first device type in `types` order with that filter key; none when there is none.
    virtual std::optional<AEMDeviceType> getDevice(AEMDeviceType::DeviceTypeFilterKeys deviceKey) const;

    std::vector<AEMDeviceType> types;  // "items"
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys> {
    using E = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    static constexpr std::array<std::pair<E, std::string_view>, 5> table{{
        {E::phones, "PHONES"},
        {E::tablets, "TABLETS"},
        {E::watch, "WEARABLES"},
        {E::hotspots, "HOTSPOTS"},
        {E::other, "other"},
    }};
};
} // namespace veltro
