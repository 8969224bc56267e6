#pragma once

#include <memory>

namespace platform {
class ViewController;
}

namespace veltroui {

// Builds and updates the views of one screen. Holds its screen weakly.
class BaseViewManager : public std::enable_shared_from_this<BaseViewManager> {
public:
    virtual ~BaseViewManager() = default;

    std::shared_ptr<platform::ViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<platform::ViewController>& controller) {
        viewController_ = controller;
    }

private:
    std::weak_ptr<platform::ViewController> viewController_;
};

} // namespace veltroui
