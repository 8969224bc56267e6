#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPayInfo.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <functional>
#include <vector>

namespace veltro {

// The rows of an automatic-payment confirmation: the success header, the
// method automatic payment now uses, the date of the next automatic payment
// (left out when the bill has no next due date), the "OK" button and a note.
// A method without a name gives the "OK" button alone.
class AutoPaymentConfirmationViewEntityBuilder {
public:
    std::vector<veltroui::ListRowSection> build(const AutoPayInfo& autoPayInfo, std::function<void()> dismissViewBlock);
};

} // namespace veltro
