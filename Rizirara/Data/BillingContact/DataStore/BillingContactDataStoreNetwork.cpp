#include "Rizirara/Data/BillingContact/DataStore/BillingContactDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <optional>
#include <utility>

#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"

namespace rizirara {

using veltro::BillingEndPoint;
using veltro::ConnectionRequest;

namespace {

std::shared_ptr<ConnectionRequest> requestFor(const BillingEndPoint& endpoint) {
    return ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

// Sends the request with the body, or fails with error_INTERNAL and sends
// nothing when there is no body (no record to encode): a PUT of the contact or
// a validation without a body asks the gateway to store or check nothing, and
// a person would wait for its refusal, or see an empty contact taken, rather
// than be told at once, as the line-contact change already is.
void sendWithBody(veltro::BaseDataStore& store, std::shared_ptr<ConnectionRequest> request,
                  std::optional<std::string> body, BillingContactDataStore::Success success,
                  BillingContactDataStore::Failure failure) {
    if (!body) {
        if (failure) {
            failure(std::make_shared<veltro::ConnectionErrorResponse>(std::move(request),
                                                                      veltro::ErrorConstants::error_INTERNAL));
        }
        return;
    }
    request->postData = std::move(body);
    store.sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

template <typename T>
std::optional<std::string> jsonOf(const std::shared_ptr<T>& record) {
    return record ? veltro::BaseEntity::getJSONData(*record) : std::nullopt;
}

} // namespace

void BillingContactDataStoreNetwork::getBillingContact(const std::string& accountId, Success success, Failure failure) {
    sendDataStoreRequest(requestFor(BillingEndPoint::getBillingContact(accountId)), std::move(success),
                         std::move(failure));
}

void BillingContactDataStoreNetwork::putBillingContact(const std::string& accountId,
                                                       std::shared_ptr<BillingContactEntity> billingContact,
                                                       Success success, Failure failure) {
    sendWithBody(*this, requestFor(BillingEndPoint::putBillingContact(accountId)), jsonOf(billingContact),
                 std::move(success), std::move(failure));
}

void BillingContactDataStoreNetwork::validateAddress(std::shared_ptr<BillingAddressEntity> address, Success success,
                                                     Failure failure) {
    sendWithBody(*this, requestFor(BillingEndPoint::addressValidations()), jsonOf(address), std::move(success),
                 std::move(failure));
}

void BillingContactDataStoreNetwork::putSubscriberContact(const std::string& accountId, const std::string& postData,
                                                          Success success, Failure failure) {
    sendWithBody(*this, requestFor(BillingEndPoint::putSubscriberContact(accountId)), postData, std::move(success),
                 std::move(failure));
}

} // namespace rizirara
