#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

void SalesFormViewController::loadView() {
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

void SalesFormViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

} // namespace veltro
