#pragma once

#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ResetPasswordPresenter;

// The second screen of password recovery: the new password twice, the
// password rules, "Cancel" and "Save". It holds the id of the reset that the
// forgot-password screen started.
class ResetPasswordVC : public RecoveryFormViewController {
public:
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ResetPasswordVC> makeScene();

    std::shared_ptr<ResetPasswordPresenter> presenter() const;
    const std::string& transactionID() const { return transactionID_; }
    void setTransactionID(std::string transactionID) { transactionID_ = std::move(transactionID); }

    // The base's appearance, then the presenter's scene.
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::string transactionID_;
};

} // namespace veltro
