#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The users of the account in answer order; the first is the primary user.
class UserEntityList : public veltro::BaseEntity {
public:
    // One user per object of `userListDictionary`, in order (elements that
    // are not objects read as users without fields). Never fails.
    static std::shared_ptr<UserEntityList> fromUserListDictionary(const std::vector<nlohmann::json>& userListDictionary);
    // The users answer: a top-level JSON array of objects, else nothing.
    static std::shared_ptr<UserEntityList> parse(const std::string& data);

    std::vector<std::shared_ptr<UserEntity>> userList;

    // The first user, nothing when the list is empty.
    std::shared_ptr<UserEntity> primaryUser() const;

private:
    UserEntityList() = default;
};

} // namespace rizirara
