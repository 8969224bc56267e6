/*
 * Loads the environment list, resolves which entry is current and hands out that entry's keys and
 * identifiers. The key and identifier getters resolve the current environment afresh on each call,
 * so a new selection reaches the next caller at once. One mutex guards the list and the run's
 * selection; since it is not recursive, each method releases it before calling another that locks.
 * A selection by id succeeds only once a list holding that id is in place.
 */
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"

#include <utility>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {

// The suite of the defaults group, else the standard store.
std::shared_ptr<platform::UserDefaults> selectionStore() {
    return VeltroCommon::shared()->groupDefaults();
}

// Reads the list with two levels of strictness. One entry that is not a dictionary discards the
// whole list, so [dictionary, text, dictionary] gives an empty result, while a dictionary that
// yields no Environment is merely left out. Such an omission moves the later entries down one
// position, which matters to the lookup by default position.
std::vector<std::shared_ptr<Environment>> readEnvironments(const platform::PropertyDictionary& root) {
    std::vector<std::shared_ptr<Environment>> result;
    auto it = root.find("environments");
    if (it == root.end() || !it->second.isArray()) {
        return result;
    }
    const auto& entries = *it->second.asArray();
    for (const auto& entry : entries) {
        if (!entry.isDictionary()) {
            return {};
        }
    }
    for (const auto& entry : entries) {
        if (auto environment = Environment::fromData(jsonFromProperty(entry))) {
            result.push_back(std::move(environment));
        }
    }
    return result;
}

} // namespace

// The function-local static is built on the first call, and the language makes that construction
// thread-safe.
const std::shared_ptr<EnvironmentRepository>& EnvironmentRepository::sharedInstance() {
    static const std::shared_ptr<EnvironmentRepository> instance = std::make_shared<EnvironmentRepository>();
    return instance;
}

// The first call may come from currentEnvironment(), so QA mode has to be settled before anything
// asks for the current environment without a usable selection.
EnvironmentInstance EnvironmentRepository::DEFAULT_ENVIRONMENT() {
    static const EnvironmentInstance value =
        VeltroCommon::shared()->isQAMode() ? EnvironmentInstance::RTB1 : EnvironmentInstance::PROD;
    return value;
}

// Returns a copy of the list, so a caller can iterate without the lock while the list is replaced;
// the Environment objects themselves are shared.
std::vector<std::shared_ptr<Environment>> EnvironmentRepository::environments() const {
    std::lock_guard lock(mutex_);
    return environments_;
}

void EnvironmentRepository::setEnvironments(std::vector<std::shared_ptr<Environment>> environments) {
    std::lock_guard lock(mutex_);
    environments_ = std::move(environments);
}

// The first match wins when ids repeat. It takes the lock itself, so it must not be called with
// mutex_ held, and it dereferences entries unchecked, so the list must hold no null pointers.
std::shared_ptr<Environment> EnvironmentRepository::environment(const std::string& forId) const {
    std::lock_guard lock(mutex_);
    for (const auto& candidate : environments_) {
        if (candidate->id() == forId) {
            return candidate;
        }
    }
    return nullptr;
}

std::shared_ptr<Environment> EnvironmentRepository::getCurrentActiveEnvironment() const {
    return currentEnvironment();
}

// The inner block ends the first lock before environment() takes the same mutex; holding it across
// that call would deadlock.
std::shared_ptr<Environment> EnvironmentRepository::currentEnvironment() const {
    {
        std::lock_guard lock(mutex_);
        if (internalEnvironment_) {
            return internalEnvironment_;
        }
    }
    // A stored id that is absent from the list is left in the store and the default applies, so
    // the id can match again after another list is loaded.
    if (auto stored = getStoredEnvironment()) {
        if (auto found = environment(*stored)) {
            return found;
        }
    }
    // The default's raw value serves as an index into the list, so the order of the loaded entries
    // matters: a raw value of 4, for example, needs at least five entries.
    auto position = static_cast<std::size_t>(rawValue(DEFAULT_ENVIRONMENT()));
    std::lock_guard lock(mutex_);
    return position < environments_.size() ? environments_[position] : nullptr;
}

void EnvironmentRepository::setCurrentEnvironment(const std::string& envID) {
    auto found = environment(envID);
    if (!found) {
        return;
    }
    // Stored once, by the setter: the given id equals the found
    // environment's, so a second write of the same text would change nothing.
    setCurrentEnvironment(std::move(found));
}

void EnvironmentRepository::setCurrentEnvironment(std::shared_ptr<Environment> environment) {
    // The id is copied before the pointer is moved away, because the parameter is null after the
    // move. The caller must pass a non-null environment.
    const std::string id = environment->id();
    {
        std::lock_guard lock(mutex_);
        internalEnvironment_ = std::move(environment);
    }
    persistEnvironmentSelection(id);
}

void EnvironmentRepository::persistEnvironmentSelection(const std::string& id) const {
    selectionStore()->setString(std::string(UserDefaultsConstants::environmentKey), id);
}

// A stored value of another type than text counts as nothing stored.
std::optional<std::string> EnvironmentRepository::getStoredEnvironment() const {
    auto value = selectionStore()->object(std::string(UserDefaultsConstants::environmentKey));
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return *value->asString();
}

void EnvironmentRepository::setEnvironments(const std::string& filename) {
    // The program's one resource folder stands for every bundle loaded in the
    // process: the frameworks carry no resources of their own here.
    auto root = dictionaryFromPlist(filename, {platform::AppContainer::resourcesDirectory()});
    if (!root) {
        showDebugMessage("Unable to load " + filename);
    }
    auto list = root ? readEnvironments(*root) : std::vector<std::shared_ptr<Environment>>{};
    // Reading and parsing are finished by now, so readers of the current environment wait only for
    // the swap. A failed load also arrives here and replaces the former list with an empty one.
    std::lock_guard lock(mutex_);
    environments_ = std::move(list);
}

// The local shared pointer keeps the environment alive while its key is read, even if another
// thread replaces the list or the selection meanwhile.
std::string EnvironmentRepository::getXRKHMACKey() const {
    auto current = getCurrentActiveEnvironment();
    return current ? current->key.getXrkHMACKey() : std::string();
}

std::string EnvironmentRepository::getMuleHMACKey() const {
    auto current = getCurrentActiveEnvironment();
    return current ? current->key.getMuleHMACKey() : std::string();
}

std::string EnvironmentRepository::getKeyedHashKey() const {
    auto current = getCurrentActiveEnvironment();
    return current ? current->key.getKeyedHashKey() : std::string();
}

SurveyID EnvironmentRepository::getSurveyID() const {
    auto current = getCurrentActiveEnvironment();
    return current ? current->key.getSurveyID() : SurveyID{};
}

std::string EnvironmentRepository::getBusinessChatIdentifier() const {
    auto current = getCurrentActiveEnvironment();
    return current ? current->key.getBusinessChatIdentifier() : std::string();
}

} // namespace veltro
