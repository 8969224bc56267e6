/*
 * Declares the abstract call that hands out extra self-help rows, with separate blocks for the
 * rows, a failure and the status display.
 */
#pragma once

#include "Rizirara/Domain/ActionList/ActionListInteractorProtocol.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class IssueConfirmationInteractorProtocol {
public:
    virtual ~IssueConfirmationInteractorProtocol() = default;
    virtual void getExtraSelfHelp(ActionListItemsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
