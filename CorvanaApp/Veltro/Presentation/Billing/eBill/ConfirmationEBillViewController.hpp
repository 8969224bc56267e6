#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ConfirmationEBillPresenter;

// The confirmation of a paperless-billing enrolment or change, or of the
// return to a paper bill: the first screen of the storyboard
// "ConfirmationEBill". It has no back button; OK returns to the root.
class ConfirmationEBillViewController : public ListRowViewController {
public:
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ConfirmationEBillViewController> makeScene();

    // The delivery target just saved (an e-mail address or a number); none for a cancellation.
    const std::optional<std::string>& selectedEBillMethod() const { return selectedEBillMethod_; }
    void setSelectedEBillMethod(std::optional<std::string> method) { selectedEBillMethod_ = std::move(method); }
    std::optional<bool> isCancelConfirmation() const { return isCancelConfirmation_; }
    void setIsCancelConfirmation(std::optional<bool> cancel) { isCancelConfirmation_ = cancel; }

    std::shared_ptr<ConfirmationEBillPresenter> presenter() const;

    std::optional<std::string> navigationTitle() override;
    // Builds the page once, from the fields as set before the push.
    void viewDidLoad() override;

private:
    std::optional<std::string> selectedEBillMethod_;
    std::optional<bool> isCancelConfirmation_;
};

} // namespace veltro
