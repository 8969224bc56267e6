#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace platform {
class StackView;
}

namespace veltro {

// A recovery screen (forgot password, reset password, forgot user name): the
// vertical stack that its presenter's view manager fills with the form, at
// the top of the screen, the room below it left empty. There is no scroll
// view: the short form fits the window.
class RecoveryFormViewController : public AppBaseViewController {
public:
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    // The base's set-up, then the stack.
    void viewDidLoad() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
