#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace platform {
class ScrollView;
class StackView;
}

namespace veltro {

// A recovery screen (forgot password, reset password, forgot user name): a
// scroll view over the whole screen holding the vertical stack that its
// presenter's view manager fills with the form.
class RecoveryFormViewController : public AppBaseViewController {
public:
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    // The base's set-up, then the scroll view and its stack.
    void viewDidLoad() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
