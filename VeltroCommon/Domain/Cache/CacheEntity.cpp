#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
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

double configured(std::string_view key) { return ConfigManager().getDoubleValueForKey(key); }

double orDefault(double configuredValue, double defaultValue) {
    return configuredValue > 0 ? configuredValue : defaultValue;
}

} // namespace

double AEM_DISK_EXPIRY_TIME() {
    static const double value = configured(ConstantsKeys::AEMDiskCacheExpiryTime);
    return value;
}

double MULE_DISK_EXPIRY_TIME() {
    static const double value = configured(ConstantsKeys::MuleDiskCacheExpiryTime);
    return value;
}

double SALES_AEM_DISK_EXPIRY_TIME() {
    static const double value = configured(ConstantsKeys::SalesAEMDiskCacheExpiryTime);
    return value;
}

double SALES_MULE_DISK_EXPIRY_TIME() {
    static const double value = configured(ConstantsKeys::SalesMuleDiskCacheExpiryTime);
    return value;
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
