/*
 * Serves reservation reads through the cache and sends reservation writes past it. Reads build a
 * cache key and a send block, then let the shared read helper run them. The three writes meet in
 * write(), which encodes one request body and picks the store call by kind. A write that succeeds
 * clears the cached reservations before its caller hears of it, so the next read loads them again.
 */
#include "Rizirara/Data/Sales/Quorvel/QuorvelRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/SalesGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceRequestEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::CacheNames;

QuorvelRepositoryImpl::QuorvelRepositoryImpl() : QuorvelRepositoryImpl(std::make_shared<QuorvelDataStoreNetwork>()) {}

// The ids are const and read once here. After a switch of account or line a new repository is
// needed, since an existing one goes on reading and writing under the old ids.
QuorvelRepositoryImpl::QuorvelRepositoryImpl(std::shared_ptr<QuorvelDataStore> dataStore)
    : dataStore(std::move(dataStore)),
      accountID(AccountsInteractor().getCurrentAccountId()),
      subscriberID(SubscribersInteractorImpl().getCurrentSubscriberId()) {}

void QuorvelRepositoryImpl::getLumoraDevices(DevicesBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    auto session = ShoppingEntity::shared();
    // Flow and device type are copied out once, so the cache key and the request are built from
    // the same values even if the shared session changes before the load runs.
    const auto flow = session->flow;
    const auto deviceType = session->deviceType();
    // Without both values there is neither a key nor a request to build, so the call fails before
    // the cache is consulted.
    if (!flow || !deviceType) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const std::string flowText(veltro::rawValue(*flow));
    const std::string typeText(veltro::rawValue(*deviceType));

    // The list is the same for every account: the key holds only flow and type.
    // An answer that does not decode is told as a parser error without a
    // debug line: these reads log nothing of their own.
    auto read = salesGatewayRead<DeviceListEntity>(CacheNames::lumoraLookupDevices, flowText + typeText,
                                                   "getLumoraDevices(success:failure:showStatusBlock:)", false);
    // The account still goes into the request although it is not part of the key.
    read.send = [store = dataStore, account = accountID, flowText, typeText](auto sent, auto failed) {
        store->getLumoraDevices(account, flowText, typeText, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void QuorvelRepositoryImpl::getLumoraReservations(ReservationsBlock success, FailureBlock failure,
                                                  ShowStatusBlock showStatusBlock) {
    // The name and account id used as key here must match those in clearReservationCache, or a
    // write would leave the old list in place.
    auto read = salesGatewayRead<LumoraReservationsEntity>(
        CacheNames::lumoraReservations, accountID, "getLumoraReservations(success:failure:showStatusBlock:)", false);
    read.send = [store = dataStore, account = accountID](auto sent, auto failed) {
        store->getLumoraReservations(account, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void QuorvelRepositoryImpl::postLumoraReservations(const std::string& itemID, const std::string& deviceInfo,
                                                   VoidBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    // A new reservation has no unique id yet, hence nullopt. The flow is the session's at the time
    // of the call and may be unset, which write() turns into a failure.
    write(Write::reserve, ShoppingEntity::shared()->flow, std::nullopt, itemID, deviceInfo, std::move(success),
          std::move(failure), std::move(showStatusBlock));
}

void QuorvelRepositoryImpl::putLumoraReservations(std::int64_t uniqueID, const std::string& itemID,
                                                  const std::string& deviceInfo, VoidBlock success,
                                                  FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Differs from a new reservation in the kind of write and in carrying the unique id of the
    // reservation to change.
    write(Write::change, ShoppingEntity::shared()->flow, uniqueID, itemID, deviceInfo, std::move(success),
          std::move(failure), std::move(showStatusBlock));
}

// The flow comes from the caller rather than the shopping session, so a reservation can be
// cancelled when the session has no flow or a different one.
void QuorvelRepositoryImpl::deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID,
                                                     const std::string& itemID, const std::string& deviceInfo,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    write(Write::cancel, flow, uniqueID, itemID, deviceInfo, std::move(success), std::move(failure),
          std::move(showStatusBlock));
}

// Common path of reserve, change and cancel: build the body, refuse a missing flow or a failed
// encoding, then send and clear the cache on success. Both refusals return before GatewayWrite, so
// they send nothing and leave the cache as it was.
void QuorvelRepositoryImpl::write(Write kind, std::optional<ShoppingEntity::Flow> flow,
                                  std::optional<std::int64_t> uniqueID, const std::string& itemID,
                                  const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) {
    // The line id is always sent, empty when no line is chosen.
    const ReserveDeviceRequestEntity body(accountID, itemID, subscriberID, uniqueID, deviceInfo);
    // Only reserve and change can stop here, since cancel is always given a flow.
    if (!flow) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto postData = veltro::BaseEntity::getJSONData(body);
    if (!postData) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const std::string flowText(veltro::rawValue(*flow));
    // The block copies all it needs (store, kind, flow text and body), so it can run after this
    // method has returned and its locals are gone.
    GatewayWrite::run(
        [store = dataStore, kind, flowText, data = *postData](auto sent, auto failed) {
            // There is no default case, so a compiler can warn when a new kind of write is added
            // without a store call. Each case must hand on both blocks, or the caller would get no
            // answer.
            switch (kind) {
                case Write::reserve:
                    store->postLumoraReservations(flowText, data, std::move(sent), std::move(failed));
                    break;
                case Write::change:
                    store->putLumoraReservations(flowText, data, std::move(sent), std::move(failed));
                    break;
                case Write::cancel:
                    store->deleteLumoraReservations(flowText, data, std::move(sent), std::move(failed));
                    break;
            }
        },
        // Cleared through the account id the write captured rather than the
        // overridable clearGetReservationCache(): the answer does not hold the
        // repository, which its caller may have let go by then (nothing here
        // overrides the clearing).
        [account = accountID, success](std::shared_ptr<veltro::ConnectionResponse>) {
            // Clear first, then report. Say the cache lists two reservations and a third has just
            // been made: a success block that reads the list at once would still get two if the
            // clearing came after it. A failed write does not come through here and keeps the
            // cached list.
            clearReservationCache(account);
            if (success) success();
        },
        std::move(failure), showStatusBlock, ErrorReader::sales);
}

// Uses the same helper as a finished write, so clearing by hand and clearing after a write remove
// the same entries.
void QuorvelRepositoryImpl::clearGetReservationCache() { clearReservationCache(accountID); }

// Static and given the account id, so that the answer to a write can call it without holding a
// repository.
void QuorvelRepositoryImpl::clearReservationCache(const std::string& accountID) {
    // Only this account's list is removed; lists cached under other accounts stay. The calls to
    // action below are cleared by name, whatever their key.
    GatewayCache::clear(CacheNames::lumoraReservations, accountID);
    GatewayCache::clearAll(CacheNames::CTA);
}

} // namespace rizirara
