/*
 * Reads, posts and downloads the agreements of the current cart, with the interactor as the way
 * in. The interactor hands each call to its repository and passes both callbacks through
 * keepingAlive together with that repository. The option reads are built by sectionRead and the
 * acceptances by postAcceptance, which differ only in store method, cache name and entity. The two
 * kinds meet in the cache: an acceptance clears the section that the matching read fills, so read
 * and post must name the same CacheNames entry. The document download takes the cart id itself and
 * uses neither helper.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/DocumentDownload.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"

namespace rizirara {

using veltro::CacheNames;

// The interactor shares ownership of its repository, which is what lets the callbacks below hold
// it too.
SalesAgreementInteractorImpl::SalesAgreementInteractorImpl()
    : repository(std::make_shared<SalesAgreementRepositoryImpl>()) {}

void SalesAgreementInteractorImpl::getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    // The repository is copied into both wrappers because either callback may be the one that
    // runs; the status block is passed on unwrapped.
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
    // The item id is passed by reference here and copied by the repository into the work it
    // starts.
    repository->getDeviceAgreementPdf(commerceItemId, keepingAlive(repository, std::move(success)),
                                      keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}
void SalesAgreementInteractorImpl::postDeviceAgreementOptions(
    std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    // The entity is moved on unchecked; a null one is turned into a failure by the repository.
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

using AgreementStore = SalesAgreementDataStore;
using Read = void (AgreementStore::*)(const std::string&, AgreementStore::Success, AgreementStore::Failure);
using Post = void (AgreementStore::*)(const std::string&, const nlohmann::json&, AgreementStore::Success, AgreementStore::Failure);

// T appears in no parameter, so callers must name the entity explicitly. The read is returned
// without being run, which leaves the caller free to change its settings first, as the terms read
// does. The function text only names the calling method, and the compiler cannot tell when it no
// longer matches.
template <typename T>
OrderSectionRead<std::shared_ptr<T>> sectionRead(const std::shared_ptr<AgreementStore>& store, Read operation,
                                                 CacheNames name, const char* function) {
    auto read = orderSectionRead<std::shared_ptr<T>>(store, operation, name, function);
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    return read;
}

// An acceptance: the cart id is taken when the work runs; after a 2xx answer
// `success` runs first, then the cart status and the section's own entries go.
void postAcceptance(const std::shared_ptr<AgreementStore>& store, Post post, nlohmann::json body, CacheNames section,
                    VoidBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) {
    // All settings must be in place before run at the end, since run works from what the object
    // holds then.
    OrderSectionWrite write;
    write.clears = {CacheNames::cartStatus, section};
    // A success callback that reads the same section at once, before returning, can therefore
    // still be given the entry from before the acceptance.
    write.successBeforeClearing = true;
    write.cartInsideWork = true;
    // The lambda owns the body and shares the store, so it refers to none of this function's
    // arguments and stays valid after the function returns. The member pointer names a method of
    // the abstract store, and calling through it still reaches the override of the actual store.
    write.send = [store, post, body = std::move(body)](const std::string& id, auto sent, auto failed) {
        ((*store).*post)(id, body, std::move(sent), std::move(failed));
    };
    write.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace

// Delegates to the constructor that takes a store, so a different SalesAgreementDataStore can be
// supplied there without touching the rest.
SalesAgreementRepositoryImpl::SalesAgreementRepositoryImpl()
    : SalesAgreementRepositoryImpl(std::make_shared<SalesAgreementDataStoreNetwork>()) {}

void SalesAgreementRepositoryImpl::getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    // The read keeps the default settings, under which the options are stored per cart id: those
    // read for one cart are not served for another.
    sectionRead<SalesDeviceAgreementOptionsEntity>(salesDatastore, &AgreementStore::getDeviceAgreementOptions,
                                                   CacheNames::deviceAgreementOptions,
                                                   "getDeviceAgreementOptions(success:failure:showStatusBlock:)")
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                            ShowStatusBlock showStatusBlock) {
    // One entry for every cart, looked up before the cart id.
    auto read = sectionRead<SalesTermsAgreementOptionsEntity>(salesDatastore, &AgreementStore::getTermsAgreementOptions,
                                                              CacheNames::termsAgreementOptions,
                                                              "getTermsAgreementOptions(success:failure:showStatusBlock:)");
    // Terms read while one cart is current also answer for the next cart. The setting goes
    // together with the one below: an entry keyed by cart could not be looked up before the cart
    // id is known.
    read.keyedByCart = false;
    read.lookUpBeforeCart = true;
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                                              ShowStatusBlock showStatusBlock) {
    // Pricing shares the terms entity but not its cache name or its settings, so the two never
    // answer for each other and pricing stays tied to its cart.
    sectionRead<SalesTermsAgreementOptionsEntity>(salesDatastore, &AgreementStore::getPricingAgreementOptions,
                                                  CacheNames::pricingAgreementOptions,
                                                  "getPricingAgreementOptions(success:failure:showStatusBlock:)")
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The order's id is the shared cart id every order section reads; no
    // order id of this repository's own could differ from it.
    auto cartID = OrderSectionWrite::currentCartId();
    // Without a cart the call fails at once, before the download starts and before the status
    // block is used.
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The item id serves twice: it begins the file's name and it selects the document in the
    // request. An item id of ci12, for example, gives ci12salesDeviceAgreement.pdf. The cart id is
    // copied now, so a change of cart after this call does not change which order is asked, unlike
    // the acceptances, which take the id when their work runs.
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
    // A null entity is refused before it is dereferenced for the body below, and nothing is sent.
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The JSON is built during this call, so later changes to the entity do not reach the request.
    postAcceptance(salesDatastore, &AgreementStore::postDeviceAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::deviceAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::postTermsAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The terms entry is shared by all carts, so accepting the terms in one cart drops the cached
    // terms for the others as well.
    postAcceptance(salesDatastore, &AgreementStore::postTermsAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::termsAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

void SalesAgreementRepositoryImpl::postPricingAgreementOptions(
    std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success, FailureBlock failure,
    ShowStatusBlock showStatusBlock) {
    if (!entity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Method and cache name must be changed as a pair. The terms and pricing posts have the same
    // types, so a mix-up would compile and clear the wrong section.
    postAcceptance(salesDatastore, &AgreementStore::postPricingAgreementOptions, entity->getPostDataJSON(),
                   CacheNames::pricingAgreementOptions, std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
