#pragma once

#include <memory>

#include "Rizirara/Domain/ActionList/ActionListInteractorProtocol.hpp"

namespace rizirara {

// The action-list document cut three ways: whole, the sections of one tab,
// the content rows of one tab. Rows come back as decoded, in document order;
// roles and minimum versions are the screens' to apply.
class ActionListInteractor : public ActionListInteractorProtocol {
public:
    ActionListInteractor();
    explicit ActionListInteractor(std::shared_ptr<ActionListRepository> repository);

    void getAllActionList(ActionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The content rows of the tab: the items of its first content section; an
    // empty list when it has none. error_INTERNAL "Invalid Tab name" when the
    // document has no such tab.
    void getActionListContent(ActionListEntity::ActionListTabTypes tab, ActionListItemsBlock success,
                              FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // Every section of the tab; error_INTERNAL "Invalid Tab name" when the
    // document has no such tab.
    void getActionList(ActionListEntity::ActionListTabTypes tab, ActionListSectionsBlock success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    using TabBlock = std::function<void(const ActionListEntity::Tab&)>;
    // The last tab whose id is the kind's raw value.
    void withTab(ActionListEntity::ActionListTabTypes tab, TabBlock found, FailureBlock failure,
                 ShowStatusBlock showStatusBlock);

    std::shared_ptr<ActionListRepository> repository_;
};

} // namespace rizirara
