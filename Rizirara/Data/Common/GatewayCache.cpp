#include "Rizirara/Data/Common/GatewayCache.hpp"

#include <memory>

#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace rizirara {

using veltro::CacheManager;
using veltro::CacheNames;
using veltro::CacheSystem;

namespace {

std::shared_ptr<veltro::CacheProtocol> disk() { return CacheManager().getCacheSystem(CacheSystem::disk); }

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
    return entity->data;
}

std::optional<std::string> GatewayCache::loadIncludingExpired(CacheNames name, const std::string& keySuffix,
                                                              std::optional<std::string> authType) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    auto entity = cache->loadEntity(name, keySuffix, true, veltro::ApiType::Mule, std::move(authType));
    if (!entity) {
        return std::nullopt;
    }
    return entity->data;
}

void GatewayCache::save(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, veltro::ApiType::Mule));
    }
}

void GatewayCache::saveBody(CacheNames name, const std::string& keySuffix, const std::string& body) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(body, nlohmann::json::object(), veltro::ApiType::Mule));
    }
}

void GatewayCache::saveWithContentLifetime(CacheNames name, const std::string& keySuffix, const std::string& body) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix, std::make_shared<veltro::CacheEntity>(body));
    }
}

void GatewayCache::clear(CacheNames name, const std::string& keySuffix) {
    if (auto cache = disk()) {
        cache->clearEntity(name, keySuffix);
    }
}

std::optional<std::string> GatewayCache::load(CacheNames name, const std::string& keySuffix, veltro::ApiType kind,
                                              bool includingExpired, std::optional<std::string> language) {
    auto cache = disk();
    if (!cache) {
        return std::nullopt;
    }
    auto entity = cache->loadEntity(name, keySuffix, includingExpired, kind, std::nullopt, std::move(language));
    if (!entity) {
        return std::nullopt;
    }
    return entity->data;
}

void GatewayCache::save(CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response,
                        veltro::ApiType kind, bool isSales, std::optional<std::string> language) {
    if (auto cache = disk()) {
        cache->saveEntity(name, keySuffix,
                          std::make_shared<veltro::CacheEntity>(response.data, response.headers, kind, isSales),
                          std::move(language));
    }
}

void GatewayCache::clearAll(CacheNames name) {
    if (auto cache = disk()) {
        cache->clearCacheFiles(std::string(veltro::rawValue(name)));
    }
}

} // namespace rizirara
