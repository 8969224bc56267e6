#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQUtils.hpp"

namespace kzq {
namespace {

// The debug log (kept on the device, read by diagnostic hosts) says whether a
// position and a network were taken, not where: the place and the network's
// names identify where the person is, which a log must not carry in clear.
std::string redacted(const std::optional<std::string>& value) {
    return value ? std::string("<redacted>") : std::string("(null)");
}

} // namespace

std::vector<KZQTextField> KZQLocationData::textFields() {
    return {{"geoSource", &geoSource},   {"latitude", &latitude},   {"longitude", &longitude},
            {"accuracy", &accuracy},     {"elevation", &elevation}, {"wifiSsid", &wifiSsid},
            {"wifiBssid", &wifiBssid},   {"lastCaptureUtcOffset", &lastCaptureUtcOffset}};
}

nlohmann::json KZQLocationData::dictForSending() const {
    nlohmann::json dict = fieldsDictionary();
    if (lastCaptureTimestamp) {
        dict["lastCaptureTimestamp"] = std::to_string(KZQFormat::wholeSeconds(*lastCaptureTimestamp));
    }
    return dict;
}

std::string KZQLocationData::stringForLogs() const {
    std::string offset = logValue(lastCaptureUtcOffset);
    if (lastCaptureUtcOffset) {
        offset += " (" + std::to_string(KZQFormat::leadingInteger(*lastCaptureUtcOffset) / 3600) + " hours)";
    }
    return "Location Data:"
           "\n\tgeoSource: " + logValue(geoSource) +
           "\n\tlatitude: " + redacted(latitude) +
           "\n\tlongitude: " + redacted(longitude) +
           "\n\taccuracy: " + logValue(accuracy) +
           "\n\televation: " + redacted(elevation) +
           "\n\tlastCaptureTimestamp: " + KZQUtils::formatDate(lastCaptureTimestamp) +
           "\n\tlastCaptureUtcOffset: " + offset +
           "\n\twifiSsid: " + redacted(wifiSsid) +
           "\n\twifiBssid: " + redacted(wifiBssid);
}

bool KZQLocationData::isKindOfSameClass(const KZQModelObject& other) const {
    return dynamic_cast<const KZQLocationData*>(&other) != nullptr;
}

} // namespace kzq
