#include "Rizirara/Data/Login/PasswordRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Login/PasswordDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PasswordRepositoryImpl::PasswordRepositoryImpl()
    : PasswordRepositoryImpl(AccountsInteractor().getCurrentAccountId(),
                             std::make_shared<PasswordDataStoreNetwork>()) {}

PasswordRepositoryImpl::PasswordRepositoryImpl(std::string accountId, std::shared_ptr<PasswordDataStore> dataStore)
    : accountId(std::move(accountId)), dataStore(std::move(dataStore)) {}

void PasswordRepositoryImpl::forgotPassword(const std::string& userName, ForgotSuccess success,
                                            FailureBlock failure, ShowStatusBlock showStatusBlock) {
    runThroughStatusBlock(showStatusBlock, [store = dataStore, accountId = accountId, userName, success, failure] {
        store->forgotPassword(
            accountId, userName,
            [success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                auto entity = veltro::BaseEntity::parse<PasswordEntity>(response ? response->data : std::string());
                if (!entity) {
                    RepositoryErrors::logUndecodable("forgotPassword(userName:success:failure:showStatusBlock:)");
                    if (failure) failure(SalesRepositoryErrors::parser());
                    return;
                }
                if (success) success(std::move(entity));
            },
            [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (failure) failure(SalesRepositoryErrors::gateway(error));
            });
    });
}

void PasswordRepositoryImpl::resetPassword(const std::string& transactionID, const std::string& newPassword,
                                           ResetSuccess success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    runThroughStatusBlock(showStatusBlock, [store = dataStore, transactionID, newPassword, success, failure] {
        store->resetPassword(
            transactionID, newPassword,
            [success](std::shared_ptr<veltro::ConnectionResponse>) { if (success) success(true); },
            [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (failure) failure(SalesRepositoryErrors::gateway(error));
            });
    });
}

} // namespace rizirara
