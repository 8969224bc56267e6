#pragma once

#include <string>

#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractRepository.hpp"

namespace rizirara {

class AgreementsInteractor {
public:
    virtual ~AgreementsInteractor() = default;

    // Exactly one of the closures is called, once.
    virtual void getAgreements(const std::string& accountId, const std::string& startDate,
                               const std::string& documentId, ContractType type, DocumentFileBlock success,
                               FailureBlock failure) = 0;
};

} // namespace rizirara
