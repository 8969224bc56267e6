/*
 * Sets up the financing offers screen and has its presenter load afresh each time it appears.
 * makeScene pairs the screen with a new presenter, loadView takes its scroll view and stacks from
 * the base's scrolled page, and viewWillAppear hands control to the presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/View/FinancingOfferView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<FinancingOffersViewController> FinancingOffersViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<FinancingOffersViewController>();
    // Attached before the screen is handed out, so presenter() already finds it at the first
    // appearance.
    screen->setPresenterObject(std::make_shared<FinancingOffersPresenter>());
    return screen;
}

void FinancingOffersViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    // Registered along with the scene, so the offer cards' nib is known before this screen can be
    // made from the storyboard.
    FinancingOfferView::registerNib();
}

// Null when no presenter is set or it is of another class; viewWillAppear then loads nothing.
std::shared_ptr<FinancingOffersPresenter> FinancingOffersViewController::presenter() const {
    return std::dynamic_pointer_cast<FinancingOffersPresenter>(presenterObject());
}

std::optional<std::string> FinancingOffersViewController::navigationTitle() {
    return getLocalizedString("Sales.Financing.Title");
}

bool FinancingOffersViewController::isKindOf(std::string_view className) const {
    return className == "FinancingOffersViewController" || SalesBaseViewController::isKindOf(className);
}

void FinancingOffersViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(12);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

// What a storyboard's scene would carry (the cells its rows use, its
// background); the screen's load itself waits for each appearance.
void FinancingOffersViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void FinancingOffersViewController::viewWillAppear(bool animated) {
    SalesBaseViewController::viewWillAppear(animated);
    // Done here and not in viewDidLoad, which runs once per loaded view, so that coming back from
    // the pushed cart details also refreshes the offers.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
