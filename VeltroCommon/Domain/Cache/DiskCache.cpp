#include "VeltroCommon/Domain/Cache/DiskCache.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/Crypto.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace fs = std::filesystem;

namespace veltro {

namespace {

// Expiry moments are kept within a century of now, so that they are
// representable as file dates.
constexpr auto kFarthest = std::chrono::seconds(static_cast<long long>(100 * MAX_DISK_EXPIRY_TIME));

PlatformError platformError(const std::error_code& ec) {
    return PlatformError{ec.category().name(), ec.value(), ec.message()};
}

// The file date of an entry: its expiry moment (a year from now when it has
// none), kept within a century of now. The date is given to the new file
// before the file takes the entry's place (saveEntity), so there is no
// separate step that sets it afterwards, nor a "Failed to update access
// date: " message; a date that cannot be set fails the write instead.
std::filesystem::file_time_type fileDateFor(std::optional<platform::TimePoint> expireDate) {
    const platform::TimePoint now = platform::Clock::currentNow();
    platform::TimePoint date =
        expireDate.value_or(now + std::chrono::seconds(static_cast<long long>(MAX_DISK_EXPIRY_TIME)));
    date = std::clamp<platform::TimePoint>(date, now - kFarthest, now + kFarthest);
    return std::chrono::time_point_cast<fs::file_time_type::duration>(std::chrono::file_clock::from_sys(date));
}

// The end of an entry's file name: the cache name and the MD5 of the key
// suffix, at most this long.
constexpr std::size_t kDigestDigits = 32;
constexpr std::size_t longestCacheName() {
    std::size_t longest = 0;
    for (const auto& entry : RawValues<CacheNames>::table) longest = std::max(longest, entry.second.size());
    return longest;
}
constexpr std::size_t kLongestEnding = longestCacheName() + kDigestDigits;

// The endings worked out so far, by cache name (up to a bound; beyond it
// they are worked out afresh). An entry's ending is the same on every hit on
// it, so it is worked out once for each and kept for every store of the
// process.
struct KeptEndings {
    static constexpr std::size_t kKept = 512;
    std::mutex mutex;
    std::array<std::unordered_map<std::string, std::string>, RawValues<CacheNames>::table.size()> byName;
    std::size_t count = 0;
};

KeptEndings& keptEndings() {
    static auto* kept = new KeptEndings;  // never destroyed: a store may be used during static destruction
    return *kept;
}

// Writes the ending to `out` (room for kLongestEnding characters) and gives
// its length: a hit names its file without making a text of it first.
std::size_t copyFileNameEnding(char* out, CacheNames name, const std::string& keySuffix) {
    const auto index = static_cast<std::size_t>(name);
    auto put = [out](std::string_view ending) {
        std::memcpy(out, ending.data(), ending.size());
        return ending.size();
    };
    auto& kept = keptEndings();
    std::lock_guard lock(kept.mutex);
    const bool keepable = index < kept.byName.size();
    if (keepable) {
        if (auto found = kept.byName[index].find(keySuffix); found != kept.byName[index].end()) {
            return put(found->second);
        }
    }
    std::string ending = std::string(rawValue(name)) + platform::hex(platform::md5(keySuffix));
    const std::size_t size = put(ending);
    if (keepable) {
        if (kept.count >= KeptEndings::kKept) {
            for (auto& ofName : kept.byName) ofName.clear();
            kept.count = 0;
        }
        kept.byName[index].emplace(keySuffix, std::move(ending));
        ++kept.count;
    }
    return size;
}

std::string fileNameEnding(CacheNames name, const std::string& keySuffix) {
    char ending[kLongestEnding];
    return std::string(ending, copyFileNameEnding(ending, name, keySuffix));
}

// Makes the characters from `first` to `last` part of a file name in place
// (a slash becomes "_"); false when they hold a character no file name takes.
bool makeFileNamePart(char* first, char* last) {
    std::replace(first, last, '/', '_');
    return std::find(first, last, '\0') == last;
}

// The file name of a key; nothing when the key makes no plain file name.
std::optional<std::string> fileNameForKey(std::string key) {
    if (!makeFileNamePart(key.data(), key.data() + key.size())) return std::nullopt;
    if (key.empty() || key == "." || key == "..") return std::nullopt;
    return key;
}

// A file opened for reading, closed with the object. Opening does not wait on
// a FIFO; whatever is not a regular file is refused after the fstat.
struct OpenFile {
    int fd = -1;
    explicit OpenFile(const char* path) : fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    explicit operator bool() const { return fd >= 0; }
    void close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
};

// An entry's modification date is its expiry moment. It takes the open
// file's attributes rather than its path: the load
// reads the date and the bytes through one open file.
bool hasDataExpired(const struct stat& info, platform::TimePoint now) {
    const auto modified = std::chrono::sys_seconds(std::chrono::seconds(info.st_mtim.tv_sec)) +
                          std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return now > modified;
}

// The file's bytes; `size` is what fstat reported. Entries are replaced by
// renaming a new file over them, never rewritten in place, so the open file
// keeps that size.
std::optional<std::string> readAll(int fd, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, bytes.data() + filled, size - filled);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

DiskCache::DiskCache() : DiskCache(fs::path(FileUtils::getDirectoryPath().value_or(std::string()))) {}

DiskCache::DiskCache(fs::path basePath) : basePath_(std::move(basePath)) {
    if (!basePath_.empty()) {
        folderPrefix_ = basePath_.native();
        if (!folderPrefix_.ends_with('/')) {
            folderPrefix_ += '/';
        }
    }
}

std::string DiskCache::keyFor(const std::string& sessionPart, CacheNames name, const std::string& keySuffix,
                              const std::optional<std::string>& language) const {
    return sessionPart + language.value_or(VeltroCommonUtils::getDeviceLocale()) + fileNameEnding(name, keySuffix);
}

std::optional<fs::path> DiskCache::pathForKey(const std::string& key) const {
    if (basePath_.empty()) {
        return std::nullopt;
    }
    auto fileName = fileNameForKey(key);
    if (!fileName) {
        return std::nullopt;
    }
    return basePath_ / *fileName;
}

void DiskCache::saveEntity(CacheNames name, const std::string& keySuffix, std::shared_ptr<CacheEntity> cacheObject,
                           std::optional<std::string> language) {
    if (!cacheObject) {
        return;
    }
    const std::string sessionPart = cacheObject->type == ApiType::Mule ? VeltroCommonUtils::getAuthType() : "";
    auto path = pathForKey(keyFor(sessionPart, name, keySuffix, language));
    if (!path) {
        return;
    }
    // An entry replaces the former one whole, dated with its expiry moment. It
    // is not forced to the disk: an entry that a power loss takes or cuts
    // short is only a miss (its body no longer decodes). The date is set on
    // the new file before it takes the entry's place, so a date that cannot be
    // set fails the write (and tells it) rather than leaving an entry that
    // reads as expired at the next load.
    platform::AtomicWriteOptions options;
    options.durable = false;
    options.modified = fileDateFor(cacheObject->expiryDateTime);
    std::error_code ec;
    if (!platform::AtomicFile::write(*path, cacheObject->data, options, &ec)) {
        showDebugMessage("Failed to write key " + std::string(rawValue(name)) + "_" + keySuffix + " : ",
                         platformError(ec));
    }
}

std::shared_ptr<CacheEntity> DiskCache::loadEntity(CacheNames name, const std::string& keySuffix) {
    return loadEntity(name, keySuffix, false, ApiType::Mule, std::nullopt);
}

std::shared_ptr<CacheEntity> DiskCache::loadEntity(CacheNames name, const std::string& keySuffix,
                                                   bool getExpiredContent, ApiType type,
                                                   std::optional<std::string> origAuthType,
                                                   std::optional<std::string> language) {
    if (basePath_.empty()) {
        return nullptr;
    }
    // The same file as pathForKey's, named without splitting it into a path's
    // parts: the folder, then keyFor's key made a file name, in one text, on
    // the stack unless the folder's path is unusually long.
    char ending[kLongestEnding];
    const std::size_t endingSize = copyFileNameEnding(ending, name, keySuffix);
    const std::string_view sessionPart = origAuthType ? std::string_view(*origAuthType)
                                         : type == ApiType::Mule ? VeltroCommonUtils::currentAuthType()
                                                                 : std::string_view();
    const std::string_view languagePart =
        language ? std::string_view(*language) : VeltroCommonUtils::currentDeviceLocale();
    const std::size_t size = folderPrefix_.size() + sessionPart.size() + languagePart.size() + endingSize;
    char local[512];
    std::string large;
    char* const path = size < sizeof local ? local : (large.assign(size, '\0'), large.data());
    char* at = path;
    auto put = [&at](std::string_view part) {
        if (!part.empty()) std::memcpy(at, part.data(), part.size());
        at += part.size();
    };
    put(folderPrefix_);
    char* const fileName = at;
    put(sessionPart);
    put(languagePart);
    // The caller's texts are made part of a file name; the session kind and
    // the language in force ("LOGIN", "MAG", "en_us", "es_us") and the kept
    // ending (the cache name, letters, digits and "_", and the digest's hex
    // digits) are one as they stand, and make the name neither empty, "."
    // nor "..".
    if ((origAuthType || language) && !makeFileNamePart(fileName, at)) {
        return nullptr;
    }
    put(std::string_view(ending, endingSize));
    *at = '\0';
    // One open file answers everything: its kind and date (one fstat), then
    // its bytes, unless it has expired. A file whose attributes cannot be read
    // through its open descriptor is a miss and stays where it is, not
    // counted as expired and removed: with nothing known of it, nothing
    // is removed on its account, and a later save or folder-wide removal
    // replaces or takes it.
    OpenFile file(path);
    struct stat info {};
    if (!file || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    // One reading of the clock serves the expiry and the new entity's date.
    const platform::TimePoint now = platform::Clock::currentNow();
    if (!getExpiredContent && hasDataExpired(info, now)) {
        file.close();
        removeFileAtPath(fs::path(std::string_view(path, size)));
        showDebugMessage("Expired " + std::string(rawValue(name)) + "_" + keySuffix +
                         " data present in Disk Cache. Returning nil.");
        return nullptr;
    }
    auto bytes = readAll(file.fd, static_cast<std::size_t>(info.st_size));
    if (!bytes) {
        return nullptr;
    }
    return std::make_shared<CacheEntity>(std::move(*bytes), now);
}

void DiskCache::clearEntity(CacheNames name, const std::string& keySuffix) {
    if (auto path = pathForKey(keyFor(VeltroCommonUtils::getAuthType(), name, keySuffix))) {
        removeFileAtPath(*path);
    }
}

void DiskCache::clearEntityOfEverySession(CacheNames name, const std::string& keySuffix) {
    // A gateway entry's file is session kind + language + name + MD5 of the suffix.
    const std::string ending = fileNameEnding(name, keySuffix);
    removeFiles([&](const std::string& fileName) {
        if (!fileName.ends_with(ending)) return false;
        return fileName.starts_with(AUTH_LOGIN) || fileName.starts_with(AUTH_MAG);
    });
}

void DiskCache::clearCache(const std::string& text) {
    removeFiles([&](const std::string& fileName) { return fileName.starts_with(text); });
}

void DiskCache::clearCache() { clearCache(VeltroCommonUtils::getAuthType()); }

void DiskCache::clean() {
    removeFiles([](const std::string&) { return true; });
}

void DiskCache::clearCacheFiles(const std::string& text) {
    removeFiles([&](const std::string& fileName) { return fileName.find(text) != std::string::npos; });
}

void DiskCache::clearCacheFiles(CacheType type) {
    for (CacheNames name : allCases<CacheNames>()) {
        if (cacheType(name) == type) {
            clearCacheFiles(std::string(rawValue(name)));
        }
    }
}

void DiskCache::refreshClean() {
    ConfigManager::clearConfigurationDict();
    std::vector<std::string> kept;
    for (CacheNames name : allCases<CacheNames>()) {
        if (cacheType(name) == CacheType::core) {
            kept.emplace_back(rawValue(name));
        }
    }
    removeFiles([&](const std::string& fileName) {
        return std::none_of(kept.begin(), kept.end(), [&](const std::string& coreName) {
            return fileName.find(coreName) != std::string::npos;
        });
    });
}

void DiskCache::removeFileAtPath(const fs::path& path) const {
    std::error_code ec;
    if (!fs::remove(path, ec) && !ec) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (ec) {
        showDebugMessage("Failed to remove file: ", platformError(ec));
    }
}

template <typename Predicate>
void DiskCache::removeFiles(Predicate selected) const {
    if (basePath_.empty()) {
        return;
    }
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(basePath_, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) {
        showDebugMessage("Failed to list directory: ", platformError(ec));
        return;
    }
    for (const auto& name : names) {
        if (selected(name)) {
            removeFileAtPath(basePath_ / name);
        }
    }
}

} // namespace veltro
