#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <algorithm>
#include <cctype>

namespace rizirara {

namespace {

// Absent or null: false; otherwise a string whose lower-case form is "true".
bool textFlag(const veltro::KeyedDecodingContainer& container, const std::string& key) {
    auto text = container.decodeIfPresent<std::string>(key);
    if (!text) return false;
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

} // namespace

ShopComponentsEntity::AEMDeviceType::DeviceTypesSOC::DeviceTypesSOC(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    const auto code = container.decode<std::string>("key");
    key = veltro::fromRawValue<CareDeviceType>(std::string_view(code)).value_or(CareDeviceType::other);
    allowUpgrade = textFlag(container, "allowUpgrade");
}

ShopComponentsEntity::AEMDeviceType::AEMDeviceType(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    key = container.decode<std::string>("key");
    deviceTypeFilterKey =
        veltro::fromRawValue<DeviceTypeFilterKeys>(std::string_view(key)).value_or(DeviceTypeFilterKeys::other);
    deviceTypesSOC = container.decodeIfPresent<std::vector<DeviceTypesSOC>>("deviceTypes").value_or(
        std::vector<DeviceTypesSOC>{});
    allowUpgrade = textFlag(container, "allowUpgrade");
}

ShopComponentsEntity::ShopComponentsEntity(const veltro::Decoder& decoder) {
    types = decoder.container().decode<std::vector<AEMDeviceType>>("items");
}

std::optional<ShopComponentsEntity::AEMDeviceType> ShopComponentsEntity::getDevice(
    AEMDeviceType::DeviceTypeFilterKeys deviceKey) const {
    for (const auto& type : types) {
        if (type.deviceTypeFilterKey == deviceKey) return type;
    }
    return std::nullopt;
}

} // namespace rizirara
