#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"

#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "VeltroCommon/Data/Configuration/ConfigurationRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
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

// A download of the document started ahead of its first caller
// (prefetchConfigData): the callers that come while it runs wait for its
// answer instead of sending a request of their own.
struct ConfigFlight {
    bool running = false;
    std::vector<std::pair<std::function<void()>, ConfigurationRepository::FailureBlock>> waiters;
};

std::mutex& flightMutex() {
    static std::mutex mutex;
    return mutex;
}

ConfigFlight& flight() {
    static ConfigFlight running;
    return running;
}

// Ends the download: its waiters, for the caller to answer outside the lock.
std::vector<std::pair<std::function<void()>, ConfigurationRepository::FailureBlock>> landFlight() {
    std::lock_guard lock(flightMutex());
    flight().running = false;
    return std::exchange(flight().waiters, {});
}

// False when no download runs (the caller loads the document itself).
bool joinFlight(const std::function<void()>& success, const ConfigurationRepository::FailureBlock& failure) {
    std::lock_guard lock(flightMutex());
    if (!flight().running) return false;
    flight().waiters.emplace_back(success, failure);
    return true;
}

bool flightRunning() {
    std::lock_guard lock(flightMutex());
    return flight().running;
}

} // namespace

void ConfigManager::prefetchConfigData() {
    {
        std::lock_guard lock(flightMutex());
        if (flight().running) return;
        flight().running = true;
    }
    ConfigurationRepositoryImpl repository;
    repository.getConfigData(
        [](const nlohmann::json& document) {
            setConfigurationDict(document);
            for (auto& [success, failure] : landFlight()) {
                if (success) success();
            }
        },
        [](std::shared_ptr<ErrorEntity> error) {
            for (auto& [success, failure] : landFlight()) {
                if (failure) failure(error);
            }
        },
        nullptr);
}

void ConfigManager::setConfigData(std::function<void()> success, ConfigurationRepository::FailureBlock failure,
                                  ConfigurationRepository::StatusBlock showStatusBlock) {
    if (flightRunning()) {
        // The caller's status block still frames the wait, and runs it once.
        auto started = std::make_shared<bool>(false);
        auto wait = [success, failure, started] {
            if (std::exchange(*started, true)) return;
            // The download ended before the status block let the wait begin.
            if (!joinFlight(success, failure)) ConfigManager().setConfigData(success, failure, nullptr);
        };
        if (showStatusBlock) {
            showStatusBlock(std::move(wait));
        } else {
            wait();
        }
        return;
    }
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
