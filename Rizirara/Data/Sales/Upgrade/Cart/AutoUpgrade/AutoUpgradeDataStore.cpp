/*
 * Turns each automatic-upgrade call into one gateway request: SalesEndpoint builds the address
 * from the order id and OrderSectionRequest sends it on behalf of this store. The callbacks are
 * moved straight through, so answers reach the caller undecoded.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeDataStore.hpp"

#include <utility>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void AutoUpgradeDataStoreNetwork::getAutoUpgradeOptions(const std::string& orderId, Success success, Failure failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getAutoUpgradeAgreementOptions(orderId), false, std::move(success),
                              std::move(failure));
}

void AutoUpgradeDataStoreNetwork::postAutoUpgrade(const std::string& postData, const std::string& orderId,
                                                  Success success, Failure failure) {
    // The post data is already serialised and goes out as the body; the order id appears only in
    // the endpoint.
    OrderSectionRequest::send(*this, SalesEndpoint::postAutoUpgradeAgreement(orderId), postData, false,
                              std::move(success), std::move(failure));
}

void AutoUpgradeDataStoreNetwork::getAutoUpgradeStatus(const std::string& orderId, Success success, Failure failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::autoUpgradeAgreementStatus(orderId), false, std::move(success),
                              std::move(failure));
}

} // namespace rizirara
