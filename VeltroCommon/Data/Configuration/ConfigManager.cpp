/*
 * One process-wide JSON object holds the configuration, shared by every ConfigManager and guarded
 * by one mutex. Setting replaces it whole, and number lookups parse its string values under the
 * same lock.
 */
#include "VeltroCommon/Data/Configuration/ConfigManager.hpp"

#include <charconv>
#include <cmath>
#include <mutex>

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

// The whole text as a plain decimal (optional sign, fraction, exponent).
std::optional<double> parseNumber(std::string_view text) {
    // from_chars takes no leading plus, so it is stripped: "+5" gives 5, while "+-5" is refused
    // rather than read as -5.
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
    // The whole text must be used up, so "12abc" is refused while "1e3" gives 1000. from_chars
    // also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

nlohmann::json ConfigManager::configurationDict() {
    std::lock_guard lock(dictMutex());
    return dictStorage();
}

void ConfigManager::setConfigurationDict(nlohmann::json dict) {
    std::lock_guard lock(dictMutex());
    dictStorage() = dict.is_object() ? std::move(dict) : nlohmann::json::object();
}

void ConfigManager::clearConfigurationDict() {
    std::lock_guard lock(dictMutex());
    dictStorage() = nlohmann::json::object();
}

double ConfigManager::getDoubleValueForKey(std::string_view key) const {
    std::lock_guard lock(dictMutex());
    const auto& dict = dictStorage();
    auto it = dict.find(key);
    // A JSON number counts as absent here: "5" gives 5, but a bare 5 gives 0.
    if (it == dict.end() || !it->is_string()) {
        return 0;
    }
    return parseNumber(it->get_ref<const std::string&>()).value_or(0);
}

} // namespace veltro
