#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQModelObject.hpp"
#include "Platform/Dispatch/Clock.hpp"

namespace kzq {

class KZQRecord;

// The facts every record carries: when it was collected, by which
// application and framework, on which carrier and bearer, for which subscriber.
class KZQCoreData : public KZQModelObject {
public:
    std::weak_ptr<KZQRecord> record;

    std::optional<std::string> producerVersion;
    std::optional<platform::TimePoint> timestamp;
    std::optional<std::string> appName;
    std::optional<std::string> appVersion;
    std::optional<std::string> advertisingId;
    std::optional<std::string> adsLimited;
    std::optional<std::string> dataType;
    std::optional<std::string> carrierName;
    std::optional<std::string> networkCode;
    std::optional<std::string> countryCode;
    std::optional<std::string> bearer;
    // The subscriber the record was collected for; it is stored with the
    // record and sent with it, never with another subscriber's id.
    std::optional<std::string> appSubscriberId;

    // "timestamp" as whole seconds since 1970.
    nlohmann::json dictForSending() const override;
    std::string className() const override { return "KZQCoreData"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;
};

} // namespace kzq
