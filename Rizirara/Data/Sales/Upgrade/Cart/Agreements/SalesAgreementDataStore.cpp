#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementDataStore.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

const std::string SalesAgreementDataStoreNetwork::VERSION = "version";
const std::string SalesAgreementDataStoreNetwork::VERSION_VALUE = "v2";

namespace {

void send(const veltro::SalesEndpoint& endpoint, bool versionTwo, const nlohmann::json* body,
          SalesAgreementDataStore::Success success, SalesAgreementDataStore::Failure failure) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    if (versionTwo) {
        request->requestCustomHeaders[SalesAgreementDataStoreNetwork::VERSION] =
            SalesAgreementDataStoreNetwork::VERSION_VALUE;
    }
    if (body) {
        std::string reason;
        auto data = veltro::toData(*body, reason);
        if (!data) {
            GatewayWrite::unsent(failure);
            return;
        }
        request->postData = std::move(data);
    }
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}

} // namespace

void SalesAgreementDataStoreNetwork::getDeviceAgreementOptions(const std::string& orderId, Success success,
                                                               Failure failure) {
    send(veltro::SalesEndpoint::getDeviceAgreementOptions(orderId), true, nullptr, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::getTermsAgreementOptions(const std::string& orderId, Success success,
                                                              Failure failure) {
    send(veltro::SalesEndpoint::getTermsAgreementOptions(orderId), false, nullptr, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::getPricingAgreementOptions(const std::string& orderId, Success success,
                                                                Failure failure) {
    send(veltro::SalesEndpoint::getPricingAgreementOptions(orderId), false, nullptr, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::getDeviceAgreementPdf(const std::string& orderId,
                                                           const std::string& commerceItemId, Success success,
                                                           Failure failure) {
    send(veltro::SalesEndpoint::getDeviceAgreementPdf(orderId, commerceItemId), false, nullptr, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::postDeviceAgreementOptions(const std::string& orderId,
                                                                const nlohmann::json& agreements, Success success,
                                                                Failure failure) {
    send(veltro::SalesEndpoint::postDeviceAgreement(orderId), true, &agreements, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::postTermsAgreementOptions(const std::string& orderId,
                                                               const nlohmann::json& agreements, Success success,
                                                               Failure failure) {
    send(veltro::SalesEndpoint::postTermsAgreement(orderId), false, &agreements, std::move(success),
         std::move(failure));
}

void SalesAgreementDataStoreNetwork::postPricingAgreementOptions(const std::string& orderId,
                                                                 const nlohmann::json& agreements, Success success,
                                                                 Failure failure) {
    send(veltro::SalesEndpoint::postPricingAgreement(orderId), false, &agreements, std::move(success),
         std::move(failure));
}

} // namespace rizirara
