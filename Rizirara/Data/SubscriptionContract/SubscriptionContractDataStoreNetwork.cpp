#include "Rizirara/Data/SubscriptionContract/SubscriptionContractDataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::AccountEndPoint;
using veltro::ConnectionRequest;

namespace {

std::shared_ptr<ConnectionRequest> plainRequest(const AccountEndPoint& endpoint) {
    return ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

// The endpoint's URL with the query parameters; the empty URL when it does not parse.
std::shared_ptr<ConnectionRequest> queryRequest(const AccountEndPoint& endpoint, const nlohmann::json& query) {
    auto url = veltro::VeltroCommonUtils::append(query, endpoint.endpointString());
    return ConnectionRequest::make(url.value_or(""), endpoint.method());
}

std::shared_ptr<ConnectionRequest> bodyRequest(const AccountEndPoint& endpoint, const nlohmann::json& postBody) {
    auto request = plainRequest(endpoint);
    request->postData = veltro::toData(postBody);
    return request;
}

} // namespace

void SubscriptionContractDataStoreNetwork::getSubscriptionContract(const std::string& accountId,
                                                                   const std::string& subscriptionId,
                                                                   SuccessBlock success, FailureBlock failure) {
    sendDataStoreRequest(createGetSubscriptionContractRequest(accountId, subscriptionId), std::move(success),
                         std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::createGetSubscriptionContractRequest(
    const std::string& accountId, const std::string& subscriptionId) {
    return plainRequest(AccountEndPoint::subscriptionContract(accountId, subscriptionId));
}

void SubscriptionContractDataStoreNetwork::createLoanContract(int sequenceNumber, const std::string& accountId,
                                                              const std::string& subscriptionId,
                                                              SuccessBlock success, FailureBlock failure) {
    sendDataStoreRequest(createLoanContractRequest(sequenceNumber, accountId, subscriptionId), std::move(success),
                         std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::createLoanContractRequest(
    int sequenceNumber, const std::string& accountId, const std::string& subscriptionId) {
    return queryRequest(AccountEndPoint::createLoanContract(accountId, subscriptionId),
                        {{"leaseSequenceNumber", std::to_string(sequenceNumber)}});
}

void SubscriptionContractDataStoreNetwork::submitLoanContract(const nlohmann::json& postBody,
                                                              const std::string& accountId,
                                                              const std::string& subscriptionId,
                                                              SuccessBlock success, FailureBlock failure) {
    sendDataStoreRequest(submitLoanContractRequest(accountId, subscriptionId, postBody), std::move(success),
                         std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::submitLoanContractRequest(
    const std::string& accountId, const std::string& subscriptionId, const nlohmann::json& postBody) {
    return bodyRequest(AccountEndPoint::submitLoanContract(accountId, subscriptionId), postBody);
}

void SubscriptionContractDataStoreNetwork::deleteLoanContract(const nlohmann::json& postBody,
                                                              const std::string& accountId,
                                                              const std::string& subscriptionId,
                                                              SuccessBlock success, FailureBlock failure) {
    sendDataStoreRequest(deleteLoanContractRequest(accountId, subscriptionId, postBody), std::move(success),
                         std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::deleteLoanContractRequest(
    const std::string& accountId, const std::string& subscriptionId, const nlohmann::json& postBody) {
    return bodyRequest(AccountEndPoint::deleteLoanContract(accountId, subscriptionId), postBody);
}

void SubscriptionContractDataStoreNetwork::getLoanContractDocument(int sequenceNumber, const std::string& loanNumber,
                                                                   const std::string& accountId,
                                                                   const std::string& subscriptionId,
                                                                   SuccessBlock success, FailureBlock failure) {
    sendDataStoreRequest(createGetLoanContractDocumentRequest(sequenceNumber, loanNumber, accountId, subscriptionId),
                         std::move(success), std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::createGetLoanContractDocumentRequest(
    int sequenceNumber, const std::string& loanNumber, const std::string& accountId,
    const std::string& subscriptionId) {
    return queryRequest(AccountEndPoint::loanContractDocument(accountId, subscriptionId),
                        {{"leaseSequenceNumber", std::to_string(sequenceNumber)}, {"loanNumber", loanNumber}});
}

void SubscriptionContractDataStoreNetwork::getBuyoutInfo(int sequenceNumber, const std::string& accountId,
                                                         const std::string& subscriptionId, SuccessBlock success,
                                                         FailureBlock failure) {
    sendDataStoreRequest(buyoutInfoRequest(sequenceNumber, accountId, subscriptionId), std::move(success),
                         std::move(failure));
}

std::shared_ptr<ConnectionRequest> SubscriptionContractDataStoreNetwork::buyoutInfoRequest(
    int sequenceNumber, const std::string& accountId, const std::string& subscriptionId) {
    return plainRequest(AccountEndPoint::buyoutInfo(accountId, subscriptionId, std::to_string(sequenceNumber)));
}

} // namespace rizirara
