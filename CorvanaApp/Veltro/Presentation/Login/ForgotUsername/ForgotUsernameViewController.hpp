#pragma once

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ForgotUsernamePresenter;

// The forgot-user-name screen: the device's line and its user name on a card,
// then a phone number or e-mail address to send the user name to.
class ForgotUsernameViewController : public RecoveryFormViewController {
public:
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ForgotUsernameViewController> makeScene();

    std::shared_ptr<ForgotUsernamePresenter> presenter() const;

    // The base's appearance, then the presenter's scene.
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
