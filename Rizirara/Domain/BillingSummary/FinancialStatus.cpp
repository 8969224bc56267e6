/*
 * Fills the financial status from a keyed JSON container, one member for each key, with the key
 * spelled like the member. Values read with decodeIfPresent may be missing, while a failed decode
 * fails the whole entity.
 */
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

FinancialStatus::FinancialStatus(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    aslAccount = container.decode<bool>("aslAccount");
    totalDue = container.decode<double>("totalDue");
    // An absent amount stays an empty optional, which readers can tell from a real 0.
    pastDueAmount = container.decodeIfPresent<double>("pastDueAmount");
    pastDue = container.decodeIfPresent<bool>("pastDue");
    arBalance = container.decodeIfPresent<double>("arBalance");
    recentPaymentsTotal = container.decode<double>("recentPaymentsTotal");
    // Kept as text, so a malformed date is not noticed here; AutomaticPaymentDay parses it on use
    // and falls back to nextDueDate.
    dueDate = container.decode<std::string>("dueDate");
    noOfDaysToDueDate = container.decodeIfPresent<int>("noOfDaysToDueDate");
    nextDueDate = container.decodeIfPresent<std::string>("nextDueDate");
    lastPayment = container.decode<double>("lastPayment");
    recentBillSequenceNumber = container.decode<double>("recentBillSequenceNumber");
    aslNetBalance = container.decodeIfPresent<double>("aslNetBalance");
    aslSpendingLimit = container.decodeIfPresent<double>("aslSpendingLimit");
}

} // namespace rizirara
