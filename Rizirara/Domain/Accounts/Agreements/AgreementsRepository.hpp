#pragma once

#include <string>

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractRepository.hpp"

namespace rizirara {

// The agreement document of a device contract, stored as a file.
class AgreementsRepository {
public:
    virtual ~AgreementsRepository() = default;

    virtual void getAgreements(const std::string& accountId, const std::string& startDate,
                               const std::string& documentId, const std::string& type, DocumentFileBlock success,
                               FailureBlock failure) = 0;
};

} // namespace rizirara
