#pragma once

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <string>

namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class AppBasePresenter;

// What the product page's side screens (overview, deals) and the protection
// disclosure share: the loading indicator their loads show, and the one
// primary button of their bottom area that takes the screen off the stack.
class SideScreenButtons {
public:
    // Shows the presenter's loading indicator, then runs the load (at once
    // when the presenter has gone).
    static rizirara::ShowStatusBlock loadingBlock(std::weak_ptr<AppBasePresenter> presenter);
    // The row's button gets the title and the primary look; a tap runs
    // `leave` through the presenter's tap guard.
    static void setUpLeavingButton(veltroui::ListRowButtonTableViewCell& row, const std::string& title,
                                   std::weak_ptr<AppBasePresenter> presenter, std::function<void()> leave);
};

} // namespace veltro
