/*
 * Shows one child screen at a time by moving the selected child's view in and out of the
 * container's view. Selection by code and by tap both end in show, which wraps the swap in paired
 * begin and end appearance calls; the tap path alone asks and tells the delegate. selected_
 * indexes tabs_, or is -1 for none.
 */
#include "Platform/UI/TabBarController.hpp"

#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIUpdates.hpp"

namespace platform {

void TabBarController::loadView() {
    ViewController::loadView();
    if (auto selected = selectedViewController()) view()->addSubview(selected->view());
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    auto selected = selectedViewController();
    return selected ? std::vector{selected} : std::vector<std::shared_ptr<ViewController>>{};
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers) {
    // Holds this controller alive while the children's callbacks run.
    auto self = shared_from_this();
    auto old = selectedViewController();
    const bool shown = appearanceState() == AppearanceState::appeared;
    if (old && shown) old->beginAppearanceTransition(false, false);
    if (old && old->viewIfLoaded()) old->viewIfLoaded()->removeFromSuperview();
    if (old && shown) old->endAppearanceTransition();
    for (const auto& c : tabs_) c->removeFromParent();
    tabs_.clear();
    for (auto& c : controllers) {
        if (!c) continue;
        addChild(c);
        tabs_.push_back(c);
    }
    // Reset before show, which returns early for the index already selected: with 0 left over from
    // the old tabs, the first new tab would not be shown.
    selected_ = -1;
    if (!tabs_.empty()) show(0, false);
    UIUpdates::noteChange();
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    return selected_ >= 0 && selected_ < static_cast<int>(tabs_.size()) ? tabs_[selected_] : nullptr;
}

void TabBarController::show(int index, bool animated) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == selected_) return;
    auto self = shared_from_this();
    auto old = selectedViewController();
    auto next = tabs_[index];
    const bool shown = appearanceState() == AppearanceState::appeared ||
                       appearanceState() == AppearanceState::appearing;
    if (shown && old) old->beginAppearanceTransition(false, animated);
    if (shown) next->beginAppearanceTransition(true, animated);
    if (old && old->viewIfLoaded()) old->viewIfLoaded()->removeFromSuperview();
    selected_ = index;
    // Without a loaded view only the index changes; loadView adds the selected child's view later.
    if (isViewLoaded()) view()->addSubview(next->view());
    if (shown && old) old->endAppearanceTransition();
    if (shown) next->endAppearanceTransition();
    UIUpdates::noteChange();
}

void TabBarController::setSelectedIndex(int index) { show(index, false); }

bool TabBarController::userSelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || isTabBarHidden()) return false;
    auto self = shared_from_this();
    auto target = tabs_[index];
    if (auto d = delegate(); d && !d->shouldSelect(*this, *target)) return false;
    if (index == selected_) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(target)) nav->popToRootViewController(true);
    } else {
        show(index, true);
    }
    // Told for a tap on the shown tab as well, after any pop to the root.
    if (auto d = delegate()) d->didSelect(*this, *target);
    return true;
}

bool TabBarController::isTabBarHidden() const {
    if (barHidden_) return true;
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(selectedViewController())) {
        const auto& stack = nav->viewControllers();
        // Starts at 1 because the root was not pushed, so its wish to hide the bar does not count.
        for (std::size_t i = 1; i < stack.size(); ++i) {
            if (stack[i]->hidesBottomBarWhenPushed()) return true;
        }
    }
    return false;
}

void TabBarController::setTabBarHidden(bool hidden) {
    barHidden_ = hidden;
    UIUpdates::noteChange();
}

} // namespace platform
