#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Users/AccountSecurityContexts.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One user of the account: sign-in identity, device of record, profile flags
// and the accounts the user may act on.
class UserEntity : public veltro::BaseEntity {
public:
    // Never fails: every key is optional.
    static std::shared_ptr<UserEntity> fromData(const nlohmann::json& data);

    std::optional<std::string> id;
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> email;
    std::optional<bool> earlyLifeUser;
    std::vector<std::shared_ptr<AccountSecurityContexts>> accountSecurityContextList;
    std::optional<bool> hasProfile;
    std::optional<std::string> deviceMDN;
    std::optional<std::string> deviceMEID;
    std::optional<std::string> securedSubscriberId;
    std::optional<std::string> securePtn;
    bool isAAExists = false;
    bool isAOExists = false;

    // More than one security context.
    virtual bool isMultiBan() const;
    // "username", "password", "email", "id" of the fields that are present.
    // Nothing in the program sends it yet: the users service's change
    // requests carry one field each (the three below).
    virtual nlohmann::json toDictionary() const;
    // The bodies of the user changes; empty when the field is absent.
    virtual nlohmann::json emailDictionary() const;
    virtual nlohmann::json userNameDictionary() const;
    virtual nlohmann::json passwordDictionary() const;

private:
    UserEntity() = default;
};

} // namespace rizirara
