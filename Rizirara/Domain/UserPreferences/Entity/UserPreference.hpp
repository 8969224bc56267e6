#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/System/PropertyValue.hpp"

namespace rizirara {

// A location-sharing choice with the moment it was made, and, once it has been
// sent, the account and line it belongs to. Kept as a keyed archive while its
// delivery is pending.
class UserPreference {
public:
    UserPreference(std::optional<bool> preference, std::optional<std::string> timeStamp);
    // Reads the archive's keys; a member of another type counts as absent.
    explicit UserPreference(const platform::PropertyDictionary& coder);
    virtual ~UserPreference() = default;

    // "preference", "timeStamp", "accountId", "subscriberId"; absent members are left out.
    virtual platform::PropertyDictionary encode() const;

    // The archive's bytes (a binary property list); none when it cannot be written.
    std::optional<std::string> archive() const;
    // The choice of archived bytes; nullptr when they are no archive.
    static std::shared_ptr<UserPreference> unarchive(const std::string& data);

    std::optional<bool> preference;        // true allows sharing
    std::optional<std::string> timeStamp;  // "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'", UTC
    std::optional<std::string> accountId;
    std::optional<std::string> subscriberId;
};

} // namespace rizirara
