/*
 * Holds a lease preference with its sequence number and builds the JSON dictionary for sending it.
 */
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceEntity.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace rizirara {

ZuvaLeasePreferenceEntity::ZuvaLeasePreferenceEntity(SubscriptionContractEntity::ZuvaPreference preference,
                                                     int leaseSeqNum)
    : preference(preference), leaseSeqNum(leaseSeqNum) {}

nlohmann::json ZuvaLeasePreferenceEntity::formatPutZuvaLeaseDictionary() const {
    // The number is written unquoted: sequence 3 gives "paramValue": 3.
    return {{"option", std::string(veltro::rawValue(preference))}, {"paramValue", leaseSeqNum}};
}

} // namespace rizirara
