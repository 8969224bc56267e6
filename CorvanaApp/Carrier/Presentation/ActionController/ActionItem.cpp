/*
 * Fixes a row's kind, content and height when the item is made. The height is worked out once, so
 * a view that grows afterwards leaves cellHt as it was.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionItem.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"

namespace veltro {

namespace {
// The room around a custom row's content.
constexpr double kCustomRowPadding = 20.0;
// The sheet's rows stand 9 points inside either side of the screen.
constexpr double kActionRowSideInsets = 18.0;
} // namespace

ActionItem::ActionItem(std::string title, std::function<void()> block)
    : titleStr(std::move(title)), type(ActionItemType::text), cellHt(ActionTextTableViewCell::cellHeight()) {
    // An empty block leaves the default that does nothing, so completionBlock can be called
    // without a check.
    if (block) completionBlock = std::move(block);
}

ActionItem::ActionItem(std::shared_ptr<platform::View> view)
    : type(ActionItemType::custom), customView(std::move(view)) {
    // This reads the member, since the parameter has been moved from. A view 120 high gives a row
    // of 140, and a null view leaves only the 20 of padding.
    cellHt = (customView ? contentHeight(*customView) : 0.0) + kCustomRowPadding;
}

ActionItem::ActionItem(std::shared_ptr<platform::ViewController> controller)
    : type(ActionItemType::custom), customViewController(std::move(controller)) {
    auto view = customViewController ? customViewController->view() : nullptr;
    cellHt = (view ? contentHeight(*view) : 0.0) + kCustomRowPadding;
}

double ActionItem::contentHeight(const platform::View& view) {
    if (view.frame().height > 0) return view.frame().height;
    // On a screen 390 wide the content is measured at 372, the width left between the row's
    // insets.
    return view.fittingHeight(platform::Screen::main()->bounds().width - kActionRowSideInsets);
}

} // namespace veltro
