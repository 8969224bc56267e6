#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<TradeInDeviceConditionDetailsViewController> TradeInDeviceConditionDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<TradeInDeviceConditionDetailsViewController>();
    screen->setPresenterObject(std::make_shared<TradeInDeviceConditionDetailsPresenter>());
    return screen;
}

std::shared_ptr<TradeInDeviceConditionDetailsPresenter> TradeInDeviceConditionDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<TradeInDeviceConditionDetailsPresenter>(presenterObject());
}

std::optional<std::string> TradeInDeviceConditionDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Upgrade.TradeIn");
}

bool TradeInDeviceConditionDetailsViewController::isKindOf(std::string_view className) const {
    return className == "TradeInDeviceConditionDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

void TradeInDeviceConditionDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(8);
    stack->setLayoutMargins({12, 12, 12, 12});
    scrollView_->addSubview(stack);
    stackView_ = stack;
    bottomStack_ = std::make_shared<platform::StackView>();
    bottomStack_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(scrollView_);
    view()->addSubview(bottomStack_);
    setBottomStackView(bottomStack_);
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void TradeInDeviceConditionDetailsViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
