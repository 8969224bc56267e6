#include "Platform/Security/Keychain.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/KeychainFileStore.hpp"
#include "Platform/Security/KeychainSecretStore.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

// Removals asked for while the store is being prepared (Keychain::prepare),
// in the order they were asked for.
struct WaitingRemoval {
    std::function<std::optional<KeychainError>()> remove;  // run with the store's lock held
    Keychain::Removed removed;
};

struct Preparation {
    std::mutex mutex;  // taken after the store's, never before it
    bool underway = false;
    std::vector<WaitingRemoval> waiting;
};

Preparation& preparation() {
    static auto* state = new Preparation;
    return *state;
}

// Runs the removals that wait for the store, in order, each reporting at
// once (the store's lock held: no later operation can come between an item's
// removal and what its report does, such as dropping the token's stamp). With
// `settle` (the preparation's own worker), the preparation is over once none
// waits.
void runWaitingRemovals(bool settle) {
    auto& state = preparation();
    for (;;) {
        std::vector<WaitingRemoval> taken;
        {
            std::lock_guard lock(state.mutex);
            if (state.waiting.empty()) {
                if (settle) state.underway = false;
                return;
            }
            taken.swap(state.waiting);
        }
        for (auto& removal : taken) {
            auto error = removal.remove();
            if (removal.removed) removal.removed(error);
        }
    }
}

// The store's lock for one operation; the removals that waited for the store
// run first.
class StoreAccess {
public:
    StoreAccess() : lock_(storeMutex()) { runWaitingRemovals(false); }

private:
    std::lock_guard<std::mutex> lock_;
};

std::map<Keychain::Operation, int>& injected() {
    static std::map<Keychain::Operation, int> failures;
    return failures;
}

std::optional<KeychainError> takeInjected(Keychain::Operation operation) {
    auto& failures = injected();
    auto it = failures.find(operation);
    if (it == failures.end()) return std::nullopt;
    KeychainError error{it->second};
    failures.erase(it);
    return error;
}

constexpr const char* kFileName = "items.json";

fs::path storeFolder() {
    return AppContainer::privateDataDirectory() / "Keychain";
}

enum class StoreChoice { automatic, secretService, file };

StoreChoice storeChoice() {
    const char* value = std::getenv("VELTRO_KEYCHAIN");
    const std::string_view setting = value != nullptr ? value : "";
    if (setting == "secret-service") return StoreChoice::secretService;
    if (setting == "file") return StoreChoice::file;
    return StoreChoice::automatic;
}

// A session bus to ask: without one, looking for a Secret Service could only
// fail (or try to launch a bus).
bool sessionBusConfigured() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime != nullptr && *runtime != '\0' && fs::exists(fs::path(runtime) / "bus", ec);
}

// The Secret Service connection, made on first need. A failed attempt is
// tried again at the next operation that needs it.
// Never destroyed, so the connection is not released at exit after the
// libraries under it cleaned up.
KeychainSecretStore* secretStore() {
    static auto* store = new std::unique_ptr<KeychainSecretStore>;
    if (!*store) *store = KeychainSecretStore::connect();
    return store->get();
}

// Items still in the file move into the Secret Service; the file goes once
// every item is there. An unreadable file is left alone.
void moveFileItems(KeychainFileStore& file, KeychainSecretStore& secret) {
    if (!file.exists()) return;
    auto items = file.items();
    if (!items) return;
    for (const auto& item : *items) {
        if (secret.save(item)) return;
    }
    file.erase();
}

// The store for this operation: `file`, or the Secret Service; nullptr when
// the Secret Service was asked for and none answers.
KeychainStore* currentStore(KeychainFileStore& file) {
    KeychainSecretStore* secret = nullptr;
    switch (storeChoice()) {
        case StoreChoice::file:
            return &file;
        case StoreChoice::secretService:
            secret = secretStore();
            break;
        case StoreChoice::automatic: {
            static const bool useSecretService = sessionBusConfigured() && secretStore() != nullptr;
            if (!useSecretService) return &file;
            secret = secretStore();
            break;
        }
    }
    if (secret == nullptr) return nullptr;
    moveFileItems(file, *secret);
    return secret;
}

std::string bundleIdentifier() {
    const auto info = DeviceInfo::currentFacts().infoDictionary;
    auto it = info.find("CFBundleIdentifier");
    return it != info.end() && !it->second.empty() ? it->second : UserDefaults::standardSuiteName();
}

// The status of a refused biometric prompt.
int statusForPromptAnswer(int code) {
    switch (code) {
        case LAError::userCancel:
        case LAError::systemCancel:
        case LAError::appCancel:
        case LAError::userFallback:
            return KeychainError::userCanceled;
        default:
            return KeychainError::authFailed;
    }
}

} // namespace

Keychain::Keychain() : service_(bundleIdentifier()) {}

Keychain::Keychain(std::string service, std::optional<std::string> accessGroup)
    : service_(std::move(service)), accessGroup_(std::move(accessGroup)) {}

Keychain Keychain::accessibility(KeychainAccessibility accessibility) const {
    Keychain copy = *this;
    copy.accessibility_ = accessibility;
    copy.policy_.reset();
    return copy;
}

Keychain Keychain::accessibility(KeychainAccessibility accessibility, AuthenticationPolicy policy) const {
    Keychain copy = *this;
    copy.accessibility_ = accessibility;
    copy.policy_ = policy;
    return copy;
}

Keychain Keychain::authenticationPrompt(std::string prompt) const {
    Keychain copy = *this;
    copy.prompt_ = std::move(prompt);
    return copy;
}

Keychain::ReadResult Keychain::get(const std::string& account) const {
    std::optional<KeychainStore::Item> biometricItem;
    {
        StoreAccess access;
        if (auto error = takeInjected(Operation::get)) return {std::nullopt, error};
        KeychainFileStore file(storeFolder() / kFileName);
        KeychainStore* store = currentStore(file);
        if (store == nullptr) return {std::nullopt, KeychainError{KeychainError::notAvailable}};
        auto found = store->find(service_, accessGroup_, account);
        if (found.error) return {std::nullopt, found.error};
        if (!found.item) return {std::nullopt, std::nullopt};
        if (!found.item->biometric) return {found.item->value, std::nullopt};
        biometricItem = std::move(found.item);
    }
    // Bound to the enrolled set of its writing: gone once that set changed.
    auto current = BiometricDevice::domainState();
    if (!current || *current != biometricItem->domainState) return {std::nullopt, std::nullopt};
    if (BiometricDevice::policyError()) return {std::nullopt, KeychainError{KeychainError::authFailed}};
    // The prompt may wait for the person at the window: the store stays usable meanwhile.
    const int answer = BiometricDevice::answerPrompt(prompt_.value_or(std::string()));
    if (answer != 0) return {std::nullopt, KeychainError{statusForPromptAnswer(answer)}};
    return {biometricItem->value, std::nullopt};
}

std::optional<KeychainError> Keychain::set(const std::string& value, const std::string& account) const {
    StoreAccess access;
    if (auto error = takeInjected(Operation::set)) return error;
    KeychainStore::Item item{service_, accessGroup_, account, value, accessibility_, policy_.has_value(), {}};
    if (item.biometric) {
        auto state = BiometricDevice::domainState();
        if (!state) return KeychainError{KeychainError::authFailed};
        item.domainState = *state;
    }
    KeychainFileStore file(storeFolder() / kFileName);
    KeychainStore* store = currentStore(file);
    if (store == nullptr) return KeychainError{KeychainError::notAvailable};
    return store->save(item);
}

std::optional<KeychainError> Keychain::remove(const std::string& account) const {
    StoreAccess access;
    return removeHeld(account);
}

void Keychain::remove(const std::string& account, Removed removed) const {
    {
        auto& state = preparation();
        std::lock_guard lock(state.mutex);
        if (state.underway) {
            state.waiting.push_back(
                {[keychain = *this, account] { return keychain.removeHeld(account); }, std::move(removed)});
            return;
        }
    }
    StoreAccess access;
    auto error = removeHeld(account);
    if (removed) removed(error);
}

std::optional<KeychainError> Keychain::removeHeld(const std::string& account) const {
    if (auto error = takeInjected(Operation::remove)) return error;
    KeychainFileStore file(storeFolder() / kFileName);
    KeychainStore* store = currentStore(file);
    if (store == nullptr) return KeychainError{KeychainError::notAvailable};
    return store->remove(service_, accessGroup_, account);
}

std::optional<KeychainError> Keychain::removeAll() const {
    StoreAccess access;
    if (auto error = takeInjected(Operation::removeAll)) return error;
    KeychainFileStore file(storeFolder() / kFileName);
    KeychainStore* store = currentStore(file);
    if (store == nullptr) return KeychainError{KeychainError::notAvailable};
    return store->removeAll(service_, accessGroup_);
}

void Keychain::prepare() {
    {
        auto& state = preparation();
        std::lock_guard lock(state.mutex);
        if (state.underway) return;
        state.underway = true;
    }
    DispatchQueue::global(QualityOfService::userInitiated)->async([] {
        std::lock_guard lock(storeMutex());
        KeychainFileStore file(storeFolder() / kFileName);
        currentStore(file);
        runWaitingRemovals(true);
    });
}

void Keychain::failNext(Operation operation, int status) {
    std::lock_guard lock(storeMutex());
    injected()[operation] = status;
}

void Keychain::clearInjectedFailures() {
    std::lock_guard lock(storeMutex());
    injected().clear();
}

fs::path Keychain::storeFile() {
    KeychainFileStore file(storeFolder() / kFileName);
    file.ensureFolder();
    return file.file();
}

} // namespace platform
