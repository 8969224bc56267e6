#pragma once

#include "Platform/Security/KeychainError.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace platform {

// When an item may be read.
enum class KeychainAccessibility { whenUnlockedThisDeviceOnly, whenPasscodeSetThisDeviceOnly };

// Where Keychain keeps its items. One item per (service, access group,
// account); the value and its protection are stored together. Callers
// serialise the calls.
class KeychainStore {
public:
    struct Item {
        std::string service;
        std::optional<std::string> group;
        std::string account;
        std::string value;
        KeychainAccessibility accessibility = KeychainAccessibility::whenUnlockedThisDeviceOnly;
        bool biometric = false;
        std::string domainState;  // enrolment state at writing (biometric items)
    };

    struct Found {
        std::optional<Item> item;  // nullopt: no such item (or an error)
        std::optional<KeychainError> error;
    };

    virtual ~KeychainStore() = default;

    // The stored form of an item (a JSON object; the value and the enrolment
    // state in base64). nullopt when `entry` is not such an object.
    static nlohmann::json toJson(const Item& item);
    static std::optional<Item> fromJson(const nlohmann::json& entry);

    virtual Found find(const std::string& service, const std::optional<std::string>& group,
                       const std::string& account) = 0;
    // Adds the item or replaces the one at its address.
    virtual std::optional<KeychainError> save(const Item& item) = 0;
    // A missing item is no error.
    virtual std::optional<KeychainError> remove(const std::string& service, const std::optional<std::string>& group,
                                                const std::string& account) = 0;
    // Every item of the service and group.
    virtual std::optional<KeychainError> removeAll(const std::string& service,
                                                   const std::optional<std::string>& group) = 0;
};

} // namespace platform
