/*
 * Fetches an agreement document by giving DocumentDownload a file name, the document id and a
 * function that sends the request.
 */
#include "Rizirara/Data/Accounts/Agreements/AgreementsRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Accounts/Agreements/AgreementsDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/DocumentDownload.hpp"

namespace rizirara {

AgreementsRepositoryImpl::AgreementsRepositoryImpl() : dataStore(std::make_shared<AgreementsDataStoreNetwork>()) {}

void AgreementsRepositoryImpl::getAgreements(const std::string& accountId, const std::string& startDate,
                                             const std::string& documentId, const std::string& type,
                                             DocumentFileBlock success, FailureBlock failure) {
    // The sender holds copies of the strings and of the data store pointer, so it stays usable
    // after this method returns.
    DocumentDownload::run(
        veltro::FileNames::agreement, documentId,
        [store = dataStore, accountId, startDate, documentId, type](veltro::ConnectionManager::SuccessBlock success,
                                                                    veltro::ConnectionManager::FailureBlock failure) {
            // These blocks are the ones DocumentDownload passes in; they hide the caller's blocks
            // of the same names, which go to run itself.
            store->getAgreements(accountId, startDate, documentId, type, std::move(success), std::move(failure));
        },
        std::move(success), std::move(failure));
}

} // namespace rizirara
