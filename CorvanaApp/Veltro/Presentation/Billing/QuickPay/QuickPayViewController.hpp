#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayInfo.hpp"
#include "Platform/UI/TextViewDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class TextView;
class View;
} // namespace platform

namespace veltro {

class QuickPayPresenter;

// The quick-pay pop-up (storyboard "QuickPay"): a modal summary of a payment
// of the whole balance – a title, the amount due, today's date, the method's
// nickname and a line of terms whose link phrase opens the terms in an alert
// (never a page). It has no buttons and posts nothing; whoever presents it
// sets `quickPayInfo` once its view has loaded, and dismisses it. Each
// showing fades the blurred backdrop in again.
class QuickPayViewController : public AppBaseViewController, public platform::TextViewDelegate {
public:
    static constexpr const char* kStoryboard = "QuickPay";
    static constexpr double kBlurDuration = 0.4;

    QuickPayViewController();
    // The scene: presented over the screen that shows it.
    static std::shared_ptr<QuickPayViewController> makeScene();

    std::shared_ptr<QuickPayPresenter> presenter() const;

    const std::optional<QuickPayInfo>& quickPayInfo() const { return quickPayInfo_; }
    // A value configures the pop-up; nothing changes nothing on screen.
    void setQuickPayInfo(std::optional<QuickPayInfo> info);
    // Writes the texts of `info`; the view must be loaded. Without a
    // financial status the amount and the date keep the scene's texts.
    void configureViewForQuickpay(const QuickPayInfo& info);
    void showTermsAndConditions();

    void viewWillAppear(bool animated) override;
    // Any link of the terms shows the terms alert; none is followed.
    bool textViewShouldInteractWithURL(platform::TextView& textView, const std::string& url) override;

    // --- Outlets ---
    std::shared_ptr<ornamentable::StyledLabel> titleLbl() const { return titleLbl_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountTitleLbl() const { return paymentAmountTitleLbl_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountLabel() const { return paymentAmountLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentDateTitleLabel() const { return paymentDateTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentDateLabel() const { return paymentDateLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodTitleLabel() const { return paymentMethodTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodLabel() const { return paymentMethodLabel_; }
    std::shared_ptr<platform::TextView> termsTxtView() const { return termsTxtView_; }
    std::shared_ptr<platform::View> summaryContentView() const { return summaryContentView_; }
    // No height constraint is kept for the terms view: it is as high as its
    // text, and nothing would change the constraint.

protected:
    // The scene's layout: the summary rows over the terms.
    void loadView() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLbl_, paymentAmountTitleLbl_, paymentAmountLabel_,
        paymentDateTitleLabel_, paymentDateLabel_, paymentMethodTitleLabel_, paymentMethodLabel_;
    std::shared_ptr<platform::TextView> termsTxtView_;
    std::shared_ptr<platform::View> summaryContentView_;
    std::optional<QuickPayInfo> quickPayInfo_;
};

} // namespace veltro
