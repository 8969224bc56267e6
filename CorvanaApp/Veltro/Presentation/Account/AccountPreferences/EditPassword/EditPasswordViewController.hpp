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

class EditPasswordPresenter;

// The change-password screen (storyboard "EditPassword"): the new password
// and its confirmation, Cancel and Save, and the password requirements.
class EditPasswordViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditPassword";

    EditPasswordViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<EditPasswordViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<EditPasswordPresenter> presenter() const;

    // Starts the presenter's one load, then hands the scroll view to the keyboard handling.
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    void setScrollView();

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
