#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace veltro {

// Cached answers as files in the shared "FileCache" folder: one file per
// entry, named session kind (gateway answers only) + language + cache name +
// MD5 of the key suffix; the file holds the body and its modification date is
// the entry's expiry moment. Without a folder the store is off: loads miss,
// saves and removals do nothing. (Names taken as paths relative to the working
// directory would leave account answers wherever the program was started, and
// clean() would remove that directory's files.) Failures are written to the
// debug log only.
class DiskCache : public CacheProtocol {
public:
    // The shared folder of FileUtils.
    DiskCache();
    // The given folder; an empty path turns the store off.
    explicit DiskCache(std::filesystem::path basePath);

    void saveEntity(CacheNames name, const std::string& keySuffix, std::shared_ptr<CacheEntity> cacheObject,
                    std::optional<std::string> language = std::nullopt) override;
    // Gateway kind, not expired, current session.
    std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix) override;
    std::shared_ptr<CacheEntity> loadEntity(CacheNames name, const std::string& keySuffix, bool getExpiredContent,
                                            ApiType type = ApiType::Mule,
                                            std::optional<std::string> origAuthType = std::nullopt,
                                            std::optional<std::string> language = std::nullopt) override;
    // Removes the current session's file of the entry, whatever kind it was saved with.
    void clearEntity(CacheNames name, const std::string& keySuffix) override;
    void clearEntityOfEverySession(CacheNames name, const std::string& keySuffix) override;
    // Files whose name starts with the text.
    void clearCache(const std::string& text) override;
    // Files of the current session kind.
    void clearCache();
    void clean() override;
    // Files whose name contains the text (case-sensitive).
    void clearCacheFiles(const std::string& text) override;
    void clearCacheFiles(CacheType cacheType) override;
    void refreshClean() override;

private:
    // The device's language unless `language` is given.
    std::string keyFor(const std::string& sessionPart, CacheNames name, const std::string& keySuffix,
                       const std::optional<std::string>& language = std::nullopt) const;
    // The file of a key; nothing when the store is off or the key makes no plain file name.
    std::optional<std::filesystem::path> pathForKey(const std::string& key) const;
    void removeFileAtPath(const std::filesystem::path& path) const;
    // Removes the folder's files whose name `selected` picks.
    template <typename Predicate>
    void removeFiles(Predicate selected) const;

    std::filesystem::path basePath_;
    // The folder's path with a final separator; empty when the store is off.
    std::string folderPrefix_;
};

} // namespace veltro
