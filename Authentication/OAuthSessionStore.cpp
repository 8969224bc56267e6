#include "Authentication/OAuthSessionStore.hpp"

#include <utility>

#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/AuthType.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

// Saves a plain token item; `done` runs once the keychain has answered.
void saveTokenItem(const OAuthEntity& session, AuthType item, OAuthSessionStore::Done done) {
    auto keychain = std::make_shared<KeychainInteractorImpl>();
    const std::string name(rawValue(item));
    auto finish = std::make_shared<OAuthSessionStore::Done>(std::move(done));
    keychain->saveToken(
        session.accessToken(), name, session.expireDateTime(), std::nullopt,
        [keychain, finish] {
            if (*finish) (*finish)();
        },
        [keychain, finish, name](std::shared_ptr<ErrorEntity>) {
            showDebugMessage("The session token could not be kept in the keychain item " + name +
                             "; the session stays for this run");
            if (*finish) (*finish)();
        });
}

} // namespace

void OAuthSessionStore::storeMAGSession(const OAuthEntity& session, Done done) {
    SessionRepository::sharedInstance()->setMAGSession(session);
    saveTokenItem(session, AuthType::MAGAUTHTOKEN, std::move(done));
}

void OAuthSessionStore::storeLoginSession(const OAuthEntity& session, std::optional<std::string> username,
                                          Done done) {
    auto repository = SessionRepository::sharedInstance();
    repository->setLoginSession(session);
    repository->setLoginUserName(std::move(username));
    saveTokenItem(session, AuthType::LOGINAUTHTOKEN, std::move(done));
}

void OAuthSessionStore::storeBiometricRefreshToken(const std::string& refreshToken, platform::TimePoint expiry,
                                                   Done success, Failure failure) {
    auto keychain = std::make_shared<KeychainInteractorImpl>();
    keychain->saveToken(
        refreshToken, std::string(TouchIDManager::TouchIDRefreshToken), expiry, true,
        [keychain, success = std::move(success)] {
            if (success) success();
        },
        [keychain, failure = std::move(failure)](std::shared_ptr<ErrorEntity> error) {
            showDebugMessage("The biometric sign-in token could not be kept in the keychain");
            if (failure) failure(std::move(error));
        });
}

} // namespace veltro
