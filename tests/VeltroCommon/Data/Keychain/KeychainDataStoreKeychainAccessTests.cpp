/*
 * Drives the keychain token store through the fixture's read and save helpers and checks what
 * reaches the callbacks, the keychain and the defaults suite. A plain token lives in two places,
 * as an item in the keychain and an expiry stamp in the suite, and the tests pin down what happens
 * to one when the other is missing, expired or could not be written. Biometric saves write no
 * stamp, and their items are guarded by a prompt. Failures are injected with failNext for a single
 * operation, so an injection has to follow any setup that uses the same operation.
 */
#include "VeltroCommon/Data/Keychain/KeychainDataStoreKeychainAccess.hpp"

#include <atomic>

#include "Platform/Security/LAError.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/VeltroCommon/Data/Keychain/KeychainFixture.hpp"

namespace veltro {
namespace keychain_data_store_keychain_access_tests {

using platform::KeychainError;
using platform::LAError;

const std::string kMag = "magauthtoken";
const std::string kLogin = "loginauthtoken";
const std::string kBio = "TouchIDRefreshToken";
const std::string kMagStamp(UserDefaultsConstants::magTimestamp);
const std::string kLoginStamp(UserDefaultsConstants::loginTimestamp);

class KeychainDataStore : public testing::KeychainFixture {
protected:
    KeychainDataStoreKeychainAccess store;
};

// The stamp alone decides whether a plain token is still good. An expired or unstamped token is
// deleted together with its stamp and answered with an empty string inside the call. A live token
// comes later through the main queue. With a live stamp but no item the answer is again an
// immediate empty string, and the stamp stays.
TEST_F(KeychainDataStore, PlainReadFollowsTheExpiryStamp) {
    enum class Stamp { none, secondAgo, now, minuteAhead };
    const struct {
        const char* name;
        Stamp stamp;
        bool item;
        // expected
        bool beforeReturn;
        const char* token;
        bool itemAfter;
        bool stampAfter;
    } cases[] = {
        {"no stamp", Stamp::none, true, true, "", false, false},
        {"stamp a second ago", Stamp::secondAgo, true, true, "", false, false},
        {"stamp equal to now", Stamp::now, true, false, "secret-token", true, true},
        {"stamp ahead", Stamp::minuteAhead, true, false, "secret-token", true, true},
        {"stamp ahead, no item", Stamp::minuteAhead, false, true, "", false, true},
    };
    for (const auto& type : {kMag, kLogin}) {
        const std::string& stampKey = type == kMag ? kMagStamp : kLoginStamp;
        for (const auto& c : cases) {
            SCOPED_TRACE(type + ": " + c.name);
            // Both halves are wiped before each row, because a row may leave them behind: "stamp
            // ahead" keeps its item, which would spoil the "no item" row after it.
            keychain().remove(type);
            suite()->removeObject(stampKey);
            if (c.item) {
                ASSERT_FALSE(keychain().set("secret-token", type));
            }
            if (c.stamp == Stamp::secondAgo) suite()->setDate(stampKey, inSeconds(-1));
            // This row needs the clock to stand still until the store compares. The stamp equals
            // the current time and still counts as live; one second earlier, as in the row before,
            // it is expired.
            if (c.stamp == Stamp::now) suite()->setDate(stampKey, now());
            if (c.stamp == Stamp::minuteAhead) suite()->setDate(stampKey, inSeconds(60));

            auto outcome = read(store, type);
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_TRUE(outcome.onMain);
            EXPECT_EQ(outcome.beforeReturn, c.beforeReturn);
            // Wrapping the expected text in an optional keeps an empty token distinct from
            // nullopt, which plain reads do not deliver in these rows.
            EXPECT_EQ(outcome.token, std::optional<std::string>(c.token));
            EXPECT_EQ(keychain().get(type).value.has_value(), c.itemAfter);
            EXPECT_EQ(suite()->object(stampKey).has_value(), c.stampAfter);
        }
    }
}

// A name that is neither of the two stamped tokens has no stamp to look up, so the item is removed
// even though it was written a moment ago.
TEST_F(KeychainDataStore, UnknownNameIsLoggedAndTreatedAsExpired) {
    ASSERT_FALSE(keychain().set("value", "otheritem"));
    auto outcome = read(store, "otheritem");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_EQ(outcome.token, "");
    EXPECT_FALSE(keychain().get("otheritem").value);
    EXPECT_TRUE(logged(" Wrong Type is being accessed "));
}

TEST_F(KeychainDataStore, PlainReadErrorIsAParserFailureOnTheMainQueue) {
    // The live stamp is needed to get as far as the keychain: without it the store would answer
    // with an empty token and never meet the injected error.
    suite()->setDate(kLoginStamp, inSeconds(60));
    ASSERT_FALSE(keychain().set("secret-token", kLogin));
    platform::Keychain::failNext(platform::Keychain::Operation::get, KeychainError::ioError);
    auto outcome = read(store, kLogin);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.beforeReturn);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(outcome.error->code);
    EXPECT_FALSE(outcome.error->message);
    EXPECT_EQ(outcome.error->statusCode, 999);
    EXPECT_TRUE(logged("OSStatus -36"));
    // The log may carry the status, but not the token itself.
    EXPECT_FALSE(logged("secret-token"));
}

TEST_F(KeychainDataStore, BiometricReadOutcomes) {
    const struct {
        const char* name;
        bool item;
        // Left empty, nothing is queued and the simulated sensor accepts, as the "accepted" row
        // shows.
        std::optional<int> answer;        // prompt answer
        std::optional<int> injectedRead;  // keychain status instead of a prompt
        // Biometric reads report a missing item as success with nullopt, unlike plain reads, which
        // give an empty string.
        std::optional<std::string> token;
        bool failure;
        // Cancelling and a failed match share one code; an error that does not come from the
        // prompt, such as notAvailable, carries none.
        std::optional<std::string> code;
    } cases[] = {
        {"accepted", true, std::nullopt, std::nullopt, "bio-token", false, std::nullopt},
        {"no item", false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
        {"user cancel", true, LAError::userCancel, std::nullopt, std::nullopt, true, "ERROR_BIOMETRICS_CANCELED"},
        {"failed match", true, LAError::authenticationFailed, std::nullopt, std::nullopt, true,
         "ERROR_BIOMETRICS_CANCELED"},
        {"other status", true, std::nullopt, KeychainError::notAvailable, std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keychain().remove(kBio);
        if (c.item) {
            // The item is written straight to the keychain with biometric protection, so the rows
            // test reading without relying on the store's own save.
            ASSERT_FALSE(biometricKeychain().set("bio-token", kBio));
        }
        if (c.answer) platform::BiometricDevice::queueAnswer(*c.answer);
        if (c.injectedRead) platform::Keychain::failNext(platform::Keychain::Operation::get, *c.injectedRead);

        auto outcome = read(store, kBio);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.beforeReturn) << "biometric answers are posted to the main queue";
        EXPECT_TRUE(outcome.onMain);
        EXPECT_EQ(outcome.gotValue, !c.failure);
        EXPECT_EQ(outcome.token, c.token);
        if (c.failure) {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_EXTERNAL);
            EXPECT_EQ(outcome.error->code, c.code);
            EXPECT_FALSE(outcome.error->message);
            EXPECT_EQ(outcome.error->statusCode, 999);
        }
    }
    // Checked once after the loop, so it covers the failing rows too.
    EXPECT_TRUE(log.systemLog.empty()) << "nothing is logged on the biometric path";
}

// The name is looked up at each read, not when the store is made: the same store shows "For "
// before a user is set and "For alice" after.
TEST_F(KeychainDataStore, BiometricPromptNamesTheStoredUser) {
    ASSERT_FALSE(biometricKeychain().set("bio-token", kBio));
    read(store, kBio);
    TouchIDManager::setUsername("alice");
    read(store, kBio);
    EXPECT_EQ(platform::BiometricDevice::shownPrompts(), (std::vector<std::string>{"For ", "For alice"}));
}

// The prompt waits for the person: asked on the caller's (the window's)
// thread it would stop the window, prompt and all, until answered.
TEST_F(KeychainDataStore, TheBiometricReadAsksForTheFingerAwayFromTheCallersThread) {
    ASSERT_FALSE(biometricKeychain().set("bio-token", kBio));
    // The handler is expected to run on another thread than the one that checks these values,
    // hence the atomics.
    std::atomic<int> asked{0};
    std::atomic<bool> askedOnMain{false};
    platform::BiometricDevice::setPromptHandler([&](const std::string&) {
        ++asked;
        askedOnMain = platform::DispatchQueue::isMainThread();
        // Zero stands for an accepted finger, so the token is delivered below.
        return 0;
    });
    auto outcome = read(store, kBio);
    // The handler refers to locals of this test, so it is taken out before they go out of scope;
    // TearDown would come too late.
    platform::BiometricDevice::setPromptHandler({});
    EXPECT_EQ(asked.load(), 1);
    EXPECT_FALSE(askedOnMain.load()) << "the finger was asked for on the caller's thread";
    EXPECT_EQ(outcome.token, "bio-token");
    EXPECT_FALSE(outcome.beforeReturn);
    EXPECT_TRUE(outcome.onMain);
}

TEST_F(KeychainDataStore, ChangedEnrolmentLeavesNoBiometricToken) {
    // Saving through the store, not through biometricKeychain(), shows that the store itself ties
    // the item to the fingers enrolled at that time. After the change the item is gone for the
    // reader, which counts as success without a token and not as a failure.
    EXPECT_EQ(save(store, "bio-token", kBio, now(), true).calls, 1);
    platform::BiometricDevice::changeEnrolment();
    auto outcome = read(store, kBio);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.gotValue);
    EXPECT_FALSE(outcome.token);
}

TEST_F(KeychainDataStore, SaveReportsLaterOnTheMainQueueAndStampsPlainItems) {
    // An absent flag and an explicit false must behave alike: both are plain saves and both write
    // the stamp.
    for (std::optional<bool> flag : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(flag ? "isBiometrics false" : "isBiometrics absent");
        const auto expiry = inSeconds(3600);
        auto outcome = save(store, "login-token", kLogin, expiry, flag);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.gotValue);
        EXPECT_FALSE(outcome.beforeReturn);
        EXPECT_TRUE(outcome.onMain);
        EXPECT_EQ(suite()->dateForKey(kLoginStamp), expiry);
        EXPECT_EQ(read(store, kLogin).token, "login-token");
        // Item and stamp are removed so that the second pass cannot succeed on what the first one
        // left.
        keychain().remove(kLogin);
        suite()->removeObject(kLoginStamp);
    }
}

// The flag, not the name, decides whether a stamp is written, while a read goes by the name. The
// later plain read of this token therefore finds no stamp, treats the item as expired and deletes
// it.
TEST_F(KeychainDataStore, BiometricSaveOfATokenNameWritesNoStamp) {
    ASSERT_EQ(save(store, "mag-token", kMag, inSeconds(3600), true).calls, 1);
    EXPECT_FALSE(suite()->object(kMagStamp));
    auto outcome = read(store, kMag);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_EQ(outcome.token, "");
    EXPECT_FALSE(keychain().get(kMag).value);
}

TEST_F(KeychainDataStore, FailedSavesKeepThePreviousTokenAndStamp) {
    const auto oldExpiry = inSeconds(60);
    // This single save serves both rows, so each failed write must leave the token and the stamp
    // intact for the next.
    ASSERT_TRUE(save(store, "old-token", kLogin, oldExpiry).gotValue);
    const struct {
        const char* name;
        std::optional<bool> isBiometrics;
        bool logs;
    } cases[] = {
        {"plain write", std::nullopt, true},
        {"biometric write", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.drain();
        // Draining first lets pending lines arrive, then the log is emptied. Otherwise the status
        // logged by the plain row would still be found in the biometric row, which expects none.
        log.systemLog.clear();
        platform::Keychain::failNext(platform::Keychain::Operation::set, KeychainError::ioError);
        auto outcome = save(store, "new-token", kLogin, inSeconds(7200), c.isBiometrics);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.beforeReturn);
        EXPECT_TRUE(outcome.onMain);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_EXTERNAL);
        EXPECT_FALSE(outcome.error->code);
        EXPECT_FALSE(outcome.error->message);
        EXPECT_EQ(outcome.error->statusCode, 999);
        EXPECT_EQ(logged("OSStatus -36"), c.logs);
        EXPECT_FALSE(logged("new-token"));
        // The stamp must still be 60 seconds ahead, not 7200; a stamp moved forward would keep the
        // old token alive past its time.
        EXPECT_EQ(suite()->dateForKey(kLoginStamp), oldExpiry) << "no stamp is left for a token not written";
        EXPECT_EQ(read(store, kLogin).token, "old-token");
    }
}

TEST_F(KeychainDataStore, RemoveTokenItemTakesTheStampWithIt) {
    // Only the stamp exists here, without an item; removal still has to clear it.
    suite()->setDate(kMagStamp, inSeconds(60));
    EXPECT_FALSE(store.removeTokenItem(kMag)) << "a missing item is no error";
    EXPECT_FALSE(suite()->object(kMagStamp));

    ASSERT_TRUE(save(store, "login-token", kLogin, inSeconds(60)).gotValue);
    platform::Keychain::failNext(platform::Keychain::Operation::remove, KeychainError::ioError);
    EXPECT_FALSE(store.removeTokenItem(kLogin)) << "the failure is logged, not returned";
    // The item could not be removed, so its stamp stays too and the token keeps its original
    // expiry.
    EXPECT_TRUE(suite()->object(kLoginStamp));
    EXPECT_TRUE(keychain().get(kLogin).value);
    EXPECT_TRUE(logged("OSStatus -36"));
    EXPECT_FALSE(logged("login-token"));
}

// At the launch the keychain's store is made ready on a worker: a removal asked
// for meanwhile returns at once, and its stamp goes only once its item has.
TEST_F(KeychainDataStore, ARemovalWhileTheKeychainIsPreparedTakesTheStampOnceTheItemIsGone) {
    ASSERT_TRUE(save(store, "mag-token", kMag, inSeconds(60)).gotValue);
    ASSERT_TRUE(save(store, "login-token", kLogin, inSeconds(60)).gotValue);
    // The one injected failure is met by the first removal to run. The removals run in the order
    // they are asked for, so the login item stays and the mag item goes.
    platform::Keychain::failNext(platform::Keychain::Operation::remove, KeychainError::ioError);
    platform::Keychain::prepare();
    EXPECT_FALSE(store.removeTokenItem(kLogin));
    EXPECT_FALSE(store.removeTokenItem(kMag));
    EXPECT_TRUE(suite()->object(kLoginStamp));
    EXPECT_TRUE(suite()->object(kMagStamp)) << "the removal did not wait for the keychain's store";

    // Draining lets the waiting removals finish; the checks before this line see the state while
    // they are still pending, those after it the result.
    log.drain();
    EXPECT_TRUE(suite()->object(kLoginStamp)) << "a failed removal keeps the stamp";
    EXPECT_TRUE(keychain().get(kLogin).value);
    EXPECT_TRUE(logged("OSStatus -36"));
    EXPECT_FALSE(suite()->object(kMagStamp));
    EXPECT_FALSE(keychain().get(kMag).value);
}

TEST_F(KeychainDataStore, ClearRemovesEveryItemAndBothStamps) {
    ASSERT_TRUE(save(store, "mag-token", kMag, inSeconds(60)).gotValue);
    ASSERT_TRUE(save(store, "login-token", kLogin, inSeconds(60)).gotValue);
    ASSERT_TRUE(save(store, "bio-token", kBio, inSeconds(60), true).gotValue);

    // The failed attempt comes first and must report its error and leave both stamps. The
    // injection is then used up, so the same call succeeds below.
    platform::Keychain::failNext(platform::Keychain::Operation::removeAll, KeychainError::ioError);
    auto error = store.clear();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, KeychainError::ioError);
    EXPECT_TRUE(suite()->object(kMagStamp));
    EXPECT_TRUE(suite()->object(kLoginStamp));

    EXPECT_FALSE(store.clear());
    for (const auto& type : {kMag, kLogin, kBio}) EXPECT_FALSE(keychain().get(type).value) << type;
    EXPECT_FALSE(suite()->object(kMagStamp));
    EXPECT_FALSE(suite()->object(kLoginStamp));
}

TEST_F(KeychainDataStore, HandleFollowsTheServiceAndGroupOfEachOperation) {
    ASSERT_TRUE(save(store, "grouped", kLogin, inSeconds(60)).gotValue);
    // The store was made before this change, so it has to look the group up at each operation.
    // SetUp sets the groups again, so the change does not reach the next test.
    VeltroCommon::shared()->setKeychainGroup(std::nullopt);
    ASSERT_TRUE(save(store, "ungrouped", kLogin, inSeconds(60)).gotValue);
    EXPECT_EQ(platform::Keychain().get(kLogin).value, "ungrouped");
    // The same name under another handle is a separate item: the ungrouped save must not overwrite
    // the grouped one.
    EXPECT_EQ(keychain().get(kLogin).value, "grouped");
}

} // namespace keychain_data_store_keychain_access_tests
} // namespace veltro
