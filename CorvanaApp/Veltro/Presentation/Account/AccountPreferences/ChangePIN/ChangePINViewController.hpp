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

class ChangePINPresenter;

// The account PIN screen (storyboard "ChangePIN"): on a phone the
// text-me-my-PIN row, the current PIN when the account has one, the new PIN
// and its confirmation, Cancel and Save, and the PIN requirements.
class ChangePINViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "ChangePIN";

    ChangePINViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<ChangePINViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<ChangePINPresenter> changePINPresenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
