/*
 * Builds the request for an agreement document and sends it through a connection manager made for
 * that one call. The answer goes to the caller's blocks, which are passed on untouched.
 */
#include "Rizirara/Data/Accounts/Agreements/AgreementsDataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void AgreementsDataStoreNetwork::getAgreements(const std::string& accountId, const std::string& startDate,
                                               const std::string& documentId, const std::string& type,
                                               veltro::ConnectionManager::SuccessBlock success,
                                               veltro::ConnectionManager::FailureBlock failure) {
    auto request = createGetAgreementsRequest(accountId, startDate, documentId, type);
    // No reference to the manager is kept here, so whatever must outlast this statement has to be
    // held by the manager's own work.
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}

std::shared_ptr<veltro::ConnectionRequest> AgreementsDataStoreNetwork::createGetAgreementsRequest(
    const std::string& accountId, const std::string& startDate, const std::string& documentId,
    const std::string& type) {
    // All four arguments are strings, so a swapped pair would still compile; keep the order
    // account, start date, document, type.
    auto endpoint = veltro::AccountEndPoint::document(accountId, startDate, documentId, type);
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace rizirara
