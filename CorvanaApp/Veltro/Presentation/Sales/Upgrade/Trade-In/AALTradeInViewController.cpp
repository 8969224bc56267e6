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
}

void AALTradeInViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    setContentscrollView(scrollView_);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
