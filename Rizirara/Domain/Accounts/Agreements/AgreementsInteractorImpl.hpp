#pragma once

#include <memory>

#include "Rizirara/Domain/Accounts/Agreements/AgreementsInteractor.hpp"
#include "Rizirara/Domain/Accounts/Agreements/AgreementsRepository.hpp"

namespace rizirara {

// Downloads a contract's agreement; a Zuva lease's is asked for as a lease's.
class AgreementsInteractorImpl : public AgreementsInteractor {
public:
    AgreementsInteractorImpl();

    void getAgreements(const std::string& accountId, const std::string& startDate, const std::string& documentId,
                       ContractType type, DocumentFileBlock success, FailureBlock failure) override;

    const std::shared_ptr<AgreementsRepository> agreementsRepository;
};

} // namespace rizirara
