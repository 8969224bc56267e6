#include "VeltroCommon/Data/Keychain/KeychainDataStoreKeychainAccess.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/AuthType.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

// The suite of the defaults group at first use (else the standard store), kept
// for the process.
const std::shared_ptr<platform::UserDefaults>& defaults() {
    static const std::shared_ptr<platform::UserDefaults> store = VeltroCommon::shared()->groupDefaults();
    return store;
}

platform::Keychain plainKeychain() {
    const auto& common = VeltroCommon::shared();
    auto service = common->keychainService();
    auto group = common->keychainGroup();
    platform::Keychain keychain = service && group ? platform::Keychain(*service, *group) : platform::Keychain();
    return keychain.accessibility(platform::KeychainAccessibility::whenUnlockedThisDeviceOnly);
}

platform::Keychain biometricKeychain(const platform::Keychain& plain) {
    return plain.accessibility(platform::KeychainAccessibility::whenPasscodeSetThisDeviceOnly,
                               platform::AuthenticationPolicy::biometryCurrentSet);
}

// The stamp key of a token item; nullopt for other names.
std::optional<std::string> stampKey(const std::string& type) {
    if (type == rawValue(AuthType::MAGAUTHTOKEN)) return std::string(UserDefaultsConstants::magTimestamp);
    if (type == rawValue(AuthType::LOGINAUTHTOKEN)) return std::string(UserDefaultsConstants::loginTimestamp);
    return std::nullopt;
}

std::shared_ptr<ErrorEntity> externalError(std::optional<std::string> code = std::nullopt) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, std::move(code));
}

void postFailure(KeychainDataStore::Failure failure, std::shared_ptr<ErrorEntity> error) {
    platform::DispatchQueue::main()->async([failure = std::move(failure), error = std::move(error)] {
        if (failure) failure(error);
    });
}

void postToken(KeychainDataStore::TokenSuccess success, std::optional<std::string> token) {
    platform::DispatchQueue::main()->async([success = std::move(success), token = std::move(token)] {
        if (success) success(token);
    });
}

void getBiometricToken(const std::string& type, KeychainDataStore::TokenSuccess success,
                       KeychainDataStore::Failure failure) {
    auto keychain = biometricKeychain(plainKeychain()).authenticationPrompt("For " + TouchIDManager::username());
    auto read = keychain.get(type);
    if (!read.error) {
        postToken(std::move(success), std::move(read.value));
        return;
    }
    const int status = read.error->status;
    if (status == platform::KeychainError::userCanceled || status == platform::KeychainError::authFailed) {
        postFailure(std::move(failure),
                    externalError(std::string(rawValue(BiometricsError::ERROR_BIOMETRICS_CANCELED))));
    } else {
        postFailure(std::move(failure), externalError());
    }
}

} // namespace

void KeychainDataStoreKeychainAccess::getToken(const std::string& type, TokenSuccess success,
                                               Failure failure) const {
    if (type == TouchIDManager::TouchIDRefreshToken) {
        // The read asks for the finger and waits for the person: never on the
        // window's thread, which must go on turning (and drawing the prompt).
        platform::DispatchQueue::global()->async(
            [type, success = std::move(success), failure = std::move(failure)]() mutable {
                getBiometricToken(type, std::move(success), std::move(failure));
            });
        return;
    }
    // Any other name expires at the moment of the call, so it always counts as expired.
    bool expired = true;
    if (auto key = stampKey(type)) {
        auto stamp = defaults()->dateForKey(*key);
        if (!stamp) {
            removeTokenItem(type);
            if (success) success(std::string());
            return;
        }
        expired = *stamp < platform::Clock::current()->now();
    } else {
        showDebugMessage(" Wrong Type is being accessed ");
    }
    if (expired) {
        removeTokenItem(type);
        if (success) success(std::string());
        return;
    }
    auto read = plainKeychain().get(type);
    if (read.error) {
        showDebugMessage(read.error->localizedDescription());
        postFailure(std::move(failure), std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER));
        return;
    }
    if (!read.value) {
        if (success) success(std::string());
        return;
    }
    postToken(std::move(success), std::move(read.value));
}

void KeychainDataStoreKeychainAccess::saveToken(const std::string& token, const std::string& type,
                                                platform::TimePoint expiryDateTime,
                                                std::optional<bool> isBiometrics, SaveSuccess success,
                                                Failure failure) const {
    const bool biometric = isBiometrics.value_or(false);
    platform::DispatchQueue::global()->async([token, type, expiryDateTime, biometric, success = std::move(success),
                                              failure = std::move(failure)]() mutable {
        auto keychain = plainKeychain();
        if (biometric) {
            if (biometricKeychain(keychain).set(token, type)) {
                postFailure(std::move(failure), externalError());
                return;
            }
        } else {
            if (auto error = keychain.set(token, type)) {
                showDebugMessage(error->localizedDescription());
                postFailure(std::move(failure), externalError());
                return;
            }
            // The stamp follows a written token only: stamped first, a failed
            // write would leave the old token dated with the new expiry, and
            // it would be sent past its own end as if it were still valid.
            if (auto key = stampKey(type)) {
                defaults()->setDate(*key, expiryDateTime);
            }
        }
        platform::DispatchQueue::main()->async([success = std::move(success)] {
            if (success) success();
        });
    });
}

std::optional<platform::KeychainError> KeychainDataStoreKeychainAccess::removeTokenItem(
    const std::string& type) const {
    plainKeychain().remove(type, [type](std::optional<platform::KeychainError> error) {
        if (error) {
            showDebugMessage(error->localizedDescription());
            return;
        }
        if (auto key = stampKey(type)) {
            defaults()->removeObject(*key);
        }
    });
    return std::nullopt;
}

std::optional<platform::KeychainError> KeychainDataStoreKeychainAccess::clear() const {
    if (auto error = plainKeychain().removeAll()) {
        return error;
    }
    defaults()->removeObject(std::string(UserDefaultsConstants::magTimestamp));
    defaults()->removeObject(std::string(UserDefaultsConstants::loginTimestamp));
    return std::nullopt;
}

} // namespace veltro
