/*
 * Turns a problem report into JSON and sends it as a gateway write. The short submitSummary only
 * adds the current account and line, then hands over to the longer overload, which encodes and
 * sends. A report that is null or does not encode ends in an internal error and nothing is sent.
 */
#include "Rizirara/Data/ReportAnIssue/Repository/ZidizadeExperienceRepositoryImpl.hpp"

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/ReportAnIssue/DataStore/ZidizadeExperienceDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ZidizadeExperienceRepositoryImpl::ZidizadeExperienceRepositoryImpl()
    : ZidizadeExperienceRepositoryImpl(std::make_shared<ZidizadeExperienceDataStoreNetwork>()) {}

ZidizadeExperienceRepositoryImpl::ZidizadeExperienceRepositoryImpl(
    std::shared_ptr<ZidizadeExperienceDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void ZidizadeExperienceRepositoryImpl::submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    if (!submitIssueEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Both ids are read at the moment of the call, so a later switch of account or line does not
    // redirect a report already submitted.
    const std::string accountID = AccountsInteractor().getCurrentAccountId();
    const std::string subscriberID = SubscribersInteractorImpl().getCurrentSubscriberId();
    submitSummary(std::move(submitIssueEntity), accountID, subscriberID, std::move(success), std::move(failure),
                  std::move(showStatusBlock));
}

void ZidizadeExperienceRepositoryImpl::submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity,
                                                     const std::string& accountID, const std::string& subscriberID,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    // Callers can reach this overload directly, so null is checked again before the dereference. A
    // null report and one that fails to encode both leave body empty.
    auto body = submitIssueEntity ? veltro::BaseEntity::getJSONData(*submitIssueEntity) : std::nullopt;
    if (!body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The work holds its own copies of the store pointer, ids and body, so it needs neither this
    // repository nor the caller's strings afterwards. The response is dropped, since success takes
    // no argument.
    GatewayWrite::run(
        [store = dataStore, accountID, subscriberID, body = *body](auto sent, auto failed) {
            store->submitSummary(accountID, subscriberID, body, std::move(sent), std::move(failed));
        },
        [success](auto) { if (success) success(); }, std::move(failure), showStatusBlock);
}

} // namespace rizirara
