#pragma once

#include <map>
#include <optional>
#include <string>

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"

namespace kzq {

// Collects the device-and-user part (data type 2): SIM carrier codes, model,
// system, screen, time zone and languages; on the collector's own queue.
class KZQDeviceAndUserDataCollector : public KZQDataCollector {
public:
    KZQDeviceAndUserDataCollector() : KZQDataCollector("KZQDeviceAndUserDataCollector") {}
    KZQDataType datatype() const override { return KZQDataType::deviceAndUser; }

    // The device locale's language as an ISO 639-2/T code; nothing when it
    // is not a two-letter ISO 639-1 code.
    static std::optional<std::string> currentLocaleLanguageCode();
    // Every ISO 639-1 code to its ISO 639-2/T (terminology) code.
    static const std::map<std::string, std::string>& localeISO639_1_to_639_2_mapping();
    // "+HHMM" / "-HHMM" of an offset from UTC in seconds.
    static std::string timezoneText(int secondsFromGMT);

protected:
    void collectSpecificDataTypeWithCompletion(DataCompletion completion) override;
    std::string className() const override { return "KZQDeviceAndUserDataCollector"; }
};

} // namespace kzq
