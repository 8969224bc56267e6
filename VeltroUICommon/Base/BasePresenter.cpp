#include "VeltroUICommon/Base/BasePresenter.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/ViewController.hpp"

namespace veltroui {

void BasePresenter::indicateLoading(const std::string& message, bool blockUI,
                                    const std::shared_ptr<platform::ViewController>& viewController,
                                    std::function<void()> completionBlock) {
    auto target = viewController ? viewController : viewControllerObject();
    if (!target) {
        if (completionBlock) platform::DispatchQueue::main()->async(std::move(completionBlock));
        return;
    }
    if (!statusController_) statusController_ = std::make_shared<StatusController>();
    statusController_->showStatusController(target, message, blockUI, std::move(completionBlock));
}

void BasePresenter::indicateNotLoading(std::function<void()> completion) {
    if (statusController_) {
        statusController_->dismiss(std::move(completion));
    } else if (completion) {
        completion();
    }
}

} // namespace veltroui
