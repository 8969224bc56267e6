#pragma once

#include "VeltroCommon/Data/Keychain/KeychainDataStore.hpp"
#include "VeltroCommon/Data/Keychain/KeychainRepository.hpp"

namespace veltro {

// Forwards to a keychain data store; records in the standard user defaults
// ("StoredCredentials") whether the last save succeeded, before the caller's
// callback runs. Removal errors never reach the caller. Holds no token state:
// any number of repositories see the same tokens. It is `final`: every holder
// takes the KeychainRepository interface, which is where a test or another
// store substitutes, so nothing has a reason to derive from this one.
class KeychainRepositoryImpl final : public KeychainRepository {
public:
    // Over the keychain token store (KeychainDataStoreKeychainAccess).
    KeychainRepositoryImpl();
    explicit KeychainRepositoryImpl(std::shared_ptr<const KeychainDataStore> dataStore);

    // The store every operation goes to; replaceable at any time.
    std::shared_ptr<const KeychainDataStore> dataStore;

    // false when nothing is stored.
    bool hasStoredCredentials() const;
    void setHasStoredCredentials(bool stored);

    void getToken(const std::string& type, TokenSuccess success, Failure failure) override;
    void saveToken(const std::string& token, const std::string& type, platform::TimePoint expiryDateTime,
                   std::optional<bool> isBiometrics, SaveSuccess success, Failure failure) override;
    // Logs a reported error and returns normally. The removal goes to the
    // chosen data store, as every other operation does, rather than straight
    // to the keychain token store: a repository made over another store never
    // reaches past it into the keychain. Every repository the program makes is
    // over the keychain token store, where the two are the same call.
    void removeTokenItem(const std::string& type) override;
    // Drops a reported error silently.
    void clear() override;
};

} // namespace veltro
