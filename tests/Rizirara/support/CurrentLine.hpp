#pragma once

#include <optional>
#include <string>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace rizirara::testing {

// Makes `account` the session's account (its owner signed in) and `line` its current line.
inline void useAccountAndLine(const std::string& account, const std::string& line) {
    veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
        account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
        veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    SubscriberRepositoryImpl().setCurrentSubscriberId(line);
}

} // namespace rizirara::testing
