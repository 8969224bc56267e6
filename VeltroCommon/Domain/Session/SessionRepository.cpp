#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<SessionRepository>& sharedStorage() {
    static std::shared_ptr<SessionRepository> instance;
    return instance;
}

} // namespace

std::shared_ptr<SessionRepository> SessionRepository::sharedInstance() {
    std::lock_guard lock(sharedMutex());
    auto& instance = sharedStorage();
    if (!instance) {
        instance = std::make_shared<SessionRepository>();
    }
    return instance;
}

void SessionRepository::setSharedInstance(std::shared_ptr<SessionRepository> repository) {
    std::lock_guard lock(sharedMutex());
    sharedStorage() = std::move(repository);
}

SessionRepository::SessionRepository(std::shared_ptr<TokenStore> tokenStore)
    : tokenStore_(tokenStore ? std::move(tokenStore) : std::make_shared<EmptyTokenStore>()) {}

bool SessionRepository::isLoggedIn() const {
    std::lock_guard lock(mutex_);
    return loginSession_.has_value();
}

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

std::optional<OAuthEntity> SessionRepository::getLoginSession() const {
    std::lock_guard lock(mutex_);
    return loginSession_;
}

void SessionRepository::setLoginSession(OAuthEntity session) {
    std::lock_guard lock(mutex_);
    loginSession_ = std::move(session);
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

std::optional<AccountData> SessionRepository::getLoginAccountData() const {
    std::lock_guard lock(mutex_);
    return loginAccountData_;
}

void SessionRepository::setLoginAccountData(AccountData data) {
    std::lock_guard lock(mutex_);
    loginAccountData_ = std::move(data);
}

std::optional<std::string> SessionRepository::getLoginUserName() const {
    std::lock_guard lock(mutex_);
    return loginUserName_;
}

void SessionRepository::setLoginUserName(std::optional<std::string> name) {
    std::lock_guard lock(mutex_);
    loginUserName_ = std::move(name);
}

void SessionRepository::getAuthToken(std::function<void(std::optional<std::string>)> success,
                                     std::function<void(std::shared_ptr<ErrorEntity>)> failure) const {
    // Signed in means the sign-in session is held, so the token store is only
    // asked for the device token.
    std::optional<std::string> token;
    {
        std::lock_guard lock(mutex_);
        if (loginSession_) {
            token = loginSession_->accessToken;
        } else if (magSession_) {
            token = magSession_->accessToken;
        }
    }
    if (!token) {
        tokenStore_->getToken(AuthType::MAGAUTHTOKEN, std::move(success), std::move(failure));
        return;
    }
    if (success) {
        success(std::move(token));
    }
}

void SessionRepository::invalidateSession(const std::string& authType) {
    if (authType == AUTH_LOGIN) {
        {
            std::lock_guard lock(mutex_);
            loginAccountData_.reset();
            loginSession_.reset();
        }
        clearCachedResponses(authType);
        tokenStore_->removeTokenItem(AuthType::LOGINAUTHTOKEN);
    } else if (authType == AUTH_MAG) {
        {
            std::lock_guard lock(mutex_);
            magAccountData_.reset();
            magSession_.reset();
        }
        tokenStore_->removeTokenItem(AuthType::MAGAUTHTOKEN);
        clearCachedResponses(authType);
    }
}

void SessionRepository::clearCachedResponses(const std::string& authType) {
    // Disk files of this session kind; answers kept in memory for a signed-in
    // user go too, so they never reach the next user.
    DiskCache().clearCache(authType);
    if (authType == AUTH_LOGIN) {
        MemoryCache::clearLoginCache();
    }
}

} // namespace veltro
