/*
 * Decodes the gateway's contract list, from the list down to each contract and its purchase-option
 * agreement. Required values are read with `decode`; optional ones stay absent or get a fallback
 * such as false, an empty list or the unknown status. Some dates are turned into display text
 * while decoding, so they can no longer be compared or sorted as dates. The two questions on
 * Contract are answered from the decoded statuses alone.
 */
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

// A server date "yyyy-MM-dd" in the device's short date style.
std::optional<std::string> displayDate(const std::string& serverDate) {
    // Text that cannot be read as a date gives no value instead of an error, so one bad date does
    // not fail the whole contract.
    auto date = veltro::toDate(serverDate);
    if (!date) {
        return std::nullopt;
    }
    return veltro::toPaymentDateFormat(*date);
}

// A missing flag counts as false, so an action such as canPayoffLease is offered only when the
// server says so.
bool flag(const veltro::KeyedDecodingContainer& container, const std::string& key) {
    return container.decodeIfPresent<bool>(key).value_or(false);
}

} // namespace

SubscriptionContractEntity::ppoContractDetails::ppoContractDetails(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    term = container.decode<int>("term");
    loanAmount = container.decode<double>("loanAmount");
    installmentAmount = container.decode<double>("installmentAmount");
    lastInstallmentAmount = container.decode<double>("lastInstallmentAmount");
    // The text itself is required, but its content may be unreadable: the field then becomes empty
    // and decoding goes on.
    firstInstallmentDueDate = displayDate(container.decode<std::string>("firstInstallmentDueDate")).value_or("");
    lastInstallmentDueDate = displayDate(container.decode<std::string>("lastInstallmentDueDate")).value_or("");
    // A missing status becomes unknown, never pending, so hasPendingIBPPO does not hold for such
    // an agreement.
    status = container.decodeIfPresent<Status>("status").value_or(Status::unknown);
    loanNumber = container.decodeIfPresent<std::string>("loanNumber");
}

SubscriptionContractEntity::Contract::Contract(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // A Zuva lease is one whatever "contractType" says.
    isZuvaLease = flag(container, "zuvaLeaseInd");
    // For a Zuva lease "contractType" is not read at all, so it may even be missing. With the flag
    // true and the text "LEASE" the kind is zuvaLease; with the flag false it is lease.
    contractType = isZuvaLease ? ContractType::zuvaLease : container.decode<ContractType>("contractType");
    contractID = container.decodeIfPresent<std::string>("contractId");
    monthlyPayment = container.decodeIfPresent<double>("monthlyPayment");
    contractTermInMonths = container.decode<int>("contractTermInMonths");
    durationInMonths = container.decode<int>("durationInMonths");
    timeRemainingInMonths = container.decodeIfPresent<int>("timeRemainingInMonths");
    purchaseOptionPrice = container.decodeIfPresent<double>("purchaseOptionPrice");
    extendedMonthly = container.decodeIfPresent<double>("extendedMonthly");
    startDate = container.decodeIfPresent<std::string>("startDate");
    payOffAmount = container.decodeIfPresent<double>("payOffAmount");
    // Absent in two cases: the server sent no end date, or its text is no date. The two cannot be
    // told apart afterwards.
    if (auto end = container.decodeIfPresent<std::string>("endDate")) {
        endDate = displayDate(*end);
    }
    sequenceNumber = container.decodeIfPresent<int>("leaseSequenceNumber");
    // The test is for presence, not for the value: a lease number of 0 is kept. With lease 3 and
    // loan 7 the result is 3; with loan 7 alone it is 7.
    if (!sequenceNumber) {
        sequenceNumber = container.decodeIfPresent<int>("loanSequenceNumber");
    }
    zuvaPurchasePreferenceInd = container.decodeIfPresentOptional<ZuvaPreference>("zuvaPurchasePreferenceInd");
    currentLeaseTermStatus = container.decodeIfPresentOptional<LeaseStatus>("currentLeaseTermStatus");
    canSetPurchaseIntent = flag(container, "canSetPurchaseIntent");
    canSignIBPPO = flag(container, "canSignIBPPO");
    canCancelIBPPO = flag(container, "canCancelIBPPO");
    canPayoffLease = flag(container, "canPayoffLease");
    canPayoffLoan = flag(container, "canPayoffLoan");
    loanAmount = container.decodeIfPresent<double>("loanAmount");
    loanPaidAmount = container.decodeIfPresent<double>("loanPaidAmount");
    itemID = container.decodeIfPresent<std::string>("itemId");
    itemName = container.decodeIfPresent<std::string>("itemName");
    // Decoded by its own constructor when present; a contract without it has no pending agreement.
    PPOContractDetails = container.decodeIfPresent<ppoContractDetails>("ppoContractDetails");
    zuvaLoanInd = flag(container, "zuvaLoanInd");
    zuvaLeaseNumber = container.decodeIfPresent<std::string>("zuvaLeaseNumber");
    leaseUnbilledAmount = container.decodeIfPresent<double>("leaseUnbilledAmount");
    amtFromCustToPurchase = container.decodeIfPresent<double>("amtFromCustToPurchase");
    fairMarketValue = container.decodeIfPresent<double>("fairMarketValue");
}

// An absent status equals neither value and gives false, and so does preM2M, where the lease has
// yet to reach month-to-month.
bool SubscriptionContractEntity::Contract::isMonthToMonth() const {
    return currentLeaseTermStatus == LeaseStatus::M2M || currentLeaseTermStatus == LeaseStatus::LSEM2M;
}

// The presence test must come first, since the status may be read only when there is an agreement.
bool SubscriptionContractEntity::Contract::hasPendingIBPPO() const {
    return PPOContractDetails && PPOContractDetails->status == ppoContractDetails::Status::pending;
}

SubscriptionContractEntity::SubscriptionContractEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // An answer without "contracts" gives an empty list, so callers can loop over it without a
    // check.
    contracts = container.decodeIfPresent<std::vector<Contract>>("contracts").value_or(std::vector<Contract>{});
}

} // namespace rizirara
