/*
 * Runs password recovery in two steps that the caller joins. forgotPassword sends the user name
 * and passes on an entity holding a transaction id; the caller then gives that id to resetPassword
 * with the new password. The repository keeps no record of the id between the two calls.
 */
#include "Rizirara/Data/Login/PasswordRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Login/PasswordDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// The account id is read here once, so a later change of the current account does not reach this
// object; a new repository is needed for that.
PasswordRepositoryImpl::PasswordRepositoryImpl()
    : PasswordRepositoryImpl(AccountsInteractor().getCurrentAccountId(),
                             std::make_shared<PasswordDataStoreNetwork>()) {}

PasswordRepositoryImpl::PasswordRepositoryImpl(std::string accountId, std::shared_ptr<PasswordDataStore> dataStore)
    : accountId(std::move(accountId)), dataStore(std::move(dataStore)) {}

void PasswordRepositoryImpl::forgotPassword(const std::string& userName, ForgotSuccess success,
                                            FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The account id is copied into the closure under its own name, so the closure does not depend
    // on the repository still existing.
    GatewayWrite::run(
        [store = dataStore, accountId = accountId, userName](auto done, auto failed) {
            store->forgotPassword(accountId, userName, std::move(done), std::move(failed));
        },
        [success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            // A null response is parsed as empty text, so it needs no branch of its own.
            auto entity = veltro::BaseEntity::parse<PasswordEntity>(response ? response->data : std::string());
            // The reset names its request by this id: an answer without one
            // cannot lead anywhere, so the person is told now, not after
            // typing a new password the server then refuses.
            if (!entity || !entity->transactionID || entity->transactionID->empty()) {
                // The request itself succeeded at this point, yet the caller gets failure and not
                // success, because the answer cannot be used.
                RepositoryErrors::logUndecodable("forgotPassword(userName:success:failure:showStatusBlock:)");
                if (failure) failure(SalesRepositoryErrors::undecodable(ErrorReader::sales));
                return;
            }
            // Whoever receives the entity can rely on it being non-null with a non-empty
            // transactionID.
            if (success) success(std::move(entity));
        },
        failure, showStatusBlock, ErrorReader::sales);
}

void PasswordRepositoryImpl::resetPassword(const std::string& transactionID, const std::string& newPassword,
                                           ResetSuccess success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    // The stored account id plays no part here, and the body of the answer is not read: a
    // successful request is enough to report true.
    GatewayWrite::run(
        [store = dataStore, transactionID, newPassword](auto done, auto failed) {
            store->resetPassword(transactionID, newPassword, std::move(done), std::move(failed));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) { if (success) success(true); }, failure,
        showStatusBlock, ErrorReader::sales);
}

} // namespace rizirara
