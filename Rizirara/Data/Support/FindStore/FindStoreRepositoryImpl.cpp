/*
 * Runs the store-locator calls for the domain layer: it checks what a request needs, sends it
 * through the data store inside GatewayWrite::run, and turns the answer into entities. Searches
 * pass their answers to answerStores, which decodes them away from the main queue. Appointments
 * are looked up in the disk cache first and requested only when no readable copy is found. The
 * inventory and appointment calls also depend on the shared shopping cart and fail at once when it
 * lacks the details or id they need.
 */
#include "Rizirara/Data/Support/FindStore/FindStoreRepositoryImpl.hpp"

#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Support/FindStore/FindStoreDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

namespace {

// A search needs a place: both coordinates, or a search text that is not
// empty, or no search text at all (the server then picks the place).
bool placeIsMissing(std::optional<double> latitude, std::optional<double> longitude,
                    const std::optional<std::string>& searchText) {
    // An absent text and an empty one differ: with no coordinates, no text passes and "" is
    // refused. Latitude alone with "" is refused too, while a full pair of coordinates makes an
    // empty text harmless.
    return !(latitude && longitude) && searchText && searchText->empty();
}

// Decodes a search answer into the store records, or fails with error_PARSER.
// A search may answer thousands of stores: they are decoded off the main queue.
void answerStores(const std::shared_ptr<veltro::ConnectionResponse>& response,
                  const FindStoreRepository::StoresBlock& success, const FailureBlock& failure,
                  const char* function) {
    // The callbacks are copied into the lambda because decoding may finish after this function's
    // reference parameters are gone. `function` is kept as a bare pointer, so callers must pass
    // text that lives long enough, such as a string literal.
    decodeOffMainQueue<FindStoreEntity>(
        response ? response->data : std::string(),
        [success, failure, function](std::optional<std::shared_ptr<FindStoreEntity>> entity) {
            // Both an absent result and a present but null entity count as undecodable, so
            // `success` is never handed a null entity.
            if (!entity || !*entity) {
                RepositoryErrors::logUndecodable(function);
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(*entity);
        });
}

} // namespace

// A bar between the ids: joined bare, cart C1 at store 19 and cart C11 at
// store 9 would share one entry and one would be shown the other's slots.
std::string FindStoreRepositoryImpl::appointmentsKeySuffix(const std::string& cartId, const std::string& storeId) {
    return cartId + "|" + storeId;
}

// The optional itself marks whether the id has been read, so setAccountId(std::nullopt) makes the
// next call ask the interactor again.
std::string FindStoreRepositoryImpl::accountId() {
    if (!accountId_) accountId_ = AccountsInteractor().getCurrentAccountId();
    return *accountId_;
}

std::string FindStoreRepositoryImpl::subscriberId() {
    if (!subscriberId_) subscriberId_ = SubscribersInteractorImpl().getCurrentSubscriberId();
    return *subscriberId_;
}

// A store given through setDataStore before the first use is taken instead of the network one.
// Returning the shared pointer by value keeps the store alive during a call even if it is replaced
// meanwhile.
std::shared_ptr<FindStoreDataStore> FindStoreRepositoryImpl::dataStore() {
    if (!dataStore_) dataStore_ = std::make_shared<FindStoreDataStoreNetwork>();
    return dataStore_;
}

void FindStoreRepositoryImpl::setFavoriteStore(const std::string& storeID, BoolBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    // The ids are read when GatewayWrite invokes the first lambda, not when this method is
    // entered. The answer's content is ignored: reaching the second lambda is what reports true,
    // and false is never reported.
    GatewayWrite::run(
        [self = shared_from_this(), storeID](auto sent, auto failed) {
            self->dataStore()->setFavoriteStore(self->accountId(), self->subscriberId(), storeID,
                                                   std::move(sent), std::move(failed));
        },
        [success](auto) { if (success) success(true); }, std::move(failure), showStatusBlock);
}

void FindStoreRepositoryImpl::getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                                           std::optional<std::string> searchText, StoresBlock success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Refused before anything is sent, so `failure` runs before this method returns and the status
    // block is not used.
    if (placeIsMissing(latitude, longitude, searchText)) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // `failure` is passed on without std::move because the answer lambda captures it as well.
    // Arguments are evaluated in no fixed order, so a move could leave that capture empty.
    GatewayWrite::run(
        [self = shared_from_this(), latitude, longitude, searchText](auto sent, auto failed) {
            self->dataStore()->getAllStores(self->accountId(), self->subscriberId(), latitude, longitude,
                                               searchText, std::move(sent), std::move(failed));
        },
        [success, failure](auto response) {
            answerStores(response, success, failure, "getAllStores(latitude:longitude:searchText:success:failure:showStatusBlock:)");
        },
        failure, showStatusBlock);
}

void FindStoreRepositoryImpl::getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                                     std::optional<std::string> searchText, StoresBlock success,
                                                     FailureBlock failure, ShowStatusBlock showStatusBlock) {
    if (placeIsMissing(latitude, longitude, searchText)) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto details = ShoppingCartEntity::shared()->cartDetailsEntity;
    if (!details) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Copied out of the cart now and captured by value, so a later change to the cart does not
    // alter this request.
    const std::string deviceIds = details->deviceIds();
    GatewayWrite::run(
        [self = shared_from_this(), latitude, longitude, searchText, deviceIds](auto sent, auto failed) {
            // Only this search lowercases its text: "Dallas" goes out as "dallas". An absent text
            // stays absent rather than becoming empty, which keeps the case where the server picks
            // the place.
            std::optional<std::string> lowered;
            if (searchText) lowered = platform::Unicode::lowercased(*searchText);
            self->dataStore()->getStoresWithInventory(self->accountId(), self->subscriberId(), latitude,
                                                         longitude, lowered, deviceIds, std::move(sent),
                                                         std::move(failed));
        },
        [success, failure](auto response) {
            answerStores(response, success, failure,
                         "getStoresWithInventory(latitude:longitude:searchText:success:failure:showStatusBlock:)");
        },
        failure, showStatusBlock);
}

void FindStoreRepositoryImpl::getStoreAppointments(const std::string& storeId, AppointmentsBlock success,
                                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto cartId = ShoppingCartEntity::shared()->cartID;
    if (!cartId) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Built once and captured below, so the answer is stored under the cart that was current at
    // the call, even if the cart id changes while the request is running.
    const std::string keySuffix = appointmentsKeySuffix(*cartId, storeId);
    // A readable cached copy answers before this method returns, without a request or the status
    // block. A copy that does not decode falls through to the gateway instead of failing.
    if (auto body = GatewayCache::load(veltro::CacheNames::storeAppointments, keySuffix)) {
        if (auto list = StoreAppointmentEntity::list(*body)) {
            if (success) success(std::move(*list));
            return;
        }
    }
    GatewayWrite::run(
        [self = shared_from_this(), storeId](auto sent, auto failed) {
            self->dataStore()->getStoreAppointments(self->accountId(), storeId, std::move(sent),
                                                       std::move(failed));
        },
        [success, failure, keySuffix](std::shared_ptr<veltro::ConnectionResponse> response) {
            // Handed to the cache before decoding, so an unreadable answer can be stored too. That
            // does not block later calls, because the lookup above skips a copy it cannot decode
            // and sends a new request.
            if (response) GatewayCache::save(veltro::CacheNames::storeAppointments, keySuffix, *response);
            auto list = StoreAppointmentEntity::list(response ? response->data : std::string());
            if (!list) {
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(std::move(*list));
        },
        failure, showStatusBlock);
}

} // namespace rizirara
