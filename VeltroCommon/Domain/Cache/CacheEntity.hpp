#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Domain/Endpoints/ApiType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace veltro {

// Lifetimes of cached answers, in seconds. The four configured ones are read
// from the remote configuration and kept for the rest of the run from their
// first use after a configuration has loaded; a use before that reads 0
// without keeping it.
double AEM_DISK_EXPIRY_TIME();
double MULE_DISK_EXPIRY_TIME();
double SALES_AEM_DISK_EXPIRY_TIME();
double SALES_MULE_DISK_EXPIRY_TIME();
inline constexpr double DEFAULT_AEM_DISK_EXPIRY_TIME = 1800;
inline constexpr double DEFAULT_MULE_DISK_EXPIRY_TIME = 600;
inline constexpr double DEFAULT_SALES_AEM_DISK_EXPIRY_TIME = 600;
inline constexpr double DEFAULT_SALES_MULE_DISK_EXPIRY_TIME = 300;
inline constexpr double MAX_DISK_EXPIRY_TIME = 31536000;

// A cached answer body with the moment after which it counts as expired and
// the server kind whose rules gave that moment.
class CacheEntity : public BaseEntity {
public:
    // Server kind Mule; expires after the configured content lifetime (no default).
    explicit CacheEntity(std::string data);
    // As CacheEntity(data), the lifetime counted from `readAt`, a moment the
    // caller has just read from the clock (a disk-cache hit, which reads it
    // for the stored entry's expiry anyway).
    CacheEntity(std::string data, platform::TimePoint readAt);
    // Server kind Mule; expires after the interval, or the configured content lifetime.
    CacheEntity(std::string data, std::optional<double> expireTimeInterval);
    // The entry of a repository: the lifetime follows the server kind and the
    // sales flag. The answer's header fields are accepted and not used.
    CacheEntity(std::string data, const nlohmann::json& header, ApiType type, bool isSales = false);

    // True once the current moment lies strictly after expiryDateTime.
    bool isExpired() const;

    std::optional<platform::TimePoint> expiryDateTime;
    std::string data;
    ApiType type = ApiType::Mule;
};

} // namespace veltro
