#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Cache/CacheType.hpp"

namespace veltro {

// The interface of the memory and the disk store of cached answers.
class CacheProtocol {
public:
    virtual ~CacheProtocol() = default;

    // Stores the entity under the name and suffix, replacing an earlier one.
    // The disk store keeps an entry per language: `language` names it, else
    // the device's language at this moment counts. A caller names the language
    // its request was made in, so that an answer arriving after the person
    // switched languages is not kept (and later shown) as the other one's.
    virtual void saveEntity(CacheNames name, const std::string& keySuffix, std::shared_ptr<CacheEntity> cacheObject,
                            std::optional<std::string> language = std::nullopt) = 0;
    // The stored entity (the disk store gives nothing for an expired one and removes it).
    virtual std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix) = 0;
    // As above; `getExpiredContent` also returns (and keeps) an expired entry,
    // `type` is the server kind the entry was saved with, `origAuthType`
    // ("LOGIN" or "MAG") asks for that session's entry instead of the current
    // one's, `language` for that language's entry instead of the device's.
    virtual std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix,
                                                    bool getExpiredContent, ApiType type,
                                                    std::optional<std::string> origAuthType,
                                                    std::optional<std::string> language = std::nullopt) = 0;
    virtual void clearEntity(CacheNames name, const std::string& keySuffix) = 0;
    // Removes the entry of every session kind ("LOGIN" and "MAG") and every
    // language, not only the current session's.
    virtual void clearEntityOfEverySession(CacheNames name, const std::string& keySuffix) = 0;
    // Entries whose stored key starts with the text.
    virtual void clearCache(const std::string& text) = 0;
    // Entries whose stored key contains the text.
    virtual void clearCacheFiles(const std::string& text) = 0;
    // Entries of every name of the group.
    virtual void clearCacheFiles(CacheType cacheType) = 0;
    // Every entry.
    virtual void clean() = 0;
    // Empties the remote configuration and removes every entry outside the core group.
    virtual void refreshClean() = 0;

    std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix, bool getExpiredContent,
                                            ApiType type) {
        return loadEntity(name, keySuffix, getExpiredContent, type, std::nullopt);
    }
};

} // namespace veltro
