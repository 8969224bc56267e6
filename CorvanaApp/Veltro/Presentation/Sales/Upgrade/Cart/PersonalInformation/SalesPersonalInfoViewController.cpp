#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<SalesPersonalInfoViewController> SalesPersonalInfoViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesPersonalInfoViewController>();
    screen->setPresenterObject(std::make_shared<SalesPersonalInfoPresenter>());
    return screen;
}

std::shared_ptr<SalesPersonalInfoPresenter> SalesPersonalInfoViewController::presenter() const {
    return std::dynamic_pointer_cast<SalesPersonalInfoPresenter>(presenterObject());
}

std::optional<std::string> SalesPersonalInfoViewController::navigationTitle() {
    return getLocalizedString("Sales.PersonalInfo.Title");
}

bool SalesPersonalInfoViewController::isKindOf(std::string_view className) const {
    return className == "SalesPersonalInfoViewController" || SalesBaseViewController::isKindOf(className);
}

void SalesPersonalInfoViewController::loadView() {
    SalesBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stack);
    stackView_ = stack;
    bottomStack_ = std::make_shared<platform::StackView>();
    bottomStack_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(scrollView_);
    view()->addSubview(bottomStack_);
    setBottomStackView(bottomStack_);
    setContentscrollView(scrollView_);
}

void SalesPersonalInfoViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
