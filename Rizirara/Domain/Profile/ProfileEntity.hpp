#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The profile of the current line in five sections, each read by its own record.
class ProfileEntity : public veltro::BaseEntity {
public:
    // Nothing unless the answer is an object whose "subscription" decodes as a
    // line, whose "users" is an array of objects and whose "billingContact"
    // and "account" are objects. "security" is optional; a users list,
    // billing contact or account that cannot be made leaves its section empty.
    static std::shared_ptr<ProfileEntity> fromJSONResponse(const nlohmann::json& jsonResponse);
    // The answer's bytes; nothing when they are not JSON or make no profile.
    static std::shared_ptr<ProfileEntity> parse(const std::string& data);

    std::shared_ptr<SubscriberEntity> subscriberEntity;
    std::shared_ptr<UserEntityList> usersEntity;
    std::shared_ptr<SecurityEntity> securityEntity;
    std::shared_ptr<BillingContactEntity> billingContactEntity;
    std::shared_ptr<AccountEntity> accountEntity;

private:
    ProfileEntity() = default;
};

} // namespace rizirara
