/*
 * Turns a contract kind into display text in two steps: a fixed localisation key, then its
 * translation.
 */
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"

#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace rizirara {

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks a key. The return after
// it serves only a value outside the enumeration.
std::string localisationKey(ContractType type) {
    switch (type) {
    case ContractType::zuvaLease:
        return "Account.Summary.ZuvaLease";
    case ContractType::lease:
        return "Account.Summary.Lease";
    case ContractType::loan:
        return "Account.Summary.InstallmentBilling";
    case ContractType::subsidy:
        return "Account.Summary.Subsidy";
    case ContractType::fullPrice:
        return "Account.Summary.Fullprice";
    }
    return {};
}

} // namespace

std::string displayName(ContractType type) { return veltro::getLocalizedString(localisationKey(type)); }

} // namespace rizirara
