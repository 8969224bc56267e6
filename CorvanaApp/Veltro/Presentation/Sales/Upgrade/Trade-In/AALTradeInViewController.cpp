/*
 * Builds the trade-in screen and starts its presenter. makeScene attaches the presenter before
 * handing the screen out, because viewDidLoad reaches it through presenter() and starts nothing
 * when that gives null. loadView fills the scroll view and stacks that the form is later built
 * into.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<AALTradeInViewController> AALTradeInViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AALTradeInViewController>();
    screen->setPresenterObject(std::make_shared<AALTradeInPresenter>());
    return screen;
}

std::shared_ptr<AALTradeInPresenter> AALTradeInViewController::presenter() const {
    // The cast gives null for an absent presenter object or one of another type, so callers test
    // the result.
    return std::dynamic_pointer_cast<AALTradeInPresenter>(presenterObject());
}

std::optional<std::string> AALTradeInViewController::navigationTitle() {
    return getLocalizedString("Sales.AAL.TradeIn.Title");
}

bool AALTradeInViewController::isKindOf(std::string_view className) const {
    return className == "AALTradeInViewController" || SalesBaseViewController::isKindOf(className);
}

void AALTradeInViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(8);
    scrollView_ = page.scrollView;
    // This member is weak, so once page goes out of scope the stack lives only as long as
    // something else holds it; scrollView_ above is a strong reference.
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void AALTradeInViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Stays last, so that the cells are registered and the background is set before the presenter
    // starts.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
