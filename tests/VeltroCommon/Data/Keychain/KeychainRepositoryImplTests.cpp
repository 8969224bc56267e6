/*
 * Checks what the repository adds to the token store beneath it: a flag in the standard defaults
 * telling whether the last save worked, and removals that return nothing to the caller. The flag
 * has to be up to date before the save's callback runs, since the callback may read it. Errors
 * come from failures injected into the keychain or from a stub store that refuses every removal.
 */
#include "VeltroCommon/Data/Keychain/KeychainRepositoryImpl.hpp"

#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/VeltroCommon/Data/Keychain/KeychainFixture.hpp"

namespace veltro {
namespace keychain_repository_impl_tests {

using platform::KeychainError;

const std::string kStoredCredentials(UserDefaultsConstants::storedCredentialsKey);

class KeychainRepository : public testing::KeychainFixture {
protected:
    KeychainRepositoryImpl repository;
};

TEST_F(KeychainRepository, StoredCredentialsFollowTheLastSaveBeforeTheCallback) {
    EXPECT_FALSE(repository.hasStoredCredentials());
    // Successes and failures alternate, so each row must flip the flag: false at the start, then
    // true, false, true, false. A save that left the flag alone would fail its row.
    const struct {
        const char* name;
        std::optional<bool> isBiometrics;
        bool fail;
    } cases[] = {
        {"plain save", std::nullopt, false},
        {"failed save", std::nullopt, true},
        {"biometric save", true, false},
        {"failed biometric save", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fail) platform::Keychain::failNext(platform::Keychain::Operation::set, KeychainError::ioError);
        // An optional tells a callback that never ran from one that saw false.
        std::optional<bool> seenInCallback;
        int calls = 0;
        repository.saveToken(
            "token", "TouchIDRefreshToken", inSeconds(60), c.isBiometrics,
            [&] { ++calls; seenInCallback = repository.hasStoredCredentials(); },
            [&](std::shared_ptr<ErrorEntity> error) {
                ++calls;
                seenInCallback = repository.hasStoredCredentials();
                EXPECT_EQ(error->errorConstant, ErrorConstants::error_EXTERNAL);
            });
        log.drain();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seenInCallback, !c.fail);
        // Kept in the standard store, not the suite.
        EXPECT_EQ(platform::UserDefaults::standard()->object(kStoredCredentials), platform::PropertyValue(!c.fail));
        EXPECT_FALSE(suite()->object(kStoredCredentials));
    }
}

TEST_F(KeychainRepository, RemovalsLeaveStoredCredentialsAndNeverFail) {
    repository.setHasStoredCredentials(true);
    // Both callbacks may be null; the save still has to store the token and its stamp.
    repository.saveToken("token", "loginauthtoken", inSeconds(60), std::nullopt, nullptr, nullptr);
    log.drain();

    platform::Keychain::failNext(platform::Keychain::Operation::removeAll, KeychainError::ioError);
    // The refused clear leaves item and stamp in place, and the caller gets no sign of it. The
    // injection is spent here, so the second clear goes through.
    repository.clear();
    EXPECT_TRUE(suite()->object(std::string(UserDefaultsConstants::loginTimestamp)));
    EXPECT_TRUE(keychain().get("loginauthtoken").value);
    EXPECT_FALSE(logged("OSStatus")) << "a refused clear is dropped silently";

    repository.removeTokenItem("magauthtoken");
    repository.clear();
    EXPECT_FALSE(keychain().get("loginauthtoken").value);
    // Even with the tokens gone the flag stays true, because saves and the setter change it but
    // removals do not.
    EXPECT_TRUE(repository.hasStoredCredentials());
}

TEST_F(KeychainRepository, RemovingTheBiometricItemShowsNoPrompt) {
    ASSERT_FALSE(biometricKeychain().set("bio-token", "TouchIDRefreshToken"));
    repository.removeTokenItem("TouchIDRefreshToken");
    // Asking for the item after its removal raises no prompt, so the empty list below speaks for
    // the removal itself.
    EXPECT_FALSE(keychain().get("TouchIDRefreshToken").value);
    EXPECT_TRUE(platform::BiometricDevice::shownPrompts().empty());
}

// A store that reports a failed removal, which the keychain store never does.
class RefusingStore final : public KeychainDataStore {
public:
    // Does nothing and calls neither callback; the test using this store only removes.
    void getToken(const std::string&, TokenSuccess, Failure) const override {}
    void saveToken(const std::string&, const std::string&, platform::TimePoint, std::optional<bool>, SaveSuccess,
                   Failure) const override {}
    std::optional<KeychainError> removeTokenItem(const std::string&) const override {
        return KeychainError{KeychainError::notAvailable};
    }
    std::optional<KeychainError> clear() const override { return KeychainError{KeychainError::notAvailable}; }
};

TEST_F(KeychainRepository, ReportedRemovalErrorIsLoggedAndSwallowed) {
    // The store is handed in here, in place of the one the repository makes for itself by default.
    KeychainRepositoryImpl refusing(std::make_shared<RefusingStore>());
    refusing.removeTokenItem("magauthtoken");
    EXPECT_TRUE(logged("OSStatus -25291"));
    // Drops the line left by removeTokenItem, so that the last check sees only what clear logs: a
    // single removal logs its error, clear does not.
    log.systemLog.clear();
    refusing.clear();
    EXPECT_FALSE(logged("OSStatus"));
}

} // namespace keychain_repository_impl_tests
} // namespace veltro
