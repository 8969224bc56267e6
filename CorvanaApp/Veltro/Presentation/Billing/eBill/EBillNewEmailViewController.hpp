#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class EBillNewEmailPresenter;

// The new e-mail address form of paperless billing (storyboard
// "EBillNewEmail"): one e-mail field with Cancel and OK. It takes the place
// of the delivery options, so closing it returns to the paperless-billing screen.
class EBillNewEmailViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "EBillNewEmail";

    EBillNewEmailViewController();
    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<EBillNewEmailViewController> makeScene();

    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<EBillNewEmailPresenter> presenter() const;

    void viewDidLoad() override;
    // Loads and rebuilds the form at every appearance.
    void viewWillAppear(bool animated) override;
    // No title until the settings are in.
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
