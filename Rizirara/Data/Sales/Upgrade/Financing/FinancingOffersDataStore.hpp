#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway's financing offers of a cart; answers are handed on raw.
class FinancingOffersDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~FinancingOffersDataStore() = default;
    virtual void getFinancingOffers(const std::string& cartID, Success success, Failure failure) = 0;
    // `selectedOffer`: the encoded selection, sent as the JSON body.
    virtual void setFinancingOffer(const std::string& cartID, const std::string& selectedOffer, Success success,
                                   Failure failure) = 0;
    virtual void getFinancingOfferSelection(const std::string& cartID, Success success, Failure failure) = 0;
    virtual void getFinancingOfferDetails(const std::string& cartID, const std::string& offerID, Success success,
                                          Failure failure) = 0;
};

} // namespace rizirara
