#include "Rizirara/Domain/Users/UserEntityList.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<UserEntityList> UserEntityList::fromUserListDictionary(
    const std::vector<nlohmann::json>& userListDictionary) {
    std::shared_ptr<UserEntityList> list(new UserEntityList());
    for (const auto& object : userListDictionary) {
        list->userList.push_back(UserEntity::fromData(object));
    }
    return list;
}

std::shared_ptr<UserEntityList> UserEntityList::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_array() ||
        !std::all_of(json->begin(), json->end(), [](const nlohmann::json& e) { return e.is_object(); })) {
        return nullptr;
    }
    return fromUserListDictionary(std::vector<nlohmann::json>(json->begin(), json->end()));
}

std::shared_ptr<UserEntity> UserEntityList::primaryUser() const {
    return userList.empty() ? nullptr : userList.front();
}

} // namespace rizirara
