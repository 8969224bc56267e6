#include "Rizirara/Domain/Profile/ProfileEntity.hpp"

#include <vector>

#include "Rizirara/Domain/Profile/ProfileInfoKeys.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

namespace {

const nlohmann::json* objectAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

// Re-encodes the section and decodes the record from it.
template <typename T>
std::shared_ptr<T> decodeSection(const nlohmann::json& section) {
    auto data = veltro::toData(section);
    if (!data) {
        return nullptr;
    }
    return veltro::BaseEntity::parse<T>(*data);
}

} // namespace

std::shared_ptr<ProfileEntity> ProfileEntity::fromJSONResponse(const nlohmann::json& jsonResponse) {
    if (!jsonResponse.is_object()) {
        return nullptr;
    }
    const auto* subscription = objectAt(jsonResponse, ProfileInfoKeys::subscriberEntity);
    if (!subscription) {
        return nullptr;
    }
    // A line that does not decode makes no profile (not an empty one): a
    // profile with every section absent would reach the screens as a success
    // and show blanks where the account's details belong, while the caller is
    // told nothing could be read.
    auto subscriber = decodeSection<SubscriberEntity>(*subscription);
    if (!subscriber) {
        return nullptr;
    }
    std::shared_ptr<ProfileEntity> profile(new ProfileEntity());
    profile->subscriberEntity = std::move(subscriber);

    auto users = jsonResponse.find(ProfileInfoKeys::usersEntity);
    if (users == jsonResponse.end() || !users->is_array()) {
        return nullptr;
    }
    std::vector<nlohmann::json> userList;
    for (const auto& user : *users) {
        if (!user.is_object()) {
            return nullptr;
        }
        userList.push_back(user);
    }
    profile->usersEntity = UserEntityList::fromUserListDictionary(userList);

    if (const auto* security = objectAt(jsonResponse, ProfileInfoKeys::securityEntity)) {
        profile->securityEntity = std::make_shared<SecurityEntity>(*security);
    }

    const auto* billingContact = objectAt(jsonResponse, ProfileInfoKeys::billingContactEntity);
    if (!billingContact) {
        return nullptr;
    }
    profile->billingContactEntity = decodeSection<BillingContactEntity>(*billingContact);

    const auto* account = objectAt(jsonResponse, ProfileInfoKeys::accountEntity);
    if (!account) {
        return nullptr;
    }
    profile->accountEntity = decodeSection<AccountEntity>(*account);
    return profile;
}

std::shared_ptr<ProfileEntity> ProfileEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json) {
        return nullptr;
    }
    return fromJSONResponse(*json);
}

} // namespace rizirara
