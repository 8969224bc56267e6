/*
 * Builds the page shared by sales screens that lay themselves out, with scrolling content and a
 * separate bottom stack, and answers the class-name test for their base.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

bool SalesBaseViewController::isKindOf(std::string_view className) const { return className == "SalesBaseViewController"; }

SalesBaseViewController::ScrolledPage SalesBaseViewController::loadScrolledPage(double spacing) {
    ScrolledPage page{std::make_shared<platform::ScrollView>(), std::make_shared<platform::StackView>(),
                      std::make_shared<platform::StackView>()};
    page.stackView->setAxis(platform::StackView::Axis::vertical);
    page.stackView->setSpacing(spacing);
    page.stackView->setLayoutMargins({12, 12, 12, 12});
    page.scrollView->addSubview(page.stackView);
    page.bottomStack->setAxis(platform::StackView::Axis::vertical);
    // Both parts must be in the view and known to the base through the two setters; the caller
    // gets the same objects back to fill.
    view()->addSubview(page.scrollView);
    view()->addSubview(page.bottomStack);
    setBottomStackView(page.bottomStack);
    setContentscrollView(page.scrollView);
    return page;
}

} // namespace veltro
