/*
 * Ties the add-card form to its presenter: the screen supplies the stacks and the presenter does
 * the rest. The presenter is kept as the base's presenter object and cast back on each use, so
 * calls that go through it do nothing when it is missing.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<SalesAddCreditCardViewController> SalesAddCreditCardViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesAddCreditCardViewController>();
    screen->setPresenterObject(std::make_shared<SalesAddCreditCardPresenter>());
    return screen;
}

std::shared_ptr<SalesAddCreditCardPresenter> SalesAddCreditCardViewController::presenter() const {
    return std::dynamic_pointer_cast<SalesAddCreditCardPresenter>(presenterObject());
}

// A weak delegate that has expired reaches this overload as null and clears the one set before.
void SalesAddCreditCardViewController::setAddPaymentDelegate(const std::shared_ptr<SalesAddPaymentDelegate>& delegate) {
    if (auto owner = presenter()) owner->setDelegate(delegate);
}

std::optional<std::string> SalesAddCreditCardViewController::navigationTitle() {
    return getLocalizedString("Sales.Add.Card.Title");
}

bool SalesAddCreditCardViewController::isKindOf(std::string_view className) const {
    return className == "SalesAddCreditCardViewController" || SalesBaseViewController::isKindOf(className);
}

void SalesAddCreditCardViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void SalesAddCreditCardViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Comes last because the form is built into stackView(), which loadView() has filled by now;
    // buildUI() gives up when that stack is null.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
