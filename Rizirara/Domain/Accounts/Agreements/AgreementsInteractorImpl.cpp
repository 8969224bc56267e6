/*
 * Passes an agreement request on to the repository made in the constructor, turning the contract
 * type into its raw text on the way.
 */
#include "Rizirara/Domain/Accounts/Agreements/AgreementsInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Accounts/Agreements/AgreementsRepositoryImpl.hpp"

namespace rizirara {

AgreementsInteractorImpl::AgreementsInteractorImpl()
    : agreementsRepository(std::make_shared<AgreementsRepositoryImpl>()) {}

void AgreementsInteractorImpl::getAgreements(const std::string& accountId, const std::string& startDate,
                                             const std::string& documentId, ContractType type,
                                             DocumentFileBlock success, FailureBlock failure) {
    // The swap comes before the raw value is taken, so zuvaLease goes out with the text of lease,
    // and other types keep their own.
    const ContractType sent = type == ContractType::zuvaLease ? ContractType::lease : type;
    agreementsRepository->getAgreements(accountId, startDate, documentId, std::string(veltro::rawValue(sent)),
                                        std::move(success), std::move(failure));
}

} // namespace rizirara
