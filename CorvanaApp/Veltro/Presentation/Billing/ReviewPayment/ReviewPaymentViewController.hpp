#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"

#include <functional>
#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class StackView;
}

namespace veltro {

class ReviewPaymentPresenter;
class ReviewPaymentViewModel;

// The card at the top of the payment review sheet (storyboard
// "ReviewPayment", scene "ReviewPaymentViewController"): a title and the
// amount, method and date its opener put in the model. It has no buttons;
// the sheet's rows beneath it belong to the opener. Once its texts are in
// place it asks its host to show the sheet.
class ReviewPaymentViewController : public PopupViewController {
public:
    static constexpr const char* kStoryboard = "ReviewPayment";
    static constexpr const char* kScene = "ReviewPaymentViewController";

    ReviewPaymentViewController();
    static std::shared_ptr<ReviewPaymentViewController> makeScene();
    // One summary row: the caption, and the value on the right.
    static std::shared_ptr<platform::StackView> summaryRow(const std::shared_ptr<ornamentable::StyledLabel>& caption,
                                                           const std::shared_ptr<ornamentable::StyledLabel>& value);

    // Opens the review sheet over `opener`: this card with `model`, then the
    // rows Authorize (closes the sheet, then runs `authorize`) and Edit
    // (only closes it), and Cancel. Every opening makes a new card and sheet.
    static void openSheet(std::shared_ptr<ReviewPaymentViewModel> model,
                          const std::shared_ptr<platform::ViewController>& opener, std::function<void()> authorize);

    // The presenter object when it is a review presenter; the sheet's host
    // attaches none.
    std::shared_ptr<ReviewPaymentPresenter> reviewPaymentPresenter() const;
    std::shared_ptr<ReviewPaymentViewModel> viewModel() const { return viewModel_; }

    std::shared_ptr<ornamentable::StyledLabel> mainTitle() const { return mainTitle_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountTitle() const { return paymentAmountTitle_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountValue() const { return paymentAmountValue_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodTitle() const { return paymentMethodTitle_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodValue() const { return paymentMethodValue_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentDateTitle() const { return paymentDateTitle_; }
    std::shared_ptr<ornamentable::StyledLabel> paymentDateValue() const { return paymentDateValue_; }

    // Titles, then values, then the host shows the sheet.
    void viewDidLoad() override;
    void setLabels();
    // Fills the values from the model; without one the values stay as drawn.
    void setValues();
    std::string className() const override { return "ReviewPaymentViewController"; }

private:
    std::shared_ptr<ReviewPaymentViewModel> viewModel_;
    std::shared_ptr<ornamentable::StyledLabel> mainTitle_;
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountTitle_;
    std::shared_ptr<ornamentable::StyledLabel> paymentAmountValue_;
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodTitle_;
    std::shared_ptr<ornamentable::StyledLabel> paymentMethodValue_;
    std::shared_ptr<ornamentable::StyledLabel> paymentDateTitle_;
    std::shared_ptr<ornamentable::StyledLabel> paymentDateValue_;
};

} // namespace veltro
