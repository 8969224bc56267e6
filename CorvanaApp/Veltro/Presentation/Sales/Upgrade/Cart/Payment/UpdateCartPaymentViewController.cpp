/*
 * Puts the stored-card form on screen and leaves its content to a presenter that makeScene()
 * attaches. Loading the view fetches the scrolled page and its stacks, and viewDidLoad() then
 * registers the row cells before it hands control to the presenter. The chosen wallet id is not
 * kept here but passed straight to the presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<UpdateCartPaymentViewController> UpdateCartPaymentViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<UpdateCartPaymentViewController>();
    screen->setPresenterObject(std::make_shared<UpdateCartPaymentPresenter>());
    return screen;
}

std::shared_ptr<UpdateCartPaymentPresenter> UpdateCartPaymentViewController::presenter() const {
    return std::dynamic_pointer_cast<UpdateCartPaymentPresenter>(presenterObject());
}

void UpdateCartPaymentViewController::setSelectedWalletId(std::optional<std::string> walletId) {
    // Without a presenter of the expected type the id is dropped, so the scene has to come from
    // makeScene() or have its presenter set first.
    if (auto owner = presenter()) owner->selectedWalletId = std::move(walletId);
}

std::optional<std::string> UpdateCartPaymentViewController::navigationTitle() {
    return getLocalizedString("Sales.Update.Payment.Title");
}

bool UpdateCartPaymentViewController::isKindOf(std::string_view className) const {
    return className == "UpdateCartPaymentViewController" || SalesBaseViewController::isKindOf(className);
}

void UpdateCartPaymentViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    scrollView_ = page.scrollView;
    // Held weakly, unlike the other two views, so stackView() gives null before this line has run
    // and again once nothing else owns the stack.
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void UpdateCartPaymentViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
