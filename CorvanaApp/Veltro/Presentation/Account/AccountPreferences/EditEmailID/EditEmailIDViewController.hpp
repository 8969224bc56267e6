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

class EditEmailIDPresenter;

// The e-mail screen (storyboard "EditEmailID"): the current address, the new
// one, Cancel and Save.
class EditEmailIDViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditEmailID";

    EditEmailIDViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<EditEmailIDViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<EditEmailIDPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
