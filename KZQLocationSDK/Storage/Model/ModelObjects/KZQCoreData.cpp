#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Support/KZQFormat.hpp"

namespace kzq {

nlohmann::json KZQCoreData::dictForSending() const {
    nlohmann::json dict = nlohmann::json::object();
    auto put = [&dict](const char* key, const std::optional<std::string>& value) {
        if (value) {
            dict[key] = *value;
        }
    };
    put("producerVersion", producerVersion);
    put("appName", appName);
    put("appVersion", appVersion);
    put("advertisingId", advertisingId);
    put("adsLimited", adsLimited);
    put("dataType", dataType);
    put("carrierName", carrierName);
    put("networkCode", networkCode);
    put("countryCode", countryCode);
    put("bearer", bearer);
    put("appSubscriberId", appSubscriberId);
    if (timestamp) {
        dict["timestamp"] = std::to_string(KZQFormat::wholeSeconds(*timestamp));
    }
    return dict;
}

bool KZQCoreData::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQCoreData*>(&other) != nullptr;
}

} // namespace kzq
