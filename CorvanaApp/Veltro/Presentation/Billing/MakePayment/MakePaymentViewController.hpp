#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class MakePaymentPresenter;

// The one-time bill payment screen: one vertical stack in a scroll view that
// the presenter's view manager fills. Every appearance reloads the screen. It
// pays with the account's stored methods, so whatever opens it asks for a full
// sign-in first (a device session pays by express pay), and takes a line's
// user signed in to the Billing tab's express pay instead.
class MakePaymentViewController : public AppBaseViewController, public SignedInMarker, public AccountHolderMarker {
public:
    MakePaymentViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<MakePaymentViewController> makeScene();

    std::shared_ptr<MakePaymentPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackview() const { return stackview_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Hands the scroll view to the base, which moves it clear of the keyboard.
    void setScrollView();
    // A payment went through: the confirmation screen for a bill payment,
    // pushed (layout is code); the record is typed, so a sender of another
    // kind, which would open the screen without data, cannot arise.
    void postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel);
    // The checking-account terms, with one OK that only closes them.
    void showTermsAlert(const std::string& title, const std::string& message);

private:
    std::shared_ptr<platform::StackView> stackview_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
