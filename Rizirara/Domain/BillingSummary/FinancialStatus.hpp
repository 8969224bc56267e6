#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The financial snapshot of one account. Amounts are in currency units; the
// two dates are the server's "yyyy-MM-dd" texts, kept as sent.
class FinancialStatus : public veltro::BaseEntity {
public:
    // "aslAccount", "totalDue", "recentPaymentsTotal", "dueDate", "lastPayment"
    // and "recentBillSequenceNumber" are required; every member present must
    // have its JSON type (a Boolean is true or false, never 1 or "true").
    explicit FinancialStatus(const veltro::Decoder& decoder);

    bool aslAccount = false;
    double totalDue = 0;
    std::optional<double> pastDueAmount;
    std::optional<bool> pastDue;
    std::optional<double> arBalance;
    double recentPaymentsTotal = 0;
    std::string dueDate;
    std::optional<int> noOfDaysToDueDate;
    std::optional<std::string> nextDueDate;
    double lastPayment = 0;
    double recentBillSequenceNumber = 0;
    std::optional<double> aslNetBalance;
    std::optional<double> aslSpendingLimit;
};

} // namespace rizirara
