/*
 * Swaps the root screen, shows the window and finds the screen a user sees on top. Appearance
 * transitions are sent in begin and end pairs around a change of root, and only while the window
 * is visible; a root set earlier gets its pair from makeKeyAndVisible. The questions about closing
 * and new starts combine the window's own overlays with the answers of the root's screens.
 */
#include "Platform/UI/Window.hpp"

#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/ViewController.hpp"

namespace platform {

Window::Window(Rect frame) : View(frame) { setBackgroundColor(Color::white()); }

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    auto old = root_;
    if (old == controller) return;
    if (visible_ && old) old->beginAppearanceTransition(false, false);
    if (old && old->viewIfLoaded()) old->viewIfLoaded()->removeFromSuperview();
    root_ = std::move(controller);
    if (root_) {
        if (visible_) root_->beginAppearanceTransition(true, false);
        // The root's view goes in first among the subviews, so presented views and overlays
        // already in the window stay after it.
        insertSubview(root_->view(), 0);
    }
    if (visible_ && old) old->endAppearanceTransition();
    if (visible_ && root_) root_->endAppearanceTransition();
    if (root_) root_->showPresentationsInWindow();
    UIUpdates::noteChange();
}

void Window::makeKeyAndVisible() {
    Application::shared()->setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
    // A repeated call makes the window key again but must not send the root a second appearance.
    if (visible_) return;
    visible_ = true;
    setHidden(false);
    if (root_) {
        root_->beginAppearanceTransition(true, false);
        root_->endAppearanceTransition();
        root_->showPresentationsInWindow();
    }
}

std::shared_ptr<ViewController> Window::topViewController() const {
    return root_ ? topScreenFrom(root_->topPresentedViewController()) : nullptr;
}

std::shared_ptr<ViewController> Window::topScreenFrom(std::shared_ptr<ViewController> top) {
    if (!top) return nullptr;
    // Each pass goes one level down and then to whatever that screen has presented. A tab bar
    // whose selected tab is a navigation stack takes two passes to reach the stack's top screen.
    // An empty stack or tab bar falls through to the later branches, so the result is not null.
    for (;;) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(top); nav && nav->topViewController()) {
            top = nav->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(top);
                   tabs && tabs->selectedViewController()) {
            top = tabs->selectedViewController();
        } else if (auto whole = top->childShownWhole()) {
            top = whole;
        } else {
            break;
        }
        if (auto presented = top->topPresentedViewController(); presented != top) top = presented;
    }
    return top;
}

bool Window::refusesToClose() const { return holdsInputBack() || (root_ && root_->refusesToCloseWithin()); }

bool Window::holdsNewStart() const { return refusesToClose() || (root_ && root_->holdsNewStartWithin()); }

bool Window::holdsInputBack() const {
    for (const auto& overlay : subviews()) {
        if (!overlay->owningViewController() && !overlay->isHidden() && overlay->blocksInteractionBelow()) return true;
    }
    return false;
}

void Window::showPresentedView(const std::shared_ptr<View>& view) {
    view->setBlocksInteractionBelow(true);
    addSubview(view);
}

void Window::hidePresentedView(const std::shared_ptr<View>& view) {
    // The parent check makes this do nothing for a view that was already removed or has moved to
    // another parent.
    if (view->superview().get() == this) view->removeFromSuperview();
}

} // namespace platform
