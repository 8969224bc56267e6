/*
 * Declares what screens may ask of the action list, with every answer delivered through callbacks
 * instead of a return value. Sections and row lists are passed to the success block by value, so a
 * receiver may keep or change its vector; the rows inside are shared pointers and remain shared
 * with other holders.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rizirara/Domain/ActionList/ActionListRepository.hpp"

namespace rizirara {

using ActionListSectionsBlock = std::function<void(std::vector<ActionListEntity::Tab::Section>)>;
using ActionListItemsBlock = std::function<void(std::vector<std::shared_ptr<ActionListItem>>)>;

// The server-driven rows of the tab landing pages, as the screens hold them.
class ActionListInteractorProtocol {
public:
    virtual ~ActionListInteractorProtocol() = default;

    virtual void getActionList(ActionListEntity::ActionListTabTypes tab, ActionListSectionsBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAllActionList(ActionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getActionListContent(ActionListEntity::ActionListTabTypes tab, ActionListItemsBlock success,
                                      FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
