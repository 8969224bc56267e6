#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace rizirara {

class FinancialStatus;
class FuturePayment;

// The day the next automatic payment runs, told alike by every screen that
// names it (the bill card, the automatic-payment form and its confirmation,
// the make-payment bill summary), as "yyyy-MM-dd":
// 1. the automatic payment the server lists among the payments to come;
// 2. else, while an amount is due and its due date has not passed (the day
//    of `now` on the device's calendar), that due date: the first automatic
//    payment pays the open bill, as the server schedules it;
// 3. else the next due date (nothing is due: the next bill's payment).
// Nothing when the day that applies is not known.
class AutomaticPaymentDay {
public:
    static std::optional<std::string> of(const FinancialStatus& status,
                                         const std::vector<std::shared_ptr<FuturePayment>>& futurePayments,
                                         platform::TimePoint now);
};

} // namespace rizirara
