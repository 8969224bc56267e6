/*
 * Runs the page in one pass: the table is cleared, a short-lived builder makes the rows, the
 * screen shows them, and the same builder then fills the bottom area. The screen is looked up
 * again for each step, and a step that finds none leaves the page as it is.
 */
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewModelBuilder.hpp"
#include "Platform/UI/TableView.hpp"

namespace veltro {

std::shared_ptr<WhatsNewViewController> WhatsNewPresenter::viewController() const {
    return std::dynamic_pointer_cast<WhatsNewViewController>(viewControllerObject());
}

void WhatsNewPresenter::presentScene() {
    setBackground();
    populateData();
}

void WhatsNewPresenter::setBackground() {
    auto screen = viewController();
    auto manager = screen ? screen->tableViewManager() : nullptr;
    auto table = manager ? manager->tableView() : nullptr;
    if (table) table->setBackgroundColor(platform::Color::clear());
}

void WhatsNewPresenter::populateData() {
    // shared_from_this() needs a shared_ptr that already owns this presenter; the builder's strong
    // reference to it ends with this call.
    WhatsNewViewModelBuilder builder(std::static_pointer_cast<WhatsNewPresenter>(shared_from_this()));
    const auto sections = builder.buildUI();
    if (auto screen = viewController()) screen->displayActionListRow(sections);
    builder.addBottomView();
}

void WhatsNewPresenter::dissmissView() {
    auto screen = viewController();
    // The block is optional, and calling an empty std::function would throw; dismissal follows
    // either way.
    if (screen && screen->completionBlock()) {
        // The block may replace the screen; keep it alive until it returns.
        auto block = screen->completionBlock();
        block();
    }
    if (screen) screen->dismiss(true);
}

} // namespace veltro
