#pragma once

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQData.hpp"
#include "Platform/Dispatch/Clock.hpp"

namespace kzq {

// The device's position at a collection (data type 1). Without a position
// only the UTC offset is set.
class KZQLocationData : public KZQData {
public:
    std::optional<std::string> geoSource;
    std::optional<std::string> latitude;
    std::optional<std::string> longitude;
    std::optional<std::string> accuracy;
    std::optional<std::string> elevation;
    std::optional<platform::TimePoint> lastCaptureTimestamp;
    std::optional<std::string> lastCaptureUtcOffset;
    std::optional<std::string> wifiSsid;
    std::optional<std::string> wifiBssid;

    KZQDataType dataType() const override { return KZQDataType::locationData; }
    // "lastCaptureTimestamp" as whole seconds since 1970.
    nlohmann::json dictForSending() const override;
    // The position, the altitude and the network names are shown only as
    // "<redacted>": the log is readable on the device and by a diagnostic host.
    std::string stringForLogs() const override;
    // The text properties (the capture time is a date, not among them).
    std::vector<KZQTextField> textFields() override;
    using KZQData::textFields;
    std::string className() const override { return "KZQLocationData"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;
};

} // namespace kzq
