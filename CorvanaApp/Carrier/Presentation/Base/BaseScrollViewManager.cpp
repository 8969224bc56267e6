/*
 * Creates one refresh control on demand and attaches it to the scroll view held at the time of
 * enabling.
 */
#include "CorvanaApp/Carrier/Presentation/Base/BaseScrollViewManager.hpp"

#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace veltro {

std::shared_ptr<platform::RefreshControl> BaseScrollViewManager::refreshControl() {
    // Every method here reads the control through this getter, so one replaced by null is simply
    // made anew on the next read.
    if (!refreshControl_) refreshControl_ = std::make_shared<platform::RefreshControl>();
    return refreshControl_;
}

void BaseScrollViewManager::enableRefreshControl(std::function<void()> action) {
    auto control = refreshControl();
    control->addAction(platform::ControlEvent::valueChanged, std::move(action));
    // A scroll view set after this call does not receive the control by itself.
    if (auto scroll = scrollView()) {
        scroll->setRefreshControl(control);
        scroll->sendSubviewToBack(control);
    }
}

void BaseScrollViewManager::endRefreshing() { refreshControl()->endRefreshing(); }

void BaseScrollViewManager::setRefreshControlTintColor(platform::Color color) { refreshControl()->setTintColor(color); }

} // namespace veltro
