#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Configuration/ConfigurationRepository.hpp"

namespace veltro {

// Reads the downloaded remote configuration. The document lives in one
// process-wide dictionary (empty until loaded), replaced as a whole; instances
// keep no state. Values count only when they are JSON strings.
class ConfigManager {
public:
    ConfigManager() = default;
    virtual ~ConfigManager() = default;

    // Loads the document of the device language (from the disk cache while a
    // fresh copy is there, else from the content server) and keeps it. On
    // failure the previous document stays and `failure` gets the error.
    virtual void setConfigData(std::function<void()> success, ConfigurationRepository::FailureBlock failure,
                               ConfigurationRepository::StatusBlock showStatusBlock);
    // The text trimmed of spaces and tabs at both ends; "" when missing.
    virtual std::string getStringValueForKey(std::string_view key) const;
    // True only for the exact text "true".
    virtual bool getBoolValueForKey(std::string_view key) const;
    // The number that the key's text value reads as (plain decimal notation,
    // independent of the device locale); 0 when the key is absent, its value
    // is not a text, or the text is not a finite number ("nan" or "inf" as a
    // payment limit or a cache lifetime would make every amount check and
    // every expiry comparison come out false; 0 falls back to the default).
    virtual double getDoubleValueForKey(std::string_view key) const;

    // Starts loading the document now, for a caller that will ask for it soon
    // (the launch, while its first screen is made): a setConfigData() made
    // while this runs waits for its answer rather than sending a request of
    // its own. Does nothing while such a load runs.
    static void prefetchConfigData();

    // A copy of the configuration document (a JSON object).
    static nlohmann::json configurationDict();
    // Replaces the document; anything but an object leaves it empty.
    static void setConfigurationDict(nlohmann::json dict);
    static void clearConfigurationDict();
};

} // namespace veltro
