/*
 * Connects the delivery interactor to its repository, and the repository to the data store. The
 * interactor forwards each call and ties the repository's lifetime to the success block. The
 * repository describes each call as an OrderSectionRead or OrderSectionWrite, which passes the id
 * to the send closure, so no id is looked up here. Both the repository and the data store are
 * created on first use.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Delivery/SalesDeliveryRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::CacheNames;

const std::shared_ptr<SalesDeliveryRepository>& SalesDeliveryInteractor::repository() {
    // Later calls reuse the same instance. The check takes no lock, so first calls must not run on
    // two threads at once.
    if (!repository_) repository_ = std::make_shared<SalesDeliveryRepositoryImpl>();
    return repository_;
}

void SalesDeliveryInteractor::updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity, VoidBlock success,
                                                 FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // `auto` copies the pointer although repository() returns a reference, so this call owns a
    // share of its own. That share also goes to keepingAlive with the success block, because the
    // interactor may be released before the answer comes.
    auto kept = repository();
    kept->updateCartDelivery(std::move(deliveryEntity), keepingAlive(kept, std::move(success)), std::move(failure),
                             std::move(showStatusBlock));
}

void SalesDeliveryInteractor::getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    auto kept = repository();
    kept->getCartDeliveryDetails(keepingAlive(kept, std::move(success)), std::move(failure),
                                 std::move(showStatusBlock));
}

void SalesDeliveryInteractor::getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto kept = repository();
    kept->getDeliveryOptions(keepingAlive(kept, std::move(success)), std::move(failure), std::move(showStatusBlock));
}

const std::shared_ptr<SalesDeliveryDataStore>& SalesDeliveryRepositoryImpl::dataStore() {
    // The member is filled once and then shared; the send closures below copy the pointer, so they
    // do not need this object when they run.
    if (!dataStore_) dataStore_ = std::make_shared<SalesDeliveryDataStoreNetwork>();
    return dataStore_;
}

void SalesDeliveryRepositoryImpl::updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    // The send closure dereferences the entity, so null is turned away before a write is set up.
    if (!deliveryEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    OrderSectionWrite write;
    // These are the answers that depend on the delivery choice: the choice itself, the cart's
    // status and its details. The options list is not named here, so this write does not ask for
    // it to be dropped.
    write.clears = {CacheNames::salesDelivery, CacheNames::cartStatus, CacheNames::cartDetails};
    // dataStore() is evaluated as the closure is built, and the entity is moved in, so the closure
    // owns all it needs. The entity is shared and not copied: a change the caller makes before the
    // send runs would be sent too.
    write.send = [store = dataStore(), body = std::move(deliveryEntity)](const std::string& id, auto sent,
                                                                         auto failed) {
        store->updateCartDelivery(id, *body, std::move(sent), std::move(failed));
    };
    write.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesDeliveryRepositoryImpl::getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    OrderSectionRead<std::shared_ptr<DeliveryEntity>> read;
    // The same name stands in the update's clears list, which is what makes a new choice show up
    // in the next read; the two must stay in step.
    read.name = CacheNames::salesDelivery;
    read.salesLifetime = false;
    read.storesBeforeDecoding = true;
    read.function = "getCartDeliveryDetails(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) {
        return presentEntity(veltro::BaseEntity::parse<DeliveryEntity>(body));
    };
    read.send = [store = dataStore()](const std::string& id, auto sent, auto failed) {
        store->getCartDeliveryDetails(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesDeliveryRepositoryImpl::getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    OrderSectionRead<std::vector<std::shared_ptr<DeliveryOptionEntity>>> read;
    // The options have a cache name of their own, so they and the chosen delivery, which decode to
    // different types, do not overwrite each other.
    read.name = CacheNames::salesDeliveryOptions;
    read.salesLifetime = false;
    read.storesBeforeDecoding = true;
    read.function = "getDeliveryOptions(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return DeliveryOptionEntity::list(body); };
    read.send = [store = dataStore()](const std::string& id, auto sent, auto failed) {
        store->getDeliveryOptions(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
