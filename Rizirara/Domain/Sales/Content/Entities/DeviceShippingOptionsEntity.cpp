#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

using ShippingEntry = DeviceShippingOptionsEntity::ShippingContentEntity;

std::optional<ShippingEntry> ShippingEntry::fromDictionary(const nlohmann::json& dictionary) {
    const auto* texts = JSONFieldReader::object(dictionary, SHIPPING_CONTENT);
    if (!texts) {
        return std::nullopt;
    }
    auto description = JSONFieldReader::string(*texts, OPTION_DESCRIPTION);
    auto key = JSONFieldReader::string(*texts, OPTION_KEY);
    auto name = JSONFieldReader::string(*texts, OPTION_NAME);
    if (!description || !key || !name) {
        return std::nullopt;
    }
    return ShippingEntry(std::move(*description), std::move(*key), std::move(*name));
}

std::shared_ptr<DeviceShippingOptionsEntity> DeviceShippingOptionsEntity::parse(const std::string& data) {
    auto json = BaseEntity::parseJSON(data);
    if (!json || !json->is_array() ||
        !std::all_of(json->begin(), json->end(), [](const nlohmann::json& e) { return e.is_object(); })) {
        return nullptr;
    }
    return fromDictionary(std::vector<nlohmann::json>(json->begin(), json->end()));
}

std::shared_ptr<DeviceShippingOptionsEntity> DeviceShippingOptionsEntity::fromDictionary(
    const std::vector<nlohmann::json>& list) {
    std::vector<ShippingEntry> entries;
    for (const auto& element : list) {
        if (auto entry = ShippingEntry::fromDictionary(element)) {
            entries.push_back(std::move(*entry));
        }
    }
    return std::make_shared<DeviceShippingOptionsEntity>(std::move(entries));
}

std::optional<ShippingEntry> DeviceShippingOptionsEntity::getDeviceShippingOptions(const std::string& id) const {
    for (const auto& entry : shippingContent) {
        if (entry.optionkey == id) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
