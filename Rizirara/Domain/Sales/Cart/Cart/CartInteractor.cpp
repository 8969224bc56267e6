/*
 * Runs the cart operations of the sales flows on top of a cart repository. Package changes pass
 * straight through, while updateCart() first compares the billing ZIP code with the cart's.
 * getCartDetails() puts the cart into the shared ShoppingCartEntity, then loads device and service
 * content into the same holder, and a dispatch group joins these loads before the caller gets an
 * answer. A failed load is recorded in state_, which copies of the interactor share.
 */
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

namespace {

// Content loads show no indicator: their work runs at once.
void runAtOnce(std::function<void()> work) { work(); }

} // namespace

CartInteractor::CartInteractor() : CartInteractor(std::make_shared<CartRepositoryImpl>()) {}

CartInteractor::CartInteractor(std::shared_ptr<CartRepository> repository) : cartRepository(std::move(repository)) {}

// Reads the billing contact, then the cart summary, and writes only if needed. If the billing
// contact fails, the caller's failure block runs and the cart stays as it was. With billing ZIP
// code 12345, a cart on 12345 leads straight to success, while a cart on 54321 is sent an update
// to 12345.
void CartInteractor::updateCart(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    std::shared_ptr<CartInteractor> self = weak_from_this().lock();
    if (!self) {
        // The copy works on the same repository and the same state_, since both are held by shared
        // pointers.
        self = std::make_shared<CartInteractor>(*this);
    }
    auto billing = std::make_shared<BillingContactInteractorImpl>();
    // The billing ZIP code and the cart's summary are read for the change.
    GatewayWrite::readFirst(showStatusBlock, [&](const ShowStatusBlock& forTheReads) {
        // The enclosing block captures by reference and so relies on being run before updateCart()
        // returns. The callbacks inside may run later and hold copies, including billing, which
        // keeps that service alive until it has answered.
        billing->getBillingContact(
            [billing, self, success, failure, showStatusBlock](std::shared_ptr<BillingContactEntity> contact) {
                const std::string zip = contact && contact->address ? contact->address->zip : std::string();
                auto update = [repository = self->cartRepository, zip, success, failure, showStatusBlock] {
                    repository->updateCart(CartRequestEntity(zip), success, failure, showStatusBlock);
                };
                self->getCartSummary(
                    [zip, success, update](std::shared_ptr<CartSummaryEntity> summary) {
                        // The write is skipped only when the summary shows the cart on this ZIP
                        // code already; a null summary counts as unknown and leads to the update.
                        if (summary && summary->shoppingZipCode == zip) {
                            if (success) success();
                            return;
                        }
                        update();
                    },
                    // Without a summary the cart may still be on another ZIP code.
                    [update](auto) { update(); });
            },
            failure, forTheReads);
    });
}

void CartInteractor::addPackage(CartRepository::AddedBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) {
    cartRepository->addPackage(std::move(success), std::move(failure), std::move(showStatusBlock));
}

void CartInteractor::updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) {
    cartRepository->updatePackage(packageId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void CartInteractor::deletepackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) {
    cartRepository->deletePackage(packageId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

// updateCart() and itemsInCart() both read through this virtual method, so an override changes
// what they see.
void CartInteractor::getCartSummary(CartRepository::SummaryBlock success, FailureBlock failure) {
    cartRepository->getCartSummary(std::move(success), std::move(failure));
}

void CartInteractor::getCartDetails(CartRepository::DetailsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) {
    // An error left by an earlier call would make getContent() report a failure even when the new
    // loads succeed.
    state_->errorEntity = nullptr;
    // The callback owns this copy, so it does not depend on the interactor's lifetime. Because
    // state_ is shared, an error recorded through the copy also shows in this object's
    // errorEntity().
    auto self = *this;
    cartRepository->getCartDetails(
        [self, success, failure](std::shared_ptr<CartDetailsEntity> details) mutable {
            auto cart = ShoppingCartEntity::shared();
            cart->cartID = details->cartID;
            // The holder gets the cart before its content is loaded, so it keeps the new cart even
            // if a content load fails and the caller receives a failure.
            cart->cartDetailsEntity = details;
            self.getContent(details, [success, details] { if (success) success(details); }, failure);
        },
        failure, std::move(showStatusBlock));
}

// Collects the ids the cart needs content for, starts up to two loads and answers once for both.
// Two packages with the device D1, one of them with the current loan device D2, plus a new service
// S1 and a service of another status, give one load for D1 and D2 and one for S1.
void CartInteractor::getContent(const std::shared_ptr<CartDetailsEntity>& cartDetailsEntity, VoidBlock success,
                                FailureBlock failure) {
    auto group = std::make_shared<platform::DispatchGroup>();
    std::vector<std::string> itemIDs;
    std::vector<std::string> socCodes;
    for (const auto& package : cartDetailsEntity->packages) {
        const auto& sub = package.subpackage;
        itemIDs.push_back(sub.device.itemID);
        if (sub.currentSubscriberInfo && sub.currentSubscriberInfo->loanDetails &&
            sub.currentSubscriberInfo->loanDetails->currentDeviceItemID) {
            itemIDs.push_back(*sub.currentSubscriberInfo->loanDetails->currentDeviceItemID);
        }
        for (const auto& service : sub.services) {
            using Status = CartDetailsEntity::Package::Subpackage::Service::ServiceStatusType;
            // Duplicate codes are dropped here with a search that keeps the cart's order; the item
            // ids go through a set below, which also sorts them.
            if (service.serviceStatus == Status::new_ &&
                std::find(socCodes.begin(), socCodes.end(), service.serviceSOCSKU) == socCodes.end()) {
                socCodes.push_back(service.serviceSOCSKU);
            }
        }
    }
    if (!itemIDs.empty()) {
        const std::set<std::string> distinct(itemIDs.begin(), itemIDs.end());
        getDeviceDetailContent({distinct.begin(), distinct.end()}, group);
    }
    if (!socCodes.empty()) {
        getServiceContent(socCodes, group);
    }
    // The loads must have entered the group before this point, or the block could run ahead of
    // them. One failed load fails the whole call, and if both fail, the error stored last is the
    // one reported.
    group->notify(platform::DispatchQueue::main(), [state = state_, group, success, failure] {
        if (state->errorEntity) {
            if (failure) failure(state->errorEntity);
        } else if (success) {
            success();
        }
    });
}

// Each callback must leave the group once, to match the enter, and only after storing its result,
// because the leave may release the final block that reads it. Both callbacks hold content, so the
// loader lives until it has answered.
void CartInteractor::getDeviceDetailContent(const std::vector<std::string>& itemIDs,
                                            const std::shared_ptr<platform::DispatchGroup>& group) {
    group->enter();
    auto content = std::make_shared<SalesContentInteractorImpl>();
    content->getDevicesContent(
        {}, itemIDs,
        [content, group](std::shared_ptr<DevicesContentEntity> devices) {
            ShoppingCartEntity::shared()->deviceDetailsContent = std::move(devices);
            group->leave();
        },
        [content, group, state = state_](std::shared_ptr<ErrorEntity> error) {
            state->errorEntity = std::move(error);
            // Clearing the field keeps device content of an earlier cart from standing beside the
            // new cart after a failure.
            ShoppingCartEntity::shared()->deviceDetailsContent = nullptr;
            group->leave();
        },
        &runAtOnce);
}

// Follows the same enter, store and leave order as the device load. It is called only when the
// cart has new services; otherwise the holder's service content stays as it is.
void CartInteractor::getServiceContent(const std::vector<std::string>& serviceSOCSKUs,
                                       const std::shared_ptr<platform::DispatchGroup>& group) {
    group->enter();
    auto content = std::make_shared<SalesContentInteractorImpl>();
    content->getServiceContent(
        serviceSOCSKUs,
        [content, group](std::shared_ptr<ServiceContentEntity> services) {
            ShoppingCartEntity::shared()->serviceContentEntity = std::move(services);
            group->leave();
        },
        [content, group, state = state_](std::shared_ptr<ErrorEntity> error) {
            state->errorEntity = std::move(error);
            ShoppingCartEntity::shared()->serviceContentEntity = nullptr;
            group->leave();
        },
        &runAtOnce);
}

// Answers false without a request when nobody is logged in, and also when the summary fails, so
// false does not prove that the cart is empty.
void CartInteractor::itemsInCart(std::function<void(bool)> isAvailable) {
    if (!veltro::SessionRepository::sharedInstance()->isLoggedIn()) {
        if (isAvailable) isAvailable(false);
        return;
    }
    getCartSummary(
        [isAvailable](std::shared_ptr<CartSummaryEntity> summary) {
            const auto& count = summary->itemsCount;
            // One entry of one kind is enough: counts of 0, 0, 1 and 0 give true.
            const bool any = count.newlineCount > 0 || count.changePlanLineCount > 0 ||
                             count.upgradeLineCount > 0 || count.accessoryCount > 0;
            if (isAvailable) isAvailable(any);
        },
        [isAvailable](auto) {
            veltro::showDebugMessage("CartSummary API Failed", std::nullopt, __FILE__, __func__, __LINE__);
            if (isAvailable) isAvailable(false);
        });
}

} // namespace rizirara
