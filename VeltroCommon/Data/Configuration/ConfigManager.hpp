#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veltro {

// Reads the downloaded remote configuration. The document lives in one
// process-wide dictionary (empty until downloaded); accessors keep no state.
class ConfigManager {
public:
    ConfigManager() = default;

    // A copy of the configuration document (a JSON object).
    static nlohmann::json configurationDict();
    // Replaces the document; anything but an object leaves it empty.
    static void setConfigurationDict(nlohmann::json dict);
    static void clearConfigurationDict();

    // The number that the key's text value reads as (plain decimal notation,
    // independent of the device locale); 0 when the key is absent, its value
    // is not a text, or the text is not a finite number.
    double getDoubleValueForKey(std::string_view key) const;
};

} // namespace veltro
