/*
 * Sets the contract through which the document is fetched: the result arrives in one of the
 * callbacks, and the document is handed over as a shared pointer that the receiver may keep.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

using ActionListBlock = std::function<void(std::shared_ptr<ActionListEntity>)>;

// The action-list document of the device's language.
class ActionListRepository {
public:
    virtual ~ActionListRepository() = default;

    virtual void getActionList(ActionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
