#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class ManagePaymentPresenter;

// The wallet screen: one vertical stack in a scroll view that the presenter's
// view manager fills. Every appearance reloads the page; its back button asks
// before unsaved edits of an open row are lost.
class ManagePaymentViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ManagePayment";

    ManagePaymentViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ManagePaymentViewController> makeScene();

    std::shared_ptr<ManagePaymentPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The bar's back button becomes backButtonClicked().
    void overrideBackButton();
    void backButtonClicked();
    // The scroll view the base keeps clear of the keyboard.
    void setContentScrollView();
    // "Cancel" changes nothing; "Continue" runs `continuation`.
    void showLoseDataAlert(std::function<void()> continuation);

private:

    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
