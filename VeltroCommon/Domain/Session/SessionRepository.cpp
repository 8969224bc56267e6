#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

#include <atomic>
#include <utility>

#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/AuthType.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<SessionRepository>& sharedStorage() {
    static auto* instance = new std::shared_ptr<SessionRepository>;  // never destroyed
    return *instance;
}

// Whether the shared instance holds a sign-in session. Written with the
// shared instance's own lock held, by whoever makes it the shared one or
// changes its sign-in session, so the last write is always its own.
std::atomic<bool> sharedSignedIn{false};

void clearDiskCache(std::string_view kind) {
    if (auto disk = CacheManager().getCacheSystem(CacheSystem::disk)) {
        disk->clearCache(std::string(kind));
    }
}

} // namespace

std::shared_ptr<SessionRepository> SessionRepository::sharedInstance() {
    std::lock_guard lock(sharedMutex());
    auto& instance = sharedStorage();
    if (!instance) {
        instance = std::make_shared<SessionRepository>();
        std::lock_guard own(instance->mutex_);
        instance->shared_ = true;
        instance->publishSignedIn();
    }
    return instance;
}

void SessionRepository::setSharedInstance(std::shared_ptr<SessionRepository> repository) {
    std::shared_ptr<SessionRepository> previous;
    std::lock_guard lock(sharedMutex());
    auto& instance = sharedStorage();
    if (instance == repository) {
        return;
    }
    if (instance) {
        std::lock_guard own(instance->mutex_);
        instance->shared_ = false;
    }
    // The former one is let go after the lock (its keychain interactor goes with it).
    previous = std::exchange(instance, std::move(repository));
    if (instance) {
        std::lock_guard own(instance->mutex_);
        instance->shared_ = true;
        instance->publishSignedIn();
    } else {
        // The next access makes a repository without a session.
        sharedSignedIn.store(false, std::memory_order_release);
    }
}

bool SessionRepository::sharedIsLoggedIn() { return sharedSignedIn.load(std::memory_order_acquire); }

void SessionRepository::publishSignedIn() const {
    if (shared_) {
        sharedSignedIn.store(loginSession_.has_value(), std::memory_order_release);
    }
}

SessionRepository::SessionRepository() : SessionRepository(nullptr) {}

SessionRepository::SessionRepository(std::shared_ptr<KeychainInteractor> keychainInteractor)
    : keychainInteractor_(keychainInteractor ? std::move(keychainInteractor)
                                             : std::make_shared<KeychainInteractorImpl>()) {}

bool SessionRepository::isLoggedIn() const { return validateLoginSession(); }

std::optional<OAuthEntity> SessionRepository::currentSession() const {
    std::lock_guard lock(mutex_);
    return loginSession_ ? loginSession_ : magSession_;
}

std::optional<OAuthEntity> SessionRepository::getMAGSession() const {
    std::lock_guard lock(mutex_);
    return magSession_;
}

void SessionRepository::setMAGSession(OAuthEntity session) {
    std::lock_guard lock(mutex_);
    magSession_ = std::move(session);
}

void SessionRepository::inValidateMagSession() {
    std::lock_guard lock(mutex_);
    magSession_.reset();
}

std::optional<OAuthEntity> SessionRepository::getLoginSession() const {
    std::lock_guard lock(mutex_);
    return loginSession_;
}

void SessionRepository::setLoginSession(OAuthEntity session) {
    std::lock_guard lock(mutex_);
    loginSession_ = std::move(session);
    publishSignedIn();
}

bool SessionRepository::validateLoginSession() const {
    std::lock_guard lock(mutex_);
    return loginSession_.has_value();
}

void SessionRepository::inValidateLoginSession() {
    std::lock_guard lock(mutex_);
    loginSession_.reset();
    publishSignedIn();
}

std::optional<AccountData> SessionRepository::currentAccountData() const {
    std::lock_guard lock(mutex_);
    return loginAccountData_ ? loginAccountData_ : magAccountData_;
}

std::optional<AccountData> SessionRepository::getMagAccountData() const {
    std::lock_guard lock(mutex_);
    return magAccountData_;
}

void SessionRepository::setMagAccountData(AccountData data) {
    std::lock_guard lock(mutex_);
    magAccountData_ = std::move(data);
}

void SessionRepository::inValidateMagAccountData() {
    std::lock_guard lock(mutex_);
    magAccountData_.reset();
}

std::optional<AccountData> SessionRepository::getLoginAccountData() const {
    std::lock_guard lock(mutex_);
    return loginAccountData_;
}

void SessionRepository::setLoginAccountData(AccountData data) {
    std::lock_guard lock(mutex_);
    loginAccountData_ = std::move(data);
}

void SessionRepository::inValidateLoginAccountData() {
    std::lock_guard lock(mutex_);
    loginAccountData_.reset();
}

std::optional<std::string> SessionRepository::getLoginUserName() const {
    std::lock_guard lock(mutex_);
    return loginUserName_;
}

void SessionRepository::setLoginUserName(std::optional<std::string> name) {
    std::lock_guard lock(mutex_);
    loginUserName_ = std::move(name);
}

SessionRepository::TwoFactorState SessionRepository::is2FA() const {
    const auto shared = sharedInstance();
    const auto session = shared->currentSession();
    if (!session) {
        return {};
    }
    const OAuthEntity::TFAStatus status = session->tfa_status();
    if (status != OAuthEntity::TFAStatus::SUCCESS) {
        return {false, status};
    }
    const auto mag = shared->getMagAccountData();
    const auto login = shared->getLoginAccountData();
    const bool signedIn = shared->isLoggedIn();
    return {signedIn && mag && login && mag->accountId() == login->accountId(), status};
}

void SessionRepository::getAuthToken(KeychainInteractor::TokenSuccess success,
                                     KeychainInteractor::Failure failure) const {
    const bool signedIn = isLoggedIn();
    const auto shared = sharedInstance();
    const std::optional<OAuthEntity> session = signedIn ? shared->getLoginSession() : shared->getMAGSession();
    if (session) {
        if (success) {
            success(session->accessToken());
        }
        return;
    }
    const AuthType item = signedIn ? AuthType::LOGINAUTHTOKEN : AuthType::MAGAUTHTOKEN;
    keychainInteractor_->getToken(std::string(rawValue(item)), std::move(success), std::move(failure));
}

void SessionRepository::invalidateSession(const std::string& kind) {
    if (kind == AUTH_LOGIN) {
        inValidateLoginAccountData();
        inValidateLoginSession();
        clearDiskCache(AUTH_LOGIN);
        // Answers kept in memory for a signed-in user go too, so they never
        // reach whoever signs in next.
        MemoryCache::clearLoginCache();
        keychainInteractor_->removeTokenItem(std::string(rawValue(AuthType::LOGINAUTHTOKEN)));
    } else if (kind == AUTH_MAG) {
        inValidateMagAccountData();
        inValidateMagSession();
        keychainInteractor_->removeTokenItem(std::string(rawValue(AuthType::MAGAUTHTOKEN)));
        clearDiskCache(AUTH_MAG);
    }
}

} // namespace veltro
