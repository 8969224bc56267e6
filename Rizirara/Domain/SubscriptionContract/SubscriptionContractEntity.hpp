#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The device contracts of one line, in the order of the gateway's answer.
// Made only by decoding; never changed afterwards.
class SubscriptionContractEntity : public veltro::BaseEntity {
public:
    // The user's purchase intention at the end of a Zuva lease.
    enum class ZuvaPreference { interested, notInterested, notSet };
    // Where a lease stands in its term.
    enum class LeaseStatus { SSG, preTerm, preM2M, M2M, LSEM2M };

    // A purchase-option installment agreement (a loan buying out a lease).
    struct ppoContractDetails {
        enum class Status { pending, underProgress, failed, unknown };

        explicit ppoContractDetails(const veltro::Decoder& decoder);

        int term = 0;
        double loanAmount = 0;
        double installmentAmount = 0;
        double lastInstallmentAmount = 0;
        // Short date style of the device; empty when the server text is no date.
        std::string firstInstallmentDueDate;
        std::string lastInstallmentDueDate;
        Status status = Status::unknown;
        std::optional<std::string> loanNumber;
    };

    struct Contract {
        explicit Contract(const veltro::Decoder& decoder);

        // Month-to-month: the lease status is M2M or LSEM2M.
        bool isMonthToMonth() const;
        // A purchase-option agreement waiting for signature.
        bool hasPendingIBPPO() const;

        ContractType contractType = ContractType::fullPrice;
        std::optional<std::string> contractID;
        std::optional<double> monthlyPayment;
        int contractTermInMonths = 0;
        int durationInMonths = 0;
        std::optional<int> timeRemainingInMonths;
        std::optional<double> purchaseOptionPrice;
        std::optional<double> extendedMonthly;
        // The server's text unchanged.
        std::optional<std::string> startDate;
        std::optional<double> payOffAmount;
        // Short date style of the device; absent when the server text is no date.
        std::optional<std::string> endDate;
        // The lease sequence number, else the loan sequence number.
        std::optional<int> sequenceNumber;
        bool isZuvaLease = false;
        std::optional<ZuvaPreference> zuvaPurchasePreferenceInd;
        std::optional<LeaseStatus> currentLeaseTermStatus;
        bool canSetPurchaseIntent = false;
        bool canSignIBPPO = false;
        bool canCancelIBPPO = false;
        bool canPayoffLease = false;
        bool canPayoffLoan = false;
        std::optional<double> loanAmount;
        std::optional<double> loanPaidAmount;
        std::optional<std::string> itemID;
        std::optional<std::string> itemName;
        std::optional<ppoContractDetails> PPOContractDetails;
        bool zuvaLoanInd = false;
        std::optional<std::string> zuvaLeaseNumber;
        std::optional<double> leaseUnbilledAmount;
        std::optional<double> amtFromCustToPurchase;
        std::optional<double> fairMarketValue;
    };

    explicit SubscriptionContractEntity(const veltro::Decoder& decoder);

    std::vector<Contract> contracts;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::SubscriptionContractEntity::ZuvaPreference> {
    using E = rizirara::SubscriptionContractEntity::ZuvaPreference;
    static constexpr std::array<std::pair<E, std::string_view>, 3> table{{
        {E::interested, "INTERESTED"},
        {E::notInterested, "NOT_INTERESTED"},
        {E::notSet, "NOT_SET"},
    }};
};

template <>
struct veltro::RawValues<rizirara::SubscriptionContractEntity::LeaseStatus> {
    using E = rizirara::SubscriptionContractEntity::LeaseStatus;
    static constexpr std::array<std::pair<E, std::string_view>, 5> table{{
        {E::SSG, "SSG"},
        {E::preTerm, "Pre Term"},
        {E::preM2M, "Pre M2M"},
        {E::M2M, "M2M"},
        {E::LSEM2M, "LSEM2M"},
    }};
};

template <>
struct veltro::RawValues<rizirara::SubscriptionContractEntity::ppoContractDetails::Status> {
    using E = rizirara::SubscriptionContractEntity::ppoContractDetails::Status;
    static constexpr std::array<std::pair<E, std::string_view>, 4> table{{
        {E::pending, "P"},
        {E::underProgress, "U"},
        {E::failed, "F"},
        {E::unknown, "unknown"},
    }};
};
