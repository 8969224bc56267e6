#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace rizirara {

using veltro::CacheNames;

namespace {

// What every catalogue read takes from the session and the current account.
struct ReadInputs {
    ShoppingEntity::Flow flow;
    std::string flowText;
    std::string accountID;
    std::string subscriberID;
};

// Nothing without a flow (a session right after a campaign was chosen): the
// catalogue's links and keys name the flow. Each read then fails at once with
// error_INTERNAL and reads no cache, rather than answer neither way while the
// screen waits for one.
std::optional<ReadInputs> inputs() {
    const auto flow = ShoppingEntity::shared()->flow;
    if (!flow) {
        return std::nullopt;
    }
    return ReadInputs{*flow, std::string(veltro::rawValue(*flow)), AccountsInteractor().getCurrentAccountId(),
                      SubscribersInteractorImpl().getCurrentSubscriberId()};
}

// Every key joins its parts with "|" and holds the account: parts joined
// bare would let two reads share an entry ("12" and "3" against "1" and
// "23"), and a line id alone would let one account's catalogue answer
// another's, whose prices and eligibility differ. The two reads that share
// the name lookupItems start with a word of their own ("PRODUCT", "ITEM"), so
// an all-products entry is never read as an item's, or the other way round.
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> catalogueRead(CacheNames name, std::string keySuffix, std::string function) {
    CachedGatewayRead<std::shared_ptr<T>> read;
    read.name = name;
    read.keySuffix = std::move(keySuffix);
    read.lifetime = CachedGatewayRead<std::shared_ptr<T>>::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = std::move(function);
    return read;
}

// The hand-read records give no record through their own parse.
template <typename T>
std::optional<std::shared_ptr<T>> handRead(const std::string& body) {
    if (auto record = T::parse(body)) {
        return record;
    }
    return std::nullopt;
}

const char* flag(bool value) { return value ? "true" : "false"; }

} // namespace

NewDeviceRepositoryImpl::NewDeviceRepositoryImpl()
    : NewDeviceRepositoryImpl(std::make_shared<NewDeviceDataStoreNetwork>()) {}

NewDeviceRepositoryImpl::NewDeviceRepositoryImpl(std::shared_ptr<NewDeviceDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void NewDeviceRepositoryImpl::getLookupDevices(const std::string& platform, TopDevicesBlock success,
                                               FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto in = inputs();
    if (!in) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto read = catalogueRead<SalesDevicesEntity>(
        CacheNames::lookupDevices, in->accountID + "|" + in->subscriberID + "|" + in->flowText + "|" + platform,
        "getLookupDevices(platform:success:failure:showStatusBlock:)");
    read.decode = &handRead<SalesDevicesEntity>;
    read.send = [store = dataStore, in = *in, platform](auto sent, auto failed) {
        store->getLookupDevices(in.flowText, in.accountID, in.subscriberID, platform, std::move(sent),
                                std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void NewDeviceRepositoryImpl::getAllLookupProducts(const std::string& itemId, bool portInIntent,
                                                   AllProductsBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    auto in = inputs();
    if (!in) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The products of a group are the same in both flows: the key holds no flow.
    auto read = catalogueRead<SalesAllProductsEntity>(
        CacheNames::lookupItems,
        std::string("PRODUCT|") + in->accountID + "|" + itemId + "|" + in->subscriberID + "|" + flag(portInIntent),
        "getAllLookupProducts(itemId:portInIntent:success:failure:showStatusBlock:)");
    read.decode = &handRead<SalesAllProductsEntity>;
    read.send = [store = dataStore, in = *in, itemId, portInIntent](auto sent, auto failed) {
        store->getLookupProducts(itemId, flag(portInIntent), in.flow, in.accountID, in.subscriberID,
                                 std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void NewDeviceRepositoryImpl::getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent,
                                            ItemBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    auto in = inputs();
    if (!in) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto read = catalogueRead<SalesItemEntity>(CacheNames::lookupItems,
                                               "ITEM|" + in->accountID + "|" + itemId + "|" + in->subscriberID + "|" +
                                                   in->flowText + "|" + corpId + "|" + flag(portInIntent),
                                               "getLookupItem(itemId:corpId:portInIntent:success:failure:showStatusBlock:)");
    read.decode = &decodedEntity<SalesItemEntity>;
    read.send = [store = dataStore, in = *in, itemId, corpId, portInIntent](auto sent, auto failed) {
        store->getLookupItem(itemId, flag(portInIntent), in.flow, in.accountID, in.subscriberID, corpId,
                             std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void NewDeviceRepositoryImpl::getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter,
                                         DeviceListBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    auto in = inputs();
    if (!in) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const std::string typeText(veltro::rawValue(deviceType));
    auto read = catalogueRead<DeviceListEntity>(
        CacheNames::devices,
        in->accountID + "|" + in->subscriberID + "|" + typeText + "|" + filter + "|" + in->flowText,
        "getDevices(deviceType:filter:success:failure:showStatusBlock:)");
    read.undecodableLog = std::nullopt;
    read.decode = &decodedEntity<DeviceListEntity>;
    read.send = [store = dataStore, in = *in, typeText, filter](auto sent, auto failed) {
        store->getDevices(in.accountID, in.subscriberID, typeText, filter, in.flow, std::move(sent),
                          std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
