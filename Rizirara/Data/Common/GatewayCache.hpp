#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Endpoints/ApiType.hpp"

namespace veltro {
class ConnectionResponse;
} // namespace veltro

namespace rizirara {

// The disk response cache as the repositories use it: entries of the gateway
// kind, kept apart by the session kind in force ("LOGIN" or "MAG") and the
// device locale (the disk cache's own keying); entries of the content-server
// kind, shared by every session and kept apart by the language they were
// requested in; entries of the push-registration service, kept apart by the
// device locale only.
struct GatewayCache {
    // The body of the unexpired entry of the current session kind.
    static std::optional<std::string> load(veltro::CacheNames name, const std::string& keySuffix);
    // The body of the entry stored under `authType` ("MAG" or "LOGIN"; the
    // current kind when absent), also when it has expired.
    static std::optional<std::string> loadIncludingExpired(veltro::CacheNames name, const std::string& keySuffix,
                                                           std::optional<std::string> authType);
    // Stores the answer's body (gateway lifetime).
    static void save(veltro::CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response);
    static void saveBody(veltro::CacheNames name, const std::string& keySuffix, const std::string& body);
    // Stores the body with the content-server lifetime (no fallback: an
    // unconfigured lifetime stores an entry that has already expired), under
    // `language` when given (else the device's language now).
    static void saveWithContentLifetime(veltro::CacheNames name, const std::string& keySuffix,
                                        const std::string& body, std::optional<std::string> language = std::nullopt);
    // Stores the body with the content-server lifetime, or its default (1,800
    // seconds) when none is configured; `language` as above.
    static void saveWithContentLifetimeOrDefault(veltro::CacheNames name, const std::string& keySuffix,
                                                 const std::string& body,
                                                 std::optional<std::string> language = std::nullopt);
    static void clear(veltro::CacheNames name, const std::string& keySuffix);
    // Removes the entry of both session kinds and every language.
    static void clearEverySession(veltro::CacheNames name, const std::string& keySuffix);

    // Stores the answer's body with the sales gateway lifetime; `language` as above.
    static void saveSales(veltro::CacheNames name, const std::string& keySuffix,
                          const veltro::ConnectionResponse& response,
                          std::optional<std::string> language = std::nullopt);
    // Removes the entries of every cache name of the group.
    static void clearGroup(veltro::CacheType group);

    // The body of the unexpired content-server entry of that language.
    static std::optional<std::string> loadContent(veltro::CacheNames name, const std::string& keySuffix,
                                                  const std::string& language);
    // Stores the answer's body as a content-server entry of that language with
    // the sales content lifetime.
    static void saveSalesContent(veltro::CacheNames name, const std::string& keySuffix,
                                 const veltro::ConnectionResponse& response, const std::string& language);
    // Every entry of the name: all key suffixes, session kinds and locales.
    static void clearAll(veltro::CacheNames name);

    // The unexpired entry's body, as load() with the kind and language gives
    // it; an expired entry gives nothing too but stays on disk, still expired,
    // for a read that falls back on it when its download fails.
    static std::optional<std::string> loadKeepingExpired(veltro::CacheNames name, const std::string& keySuffix,
                                                         veltro::ApiType kind, std::optional<std::string> language);

    // The memory cache: one table per sign-in state, no expiry.
    static std::optional<std::string> loadMemory(veltro::CacheNames name, const std::string& keySuffix);
    static void saveMemory(veltro::CacheNames name, const std::string& keySuffix,
                           const veltro::ConnectionResponse& response);

    // The body of the entry of a server kind; with `includingExpired` also an
    // expired one (which then stays on disk), else an expired one is removed.
    // `language` names the language the entry was stored under (the device's
    // language when absent).
    static std::optional<std::string> load(veltro::CacheNames name, const std::string& keySuffix,
                                           veltro::ApiType kind, bool includingExpired,
                                           std::optional<std::string> language = std::nullopt);
    // Stores the answer's body with the lifetime of the server kind (and of
    // the sales documents with `isSales`), under `language` when given.
    static void save(veltro::CacheNames name, const std::string& keySuffix, const veltro::ConnectionResponse& response,
                     veltro::ApiType kind, bool isSales = false, std::optional<std::string> language = std::nullopt);
};

} // namespace rizirara
