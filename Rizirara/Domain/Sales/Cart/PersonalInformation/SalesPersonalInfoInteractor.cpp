/*
 * Passes personal-information requests to a shared repository and adjusts the record on the way. A
 * save first removes the parts that the cart status does not let the buyer change. The billing
 * address has no request of its own: the whole record is read and its address handed on.
 */
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"

#include <utility>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoRepositoryImpl.hpp"

namespace rizirara {

using Section = CartStatusEntity::UpgradeSummarySection;

SalesPersonalInfoInteractorImpl::SalesPersonalInfoInteractorImpl()
    : repository(std::make_shared<SalesPersonalInfoRepositoryImpl>()) {}

void SalesPersonalInfoInteractorImpl::savePersonalInfo(const CartStatusEntity& status,
                                                       std::shared_ptr<PersonalInfoEntity> personalInfoEntity,
                                                       VoidBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    // A null record skips the trimming and is still passed on. With CONTACT_INFO updatable and
    // BILLING_ADDRESS_INFO not, the record's postDictionary gives "name" and "contact" only; the
    // name is kept in every case.
    if (personalInfoEntity) {
        if (!status.isUpdationAllowedFor(Section::CONTACT_INFO)) personalInfoEntity->contact.reset();
        if (!status.isUpdationAllowedFor(Section::BILLING_ADDRESS_INFO)) personalInfoEntity->address.reset();
    }
    repository->savePersonalInfo(std::move(personalInfoEntity), keepingAlive(repository, std::move(success)),
                                 std::move(failure), std::move(showStatusBlock));
}

void SalesPersonalInfoInteractorImpl::getPersonalInfo(PersonalInfoBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    repository->getPersonalInfo(keepingAlive(repository, std::move(success)), std::move(failure),
                                std::move(showStatusBlock));
}

void SalesPersonalInfoInteractorImpl::getBillingAddress(AddressBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    // The lambda holds its own copy of this pointer, so the repository lives as long as the
    // callback, even if the interactor is destroyed first.
    auto kept = repository;
    kept->getPersonalInfo(
        [kept, success, failure](std::shared_ptr<PersonalInfoEntity> info) {
            // A successful read without an address is turned into a failure.
            if (info && info->address) {
                if (success) success(info->address);
            } else if (failure) {
                failure(RepositoryErrors::internal());
            }
        },
        failure, std::move(showStatusBlock));
}

} // namespace rizirara
