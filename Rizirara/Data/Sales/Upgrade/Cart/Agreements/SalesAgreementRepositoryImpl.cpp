#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/DocumentDownload.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {

using veltro::CacheNames;

SalesAgreementInteractorImpl::SalesAgreementInteractorImpl()
    : repository(std::make_shared<SalesAgreementRepositoryImpl>()) {}

void SalesAgreementInteractorImpl::getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    repository->getDeviceAgreementOptions(keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                            ShowStatusBlock showStatusBlock) {
    repository->getTermsAgreementOptions(keepingAlive(repository, std::move(success)),
                                         keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                              ShowStatusBlock showStatusBlock) {
    repository->getPricingAgreementOptions(keepingAlive(repository, std::move(success)),
                                           keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    repository->getDeviceAgreementPdf(commerceItemId, keepingAlive(repository, std::move(success)),
                                      keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::postDeviceAgreementOptions(
    std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    repository->postDeviceAgreementOptions(std::move(entity), keepingAlive(repository, std::move(success)),
                                           keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::postTermsAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    repository->postTermsAgreementOptions(std::move(entity), keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::postPricingAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    repository->postPricingAgreementOptions(std::move(entity), keepingAlive(repository, std::move(success)),
                                            keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

namespace {

using Store = SalesAgreementDataStore;
using Post = void (Store::*)(const std::string&, const nlohmann::json&, Store::Success, Store::Failure);

// A section read of the sales gateway, cached with the sales lifetime.
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> sectionRead(CacheNames name, std::string keySuffix, const char* function,
                                                  typename CachedGatewayRead<std::shared_ptr<T>>::Send send) {
    CachedGatewayRead<std::shared_ptr<T>> read;
    read.name = name;
    read.keySuffix = std::move(keySuffix);
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = function;
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    read.send = std::move(send);
    return read;
}

// An acceptance: the cart id is taken when the work runs; after a 2xx answer
// `success` runs first, then the cart status and the section's own entries go.
void postAcceptance(const std::shared_ptr<Store>& store, Post post, nlohmann::json body, CacheNames section,
                    VoidBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) {
    runThroughStatusBlock(showStatusBlock, [store, post, body = std::move(body), section, success, failure] {
        auto cartID = ShoppingCartEntity::shared()->cartID;
        if (!cartID) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        GatewayWrite::run(
            [store, post, body, id = *cartID](auto sent, auto failed) { ((*store).*post)(id, body, sent, failed); },
            [section, success](auto) {
                if (success) success();
                GatewayCache::clearAll(CacheNames::cartStatus);
                GatewayCache::clearAll(section);
            },
            failure, nullptr, ErrorReader::sales);
    });
}

} // namespace

SalesAgreementRepositoryImpl::SalesAgreementRepositoryImpl()
    : SalesAgreementRepositoryImpl(std::make_shared<SalesAgreementDataStoreNetwork>()) {}

void SalesAgreementRepositoryImpl::getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    sectionRead<SalesDeviceAgreementOptionsEntity>(
        CacheNames::deviceAgreementOptions, *cartID, "getDeviceAgreementOptions(success:failure:showStatusBlock:)",
        [store = salesDatastore, id = *cartID](auto sent, auto failed) { store->getDeviceAgreementOptions(id, sent, failed); })
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                            ShowStatusBlock showStatusBlock) {
    // One entry for every cart, looked up before the cart id.
    auto cached = GatewayCache::load(CacheNames::termsAgreementOptions, "");
    if (cached) {
        if (auto options = decodedEntity<SalesTermsAgreementOptionsEntity>(*cached)) {
            if (success) success(*options);
            return;
        }
    }
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto read = sectionRead<SalesTermsAgreementOptionsEntity>(
        CacheNames::termsAgreementOptions, "", "getTermsAgreementOptions(success:failure:showStatusBlock:)",
        [store = salesDatastore, id = *cartID](auto sent, auto failed) { store->getTermsAgreementOptions(id, sent, failed); });
    read.readsCache = false;
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                              ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    sectionRead<SalesTermsAgreementOptionsEntity>(
        CacheNames::pricingAgreementOptions, *cartID, "getPricingAgreementOptions(success:failure:showStatusBlock:)",
        [store = salesDatastore, id = *cartID](auto sent, auto failed) { store->getPricingAgreementOptions(id, sent, failed); })
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    DocumentDownload::run(
        veltro::FileNames::salesDeviceAgreement, commerceItemId,
        [store = salesDatastore, id = *cartID, commerceItemId](auto sent, auto failed) {
            store->getDeviceAgreementPdf(id, commerceItemId, sent, failed);
        },
        std::move(success), std::move(failure), showStatusBlock, ErrorReader::sales);
}

void SalesAgreementRepositoryImpl::postDeviceAgreementOptions(
    std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    postAcceptance(salesDatastore, &Store::postDeviceAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::deviceAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::postTermsAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    postAcceptance(salesDatastore, &Store::postTermsAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::termsAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::postPricingAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    postAcceptance(salesDatastore, &Store::postPricingAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::pricingAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
