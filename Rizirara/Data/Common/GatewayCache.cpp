/*
 * Lets callers work with plain strings while the disk and memory caches work with entities. Loads
 * unwrap an entry to its body or give nothing; saves wrap a body in a CacheEntity whose
 * constructor arguments decide its kind and lifetime. Without a cache system, loads find nothing
 * and saves and clears do nothing, so a caller can't tell a skipped save from a stored one.
 */
#include "Rizirara/Data/Common/GatewayCache.hpp"

#include <memory>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>

#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace rizirara {

using veltro::CacheManager;
using veltro::CacheNames;
using veltro::CacheSystem;

namespace {

// May be null, so callers test it before use. The returned pointer doesn't depend on the temporary
// CacheManager staying alive.
std::shared_ptr<veltro::CacheProtocol> disk() { return CacheManager().getCacheSystem(CacheSystem::disk); }
std::shared_ptr<veltro::CacheProtocol> memory() { return CacheManager().getCacheSystem(CacheSystem::memory); }

// An entry's body: taken from an entry no one else holds (one just read from
// the disk), copied from one a cache still holds.
std::string bodyOf(std::shared_ptr<veltro::CacheEntity> entity) {
    // A count of one means this parameter is the sole owner, which is why callers pass their
    // pointer with std::move: a pointer they kept would raise the count to two and force a copy.
    // Moving out of a shared entity would empty the body its other holders still see.
    if (entity.use_count() == 1) return std::move(entity->data);
    return entity->data;
}

} // namespace

std::optional<std::string> GatewayCache::load(CacheNames name, const std::string& keySuffix) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    auto entity = cache->loadEntity(name, keySuffix);
    if (!entity) {
        return std::nullopt;
    }
    return bodyOf(std::move(entity));
}

std::optional<std::string> GatewayCache::loadIncludingExpired(CacheNames name, const std::string& keySuffix,
                                                              std::optional<std::string> authType) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    // `true` lets expired entries through. An absent `authType` is passed on as it is, leaving the
    // choice of session kind to the cache.
    auto entity = cache->loadEntity(name, keySuffix, true, veltro::ApiType::Mule, std::move(authType));
    if (!entity) {
        return std::nullopt;
    }
    return bodyOf(std::move(entity));
}

void GatewayCache::save(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, veltro::ApiType::Mule));
    }
}

void GatewayCache::saveBody(CacheNames name, const std::string& keySuffix, const std::string& body) {
    if (auto cache = disk()) {
        // There is no answer here to take headers from, so an empty JSON object fills their place.
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(body, nlohmann::json::object(), veltro::ApiType::Mule));
    }
}

void GatewayCache::saveWithContentLifetime(CacheNames name, const std::string& keySuffix, const std::string& body,
                                           std::optional<std::string> language) {
    if (auto cache = disk()) {
        // Neither headers nor a kind are given, so the one-argument constructor settles both the
        // kind and the lifetime.
        cache->saveEntity(name, keySuffix, std::make_shared<veltro::CacheEntity>(body), std::move(language));
    }
}

void GatewayCache::saveWithContentLifetimeOrDefault(CacheNames name, const std::string& keySuffix,
                                                    const std::string& body, std::optional<std::string> language) {
    if (auto cache = disk()) {
        // Read anew at each save. A configured 600 is used as it stands, while 0 or a negative
        // number gives way to the default.
        const double configured = veltro::AEM_DISK_EXPIRY_TIME();
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(
                              body, configured > 0 ? configured : veltro::DEFAULT_AEM_DISK_EXPIRY_TIME),
                          std::move(language));
    }
}

std::optional<std::string> GatewayCache::loadKeepingExpired(CacheNames name, const std::string& keySuffix,
                                                            veltro::ApiType kind, std::optional<std::string> language) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    // This read comes first because the one below removes an expired entry, and its body could not
    // be put back afterwards. `language` is copied into both reads since the save at the end still
    // needs it.
    auto stale = cache->loadEntity(name, keySuffix, true, kind, std::nullopt, language);
    if (!stale) {
        return std::nullopt;
    }
    // A fresh entry is found by both reads and returned here. An expired one is found only by the
    // first, and a missing one has already returned above.
    if (auto fresh = cache->loadEntity(name, keySuffix, false, kind, std::nullopt, language)) {
        return bodyOf(std::move(fresh));
    }
    // The disk cache drops an expired entry when asked for a fresh one: put it back, still expired.
    auto expired = std::make_shared<veltro::CacheEntity>(stale->data, -1.0);
    // The constructor with a lifetime takes no kind, so it is set by hand; otherwise the entry
    // would go back under the constructor's own kind instead of the one it was read with.
    expired->type = kind;
    cache->saveEntity(name, keySuffix, expired, std::move(language));
    return std::nullopt;
}

void GatewayCache::clear(CacheNames name, const std::string& keySuffix) {
    if (auto cache = disk()) {
        cache->clearEntity(name, keySuffix);
    }
}

void GatewayCache::clearEverySession(CacheNames name, const std::string& keySuffix) {
    if (auto cache = disk()) {
        // Unlike clear(), this reaches beyond the current session, for data that must not survive
        // under the other sign-in state either.
        cache->clearEntityOfEverySession(name, keySuffix);
    }
}

void GatewayCache::saveSales(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response,
                             std::optional<std::string> language) {
    if (auto cache = disk()) {
        // The last constructor argument marks a sales document. The general save() builds the same
        // entry when given ApiType::Mule and `isSales` true.
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, veltro::ApiType::Mule,
                                                                true),
                          std::move(language));
    }
}

void GatewayCache::clearGroup(veltro::CacheType group) {
    if (auto cache = disk()) {
        cache->clearCacheFiles(group);
    }
}

std::optional<std::string> GatewayCache::loadContent(CacheNames name, const std::string& keySuffix,
                                                     const std::string& language) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    // Same read as load() with ApiType::AEM and `includingExpired` false, so an expired entry is
    // removed here too. No session kind is named, as content entries are shared by all sessions.
    auto entity = cache->loadEntity(name, keySuffix, false, veltro::ApiType::AEM, std::nullopt, language);
    if (!entity) {
        return std::nullopt;
    }
    return bodyOf(std::move(entity));
}

void GatewayCache::saveSalesContent(CacheNames name, const std::string& keySuffix,
                                    const veltro::ConnectionResponse& response, const std::string& language) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, veltro::ApiType::AEM,
                                                                true),
                          language);
    }
}

void GatewayCache::clearAll(CacheNames name) {
    if (auto cache = disk()) {
        // The name is passed as text to clear the files of one cache name, where clearGroup()
        // passes a CacheType to clear a whole group.
        cache->clearCacheFiles(std::string(veltro::rawValue(name)));
    }
}

std::optional<std::string> GatewayCache::loadMemory(CacheNames name, const std::string& keySuffix) {
    auto cache = memory();
    // A missing cache and a missing entry both end as a null pointer, so one test covers them.
    auto entity = cache ? cache->loadEntity(name, keySuffix) : nullptr;
    if (!entity) {
        return std::nullopt;
    }
    // While the memory cache still shares the entity, bodyOf() copies the body, so repeated loads
    // keep finding it whole.
    return bodyOf(std::move(entity));
}

void GatewayCache::saveMemory(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response) {
    if (auto cache = memory()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, veltro::ApiType::Mule));
    }
}

std::optional<std::string> GatewayCache::load(CacheNames name, const std::string& keySuffix, veltro::ApiType kind,
                                              bool includingExpired, std::optional<std::string> language) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    // loadEntity takes the expired flag before the kind, the reverse of this method's own
    // parameters.
    auto entity = cache->loadEntity(name, keySuffix, includingExpired, kind, std::nullopt, std::move(language));
    if (!entity) {
        return std::nullopt;
    }
    return bodyOf(std::move(entity));
}

void GatewayCache::save(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response,
                        veltro::ApiType kind, bool isSales, std::optional<std::string> language) {
    if (auto cache = disk()) {
        // `kind` and `isSales` together choose the lifetime. A later load() must name the same
        // kind and language to find the entry.
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, kind, isSales),
                          std::move(language));
    }
}

} // namespace rizirara
