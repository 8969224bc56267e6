#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class PlansAndServicesPresenter;

// The plans and services screen (storyboard "PlansAndServices"): the current
// line's rate plan and services under a line selector. It loads again every
// time it comes on screen, the return from the line list included.
class PlansAndServicesViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "PlansAndServices";

    PlansAndServicesViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<PlansAndServicesViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<PlansAndServicesPresenter> presenter() const;

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    // Reports the page, then loads.
    void viewDidAppear(bool animated) override;
    void reportAnalytics() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
