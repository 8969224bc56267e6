/*
 * Carries the shipping use cases over to the shipping data store. Each method sets up a section
 * read or write with its cache names, a send block and, for reads, a decoder, then runs it. The
 * send blocks share ownership of the store, so they do not need the repository to outlive a
 * request.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Shipping/SalesShippingRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"

namespace rizirara {

using veltro::CacheNames;

// Defined here because this is where the concrete repository is visible; an interactor made
// without arguments therefore works over the network.
SalesShippingInteractor::SalesShippingInteractor() : repository(std::make_shared<SalesShippingRepositoryImpl>()) {}

SalesShippingRepositoryImpl::SalesShippingRepositoryImpl()
    : SalesShippingRepositoryImpl(std::make_shared<SalesShippingDataStoreNetwork>()) {}

void SalesShippingRepositoryImpl::updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity,
                                                        VoidBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    // Null has to stop here, since the send block dereferences the choice. The failure is given
    // directly, before any status block is involved.
    if (!shippingEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    OrderSectionWrite write;
    // The cached shipping methods are not in this list, so they outlast a saved choice; the
    // payment write is the one that drops them.
    write.clears = {CacheNames::salesShipping, CacheNames::salesPersonalInfo, CacheNames::cartPaymentInfo,
                    CacheNames::cartStatus, CacheNames::cartDetails};
    // Ownership of the choice passes to the block, which may run after this function has returned.
    write.send = [store = datastore, body = std::move(shippingEntity)](const std::string& id, auto sent, auto failed) {
        store->updateShippingAddress(id, *body, std::move(sent), std::move(failed));
    };
    write.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesShippingRepositoryImpl::getShippingAddress(ShippingBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    OrderSectionRead<std::shared_ptr<ShippingEntity>> read;
    read.name = CacheNames::salesShipping;
    read.function = "getShippingAddress(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return presentEntity(ShippingEntity::fromData(body)); };
    read.send = [store = datastore](const std::string& id, auto sent, auto failed) {
        store->getShippingAddress(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesShippingRepositoryImpl::getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    OrderSectionRead<std::shared_ptr<ShippingOptionsEntity>> read;
    read.name = CacheNames::salesShippingOptions;
    // One entry serves all carts: methods read for one cart are also the cached answer for the
    // next.
    read.keyedByCart = false;
    // Lets a cached answer be given even when there is no cart yet. The payment options share
    // their entry between carts too, but leave this unset and so need a cart first.
    read.lookUpBeforeCart = true;
    read.function = "getShippingOptions(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return presentEntity(ShippingOptionsEntity::fromData(body)); };
    // The cart id is still needed once the cache has no answer, because the request is made for a
    // particular order.
    read.send = [store = datastore](const std::string& id, auto sent, auto failed) {
        store->getShippingOptions(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
