#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace veltro {

// Cached answers in memory, in two process-wide tables: one for the device
// session (MAG) and one for the sign-in session (LOGIN); the session held at
// the moment of a call picks the table. No expiry; the folder-wide operations
// do nothing. Safe to use from any thread.
class MemoryCache : public CacheProtocol {
public:
    MemoryCache() = default;

    // The language is not used: the tables hold one entry per name and suffix.
    void saveEntity(CacheNames name, const std::string& keySuffix, std::shared_ptr<CacheEntity> cacheObject,
                    std::optional<std::string> language = std::nullopt) override;
    void saveEntity(CacheNames name, std::shared_ptr<CacheEntity> cacheObject);
    // The entry whatever its expiry.
    std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix = "") override;
    // The options are not used.
    std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix, bool getExpiredContent,
                                            ApiType type = ApiType::Mule,
                                            std::optional<std::string> origAuthType = std::nullopt,
                                            std::optional<std::string> language = std::nullopt) override;
    void clearEntity(CacheNames name, const std::string& keySuffix = "") override;
    // Removes the entry from both tables.
    void clearEntityOfEverySession(CacheNames name, const std::string& keySuffix) override;
    // Empties the current table; the other one stays.
    void clearCache();
    // As clearCache(); the text is not used.
    void clearCache(const std::string& text) override;
    void clean() override;
    void refreshClean() override;
    void clearCacheFiles(const std::string& text) override;
    void clearCacheFiles(CacheType cacheType) override;

    // Empty one table whoever is signed in. The session store calls
    // clearLoginCache when it drops the sign-in session (after the session is
    // gone), so one user's answers never reach the next user; a save that raced
    // with the drop is discarded. Nothing in the program calls clearMagCache:
    // the device session's answers are a signed-out person's, the same for
    // whoever comes next, and stay as they do in the tables.
    static void clearLoginCache();
    static void clearMagCache();

private:
    static std::string keyFor(CacheNames name, const std::string& keySuffix);
    void addItem(const std::string& key, std::shared_ptr<CacheEntity> cacheObject);
    void removeItem(const std::string& key);
    std::shared_ptr<CacheEntity> getItem(const std::string& key);
};

} // namespace veltro
