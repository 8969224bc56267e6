#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Subscribers/CareDeviceType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The Shop tab's document: its heading, the device wall's sort options, the
// promotion carousel and the device types with their filter tiles and
// upgrade rules. Decoded all or nothing, except that an unreadable element
// of a device type's "deviceTypes" is dropped.
class ShopComponentsEntity : public veltro::BaseEntity {
public:
    struct AEMDeviceType {
        // Raw values "PHONES", "TABLETS", "WEARABLES", "HOTSPOTS", "other".
        enum class DeviceTypeFilterKeys { phones, tablets, watch, hotspots, other };

        struct DeviceTypesSOC {
            explicit DeviceTypesSOC(const veltro::Decoder& decoder);

            CareDeviceType key = CareDeviceType::other;  // an unknown kind reads as `other`
            bool allowUpgrade = false;
        };

        struct Filter {
            Filter(std::string key, std::string title, std::string image)
                : key(std::move(key)), image(std::move(image)), title(std::move(title)) {}
            explicit Filter(const veltro::Decoder& decoder);

            std::string key;
            std::string image;
            std::string title;
        };

        explicit AEMDeviceType(const veltro::Decoder& decoder);

        std::string title;
        std::string key;
        std::string icon;
        // From `key` by exact raw value; any other text gives `other`.
        DeviceTypeFilterKeys deviceTypeFilterKey = DeviceTypeFilterKeys::other;
        bool allowUpgrade = false;
        std::vector<DeviceTypesSOC> deviceTypesSOC;  // "deviceTypes"
        std::vector<Filter> filters;
        bool isQuorvel = false;
    };

    struct Promotion {
        Promotion(std::string key, std::string image, std::string title, std::string actionType,
                  std::optional<std::string> actionURI)
            : key(std::move(key)),
              image(std::move(image)),
              title(std::move(title)),
              actionType(std::move(actionType)),
              actionURI(std::move(actionURI)) {}
        explicit Promotion(const veltro::Decoder& decoder);

        std::string key;
        std::string image;
        std::string title;
        std::string actionType;
        std::optional<std::string> actionURI;  // "actionUri"
    };

    struct Sorting {
        Sorting(std::string key, std::string title) : key(std::move(key)), title(std::move(title)) {}
        explicit Sorting(const veltro::Decoder& decoder);

        std::string key;
        std::string title;  // "value"
    };

    explicit ShopComponentsEntity(const veltro::Decoder& decoder);

    // The first device type of that key.
    virtual std::optional<AEMDeviceType> getDevice(AEMDeviceType::DeviceTypeFilterKeys deviceKey) const;
    // The filters of that first device type; empty when there is none.
    virtual std::vector<AEMDeviceType::Filter> getAllFilterItems(AEMDeviceType::DeviceTypeFilterKeys deviceKey) const;

    std::vector<AEMDeviceType> types;  // "items"
    std::string browseDevice;          // "shopBrwsDvcsLbl"
    std::vector<Sorting> sorting;
    std::vector<Promotion> promotions;  // "carousel"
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
