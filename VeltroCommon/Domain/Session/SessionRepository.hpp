#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Keychain/KeychainInteractor.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"

namespace veltro {

class ErrorEntity;

// The process-wide store of the device (MAG) and sign-in (LOGIN) sessions, their
// account data and the signed-in user name. Held in memory; the tokens that
// outlive a run are read and removed through the keychain interactor, never
// saved here. Safe to use from any thread: a gateway request reads the token
// on the thread that sends it, not always the window's, while a sign-out on
// the window's thread drops it; without the lock such a read could copy a
// record that is half gone.
class SessionRepository {
public:
    // The answer of is2FA().
    struct TwoFactorState {
        bool isSuccess = false;
        OAuthEntity::TFAStatus status = OAuthEntity::TFAStatus::UNKNOWN;
        bool operator==(const TwoFactorState&) const = default;
    };

    static std::shared_ptr<SessionRepository> sharedInstance();
    // Replaces the shared instance; nullptr makes the next access create a new one.
    static void setSharedInstance(std::shared_ptr<SessionRepository> repository);

    // An empty repository over its own KeychainInteractorImpl.
    SessionRepository();
    // An empty repository over the given interactor (nullptr: its own one).
    explicit SessionRepository(std::shared_ptr<KeychainInteractor> keychainInteractor);

    // True exactly while a sign-in session is held; its expiry is not tested.
    bool isLoggedIn() const;
    // sharedInstance()->isLoggedIn() without taking the instance or its lock:
    // kept up to date by whatever changes the shared instance or its sign-in
    // session (asked on every cache hit).
    static bool sharedIsLoggedIn();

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
    // nullopt clears the name.
    void setLoginUserName(std::optional<std::string> name);

    // Two-factor state of the shared instance's current session: the session's
    // status, and whether it is SUCCESS for a signed-in user whose device and
    // sign-in account data name the same account. (false, UNKNOWN) without a session.
    TwoFactorState is2FA() const;

    // The access token of the current kind (this repository's isLoggedIn): the
    // shared instance's session of that kind, answered before the call returns,
    // else whatever the keychain interactor answers for "loginauthtoken" or
    // "magauthtoken". Exactly one of the two closures is called, once.
    void getAuthToken(KeychainInteractor::TokenSuccess success, KeychainInteractor::Failure failure) const;

    // Drops the session and the account data of the kind ("LOGIN" or "MAG",
    // exact text), its keychain item and its cached answers; other texts do
    // nothing. The user name stays.
    void invalidateSession(const std::string& kind);

private:
    void inValidateMagSession();
    bool validateLoginSession() const;
    void inValidateLoginSession();
    void inValidateMagAccountData();
    void inValidateLoginAccountData();

    // Tells sharedIsLoggedIn() whether this repository, when it is the shared
    // one, holds a sign-in session (mutex_ held).
    void publishSignedIn() const;

    const std::shared_ptr<KeychainInteractor> keychainInteractor_;
    mutable std::mutex mutex_;
    // This repository is the shared instance (mutex_ held; set and cleared by
    // sharedInstance() and setSharedInstance()).
    bool shared_ = false;
    // The sessions, the sign-in name and the account data, with the trailing
    // underscore of a private field here. They have no private accessors of their own:
    // every read and write of them takes mutex_, which the public getters
    // and setters hold, and an accessor that took it again would deadlock.
    std::optional<OAuthEntity> magSession_;
    std::optional<OAuthEntity> loginSession_;
    std::optional<std::string> loginUserName_;
    std::optional<AccountData> magAccountData_;
    std::optional<AccountData> loginAccountData_;
};

} // namespace veltro
