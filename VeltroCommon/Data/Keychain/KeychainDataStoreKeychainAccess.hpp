#pragma once

#include "VeltroCommon/Data/Keychain/KeychainDataStore.hpp"

namespace veltro {

// The keychain token store. "magauthtoken" and "loginauthtoken" carry an expiry
// stamp ("magtimestamp", "logintimestamp") in the defaults suite of
// VeltroCommon::defaultsGroup (the standard store without a group); a token
// whose stamp is missing or past is removed and reads as an empty text.
// "TouchIDRefreshToken" is read under biometric protection with the prompt
// "For <username>".
//
// Threads: getToken reads a plain item on the caller's thread; an empty text
// from the expiry check or a missing plain item is delivered before it returns,
// a token (or no value for the biometric item) and every failure later on the
// main queue. The biometric item is read on the global queue: its prompt waits
// for the person there, never on the caller's (the window's) thread.
// saveToken works on the global queue and reports on the main queue.
// removeTokenItem and clear are synchronous, but for a removal asked for while
// the keychain's store is still being prepared (platform::Keychain::prepare,
// the launch): removeTokenItem then returns at once, the item goes (and its
// stamp after it) on the worker that prepares the store, and every later
// keychain operation finds it gone. Token values never reach a log.
//
// No instance state: the defaults suite is opened once per process at first
// use; the keychain handle is made anew for every operation from the service
// and group that VeltroCommon holds at that moment.
class KeychainDataStoreKeychainAccess : public KeychainDataStore {
public:
    KeychainDataStoreKeychainAccess() = default;

    void getToken(const std::string& type, TokenSuccess success, Failure failure) const override;
    // The stamp of a plain item is written only once its keychain write has
    // succeeded, so a failed save leaves the previous token and stamp in place.
    void saveToken(const std::string& token, const std::string& type, platform::TimePoint expiryDateTime,
                   std::optional<bool> isBiometrics, SaveSuccess success, Failure failure) const override;
    // Removes the item and then its stamp; a failure is logged, leaves the stamp
    // and is not returned (nor, when the removal waits for the store, known
    // when this returns). The stamps' removal is this call's last step and
    // clear()'s, with no call of its own: a stamp removed apart from its item
    // would leave a token that reads as stamp-less, and one removed before
    // a failed item removal would drop the expiry of a token still stored.
    std::optional<platform::KeychainError> removeTokenItem(const std::string& type) const override;
    // Removes every item of the service and group, then both stamps; returns the
    // keychain's error (stamps left) when the removal fails.
    std::optional<platform::KeychainError> clear() const override;
};

} // namespace veltro
