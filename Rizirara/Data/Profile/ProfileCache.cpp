/*
 * Seals profile bodies before they reach the gateway cache and opens them on the way back. Saving
 * and both loads build the same "<account>|<line>" suffix, which serves as the cache key and is
 * also passed to AES-GCM. The key comes from the keychain: saving may create it, loading never
 * does. A failure on the way in leaves no entry, and one on the way out reads as a miss.
 */
#include "Rizirara/Data/Profile/ProfileCache.hpp"

#include <mutex>

#include "Platform/Security/Keychain.hpp"
#include "Platform/System/AesGcm.hpp"
#include "Platform/System/Crypto.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace rizirara {

using veltro::CacheNames;

namespace {

// The shared service and group are used only when both are set; otherwise the default keychain is
// used. The accessibility keeps the key on this device and out of reach while it is locked.
platform::Keychain keychain() {
    const auto& common = veltro::VeltroCommon::shared();
    auto service = common->keychainService();
    auto group = common->keychainGroup();
    platform::Keychain keychain = service && group ? platform::Keychain(*service, *group) : platform::Keychain();
    return keychain.accessibility(platform::KeychainAccessibility::whenUnlockedThisDeviceOnly);
}

// The stored key, or a new one when there is none; nothing when the keychain
// cannot give or keep one.
std::optional<std::string> cacheKey(bool create) {
    // One lock for the whole read-or-create step. Without it, two first saves could each make a
    // key, and the entry sealed with the overwritten one could never be opened.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const auto store = keychain();
    auto read = store.get(ProfileCache::keychainItem);
    // An error is not the same as no key. Making a new key here, for instance while the device is
    // locked, would replace a good one and lose the entries sealed with it.
    if (read.error) {
        return std::nullopt;
    }
    if (read.value) {
        auto key = platform::base64Decode(*read.value);
        // AES-256 takes 32 bytes, so a stored value that decodes to 16, or does not decode, is
        // treated as no key.
        if (key && key->size() == platform::AesGcm::keySize) {
            return key;
        }
    }
    if (!create) {
        return std::nullopt;
    }
    // A missing or unusable key is replaced; entries sealed with the old one
    // no longer open and count as misses.
    auto key = platform::randomBytes(platform::AesGcm::keySize);
    // `set` returns an error when it fails. A key that could not be stored is not handed out,
    // since what it sealed could not be opened later.
    if (key.size() != platform::AesGcm::keySize || store.set(platform::base64Encode(key), ProfileCache::keychainItem)) {
        return std::nullopt;
    }
    return key;
}

// The suffix must be the one given to `seal`: an entry sealed for "100|7" does not open for
// "100|8". A missing entry returns before the keychain is touched.
std::optional<std::string> open(const std::optional<std::string>& sealed, const std::string& suffix) {
    if (!sealed) {
        return std::nullopt;
    }
    auto key = cacheKey(false);
    if (!key) {
        return std::nullopt;
    }
    return platform::AesGcm::open(*key, *sealed, suffix);
}

} // namespace

std::string ProfileCache::keySuffix(const std::string& accountId, const std::string& subscriberId) {
    return accountId + "|" + subscriberId;
}

std::optional<std::string> ProfileCache::load(const std::string& accountId, const std::string& subscriberId) {
    const auto suffix = keySuffix(accountId, subscriberId);
    return open(GatewayCache::load(CacheNames::profile, suffix), suffix);
}

std::optional<std::string> ProfileCache::loadIncludingExpired(const std::string& accountId,
                                                              const std::string& subscriberId) {
    const auto suffix = keySuffix(accountId, subscriberId);
    return open(GatewayCache::loadIncludingExpired(CacheNames::profile, suffix, std::nullopt), suffix);
}

void ProfileCache::save(const std::string& accountId, const std::string& subscriberId, const std::string& body) {
    // Clearing on failure also keeps an older profile from being served after a newer one arrived.
    const auto suffix = keySuffix(accountId, subscriberId);
    auto key = cacheKey(true);
    auto sealed = key ? platform::AesGcm::seal(*key, body, suffix) : std::nullopt;
    if (!sealed) {
        // Never in clear: drop the old entry instead.
        GatewayCache::clear(CacheNames::profile, suffix);
        return;
    }
    GatewayCache::saveBody(CacheNames::profile, suffix, *sealed);
}

// Clears by cache name alone, so no suffix is needed. The keychain key stays and seals later
// entries.
void ProfileCache::clearAll() {
    if (auto cache = veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)) {
        cache->clearCacheFiles(std::string(veltro::rawValue(CacheNames::profile)));
    }
}

} // namespace rizirara
