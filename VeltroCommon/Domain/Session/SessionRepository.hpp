#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"
#include "VeltroCommon/Domain/Session/TokenStore.hpp"

namespace veltro {

class ErrorEntity;

// The process-wide store of the device (MAG) and sign-in (LOGIN) sessions and
// their account data. Held in memory; the tokens that outlive a run are read
// through the token store. Safe to use from any thread.
class SessionRepository {
public:
    static std::shared_ptr<SessionRepository> sharedInstance();
    static void setSharedInstance(std::shared_ptr<SessionRepository> repository);

    // A store without a token store reads from an EmptyTokenStore.
    explicit SessionRepository(std::shared_ptr<TokenStore> tokenStore = nullptr);

    // True exactly while a sign-in session is held; its expiry is not tested.
    bool isLoggedIn() const;

    // The sign-in session when held, else the device session.
    std::optional<OAuthEntity> currentSession() const;
    std::optional<OAuthEntity> getMAGSession() const;
    void setMAGSession(OAuthEntity session);
    std::optional<OAuthEntity> getLoginSession() const;
    void setLoginSession(OAuthEntity session);

    // The sign-in account data when held, else that of the device session.
    std::optional<AccountData> currentAccountData() const;
    std::optional<AccountData> getMagAccountData() const;
    void setMagAccountData(AccountData data);
    std::optional<AccountData> getLoginAccountData() const;
    void setLoginAccountData(AccountData data);

    std::optional<std::string> getLoginUserName() const;
    void setLoginUserName(std::optional<std::string> name);

    // The access token of the current session kind: from memory before the call
    // returns, else through the token store ("loginauthtoken" while signed in,
    // "magauthtoken" otherwise), which answers later on the main queue.
    // Exactly one of the two closures is called, once.
    void getAuthToken(std::function<void(std::optional<std::string>)> success,
                      std::function<void(std::shared_ptr<ErrorEntity>)> failure) const;

    // Drops the session and the account data of the kind ("LOGIN" or "MAG",
    // exact text), its stored token and its cached answers; other texts do nothing.
    void invalidateSession(const std::string& authType);

private:
    void clearCachedResponses(const std::string& authType);

    const std::shared_ptr<TokenStore> tokenStore_;
    mutable std::mutex mutex_;
    std::optional<OAuthEntity> magSession_;
    std::optional<OAuthEntity> loginSession_;
    std::optional<std::string> loginUserName_;
    std::optional<AccountData> magAccountData_;
    std::optional<AccountData> loginAccountData_;
};

} // namespace veltro
