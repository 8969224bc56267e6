#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ornamentable {
class StyledTextView;
} // namespace ornamentable

namespace platform {
class Button;
class ScrollView;
} // namespace platform

namespace veltro {

class AutoPayTermsPresenter;

// The terms of automatic payment (storyboard "AutoPayTerms"): one read-only
// text, shown from its beginning whenever the page appears, and OK, which
// tells the delegate (when there is one) and leaves.
class AutoPayTermsViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "AutoPayTerms";

    AutoPayTermsViewController();
    static std::shared_ptr<AutoPayTermsViewController> makeScene();

    std::shared_ptr<AutoPayTermsPresenter> presenter() const;
    std::shared_ptr<ornamentable::StyledTextView> autoPayTextView() const { return autoPayTextView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::Button> okButton() const { return okButton_; }
    std::shared_ptr<AutoPayTermsDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<AutoPayTermsDelegate>& delegate) { delegate_ = delegate; }

    void okButtonClick();

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void reportAnalytics() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<ornamentable::StyledTextView> autoPayTextView_;
    std::shared_ptr<platform::Button> okButton_;
    std::weak_ptr<AutoPayTermsDelegate> delegate_;
};

} // namespace veltro
