#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <string_view>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"

namespace veltro {

namespace {

// Lifetimes beyond a century are cut there; keeps every expiry moment a
// representable time (also as a file date).
constexpr double kLongestLifetime = 100 * MAX_DISK_EXPIRY_TIME;

platform::TimePoint plus(platform::TimePoint moment, double seconds) {
    if (std::isnan(seconds)) {
        seconds = 0;
    }
    seconds = std::clamp(seconds, -kLongestLifetime, kLongestLifetime);
    return moment + std::chrono::duration_cast<std::chrono::microseconds>(platform::Seconds(seconds));
}

platform::TimePoint nowPlus(double seconds) { return plus(platform::Clock::currentNow(), seconds); }

// A configured lifetime, kept for the run from its first use once a
// configuration has loaded; before that it is read afresh at each use (the
// missing-key answer, so the default applies). Kept from a use before the
// download, it would stay 0 for the whole run: every launch reads and writes
// the configuration's own cache entry before the document is in force, so the
// configured content time would never apply.
class ConfiguredLifetime {
public:
    explicit ConfiguredLifetime(std::string_view key) : key_(key) {}

    double seconds() {
        std::lock_guard lock(mutex_);
        if (kept_) {
            return *kept_;
        }
        const bool loaded = !ConfigManager::configurationDict().empty();
        const double value = ConfigManager().getDoubleValueForKey(key_);
        if (loaded) {
            kept_ = value;
        }
        return value;
    }

private:
    const std::string_view key_;
    std::mutex mutex_;
    std::optional<double> kept_;
};

double orDefault(double configuredValue, double defaultValue) {
    return configuredValue > 0 ? configuredValue : defaultValue;
}

} // namespace

double AEM_DISK_EXPIRY_TIME() {
    static auto* lifetime = new ConfiguredLifetime(ConstantsKeys::AEMDiskCacheExpiryTime);  // never destroyed: used at exit too
    return lifetime->seconds();
}

double MULE_DISK_EXPIRY_TIME() {
    static auto* lifetime = new ConfiguredLifetime(ConstantsKeys::MuleDiskCacheExpiryTime);  // never destroyed: used at exit too
    return lifetime->seconds();
}

double SALES_AEM_DISK_EXPIRY_TIME() {
    static auto* lifetime = new ConfiguredLifetime(ConstantsKeys::SalesAEMDiskCacheExpiryTime);  // never destroyed: used at exit too
    return lifetime->seconds();
}

double SALES_MULE_DISK_EXPIRY_TIME() {
    static auto* lifetime = new ConfiguredLifetime(ConstantsKeys::SalesMuleDiskCacheExpiryTime);  // never destroyed: used at exit too
    return lifetime->seconds();
}

CacheEntity::CacheEntity(std::string data)
    : expiryDateTime(nowPlus(AEM_DISK_EXPIRY_TIME())), data(std::move(data)), type(ApiType::Mule) {}

CacheEntity::CacheEntity(std::string data, platform::TimePoint readAt)
    : expiryDateTime(plus(readAt, AEM_DISK_EXPIRY_TIME())), data(std::move(data)), type(ApiType::Mule) {}

CacheEntity::CacheEntity(std::string data, std::optional<double> expireTimeInterval)
    : expiryDateTime(nowPlus(expireTimeInterval ? *expireTimeInterval : AEM_DISK_EXPIRY_TIME())),
      data(std::move(data)),
      type(ApiType::Mule) {}

CacheEntity::CacheEntity(std::string data, const nlohmann::json&, ApiType type, bool isSales)
    : data(std::move(data)), type(type) {
    double lifetime = 0;
    switch (type) {
        case ApiType::Mule:
            lifetime = isSales ? orDefault(SALES_MULE_DISK_EXPIRY_TIME(), DEFAULT_SALES_MULE_DISK_EXPIRY_TIME)
                               : orDefault(MULE_DISK_EXPIRY_TIME(), DEFAULT_MULE_DISK_EXPIRY_TIME);
            break;
        case ApiType::AEM:
            lifetime = isSales ? orDefault(SALES_AEM_DISK_EXPIRY_TIME(), DEFAULT_SALES_AEM_DISK_EXPIRY_TIME)
                               : orDefault(AEM_DISK_EXPIRY_TIME(), DEFAULT_AEM_DISK_EXPIRY_TIME);
            break;
        case ApiType::XRK:
            lifetime = MAX_DISK_EXPIRY_TIME;
            break;
        default:
            lifetime = MULE_DISK_EXPIRY_TIME();
            break;
    }
    expiryDateTime = nowPlus(lifetime);
}

bool CacheEntity::isExpired() const {
    return expiryDateTime && *expiryDateTime < platform::Clock::currentNow();
}

} // namespace veltro
