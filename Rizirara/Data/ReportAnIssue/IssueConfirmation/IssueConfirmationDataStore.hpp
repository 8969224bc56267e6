/*
 * Sets the contract for fetching extra self-help rows: the answer comes through one of two blocks,
 * not a return value, so an implementation may answer later.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class IssueConfirmationDataStore {
public:
    using ItemsBlock = std::function<void(std::vector<std::shared_ptr<ActionListItem>>)>;
    virtual ~IssueConfirmationDataStore() = default;
    virtual void getExtraSelfHelp(ItemsBlock success, veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
