#include "Rizirara/Data/Sales/Upgrade/Cart/Payment/SalesPaymentDataStore.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

const std::string SalesPaymentDataStoreNetwork::VERSION = "version";
const std::string SalesPaymentDataStoreNetwork::VERSION_VALUE = "v2";

namespace {
void send(const veltro::SalesEndpoint& endpoint, std::optional<std::string> body,
          SalesPaymentDataStore::Success success, SalesPaymentDataStore::Failure failure) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    request->requestCustomHeaders[SalesPaymentDataStoreNetwork::VERSION] = SalesPaymentDataStoreNetwork::VERSION_VALUE;
    request->postData = std::move(body);
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}
} // namespace

void SalesPaymentDataStoreNetwork::getCartPaymentEntity(const std::string& orderId, Success success, Failure failure) {
    send(veltro::SalesEndpoint::getPaymentInfo(orderId), std::nullopt, std::move(success), std::move(failure));
}

void SalesPaymentDataStoreNetwork::getCartPaymentOptions(const std::string& orderId, Success success,
                                                         Failure failure) {
    send(veltro::SalesEndpoint::getPaymentOptions(orderId), std::nullopt, std::move(success), std::move(failure));
}

void SalesPaymentDataStoreNetwork::postCartsPayment(const std::string& orderId,
                                                    const CartSummaryPaymentEntity& paymentEntity, Success success,
                                                    Failure failure) {
    auto body = paymentEntity.createPostData();
    if (!body) {
        GatewayWrite::unsent(failure);
        return;
    }
    send(veltro::SalesEndpoint::postCartsPayment(orderId), std::move(body), std::move(success), std::move(failure));
}

} // namespace rizirara
