/*
 * Places the order of the current cart: the id is taken from the shared cart, the post goes out
 * through GatewayWrite, and the answer is decoded in its success callback. An answer that decodes
 * is reported as success and then the caches are dropped. One that does not decode drops the
 * caches and the shared cart first and is reported as a failure with its own code.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/ConfirmCart/OrderConfirmationRespositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::CacheNames;

OrderConfirmationInteractorImpl::OrderConfirmationInteractorImpl()
    : repository(std::make_shared<OrderConfirmationRespositoryImpl>()) {}

OrderConfirmationRespositoryImpl::OrderConfirmationRespositoryImpl()
    : OrderConfirmationRespositoryImpl(std::make_shared<OrderConfirmationDataStoreNetwork>()) {}

void OrderConfirmationDataStoreNetwork::postConfirmCart(const std::string& orderId,
                                                        veltro::ConnectionManager::SuccessBlock success,
                                                        veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = veltro::SalesEndpoint::postConfirmCart(orderId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The body has to be set before the next line, which moves the request away.
    request->postData = createPostData();
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

// The cart id doubles as the order id; the result is empty when the shared cart has none.
std::optional<std::string> OrderConfirmationRespositoryImpl::getOrderId() const {
    return ShoppingCartEntity::shared()->cartID;
}

// The entries differ in how they are keyed. Reservations go by account id, and the calls to action
// by a prefix joined to the line id, so line "42" drops "Account42" and "Shop42". Both sales
// groups are dropped as a whole.
void OrderConfirmationRespositoryImpl::clearCache() {
    const auto lineID = SubscribersInteractorImpl().getCurrentSubscriberId();
    const auto accountID = AccountsInteractor().getCurrentAccountId();
    GatewayCache::clearGroup(veltro::CacheType::salesLowerFunnel);
    GatewayCache::clearGroup(veltro::CacheType::salesUpperFunnel);
    GatewayCache::clear(CacheNames::lumoraReservations, accountID);
    GatewayCache::clear(CacheNames::CTA, "Account" + lineID);
    GatewayCache::clear(CacheNames::CTA, "Shop" + lineID);
    // An order changes which lines may upgrade (the line it upgrades may not
    // now): the Dashboard's line cards read it afresh.
    GatewayCache::clearAll(CacheNames::upgradeEligibility);
}

void OrderConfirmationRespositoryImpl::postConfirmCart(OrderConfirmationBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    auto orderID = getOrderId();
    // With no cart id nothing is sent and no cache is touched.
    if (!orderID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The callback may run after this object is gone, so it holds a shared instance built on the
    // same data store and calls clearCache on that.
    auto self = std::make_shared<OrderConfirmationRespositoryImpl>(dataStore);
    GatewayWrite::run(
        [store = dataStore, id = *orderID](auto sent, auto failed) { store->postConfirmCart(id, sent, failed); },
        [self, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            // A null response is parsed as an empty body instead of being dereferenced.
            auto order = veltro::BaseEntity::parse<OrderConfirmationEntity>(response ? response->data : "");
            if (!order) {
                RepositoryErrors::logUndecodable("postConfirmCart(success:failure:showStatusBlock:)");
                // The gateway took the order: the cart it came from is gone, so
                // nothing may invite a second order from the old answers. The
                // failure says so (PaymentOutcomeRule reads it as accepted).
                self->clearCache();
                ShoppingCartEntity::shared()->clear();
                auto error = std::make_shared<veltro::ErrorEntity>(
                    veltro::ErrorConstants::error_PARSER, std::string(kConfirmationUnavailableCode),
                    std::string(kConfirmationUnavailable));
                // Reported last, so a caller that reloads from within the failure block finds the
                // old answers already dropped.
                if (failure) failure(error);
                return;
            }
            // Success runs before the caches are dropped, so the block can still read the old
            // sales answers, and whatever it stores in those groups before returning is dropped
            // too. The shared cart is not cleared by this branch.
            if (success) success(order);
            self->clearCache();
        },
        failure, showStatusBlock, ErrorReader::sales);
}

} // namespace rizirara
