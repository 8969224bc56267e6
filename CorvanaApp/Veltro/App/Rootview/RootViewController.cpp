#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"

namespace veltro {

void RootViewController::loadInitialViewController(std::optional<std::string> deeplinkURL) {
    deeplinkURL_ = std::move(deeplinkURL);
    if (auto welcome = Utils::getStoryboardInitialViewController("Welcome")) switchToViewController(welcome);
}

std::shared_ptr<platform::ViewController> RootViewController::currentViewController() const {
    return children().empty() ? nullptr : children().front();
}

void RootViewController::switchToViewController(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller || controller == currentViewController()) return;
    const bool shown = isVisible();
    auto old = currentViewController();
    if (old) {
        if (shown) old->beginAppearanceTransition(false, false);
        if (auto oldView = old->viewIfLoaded()) oldView->removeFromSuperview();
        old->removeFromParent();
        if (shown) old->endAppearanceTransition();
    }
    addChild(controller);
    if (shown) controller->beginAppearanceTransition(true, false);
    view()->addSubview(controller->view());
    controller->didMoveToParent(shared_from_this());
    if (shown) controller->endAppearanceTransition();
}

} // namespace veltro
