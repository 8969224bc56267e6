#include "Platform/Security/Keychain.hpp"

#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

struct Item {
    std::string service;
    std::optional<std::string> group;
    std::string account;
    std::string value;
    KeychainAccessibility accessibility = KeychainAccessibility::whenUnlockedThisDeviceOnly;
    bool biometric = false;
    std::string domainState;  // enrolment state at writing (biometric items)
};

std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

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

fs::path storeFolder() {
    const fs::path folder = AppContainer::privateDataDirectory() / "Keychain";
    AppContainer::ensureDirectory(folder);
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return folder;
}

bool sameAddress(const Item& item, const std::string& service, const std::optional<std::string>& group) {
    return item.service == service && item.group == group;
}

// The items of the file; nullopt when the file exists but cannot be read.
std::optional<std::vector<Item>> loadLocked() {
    const fs::path file = Keychain::storeFile();
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::vector<Item>{};
    auto bytes = AtomicFile::read(file);
    if (!bytes) return std::nullopt;
    auto root = nlohmann::json::parse(*bytes, nullptr, false);
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) return std::nullopt;
    std::vector<Item> items;
    for (const auto& entry : root["items"]) {
        if (!entry.is_object()) return std::nullopt;
        Item item;
        item.service = entry.value("service", std::string());
        if (entry.contains("group") && entry["group"].is_string()) item.group = entry["group"].get<std::string>();
        item.account = entry.value("account", std::string());
        auto value = base64Decode(entry.value("value", std::string()));
        auto state = base64Decode(entry.value("domainState", std::string()));
        if (!value || !state) return std::nullopt;
        item.value = std::move(*value);
        item.domainState = std::move(*state);
        item.accessibility = entry.value("accessibility", std::string()) == "whenPasscodeSetThisDeviceOnly"
                                 ? KeychainAccessibility::whenPasscodeSetThisDeviceOnly
                                 : KeychainAccessibility::whenUnlockedThisDeviceOnly;
        item.biometric = entry.value("biometric", false);
        items.push_back(std::move(item));
    }
    return items;
}

bool saveLocked(const std::vector<Item>& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items) {
        list.push_back({
            {"service", item.service},
            {"group", item.group ? nlohmann::json(*item.group) : nlohmann::json(nullptr)},
            {"account", item.account},
            {"value", base64Encode(item.value)},
            {"accessibility", item.accessibility == KeychainAccessibility::whenPasscodeSetThisDeviceOnly
                                  ? "whenPasscodeSetThisDeviceOnly"
                                  : "whenUnlockedThisDeviceOnly"},
            {"biometric", item.biometric},
            {"domainState", base64Encode(item.domainState)},
        });
    }
    const nlohmann::json root{{"items", std::move(list)}};
    storeFolder();
    return AtomicFile::write(Keychain::storeFile(), root.dump());
}

std::string bundleIdentifier() {
    const auto info = DeviceInfo::current().infoDictionary;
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
    std::lock_guard lock(storeMutex());
    if (auto error = takeInjected(Operation::get)) return {std::nullopt, error};
    auto items = loadLocked();
    if (!items) return {std::nullopt, KeychainError{KeychainError::decodeFailed}};
    for (const auto& item : *items) {
        if (!sameAddress(item, service_, accessGroup_) || item.account != account) continue;
        if (!item.biometric) return {item.value, std::nullopt};
        // Bound to the enrolled set of its writing: gone once that set changed.
        auto current = BiometricDevice::domainState();
        if (!current || *current != item.domainState) return {std::nullopt, std::nullopt};
        if (BiometricDevice::policyError()) return {std::nullopt, KeychainError{KeychainError::authFailed}};
        const int answer = BiometricDevice::answerPrompt(prompt_.value_or(std::string()));
        if (answer != 0) return {std::nullopt, KeychainError{statusForPromptAnswer(answer)}};
        return {item.value, std::nullopt};
    }
    return {std::nullopt, std::nullopt};
}

std::optional<KeychainError> Keychain::set(const std::string& value, const std::string& account) const {
    std::lock_guard lock(storeMutex());
    if (auto error = takeInjected(Operation::set)) return error;
    auto items = loadLocked();
    if (!items) return KeychainError{KeychainError::decodeFailed};
    Item item{service_, accessGroup_, account, value, accessibility_, policy_.has_value(), {}};
    if (item.biometric) {
        auto state = BiometricDevice::domainState();
        if (!state) return KeychainError{KeychainError::authFailed};
        item.domainState = *state;
    }
    bool replaced = false;
    for (auto& existing : *items) {
        if (sameAddress(existing, service_, accessGroup_) && existing.account == account) {
            existing = item;
            replaced = true;
            break;
        }
    }
    if (!replaced) items->push_back(std::move(item));
    if (!saveLocked(*items)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
}

std::optional<KeychainError> Keychain::remove(const std::string& account) const {
    std::lock_guard lock(storeMutex());
    if (auto error = takeInjected(Operation::remove)) return error;
    auto items = loadLocked();
    if (!items) return KeychainError{KeychainError::decodeFailed};
    const auto before = items->size();
    std::erase_if(*items, [&](const Item& item) {
        return sameAddress(item, service_, accessGroup_) && item.account == account;
    });
    if (items->size() != before && !saveLocked(*items)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
}

std::optional<KeychainError> Keychain::removeAll() const {
    std::lock_guard lock(storeMutex());
    if (auto error = takeInjected(Operation::removeAll)) return error;
    auto items = loadLocked();
    if (!items) return KeychainError{KeychainError::decodeFailed};
    const auto before = items->size();
    std::erase_if(*items, [&](const Item& item) { return sameAddress(item, service_, accessGroup_); });
    if (items->size() != before && !saveLocked(*items)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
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
    return storeFolder() / "items.json";
}

} // namespace platform
