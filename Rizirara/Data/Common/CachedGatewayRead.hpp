#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "Rizirara/Data/Common/DecodedReadMemo.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

// The road of a read that the response cache can answer (gateway answers,
// and content-server or push-registration documents with `kind`):
// 1. With `requiresSession`, no session at all fails with error_INTERNAL at once
//    (a request with no session has no token and, for the account's data, an
//    empty account in its path: the gateway could only refuse it, and a
//    person would wait for that refusal).
// 2. An unexpired entry (current session kind; content-server entries of the
//    device language; memory entries of the current sign-in state) that
//    decodes answers before the call returns, without the status block; one
//    that does not decode is a miss. A long entry (kDecodedOffMainQueueFrom
//    bytes or more) is decoded on a worker queue and answers on a later turn
//    of the main queue, as a long answer in step 3 does. Entries are looked
//    up under `language` when given (the language the request is made in),
//    else under the device's language at the moment of access; an answer is
//    stored under `language`, else under the device's language taken when
//    the work sends (the language its request is made in), so a language
//    switch while the request is on its way never files one language's
//    answer as the other's. With `servesExpired` an expired entry answers too
//    (and stays on disk); otherwise the read removes it, unless
//    `keepsExpired` leaves it for step 4. A read that must
//    always ask the gateway (`readsCache` false) skips this step but still
//    stores what it gets. With `sharesDecodedValue`, a short entry whose
//    bytes are those last decoded for this read (same value type, function,
//    entry, session kind and languages) is answered by that decoded value,
//    shared with every reader, without decoding it again; changed or removed
//    bytes are decoded afresh or miss, and drop the kept value
//    (DecodedReadMemo). Without it every reader gets a value of its own.
// 3. Otherwise the status block gets the network work. A 2xx answer is first
//    rewritten by `prepare` when there is one (e.g. to drop what must never be
//    stored), then stored (before or after decoding, or not at all, as the
//    feature says; on disk with the gateway, content, sales gateway or sales
//    content lifetime, or in the memory cache; the answer to a request sent
//    under a session that has ended since is not stored) and decoded; one that does not
//    decode logs "Could not create entity" (or the feature's own message, or
//    nothing) and fails with error_PARSER (or the feature's own constant,
//    `undecodableError`). With `sharesDecodedValue`, a stored answer that
//    decodes is kept as the decoded value of its bytes for step 2. After a network answer that
//    decodes has been stored, `afterStoring` runs (e.g. to drop entries it
//    makes stale) before `success`. A failed request fails with the error
//    read by `errors` (gateway envelope or sales error body) and touches no
//    cache entry.
// 4. With `expiredOnFailure`, an answer that does not decode and a failed
//    request are first answered by the stored entry, also an expired one,
//    when it decodes; it is not written back.
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
template <typename T>
struct CachedGatewayRead {
    enum class Store { afterDecoding, beforeDecoding, never };
    // Gateway: the gateway disk-cache lifetime. Content: the content-server
    // lifetime ("aem_disk_cache_expiry_time", no fallback). ContentOrDefault:
    // that lifetime, or its default when none is configured. SalesGateway: the
    // sales gateway lifetime. SalesContent: a content-server entry (shared by
    // both sessions, filed under the language of the request) with the sales
    // content lifetime.
    enum class Lifetime { gateway, content, contentOrDefault, salesGateway, salesContent };
    using Decode = std::function<std::optional<T>(const std::string& body)>;
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;
    using Prepare = std::function<std::string(std::string body)>;

    veltro::CacheNames name;
    std::string keySuffix;
    Store store = Store::afterDecoding;
    bool readsCache = true;
    Lifetime lifetime = Lifetime::gateway;
    // The server kind of the entry (gateway, content server, push registration).
    veltro::ApiType kind = veltro::ApiType::Mule;
    bool servesExpired = false;
    bool expiredOnFailure = false;
    // An expired entry stays on disk, for step 4 of a read after this one.
    bool keepsExpired = false;
    std::optional<std::string> language;
    bool requiresSession = true;
    // Kept in the memory cache (per sign-in state, no expiry) instead of on disk.
    bool inMemory = false;
    // Every reader may share one decoded value: no one who gets it changes it
    // (some callers edit the record they are given, e.g. a user's new name).
    bool sharesDecodedValue = false;
    ErrorReader errors = ErrorReader::gateway;
    std::string function;
    // What an undecodable answer logs; nothing when absent.
    std::optional<std::string> undecodableLog = std::string("Could not create entity");
    // The constant an undecodable answer fails with, when not error_PARSER.
    std::optional<veltro::ErrorConstants> undecodableError;
    Decode decode;
    Send send;
    Prepare prepare;
    std::function<void()> afterStoring;

    // Stored entries and answers at least this long are decoded on a worker
    // queue, and the read answers on a later turn of the main queue, so that
    // thousands of records never hold the window up; shorter ones are
    // decoded, and answer, where they are read.
    static constexpr std::size_t kDecodedOffMainQueueFrom = 64 * 1024;

    // The stored entry, decoded, as step 2 finds it; nothing on a miss.
    std::optional<T> lookUp() const { return cached(servesExpired); }

    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        if (requiresSession && !veltro::SessionRepository::sharedInstance()->currentSession()) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        if (store != Store::never && readsCache) {
            auto body = storedBody(servesExpired);
            if (!body) {
                if (sharesDecodedValue) DecodedReadMemo::drop(memoKey());
            } else {
                if (body->size() >= kDecodedOffMainQueueFrom) {
                    if (sharesDecodedValue) DecodedReadMemo::drop(memoKey());
                    auto read = *this;
                    decodeOffMainQueueWith(std::move(*body), decode,
                                           [read, success, failure, showStatusBlock](std::optional<T> value) {
                                               if (value) {
                                                   if (success) success(std::move(*value));
                                                   return;
                                               }
                                               read.fetch(success, failure, showStatusBlock);
                                           });
                    return;
                }
                if (auto value = decodedStored(std::move(*body))) {
                    if (success) success(std::move(*value));
                    return;
                }
            }
        }
        fetch(std::move(success), std::move(failure), showStatusBlock);
    }

private:
    // Step 3: the network work, through the status block.
    void fetch(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        auto read = *this;
        runThroughStatusBlock(showStatusBlock, [read, success, failure] {
            const std::string requestLanguage = veltro::VeltroCommonUtils::getDeviceLocale();
            const std::string sentUnder = read.filingSession();
            read.send(
                [read, requestLanguage, sentUnder, success, failure](
                    std::shared_ptr<veltro::ConnectionResponse> response) {
                    read.answer(response, requestLanguage, read.filingSession() == sentUnder, success, failure);
                },
                [read, success, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                    if (!read.expiredOnFailure) {
                        if (failure) failure(SalesRepositoryErrors::read(read.errors, error));
                        return;
                    }
                    read.withStored(true, [read, success, failure, error](std::optional<T> value) {
                        if (value) {
                            if (success) success(std::move(*value));
                            return;
                        }
                        if (failure) failure(SalesRepositoryErrors::read(read.errors, error));
                    });
                });
        });
    }

    // The stored body; nothing when there is none.
    std::optional<std::string> storedBody(bool includingExpired) const {
        if (inMemory) return GatewayCache::loadMemory(name, keySuffix);
        if (lifetime == Lifetime::salesContent) {
            return GatewayCache::loadContent(name, keySuffix, veltro::VeltroCommonUtils::getDeviceLocale());
        }
        if (keepsExpired && !includingExpired) return GatewayCache::loadKeepingExpired(name, keySuffix, kind, language);
        if (kind == veltro::ApiType::Mule && !includingExpired && !language) return GatewayCache::load(name, keySuffix);
        return GatewayCache::load(name, keySuffix, kind, includingExpired, language);
    }

    // What the decoded value of the entry is kept under: everything its bytes
    // and their decoding depend on. Each field is preceded by its length, so
    // that no two different keys read the same.
    std::string memoKey() const {
        std::string key;
        auto add = [&key](std::string_view field) {
            key += std::to_string(field.size());
            key += ':';
            key += field;
        };
        add(typeid(T).name());
        add(function);
        add(veltro::rawValue(name));
        add(keySuffix);
        add(std::to_string(static_cast<int>(kind)) + "/" + std::to_string(static_cast<int>(lifetime)) +
            (inMemory ? "/memory" : "/disk"));
        add(language ? "=" + *language : std::string("device"));
        add(veltro::VeltroCommonUtils::getDeviceLocale());
        add(veltro::VeltroCommonUtils::getAuthType());
        return key;
    }

    // A stored body decoded: the value last decoded from these very bytes
    // when there is one, else decoded now and kept.
    std::optional<T> decodedStored(std::string body) const {
        if (!sharesDecodedValue) return decode(body);
        const std::string key = memoKey();
        if (auto kept = DecodedReadMemo::find(key, body)) {
            return *std::static_pointer_cast<const T>(kept);
        }
        auto value = decode(body);
        if (value) {
            DecodedReadMemo::keep(key, std::move(body), std::make_shared<const T>(*value));
        } else {
            DecodedReadMemo::drop(key);
        }
        return value;
    }

    // The stored entry, decoded; nothing when there is none or it does not decode.
    std::optional<T> cached(bool includingExpired) const {
        auto body = storedBody(includingExpired);
        if (!body) {
            if (sharesDecodedValue) DecodedReadMemo::drop(memoKey());
            return std::nullopt;
        }
        return decodedStored(std::move(*body));
    }

    // `then` gets the body decoded: at once for a short body, on a later turn
    // for a long one (kDecodedOffMainQueueFrom).
    template <typename Then>
    void decodeThen(std::string body, Then then) const {
        if (body.size() >= kDecodedOffMainQueueFrom) {
            decodeOffMainQueueWith(std::move(body), decode, std::move(then));
            return;
        }
        then(decodedStored(std::move(body)));
    }

    // `then` gets the stored entry decoded (nothing on a miss), as decodeThen.
    template <typename Then>
    void withStored(bool includingExpired, Then then) const {
        auto body = storedBody(includingExpired);
        if (!body) {
            if (sharesDecodedValue) DecodedReadMemo::drop(memoKey());
            then(std::optional<T>());
            return;
        }
        decodeThen(std::move(*body), std::move(then));
    }

    // The session an answer of this read is filed under: the session kind in
    // force and its token. The caches file an answer under the session in
    // force when it is stored, so an answer that comes back after a sign-out
    // (or a sign-in of another person) is stored nowhere: filed under the new
    // session, one person's answer would outlive the sign-out that emptied
    // their entries and reach the next person. Entries shared by every
    // session (the sales content, and the content and push-registration
    // services' documents read as such) are filed under none, and any answer
    // of theirs may be stored.
    std::string filingSession() const {
        const bool shared = !inMemory && (lifetime == Lifetime::salesContent ||
                                          (lifetime == Lifetime::gateway && kind != veltro::ApiType::Mule));
        if (shared) return std::string();
        const auto session = veltro::SessionRepository::sharedInstance()->currentSession();
        return veltro::VeltroCommonUtils::getAuthType() + '\n' + (session ? session->accessToken() : std::string());
    }

    // `storable`: the session the request was sent under is still the one in
    // force, so that its answer may be stored.
    void answer(const std::shared_ptr<veltro::ConnectionResponse>& response, const std::string& requestLanguage,
                bool storable, const std::function<void(T)>& success, const FailureBlock& failure) const {
        std::string body = response ? response->data : std::string();
        if (prepare) {
            body = prepare(std::move(body));
        }
        // Whether the session is still the one asked under is seen again once
        // a long answer is decoded: a sign-out can come while it decodes.
        const auto sentUnder = storable ? std::optional<std::string>(filingSession()) : std::nullopt;
        if (store == Store::beforeDecoding && response && storable) {
            save(*response, body, requestLanguage);
        }
        if (body.size() < kDecodedOffMainQueueFrom) {
            decoded(decode(body), response, body, requestLanguage, storable, success, failure);
            return;
        }
        auto read = *this;
        decodeOffMainQueueWith(
            body, decode, [read, response, body, requestLanguage, sentUnder, success, failure](std::optional<T> value) {
                read.decoded(std::move(value), response, body, requestLanguage, sentUnder == read.filingSession(), success,
                             failure);
            });
    }

    // The rest of a network answer once its body is decoded (`value`).
    void decoded(std::optional<T> value, const std::shared_ptr<veltro::ConnectionResponse>& response,
                 const std::string& body, const std::string& requestLanguage, bool storable,
                 const std::function<void(T)>& success, const FailureBlock& failure) const {
        if (!value) {
            if (!expiredOnFailure) {
                undecodable(failure);
                return;
            }
            auto read = *this;
            withStored(true, [read, success, failure](std::optional<T> stored) {
                if (stored) {
                    if (success) success(std::move(*stored));
                    return;
                }
                read.undecodable(failure);
            });
            return;
        }
        if (store == Store::afterDecoding && response && storable) {
            save(*response, body, requestLanguage);
        }
        if (sharesDecodedValue && store != Store::never && response && storable) {
            DecodedReadMemo::keep(memoKey(), body, std::make_shared<const T>(*value));
        }
        if (afterStoring) afterStoring();
        if (success) success(std::move(*value));
    }

    void undecodable(const FailureBlock& failure) const {
        if (undecodableLog) {
            RepositoryErrors::logUndecodable(*undecodableLog, function, __FILE__, __LINE__);
        }
        if (failure) {
            failure(undecodableError ? std::make_shared<veltro::ErrorEntity>(*undecodableError)
                                     : SalesRepositoryErrors::undecodable(errors));
        }
    }

    // Stores `body` (the answer's, after `prepare`) with the answer's headers,
    // under the language the request was made in.
    void save(const veltro::ConnectionResponse& response, const std::string& body,
              const std::string& requestLanguage) const {
        veltro::ConnectionResponse stored = response;
        stored.data = body;
        if (inMemory) {
            GatewayCache::saveMemory(name, keySuffix, stored);
            return;
        }
        const std::string filedUnder = language.value_or(requestLanguage);
        switch (lifetime) {
            case Lifetime::content:
                GatewayCache::saveWithContentLifetime(name, keySuffix, body, filedUnder);
                break;
            case Lifetime::contentOrDefault:
                GatewayCache::saveWithContentLifetimeOrDefault(name, keySuffix, body, filedUnder);
                break;
            case Lifetime::salesGateway:
                GatewayCache::saveSales(name, keySuffix, stored, filedUnder);
                break;
            case Lifetime::salesContent:
                GatewayCache::saveSalesContent(name, keySuffix, stored, requestLanguage);
                break;
            case Lifetime::gateway:
                GatewayCache::save(name, keySuffix, stored, kind, false, filedUnder);
                break;
        }
    }
};

} // namespace rizirara
