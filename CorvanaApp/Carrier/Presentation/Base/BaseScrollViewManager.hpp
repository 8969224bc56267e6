#pragma once

#include "VeltroUICommon/Managers/BaseViewManager.hpp"
#include "VeltroUICommon/Managers/ScrollViewManager.hpp"

#include <functional>
#include <memory>

namespace platform {
class RefreshControl;
class ScrollView;
}

namespace veltro {

// A view manager for a plain scroll view that offers pull to refresh. No
// screen uses one yet; it stays with the other base managers for a scroll
// screen that needs a refresh.
class BaseScrollViewManager : public veltroui::BaseViewManager, public veltroui::ScrollViewManager {
public:
    // Held weakly: the screen's view owns it.
    virtual std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    virtual void setScrollView(const std::shared_ptr<platform::ScrollView>& scrollView) { scrollView_ = scrollView; }
    // Made on first read; it can be replaced.
    virtual std::shared_ptr<platform::RefreshControl> refreshControl();
    virtual void setRefreshControl(std::shared_ptr<platform::RefreshControl> control) {
        refreshControl_ = std::move(control);
    }

    // The action runs when the user pulls; the control goes behind the scroll
    // view's content (without a scroll view it only gets the action).
    void enableRefreshControl(std::function<void()> action) override;
    void endRefreshing() override;
    void setRefreshControlTintColor(platform::Color color) override;

private:
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::RefreshControl> refreshControl_;
};

} // namespace veltro
