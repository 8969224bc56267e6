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

class EditUsernamePresenter;

// The change-user-name screen (storyboard "EditUsername"): the current name,
// the field for the new one, Cancel and Save, and the name's requirements.
class EditUsernameViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditUsername";

    EditUsernameViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<EditUsernameViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<EditUsernamePresenter> editUsernamePresenter() const;

    // Starts the presenter's one load, then hands the scroll view to the keyboard handling.
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    void setContentScrollView();

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
