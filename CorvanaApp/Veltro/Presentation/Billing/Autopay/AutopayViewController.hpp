#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class AutopayPresenter;

// Automatic-payment enrolment (storyboard "Autopay"): one vertical stack in a
// scroll view that the presenter's view manager fills. Every appearance
// reloads and rebuilds the page.
class AutopayViewController : public AppBaseViewController, public AccountHolderMarker {
public:
    static constexpr const char* kStoryboard = "Autopay";

    AutopayViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<AutopayViewController> makeScene();

    std::shared_ptr<AutopayPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    // The payment method the opener asks to pre-select; none lets the page choose.
    const std::optional<std::string>& selectedPaymentId() const { return selectedPaymentId_; }
    void setSelectedPaymentId(std::optional<std::string> id) { selectedPaymentId_ = std::move(id); }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::optional<std::string> selectedPaymentId_;
};

} // namespace veltro
