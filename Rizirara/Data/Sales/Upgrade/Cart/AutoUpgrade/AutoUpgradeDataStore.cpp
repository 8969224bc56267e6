#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeDataStore.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

namespace {
void send(const veltro::SalesEndpoint& endpoint, const std::string* body, AutoUpgradeDataStore::Success success,
          AutoUpgradeDataStore::Failure failure) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    if (body) request->postData = *body;
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}
} // namespace

void AutoUpgradeDataStoreNetwork::getAutoUpgradeOptions(const std::string& orderId, Success success, Failure failure) {
    send(veltro::SalesEndpoint::getAutoUpgradeAgreementOptions(orderId), nullptr, std::move(success),
         std::move(failure));
}

void AutoUpgradeDataStoreNetwork::postAutoUpgrade(const std::string& postData, const std::string& orderId,
                                                  Success success, Failure failure) {
    send(veltro::SalesEndpoint::postAutoUpgradeAgreement(orderId), &postData, std::move(success), std::move(failure));
}

void AutoUpgradeDataStoreNetwork::getAutoUpgradeStatus(const std::string& orderId, Success success, Failure failure) {
    send(veltro::SalesEndpoint::autoUpgradeAgreementStatus(orderId), nullptr, std::move(success), std::move(failure));
}

} // namespace rizirara
