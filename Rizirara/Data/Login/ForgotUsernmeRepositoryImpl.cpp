/*
 * Checks that there is something to identify the person by, then hands the data store's request to
 * GatewayWrite and reports a plain true when it succeeds. The answer's body is not read.
 */
#include "Rizirara/Data/Login/ForgotUsernmeRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Login/ForgotUsernameDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

ForgotUsernmeRepositoryImpl::ForgotUsernmeRepositoryImpl()
    : ForgotUsernmeRepositoryImpl(std::make_shared<ForgotUsernameDataStoreNetwork>(),
                                  std::make_shared<AccountsInteractor>()) {}

ForgotUsernmeRepositoryImpl::ForgotUsernmeRepositoryImpl(std::shared_ptr<ForgotUsernameDataStore> datastore,
                                                         std::shared_ptr<AccountsInteractor> accountsInteractor)
    : datastore(std::move(datastore)), accountsInteractor(std::move(accountsInteractor)) {}

void ForgotUsernmeRepositoryImpl::postForgotUsername(const std::optional<std::string>& phoneNumber,
                                                     const std::optional<std::string>& email, Success success,
                                                     FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const std::string accountId = accountsInteractor->getCurrentAccountId();
    // This case is answered before GatewayWrite is involved, so failure runs before the method
    // returns and showStatusBlock is not used. Only absent values are caught: an empty string
    // counts as given.
    if (!phoneNumber && !email) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The two optionals arrive by reference, so the closure takes copies that stay valid after the
    // caller's own are gone.
    GatewayWrite::run(
        [store = datastore, phoneNumber, email, accountId](auto done, auto failed) {
            store->postForgotUsername(phoneNumber, email, accountId, std::move(done), std::move(failed));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) { if (success) success(true); }, failure,
        showStatusBlock, ErrorReader::sales);
}

} // namespace rizirara
