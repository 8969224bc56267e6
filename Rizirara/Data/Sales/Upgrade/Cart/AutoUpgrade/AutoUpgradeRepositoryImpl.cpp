#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {

AutoUpgradeInteractorImpl::AutoUpgradeInteractorImpl() : repository(std::make_shared<AutoUpgradeRepositoryImpl>()) {}

AutoUpgradeRepositoryImpl::AutoUpgradeRepositoryImpl()
    : AutoUpgradeRepositoryImpl(std::make_shared<AutoUpgradeDataStoreNetwork>()) {}

namespace {
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> autoUpgradeRead(const char* function) {
    CachedGatewayRead<std::shared_ptr<T>> read;
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = function;
    // A plain parser error, not one read from a sales error body.
    read.undecodableError = veltro::ErrorConstants::error_PARSER;
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    return read;
}
} // namespace

void AutoUpgradeRepositoryImpl::getAutoUpgradeOptions(OptionsBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto read = autoUpgradeRead<AutoUpgradeEntity>("getAutoUpgradeOptions(success:failure:showStatusBlock:)");
    read.name = veltro::CacheNames::autoUpgrade;
    read.keySuffix = *cartID;
    read.send = [store = autoUpgradeDataStore, id = *cartID](auto sent, auto failed) {
        store->getAutoUpgradeOptions(id, sent, failed);
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void AutoUpgradeRepositoryImpl::getAutoUpgradeStatus(StatusBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto read = autoUpgradeRead<AutoUpgradeAgreementStatus>("getAutoUpgradeStatus(success:failure:showStatusBlock:)");
    read.name = veltro::CacheNames::autoUpgradeStatus;
    read.store = decltype(read)::Store::never;
    read.send = [store = autoUpgradeDataStore, id = *cartID](auto sent, auto failed) {
        store->getAutoUpgradeStatus(id, sent, failed);
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void AutoUpgradeRepositoryImpl::postAutoUpgrade(std::shared_ptr<const AutoUpgradeAgreementStatus> autoUpgradeStatus,
                                                PostedBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID || !autoUpgradeStatus) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::run(
        [store = autoUpgradeDataStore, status = std::move(autoUpgradeStatus), id = *cartID](auto sent, auto failed) {
            auto body = veltro::BaseEntity::getJSONData(*status);
            if (!body) {
                GatewayWrite::unsent(failed);
                return;
            }
            store->postAutoUpgrade(*body, id, sent, failed);
        },
        [success](auto) { if (success) success(true); }, std::move(failure), showStatusBlock, ErrorReader::sales);
}

} // namespace rizirara
