/*
 * Holds a stack of view controllers and puts the top one's view in its own. Push, pop and
 * setViewControllers each build the stack they want and hand it to applyStack, which settles
 * parents, appearance calls, the delegate and the views in one place. Both loadView and applyStack
 * need shared ownership to exist already; make joins the root to its parent at once, while plain
 * construction leaves that to loadView.
 */
#include "Platform/UI/NavigationController.hpp"

#include "Platform/System/FreedMemory.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/UIUpdates.hpp"

#include <algorithm>

namespace platform {

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
    if (root) stack_.push_back(std::move(root));
}

std::shared_ptr<NavigationController> NavigationController::make(std::shared_ptr<ViewController> root) {
    auto nav = std::make_shared<NavigationController>(std::move(root));
    for (const auto& controller : nav->stack_) nav->addChild(controller);
    return nav;
}

void NavigationController::loadView() {
    ViewController::loadView();
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    // The root given at construction joins now that shared ownership exists.
    for (const auto& controller : stack_) {
        // A root already joined by make is skipped.
        if (controller->parent().get() != this) addChild(controller);
    }
    if (auto top = topViewController()) {
        top->view();
        if (auto d = delegate()) d->willShow(*this, *top, false);
        view()->addSubview(top->view());
    }
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    auto top = topViewController();
    return top ? top->topPresentedViewController() : nullptr;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    auto top = topViewController();
    return top ? std::vector{top} : std::vector<std::shared_ptr<ViewController>>{};
}

// Works from the difference between the old and new stacks: going from A, B, C to A, D adds D as a
// child, releases B and C and leaves A alone. stack_ itself is replaced only after the parents are
// settled.
void NavigationController::applyStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated) {
    auto self = shared_from_this();
    view();  // the container exists before the stack changes
    std::erase(stack, nullptr);
    auto oldTop = topViewController();
    auto oldStack = stack_;
    for (const auto& c : stack) {
        if (c->parent().get() != this) {
            // A controller still held by another navigation controller is first taken out of that
            // stack; the nested call also clears its old parent, and addChild then joins it here.
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(c->parent())) {
                auto rest = nav->stack_;
                std::erase(rest, c);
                nav->applyStack(rest, false);
            }
            addChild(c);
        }
    }
    bool left = false;
    for (const auto& c : oldStack) {
        if (std::find(stack.begin(), stack.end(), c) != stack.end()) continue;
        c->removeFromParent();
        left = true;
    }
    // What the screens that left held goes back to the system once freed.
    if (left) FreedMemory::giveBackSoon();
    stack_ = std::move(stack);
    auto newTop = topViewController();
    // With the same top, only covered controllers changed, so neither views nor appearance calls
    // are needed.
    if (oldTop != newTop) {
        // Appearance calls are sent only while this container is on screen or coming on; both
        // begin calls precede the swap of views and both end calls follow it.
        const bool shown = appearanceState() == AppearanceState::appeared ||
                           appearanceState() == AppearanceState::appearing;
        if (shown && oldTop) oldTop->beginAppearanceTransition(false, animated);
        if (newTop) {
            newTop->view();
            if (auto d = delegate()) d->willShow(*this, *newTop, animated);
            if (shown) newTop->beginAppearanceTransition(true, animated);
        }
        // viewIfLoaded avoids loading a view merely to remove it.
        if (oldTop && oldTop->viewIfLoaded()) oldTop->viewIfLoaded()->removeFromSuperview();
        if (newTop) view()->addSubview(newTop->view());
        if (shown && oldTop) oldTop->endAppearanceTransition();
        if (shown && newTop) newTop->endAppearanceTransition();
    }
    // Noted even when the top stays, since the back button depends on what lies below it.
    UIUpdates::noteChange();
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    // A controller can be in the stack only once, so pushing one already there does nothing.
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
    auto stack = stack_;
    stack.push_back(controller);
    applyStack(std::move(stack), animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // The last remaining controller is never popped.
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    auto stack = stack_;
    stack.pop_back();
    applyStack(std::move(stack), animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (stack_.size() < 2) return {};
    return popToViewController(stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    if (it == stack_.end()) return {};
    // Copied before applyStack replaces stack_ and invalidates the iterator. With A, B, C and
    // controller A, popped holds B and C.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    applyStack(std::vector<std::shared_ptr<ViewController>>(stack_.begin(), it + 1), animated);
    return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    applyStack(std::move(controllers), animated);
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    UIUpdates::noteChange();
}

bool NavigationController::showsBackButton() const {
    auto top = topViewController();
    return stack_.size() > 1 && top && !top->navigationItem().hidesBackButton();
}

std::string NavigationController::backButtonTitle() const {
    if (stack_.size() < 2) return {};
    const auto& below = stack_[stack_.size() - 2];
    // An explicit back item wins, even with an empty title; then comes the title of the controller
    // below, then the string table's text.
    if (auto item = below->navigationItem().backBarButtonItem()) return item->title();
    return below->navigationItem().title().empty() ? StringTable::text("Back") : below->navigationItem().title();
}

} // namespace platform
