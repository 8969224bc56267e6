#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The end-of-lease purchase preference of a Zuva lease, as it is sent.
class ZuvaLeasePreferenceEntity : public veltro::BaseEntity {
public:
    ZuvaLeasePreferenceEntity(SubscriptionContractEntity::ZuvaPreference preference, int leaseSeqNum);

    // {"option": raw value of the preference, "paramValue": sequence number (a JSON number)}
    nlohmann::json formatPutZuvaLeaseDictionary() const;

    const SubscriptionContractEntity::ZuvaPreference preference;
    const int leaseSeqNum;
};

} // namespace rizirara
