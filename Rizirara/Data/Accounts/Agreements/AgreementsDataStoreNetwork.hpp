/*
 * Declares the agreements data store that AgreementsRepositoryImpl creates for itself, with
 * building a request kept apart from sending it.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Accounts/Agreements/AgreementsDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace rizirara {

// Sends the document request through a new gateway connection manager.
class AgreementsDataStoreNetwork : public AgreementsDataStore {
public:
    // The class has no fields, so one call leaves nothing behind in the object for the next.
    AgreementsDataStoreNetwork() = default;

    void getAgreements(const std::string& accountId, const std::string& startDate, const std::string& documentId,
                       const std::string& type, veltro::ConnectionManager::SuccessBlock success,
                       veltro::ConnectionManager::FailureBlock failure) override;
    // Builds the request without sending it. It is not part of AgreementsDataStore, so it can be
    // called only through this concrete type.
    std::shared_ptr<veltro::ConnectionRequest> createGetAgreementsRequest(const std::string& accountId,
                                                                          const std::string& startDate,
                                                                          const std::string& documentId,
                                                                          const std::string& type);
};

} // namespace rizirara
