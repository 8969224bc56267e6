#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/CTA/CTADataStore.hpp"
#include "Rizirara/Domain/CTA/CTARepository.hpp"

namespace rizirara {

// One cached banner per tab and line ("CTA", key "<tab><line id>"), per
// account for the Billing tab ("Billing<account id>"), with the gateway
// lifetime. A gateway answer is stored before it is decoded; a cached body
// that does not decode counts as a miss. A failed request uses no cached banner.
class CTARepositoryImpl : public CTARepository {
public:
    CTARepositoryImpl();
    explicit CTARepositoryImpl(std::shared_ptr<CTADataStore> datastore);

    void getCTA(veltro::TabTypes tab, const std::string& realTimeInd, CTABlock success, FailureBlock failure) override;

    // The cache key suffix of a tab's banner.
    static std::string keySuffix(veltro::TabTypes tab, const std::string& accountId, const std::string& subscriptionId);

    // The store the requests go to; a holder may replace it.
    std::shared_ptr<CTADataStore> datastore;
};

} // namespace rizirara
