#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class MyVeltroProfilePresenter;

// The profile hub (storyboard "MyVeltroProfile"): the account holder, the
// billing address, e-mail, PIN and security question (owners only), user
// name, password and the lines' service addresses, each with its edit button.
// The rows are loaded again every time the hub comes on screen.
class MyVeltroProfileViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "MyVeltroProfile";

    MyVeltroProfileViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<MyVeltroProfileViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<MyVeltroProfilePresenter> presenter() const;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
