/*
 * Builds a one-line text of the enrolment for logging, with "none" for each absent value and only
 * the count of the payment methods.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPayInfo.hpp"

namespace veltro {

std::string AutoPayInfo::description() const {
    std::string text = "AutoPayInfo(selectedPaymentMethod: ";
    text += selectedPaymentMethod ? selectedPaymentMethod->id : "none";
    text += ", paymentMethods: ";
    text += paymentMethods ? std::to_string(paymentMethods->size()) : "none";
    text += ", nextDueDate: ";
    // The && binds before the ?:, so a missing status and a missing date both give "none".
    text += financialStatus && financialStatus->nextDueDate ? *financialStatus->nextDueDate : "none";
    text += ", availableMacDiscount: ";
    text += availableMacDiscount ? std::to_string(*availableMacDiscount) : "none";
    return text + ")";
}

} // namespace veltro
