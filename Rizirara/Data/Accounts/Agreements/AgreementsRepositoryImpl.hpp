#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Accounts/Agreements/AgreementsDataStore.hpp"
#include "Rizirara/Domain/Accounts/Agreements/AgreementsRepository.hpp"

namespace rizirara {

// Stores a contract's agreement as <document id>agreements.pdf in the caches
// folder; the file is deleted before each download. Open to derivation.
class AgreementsRepositoryImpl : public AgreementsRepository {
public:
    // Over a new AgreementsDataStoreNetwork.
    AgreementsRepositoryImpl();

    void getAgreements(const std::string& accountId, const std::string& startDate, const std::string& documentId,
                       const std::string& type, DocumentFileBlock success, FailureBlock failure) override;

    const std::shared_ptr<AgreementsDataStore> dataStore;
};

} // namespace rizirara
