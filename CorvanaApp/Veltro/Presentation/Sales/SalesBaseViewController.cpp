#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

bool SalesBaseViewController::isKindOf(std::string_view className) const { return className == "SalesBaseViewController"; }

std::shared_ptr<platform::StackView> SalesBaseViewController::layScrolledContentAboveBottomArea() {
    auto scrollView = std::make_shared<platform::ScrollView>();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(12);
    stack->setLayoutMargins({12, 12, 12, 12});
    scrollView->addSubview(stack);
    auto bottom = std::make_shared<platform::StackView>();
    bottom->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(scrollView);
    view()->addSubview(bottom);
    setBottomStackView(bottom);
    setContentscrollView(scrollView);
    return stack;
}

} // namespace veltro
