/*
 * Makes the two gateway calls for the personal information of an order: a read without a body and
 * a save that posts the record. Both pass this store, an endpoint built from the order id and the
 * caller's blocks to OrderSectionRequest, and leave the answer undecoded for the repository.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoDataStore.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void SalesPersonalInfoDataStoreNetwork::getPersonalInfo(const std::string& orderId,
                                                        veltro::ConnectionManager::SuccessBlock success,
                                                        veltro::ConnectionManager::FailureBlock failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getPersonalInfo(orderId), false, std::move(success),
                              std::move(failure));
}

void SalesPersonalInfoDataStoreNetwork::savePersonalInfo(const std::string& orderId,
                                                         const PersonalInfoEntity& personalInfoEntity,
                                                         veltro::ConnectionManager::SuccessBlock success,
                                                         veltro::ConnectionManager::FailureBlock failure) {
    // Body::data has the dictionary sent as JSON bytes, unlike the shipping store, which sends its
    // own with Body::dictionary.
    OrderSectionRequest::send(*this, SalesEndpoint::savePersonalInfo(orderId), personalInfoEntity.postDictionary(),
                              OrderSectionRequest::Body::data, false, std::move(success), std::move(failure));
}

} // namespace rizirara
