#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <optional>
#include <string>

namespace veltro {

// Automatic-payment enrolment; the first screen of the storyboard "Autopay".
class AutopayViewController : public AppBaseViewController {
public:
    // The payment method to enrol with; none lets the user choose.
    const std::optional<std::string>& selectedPaymentId() const { return selectedPaymentId_; }
    void setSelectedPaymentId(std::optional<std::string> id) { selectedPaymentId_ = std::move(id); }

private:
    std::optional<std::string> selectedPaymentId_;
};

} // namespace veltro
