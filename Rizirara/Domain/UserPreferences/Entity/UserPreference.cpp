#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"

#include <utility>

#include "Platform/System/PropertyList.hpp"

namespace rizirara {

namespace {

std::optional<std::string> text(const platform::PropertyDictionary& coder, const char* key) {
    auto found = coder.find(key);
    if (found == coder.end() || !found->second.asString()) return std::nullopt;
    return *found->second.asString();
}

} // namespace

UserPreference::UserPreference(std::optional<bool> preference, std::optional<std::string> timeStamp)
    : preference(preference), timeStamp(std::move(timeStamp)) {}

UserPreference::UserPreference(const platform::PropertyDictionary& coder) {
    if (auto found = coder.find("preference"); found != coder.end() && found->second.asBool()) {
        preference = *found->second.asBool();
    }
    timeStamp = text(coder, "timeStamp");
    accountId = text(coder, "accountId");
    subscriberId = text(coder, "subscriberId");
}

platform::PropertyDictionary UserPreference::encode() const {
    platform::PropertyDictionary coder;
    if (preference) coder["preference"] = platform::PropertyValue(*preference);
    if (timeStamp) coder["timeStamp"] = platform::PropertyValue(*timeStamp);
    if (accountId) coder["accountId"] = platform::PropertyValue(*accountId);
    if (subscriberId) coder["subscriberId"] = platform::PropertyValue(*subscriberId);
    return coder;
}

std::optional<std::string> UserPreference::archive() const {
    return platform::PropertyList::toBinary(platform::PropertyValue(encode()));
}

std::shared_ptr<UserPreference> UserPreference::unarchive(const std::string& data) {
    auto value = platform::PropertyList::parse(data);
    if (!value || !value->asDictionary()) return nullptr;
    return std::make_shared<UserPreference>(*value->asDictionary());
}

} // namespace rizirara
