#pragma once

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ForgotPasswordPresenter;

// The first screen of password recovery: the user name, "Cancel" and "Next".
class ForgotPasswordVC : public RecoveryFormViewController {
public:
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ForgotPasswordVC> makeScene();

    std::shared_ptr<ForgotPasswordPresenter> presenter() const;

    // The base's set-up, then the presenter's scene.
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
