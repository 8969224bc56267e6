#include "VeltroCommon/Data/Keychain/KeychainRepositoryImpl.hpp"

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Data/Keychain/KeychainDataStoreKeychainAccess.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

void storeCredentialsFlag(bool stored) {
    platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::storedCredentialsKey), stored);
}

} // namespace

KeychainRepositoryImpl::KeychainRepositoryImpl()
    : dataStore(std::make_shared<const KeychainDataStoreKeychainAccess>()) {}

KeychainRepositoryImpl::KeychainRepositoryImpl(std::shared_ptr<const KeychainDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

bool KeychainRepositoryImpl::hasStoredCredentials() const {
    return platform::UserDefaults::standard()->boolForKey(std::string(UserDefaultsConstants::storedCredentialsKey));
}

void KeychainRepositoryImpl::setHasStoredCredentials(bool stored) {
    storeCredentialsFlag(stored);
}

void KeychainRepositoryImpl::getToken(const std::string& type, TokenSuccess success, Failure failure) {
    dataStore->getToken(type, std::move(success), std::move(failure));
}

void KeychainRepositoryImpl::saveToken(const std::string& token, const std::string& type,
                                       platform::TimePoint expiryDateTime, std::optional<bool> isBiometrics,
                                       SaveSuccess success, Failure failure) {
    dataStore->saveToken(
        token, type, expiryDateTime, isBiometrics,
        [success = std::move(success)] {
            storeCredentialsFlag(true);
            if (success) success();
        },
        [failure = std::move(failure)](std::shared_ptr<ErrorEntity> error) {
            storeCredentialsFlag(false);
            if (failure) failure(std::move(error));
        });
}

void KeychainRepositoryImpl::removeTokenItem(const std::string& type) {
    if (auto error = dataStore->removeTokenItem(type)) {
        showDebugMessage(error->localizedDescription());
    }
}

void KeychainRepositoryImpl::clear() {
    (void)dataStore->clear();
}

} // namespace veltro
