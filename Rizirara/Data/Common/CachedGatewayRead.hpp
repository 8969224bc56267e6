#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace rizirara {

// The road of a gateway read that the disk cache can answer:
// 1. With `requiresSession`, no session at all fails with error_INTERNAL at once.
// 2. An unexpired entry (current session kind) that decodes answers before
//    the call returns, without the status block; one that does not decode is a
//    miss. A read that must always ask the gateway (`readsCache` false) skips
//    this step but still stores what it gets.
// 3. Otherwise the status block gets the network work. A 2xx answer is first
//    rewritten by `prepare` when there is one (e.g. to drop what must never be
//    stored), then stored (before or after decoding, or not at all, as the
//    feature says; with the gateway or the content lifetime) and decoded; one
//    that does not decode logs "Could not create entity" (or the feature's own
//    message, or nothing) and fails with error_PARSER. A failed request fails
//    with the gateway's error and touches no cache entry.
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
template <typename T>
struct CachedGatewayRead {
    enum class Store { afterDecoding, beforeDecoding, never };
    // Gateway: the gateway disk-cache lifetime. Content: the content-server
    // lifetime ("aem_disk_cache_expiry_time", no fallback). ContentOrDefault:
    // that lifetime, or its default when none is configured.
    enum class Lifetime { gateway, content, contentOrDefault };
    using Decode = std::function<std::optional<T>(const std::string& body)>;
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;
    using Prepare = std::function<std::string(std::string body)>;

    veltro::CacheNames name;
    std::string keySuffix;
    Store store = Store::afterDecoding;
    bool readsCache = true;
    Lifetime lifetime = Lifetime::gateway;
    bool requiresSession = true;
    std::string function;
    // What an undecodable answer logs; nothing when absent.
    std::optional<std::string> undecodableLog = std::string("Could not create entity");
    Decode decode;
    Send send;
    Prepare prepare;

    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        if (requiresSession && !veltro::SessionRepository::sharedInstance()->currentSession()) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        if (store != Store::never && readsCache) {
            if (auto body = GatewayCache::load(name, keySuffix)) {
                if (auto value = decode(*body)) {
                    if (success) success(std::move(*value));
                    return;
                }
            }
        }
        auto read = *this;
        runThroughStatusBlock(showStatusBlock, [read, success, failure] {
            read.send(
                [read, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                    read.answer(response, success, failure);
                },
                [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                    if (failure) failure(RepositoryErrors::gateway(error));
                });
        });
    }

private:
    void answer(const std::shared_ptr<veltro::ConnectionResponse>& response, const std::function<void(T)>& success,
                const FailureBlock& failure) const {
        std::string body = response ? response->data : std::string();
        if (prepare) {
            body = prepare(std::move(body));
        }
        if (store == Store::beforeDecoding && response) {
            save(body);
        }
        auto value = decode(body);
        if (!value) {
            if (undecodableLog) {
                RepositoryErrors::logUndecodable(*undecodableLog, function, __FILE__, __LINE__);
            }
            if (failure) failure(RepositoryErrors::parser());
            return;
        }
        if (store == Store::afterDecoding && response) {
            save(body);
        }
        if (success) success(std::move(*value));
    }

    void save(const std::string& body) const {
        if (lifetime == Lifetime::content) {
            GatewayCache::saveWithContentLifetime(name, keySuffix, body);
        } else if (lifetime == Lifetime::contentOrDefault) {
            GatewayCache::saveWithContentLifetimeOrDefault(name, keySuffix, body);
        } else {
            GatewayCache::saveBody(name, keySuffix, body);
        }
    }
};

} // namespace rizirara
