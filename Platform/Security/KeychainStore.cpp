/*
 * Converts an item to and from the JSON object that both the file store and the Secret Service
 * store keep. fromJson() tolerates missing keys but rejects text fields of the wrong type or with
 * bad base64. The key names in the two functions must stay in step.
 */
#include "Platform/Security/KeychainStore.hpp"

#include "Platform/System/Crypto.hpp"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Stored data, not just labels: with this text changed, items already written with it would read
// as whenUnlockedThisDeviceOnly.
constexpr const char* kPasscodeSet = "whenPasscodeSetThisDeviceOnly";
constexpr const char* kUnlocked = "whenUnlockedThisDeviceOnly";

} // namespace

nlohmann::json KeychainStore::toJson(const Item& item) {
    // Base64 lets the value and the enrolment state hold any bytes; dump() throws on strings that
    // are not UTF-8.
    return {
        {"service", item.service},
        {"group", item.group ? nlohmann::json(*item.group) : nlohmann::json(nullptr)},
        {"account", item.account},
        {"value", base64Encode(item.value)},
        {"accessibility",
         item.accessibility == KeychainAccessibility::whenPasscodeSetThisDeviceOnly ? kPasscodeSet : kUnlocked},
        {"biometric", item.biometric},
        {"domainState", base64Encode(item.domainState)},
    };
}

std::optional<KeychainStore::Item> KeychainStore::fromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    // An absent key gives an empty string, a string gives its text, and another type gives
    // nullopt, which rejects the entry.
    const auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = entry.find(key);
        if (it == entry.end()) return std::string();
        if (!it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto service = text("service");
    auto account = text("account");
    auto accessibility = text("accessibility");
    auto value = text("value");
    auto state = text("domainState");
    if (!service || !account || !accessibility || !value || !state) return std::nullopt;
    Item item;
    item.service = std::move(*service);
    item.account = std::move(*account);
    if (auto group = entry.find("group"); group != entry.end() && group->is_string()) {
        item.group = group->get<std::string>();
    }
    auto decodedValue = base64Decode(*value);
    auto decodedState = base64Decode(*state);
    if (!decodedValue || !decodedState) return std::nullopt;
    item.value = std::move(*decodedValue);
    item.domainState = std::move(*decodedState);
    item.accessibility = *accessibility == kPasscodeSet ? KeychainAccessibility::whenPasscodeSetThisDeviceOnly
                                                        : KeychainAccessibility::whenUnlockedThisDeviceOnly;
    auto biometric = entry.find("biometric");
    // The type is tested first because get<bool>() throws on anything but a boolean.
    item.biometric = biometric != entry.end() && biometric->is_boolean() && biometric->get<bool>();
    return item;
}

} // namespace platform
