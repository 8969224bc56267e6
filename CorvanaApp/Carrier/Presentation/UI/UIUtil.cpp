#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace veltro {

void UIUtil::addNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController,
                                     const std::string& text, std::function<void()> action) {
    auto navigation = viewController ? viewController->navigationController() : nullptr;
    auto top = navigation ? navigation->topViewController() : nullptr;
    if (!top) return;
    top->navigationItem().setBackBarButtonItem(
        std::make_shared<platform::BarButtonItem>(text, platform::BarButtonItem::Style::plain, std::move(action)));
}

} // namespace veltro
