/*
 * Keeps cache entries in two process-wide maps and picks one for a call by whether a sign-in
 * session is held at that moment. Saves, loads and single removals build their key with keyFor and
 * go through addItem, getItem or removeItem, which ask for the session before they take the table
 * lock for the map access. Emptying a whole table also raises its generation, which is how addItem
 * notices that a clearing overtook it.
 */
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"

#include <map>
#include <mutex>
#include <utility>

#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro {

namespace {

struct Table {
    std::map<std::string, std::shared_ptr<CacheEntity>> entries;
    // Counts the clearings; a save that saw another count before it asked
    // for the session is dropped.
    unsigned long long generation = 0;
};

// The two class-level tables, with one lock over both: the tables are used
// from any thread, not from one thread at a time.
struct Tables {
    std::mutex mutex;
    Table magCache;
    Table loginCache;
};

Tables& tables() {
    static Tables instance;
    return instance;
}

// Decided before the table lock is taken: the session store's lock is never
// requested while the tables are locked.
bool signedIn() {
    auto repository = SessionRepository::sharedInstance();
    // A missing repository counts as signed out, so the call then works on magCache.
    return repository && repository->isLoggedIn();
}

Table& tableFor(Tables& all, bool login) { return login ? all.loginCache : all.magCache; }

} // namespace

std::string MemoryCache::keyFor(CacheNames name, const std::string& keySuffix) {
    return std::string(rawValue(name)) + keySuffix;
}

void MemoryCache::addItem(const std::string& key, std::shared_ptr<CacheEntity> cacheObject) {
    auto& all = tables();
    // Both counters are read because the table is not known until signedIn() answers, and they are
    // read before that answer. With the login generation at 4, a save that finds a session and is
    // then overtaken by clearLoginCache (now 5) compares 5 with 4 and stores nothing. Read after
    // the answer, the counter could already be 5 and the ended session's entry would be kept.
    unsigned long long loginGeneration = 0;
    unsigned long long magGeneration = 0;
    {
        std::lock_guard lock(all.mutex);
        loginGeneration = all.loginCache.generation;
        magGeneration = all.magCache.generation;
    }
    const bool login = signedIn();
    std::lock_guard lock(all.mutex);
    Table& table = tableFor(all, login);
    if (table.generation != (login ? loginGeneration : magGeneration)) {
        return;
    }
    table.entries[key] = std::move(cacheObject);
}

void MemoryCache::removeItem(const std::string& key) {
    const bool login = signedIn();
    auto& all = tables();
    std::lock_guard lock(all.mutex);
    tableFor(all, login).entries.erase(key);
}

std::shared_ptr<CacheEntity> MemoryCache::getItem(const std::string& key) {
    const bool login = signedIn();
    auto& all = tables();
    std::lock_guard lock(all.mutex);
    const auto& entries = tableFor(all, login).entries;
    auto it = entries.find(key);
    // The caller shares ownership, so the entry stays alive for it even when another thread
    // removes it from the table.
    return it == entries.end() ? nullptr : it->second;
}

void MemoryCache::saveEntity(CacheNames name, const std::string& keySuffix, std::shared_ptr<CacheEntity> cacheObject,
                             std::optional<std::string>) {
    // A null object is ignored; it does not remove the entry already held under the key.
    if (!cacheObject) {
        return;
    }
    addItem(keyFor(name, keySuffix), std::move(cacheObject));
}

void MemoryCache::saveEntity(CacheNames name, std::shared_ptr<CacheEntity> cacheObject) {
    saveEntity(name, "", std::move(cacheObject));
}

std::shared_ptr<CacheEntity> MemoryCache::loadEntity(CacheNames name, const std::string& keySuffix) {
    return loadEntity(name, keySuffix, true, ApiType::Mule, std::nullopt);
}

std::shared_ptr<CacheEntity> MemoryCache::loadEntity(CacheNames name, const std::string& keySuffix, bool, ApiType,
                                                     std::optional<std::string>, std::optional<std::string>) {
    return getItem(keyFor(name, keySuffix));
}

void MemoryCache::clearEntity(CacheNames name, const std::string& keySuffix) { removeItem(keyFor(name, keySuffix)); }

void MemoryCache::clearEntityOfEverySession(CacheNames name, const std::string& keySuffix) {
    const std::string key = keyFor(name, keySuffix);
    auto& all = tables();
    std::lock_guard lock(all.mutex);
    all.loginCache.entries.erase(key);
    all.magCache.entries.erase(key);
}

void MemoryCache::clearCache() {
    // The table lock must not be held here: both calls below take it themselves, and one thread
    // cannot lock a std::mutex twice.
    if (signedIn()) {
        clearLoginCache();
    } else {
        clearMagCache();
    }
}

void MemoryCache::clearCache(const std::string&) { clearCache(); }

void MemoryCache::clean() {}

void MemoryCache::refreshClean() {}

void MemoryCache::clearCacheFiles(const std::string&) {}

void MemoryCache::clearCacheFiles(CacheType) {}

void MemoryCache::clearLoginCache() {
    auto& all = tables();
    std::lock_guard lock(all.mutex);
    all.loginCache.entries.clear();
    // Raised under the same lock as the emptying, so a save that was waiting for the lock sees the
    // new number.
    ++all.loginCache.generation;
}

void MemoryCache::clearMagCache() {
    auto& all = tables();
    std::lock_guard lock(all.mutex);
    all.magCache.entries.clear();
    ++all.magCache.generation;
}

} // namespace veltro
