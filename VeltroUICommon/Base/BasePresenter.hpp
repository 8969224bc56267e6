#pragma once

#include "VeltroUICommon/Base/LoadGeneration.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Base/TapGuard.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ViewController;
}

namespace veltroui {

// The base of every presenter: the link to its screen (held weakly; the screen
// holds the presenter), its loading screen, and the load step screens override.
class BasePresenter : public std::enable_shared_from_this<BasePresenter> {
public:
    virtual ~BasePresenter() = default;

    // Typed as a view controller rather than as any object (only a screen is
    // ever linked); a presenter narrows it to its own screen's class.
    std::shared_ptr<platform::ViewController> viewControllerObject() const { return viewController_.lock(); }
    void setViewControllerObject(const std::shared_ptr<platform::ViewController>& controller) {
        viewController_ = controller;
    }
    std::shared_ptr<StatusController> statusController() const { return statusController_; }
    void setStatusController(std::shared_ptr<StatusController> controller) { statusController_ = std::move(controller); }

    // Loads the screen's data and shows it; screens override it.
    virtual void presentScene() {}

    // Shows the loading screen over `viewController` (else this presenter's
    // screen), then runs the completion. Without any screen the completion
    // still runs, so work handed to it never hangs.
    virtual void indicateLoading(const std::string& message = {}, bool blockUI = false,
                                 const std::shared_ptr<platform::ViewController>& viewController = nullptr,
                                 std::function<void()> completionBlock = {});
    // Hides the loading screen, then runs the completion.
    virtual void indicateNotLoading(std::function<void()> completion = {});

    LoadGeneration& loadGeneration() { return loadGeneration_; }
    TapGuard& tapGuard() { return tapGuard_; }

private:
    std::weak_ptr<platform::ViewController> viewController_;
    std::shared_ptr<StatusController> statusController_;
    LoadGeneration loadGeneration_;
    TapGuard tapGuard_;
};

} // namespace veltroui
