#pragma once

#include <optional>
#include <string>

namespace rizirara {

// The disk-cache entries of the profile answer. The answer carries the account
// PIN and the security answer, so each entry is sealed with AES-256-GCM under a
// random key kept in the keychain ("profilecachekey", made on first use), and
// bound to its key "<account>|<line>": one line's profile is never served for
// another. Entries live under the gateway cache name `profile` with the
// session-kind, locale and lifetime rules of every gateway entry. Without a
// usable key nothing is stored and every load misses.
struct ProfileCache {
    static constexpr const char* keychainItem = "profilecachekey";

    static std::string keySuffix(const std::string& accountId, const std::string& subscriberId);
    // The unexpired entry of the current session kind, decrypted.
    static std::optional<std::string> load(const std::string& accountId, const std::string& subscriberId);
    // The entry of the current session kind, also when it has expired.
    static std::optional<std::string> loadIncludingExpired(const std::string& accountId,
                                                           const std::string& subscriberId);
    static void save(const std::string& accountId, const std::string& subscriberId, const std::string& body);
    // Every profile entry: all accounts, lines, session kinds and locales.
    static void clearAll();
};

} // namespace rizirara
