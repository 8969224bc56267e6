#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <cctype>

namespace rizirara {

using DeviceType = ShopComponentsEntity::AEMDeviceType;

namespace {

// Absent or null: false. Otherwise a JSON string that is true exactly when,
// in lower case, it reads "true"; any other JSON kind fails.
bool textFlag(const veltro::KeyedDecodingContainer& container, const std::string& key) {
    auto text = container.decodeIfPresent<std::string>(key);
    if (!text) {
        return false;
    }
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

} // namespace

DeviceType::DeviceTypesSOC::DeviceTypesSOC(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    const auto raw = container.decode<std::string>("key");
    key = veltro::fromRawValue<CareDeviceType>(std::string_view(raw)).value_or(CareDeviceType::other);
    allowUpgrade = textFlag(container, "allowUpgrade");
}

DeviceType::Filter::Filter(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    key = container.decode<std::string>("key");
    image = container.decode<std::string>("image");
    title = container.decode<std::string>("title");
}

DeviceType::AEMDeviceType(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    title = container.decode<std::string>("title");
    key = container.decode<std::string>("key");
    icon = container.decode<std::string>("icon");
    deviceTypeFilterKey =
        veltro::fromRawValue<DeviceTypeFilterKeys>(std::string_view(key)).value_or(DeviceTypeFilterKeys::other);
    // Read once, leniently: an element that does not read is dropped and the
    // device type keeps the others, where a strict first read would fail the
    // whole Shop tab over one line kind that no card may even show.
    if (container.contains("deviceTypes") && !container.decodeNil("deviceTypes")) {
        deviceTypesSOC = container.decodeNILArray<DeviceTypesSOC>("deviceTypes", true);
    }
    filters = container.decode<std::vector<Filter>>("filters");
    allowUpgrade = textFlag(container, "allowUpgrade");
    isQuorvel = textFlag(container, "isQuorvel");
}

ShopComponentsEntity::Promotion::Promotion(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    key = container.decode<std::string>("key");
    image = container.decode<std::string>("image");
    title = container.decode<std::string>("title");
    actionType = container.decode<std::string>("actionType");
    actionURI = container.decodeIfPresent<std::string>("actionUri");
}

ShopComponentsEntity::Sorting::Sorting(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    key = container.decode<std::string>("key");
    title = container.decode<std::string>("value");
}

ShopComponentsEntity::ShopComponentsEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    browseDevice = container.decode<std::string>("shopBrwsDvcsLbl");
    sorting = container.decode<std::vector<Sorting>>("sorting");
    promotions = container.decode<std::vector<Promotion>>("carousel");
    types = container.decode<std::vector<AEMDeviceType>>("items");
}

std::optional<DeviceType> ShopComponentsEntity::getDevice(DeviceType::DeviceTypeFilterKeys deviceKey) const {
    for (const auto& type : types) {
        if (type.deviceTypeFilterKey == deviceKey) {
            return type;
        }
    }
    return std::nullopt;
}

std::vector<DeviceType::Filter> ShopComponentsEntity::getAllFilterItems(
    DeviceType::DeviceTypeFilterKeys deviceKey) const {
    auto type = getDevice(deviceKey);
    return type ? type->filters : std::vector<DeviceType::Filter>{};
}

} // namespace rizirara
