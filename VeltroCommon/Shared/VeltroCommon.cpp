/*
 * Holds the settings the application fills in at launch and gives them to the rest of the
 * framework. One mutex guards the delegate and the three texts, while the two mode flags are
 * atomics. The getters for guarded fields return copies made under the lock, so callers use them
 * after its release. Indicator changes go on to the delegate, and the environment list name to the
 * environment repository.
 */
#include "VeltroCommon/Shared/VeltroCommon.hpp"

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

// Keeps an absent text apart from an empty one in the log: nil against Optional("").
std::string optionalDescription(const std::optional<std::string>& value) {
    return value ? "Optional(\"" + *value + "\")" : std::string("nil");
}

} // namespace

const std::shared_ptr<VeltroCommon>& VeltroCommon::shared() {
    // Never destroyed: the application's delegate it holds is not torn down
    // at exit, when the statics it reaches may be gone.
    static const auto* instance = new std::shared_ptr<VeltroCommon>(new VeltroCommon());
    // The static is initialised once even when several threads arrive first. It is built with new
    // because make_shared cannot reach the private constructor.
    return *instance;
}

std::shared_ptr<VeltroCommonDelegate> VeltroCommon::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_;
}

void VeltroCommon::setDelegate(std::shared_ptr<VeltroCommonDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

bool VeltroCommon::isQAMode() const { return isQAMode_.load(); }
void VeltroCommon::setIsQAMode(bool on) { isQAMode_.store(on); }
bool VeltroCommon::isDebugMode() const { return isDebugMode_.load(); }
void VeltroCommon::setIsDebugMode(bool on) { isDebugMode_.store(on); }

std::optional<std::string> VeltroCommon::keychainGroup() const {
    std::lock_guard lock(mutex_);
    return keychainGroup_;
}

void VeltroCommon::setKeychainGroup(std::optional<std::string> group) {
    std::lock_guard lock(mutex_);
    keychainGroup_ = std::move(group);
}

std::optional<std::string> VeltroCommon::defaultsGroup() const {
    std::lock_guard lock(mutex_);
    return defaultsGroup_;
}

void VeltroCommon::setDefaultsGroup(std::optional<std::string> group) {
    std::lock_guard lock(mutex_);
    defaultsGroup_ = std::move(group);
}

std::shared_ptr<platform::UserDefaults> VeltroCommon::groupDefaults() const {
    // The standard defaults serve both when no group is set and when its suite cannot be had.
    // defaultsGroup() has released the lock before the suite is requested.
    if (auto group = defaultsGroup()) {
        if (auto suite = platform::UserDefaults::suite(*group)) {
            return suite;
        }
    }
    return platform::UserDefaults::standard();
}

std::optional<std::string> VeltroCommon::keychainService() const {
    std::lock_guard lock(mutex_);
    return keychainService_;
}

void VeltroCommon::setKeychainService(std::optional<std::string> service) {
    std::lock_guard lock(mutex_);
    keychainService_ = std::move(service);
}

void VeltroCommon::setGroups(std::optional<std::string> service, std::optional<std::string> keychain,
                             std::optional<std::string> defaults) {
    // All three fields change under one lock. Calling the single setters while holding it would
    // lock the non-recursive mutex twice.
    std::lock_guard lock(mutex_);
    keychainService_ = std::move(service);
    keychainGroup_ = std::move(keychain);
    defaultsGroup_ = std::move(defaults);
}

void VeltroCommon::printInfo() const {
    showDebugMessage(std::string("VeltroCommon: QA Mode ") + (isQAMode() ? "ON" : "OFF"));
    showDebugMessage(std::string("VeltroCommon: DEBUG Mode ") + (isDebugMode() ? "ON" : "OFF"));
    showDebugMessage("keychain: " + optionalDescription(keychainGroup()));
    showDebugMessage("defaults: " + optionalDescription(defaultsGroup()));
}

void VeltroCommon::displayActivityIndicator(bool show) const {
    // The local shared pointer keeps the delegate alive through the call even if setDelegate
    // replaces it meanwhile. No lock is held by then, so the delegate may call back into this
    // object.
    if (auto target = delegate()) {
        target->showActivityIndicator(show);
    }
}

void VeltroCommon::setEnvironments(const std::string& from) const {
    EnvironmentRepository::sharedInstance()->setEnvironments(from);
}

} // namespace veltro
