#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Security/KeychainError.hpp"
#include "Platform/Security/KeychainStore.hpp"

namespace platform {

// Access-control flags of an item; biometryCurrentSet (8) binds the item to
// the enrolled biometric set at the time of writing.
enum class AuthenticationPolicy { biometryCurrentSet = 8 };

// A handle on the generic-password items of one service and access group, as
// the phone's keychain: items are addressed by (service, access group,
// account) and hold UTF-8 text. Handles are cheap values; the modifiers
// return a changed copy.
//
// Storage: the desktop's Secret Service when one answers on the session bus;
// otherwise one owner-only file (0600) in an owner-only folder (0700) under
// AppContainer::privateDataDirectory(). Items found in that file once a
// Secret Service is in use move into it, and the file is deleted.
// $VELTRO_KEYCHAIN chooses: "secret-service" (only it: without one every
// operation fails with notAvailable), "file" (only the file; the unit tests
// use it), anything else or unset picks as above, once per process. Nothing
// here writes to a log.
//
// The store is chosen, and the Secret Service connected to (its library
// loaded, a session opened), at the first operation, on its caller's thread;
// prepare() has that done on a worker instead, ahead of the first operation.
// Until it is done, a removal asked for with a completion waits for it on
// that worker and its caller goes on; every other operation still answers
// when it returns, after the removals asked for before it.
//
// Biometric items (written with biometryCurrentSet) are released only after
// BiometricDevice accepts a prompt showing the handle's authentication prompt;
// an item written under an enrolment state that has changed since reads as
// absent. Writing one needs an enrolled sensor (else authFailed).
class Keychain {
public:
    struct ReadResult {
        std::optional<std::string> value;  // nullopt: no such item (or an error)
        std::optional<KeychainError> error;
    };

    // Failure injection for tests: the next operation of that kind fails with
    // `status` (once).
    enum class Operation { get, set, remove, removeAll };

    // Service = the bundle identifier, no access group.
    Keychain();
    Keychain(std::string service, std::optional<std::string> accessGroup);

    Keychain accessibility(KeychainAccessibility accessibility) const;
    // Accessibility with an access control instead of plain accessibility.
    Keychain accessibility(KeychainAccessibility accessibility, AuthenticationPolicy policy) const;
    // The operation prompt shown when a read needs the user.
    Keychain authenticationPrompt(std::string prompt) const;

    const std::string& service() const { return service_; }
    const std::optional<std::string>& accessGroup() const { return accessGroup_; }

    // One match at most; no value and no error when the item does not exist.
    ReadResult get(const std::string& account) const;
    // Adds the item or replaces the value (and protection) of an existing one.
    std::optional<KeychainError> set(const std::string& value, const std::string& account) const;
    // A missing item is no error.
    std::optional<KeychainError> remove(const std::string& account) const;
    using Removed = std::function<void(std::optional<KeychainError>)>;
    // The same, reporting to `removed`: before it returns, unless the store
    // is still being prepared; then once the removal has been done (or has
    // failed), on the worker that prepares the store or on the thread of the
    // next operation, whichever comes first. Either way every operation asked
    // for after it runs after it and its report. `removed` runs with the
    // keychain's lock held, so it must not use the keychain.
    void remove(const std::string& account, Removed removed) const;
    // Every item of this service and access group; none is no error.
    std::optional<KeychainError> removeAll() const;

    // Chooses the store and connects to the Secret Service, when that is the
    // store, on a worker: the first operations then find it ready. For a
    // launch, once its first screen is drawn.
    static void prepare();

    static void failNext(Operation operation, int status);
    static void clearInjectedFailures();
    // The file that holds the items where no Secret Service is used.
    static std::filesystem::path storeFile();

private:
    // remove(account) with the store's lock held.
    std::optional<KeychainError> removeHeld(const std::string& account) const;

    std::string service_;
    std::optional<std::string> accessGroup_;
    KeychainAccessibility accessibility_ = KeychainAccessibility::whenUnlockedThisDeviceOnly;
    std::optional<AuthenticationPolicy> policy_;
    std::optional<std::string> prompt_;
};

} // namespace platform
