#pragma once

#include "Rizirara/Data/CTA/CTADataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// GET of the tab's call to action for the account and line, through the gateway manager.
class CTADataStoreNetwork : public veltro::BaseDataStore, public CTADataStore {
public:
    CTADataStoreNetwork() = default;

    void getCTA(const std::string& accountId, const std::string& subscriptionId, veltro::TabTypes tab,
                const std::string& realTimeInd, veltro::ConnectionManager::SuccessBlock success,
                veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
