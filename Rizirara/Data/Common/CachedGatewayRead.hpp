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

// The road of a read that the disk cache can answer (gateway answers, and
// content-server documents with `kind` AEM):
// 1. With `requiresSession`, no session at all fails with error_INTERNAL at once.
// 2. An unexpired entry (gateway: of the current session kind) that decodes
//    answers before the call returns, without the status block; one that does
//    not decode is a miss. Entries are read and stored under `language` when
//    given (the language the request is made in), else under the device's
//    language at the moment of access. With `servesExpired` an expired entry answers too
//    (and stays on disk); otherwise the read removes it. A read that must
//    always ask the server (`readsCache` false) skips this step but still
//    stores what it gets.
// 3. Otherwise the status block gets the network work. A 2xx answer is stored
//    (before or after decoding, or not at all, as the feature says; with the
//    lifetime of the server kind, of the sales documents with `isSales`, or
//    the content lifetime) and decoded; one that does not decode logs "Could
//    not create entity" (unless `logsUndecodable` is off) and fails with
//    error_PARSER. A failed request fails with the server's error and touches
//    no cache entry.
// 4. With `expiredOnFailure`, an answer that does not decode and a failed
//    request are first answered by the stored entry, also an expired one,
//    when it decodes; it is not written back.
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
template <typename T>
struct CachedGatewayRead {
    enum class Store { afterDecoding, beforeDecoding, never };
    // Gateway: the lifetime of the server kind (`kind`, `isSales`). Content:
    // the content-server lifetime ("aem_disk_cache_expiry_time", no fallback)
    // on a gateway-keyed entry.
    enum class Lifetime { gateway, content };
    using Decode = std::function<std::optional<T>(const std::string& body)>;
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

    veltro::CacheNames name;
    std::string keySuffix;
    Store store = Store::afterDecoding;
    bool readsCache = true;
    Lifetime lifetime = Lifetime::gateway;
    veltro::ApiType kind = veltro::ApiType::Mule;
    bool isSales = false;
    bool servesExpired = false;
    bool expiredOnFailure = false;
    bool logsUndecodable = true;
    std::optional<std::string> language;
    bool requiresSession = true;
    std::string function;
    Decode decode;
    Send send;

    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        if (requiresSession && !veltro::SessionRepository::sharedInstance()->currentSession()) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        if (store != Store::never && readsCache) {
            if (auto value = cached(servesExpired)) {
                if (success) success(std::move(*value));
                return;
            }
        }
        auto read = *this;
        runThroughStatusBlock(showStatusBlock, [read, success, failure] {
            read.send(
                [read, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                    read.answer(response, success, failure);
                },
                [read, success, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                    if (read.expiredOnFailure) {
                        if (auto value = read.cached(true)) {
                            if (success) success(std::move(*value));
                            return;
                        }
                    }
                    if (failure) failure(RepositoryErrors::gateway(error));
                });
        });
    }

private:
    // The stored entry, decoded; nothing when there is none or it does not decode.
    std::optional<T> cached(bool includingExpired) const {
        std::optional<std::string> body;
        if (kind == veltro::ApiType::Mule && !includingExpired && !language) {
            body = GatewayCache::load(name, keySuffix);
        } else {
            body = GatewayCache::load(name, keySuffix, kind, includingExpired, language);
        }
        if (!body) {
            return std::nullopt;
        }
        return decode(*body);
    }

    void answer(const std::shared_ptr<veltro::ConnectionResponse>& response, const std::function<void(T)>& success,
                const FailureBlock& failure) const {
        const std::string body = response ? response->data : std::string();
        if (store == Store::beforeDecoding && response) {
            save(*response);
        }
        auto value = decode(body);
        if (!value) {
            if (expiredOnFailure) {
                if (auto stored = cached(true)) {
                    if (success) success(std::move(*stored));
                    return;
                }
            }
            if (logsUndecodable) RepositoryErrors::logUndecodable(function);
            if (failure) failure(RepositoryErrors::parser());
            return;
        }
        if (store == Store::afterDecoding && response) {
            save(*response);
        }
        if (success) success(std::move(*value));
    }

    void save(const veltro::ConnectionResponse& response) const {
        if (lifetime == Lifetime::content) {
            GatewayCache::saveWithContentLifetime(name, keySuffix, response.data);
        } else {
            GatewayCache::save(name, keySuffix, response, kind, isSales, language);
        }
    }
};

} // namespace rizirara
