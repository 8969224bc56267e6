/*
 * Picks one date text from three sources in falling priority and returns at the first that
 * applies, without keeping any state.
 */
#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

std::optional<std::string> AutomaticPaymentDay::of(const FinancialStatus& status,
                                                   const std::vector<std::shared_ptr<FuturePayment>>& futurePayments,
                                                   platform::TimePoint now) {
    for (const auto& payment : futurePayments) {
        // Null entries and automatic payments without a date are passed over. Among several
        // matches the list order decides, not the earliest date.
        if (payment && payment->paymentType == FuturePayment::FuturePaymentType::AutoPay && payment->date) {
            return payment->date;
        }
    }
    if (status.totalDue > 0) {
        // A due date that does not parse falls through to the next due date. Due today gives 0
        // days and still counts; due yesterday gives -1 and does not.
        if (const auto due = veltro::toDate(status.dueDate); due && veltro::daysBetweenDates(now, *due) >= 0) {
            return status.dueDate;
        }
    }
    return status.nextDueDate;
}

} // namespace rizirara
