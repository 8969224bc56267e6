#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
}

namespace veltro {

class SecurityInfoPresenter;

// The security question screen (storyboard "SecurityInfo"): the current
// question and answer when the account has one, the new question (opening the
// picker) and answer, Cancel and Save.
class SecurityInfoViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "SecurityInfo";

    SecurityInfoViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<SecurityInfoViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<SecurityInfoPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void setScrollView();

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
