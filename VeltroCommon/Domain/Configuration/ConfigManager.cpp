#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"

#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include "VeltroCommon/Data/Configuration/ConfigrationRepositoryImpl.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

namespace {

std::mutex& dictMutex() {
    static std::mutex mutex;
    return mutex;
}

nlohmann::json& dictStorage() {
    static nlohmann::json dict = nlohmann::json::object();
    return dict;
}

// The text under exactly `key`, when its value is a string.
std::optional<std::string> textValue(std::string_view key) {
    std::lock_guard lock(dictMutex());
    const auto& dict = dictStorage();
    auto it = dict.find(key);
    if (it == dict.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// The whole text as a plain decimal (optional sign, fraction, exponent).
std::optional<double> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void ConfigManager::setConfigData(std::function<void()> success, ConfigurationRepository::FailureBlock failure,
                                  ConfigurationRepository::StatusBlock showStatusBlock) {
    ConfigurationRepositoryImpl repository;
    repository.getConfigData(
        [success = std::move(success)](const nlohmann::json& document) {
            setConfigurationDict(document);
            if (success) {
                success();
            }
        },
        std::move(failure), std::move(showStatusBlock));
}

std::string ConfigManager::getStringValueForKey(std::string_view key) const {
    auto text = textValue(key);
    return text ? trim(*text) : std::string();
}

bool ConfigManager::getBoolValueForKey(std::string_view key) const {
    auto text = textValue(key);
    return text && *text == "true";
}

double ConfigManager::getDoubleValueForKey(std::string_view key) const {
    auto text = textValue(key);
    return text ? parseNumber(*text).value_or(0) : 0;
}

nlohmann::json ConfigManager::configurationDict() {
    std::lock_guard lock(dictMutex());
    return dictStorage();
}

void ConfigManager::setConfigurationDict(nlohmann::json dict) {
    if (!dict.is_object()) {
        dict = nlohmann::json::object();
    }
    std::lock_guard lock(dictMutex());
    dictStorage().swap(dict);
}

void ConfigManager::clearConfigurationDict() { setConfigurationDict(nlohmann::json::object()); }

} // namespace veltro
