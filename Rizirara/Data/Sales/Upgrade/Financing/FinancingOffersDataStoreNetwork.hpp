#pragma once

#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// One JSON request per operation, unsigned, with no header of its own.
class FinancingOffersDataStoreNetwork : public veltro::BaseDataStore, public FinancingOffersDataStore {
public:
    FinancingOffersDataStoreNetwork() = default;

    void getFinancingOffers(const std::string& cartID, Success success, Failure failure) override;
    void setFinancingOffer(const std::string& cartID, const std::string& selectedOffer, Success success,
                           Failure failure) override;
    void getFinancingOfferSelection(const std::string& cartID, Success success, Failure failure) override;
    void getFinancingOfferDetails(const std::string& cartID, const std::string& offerID, Success success,
                                  Failure failure) override;
};

} // namespace rizirara
