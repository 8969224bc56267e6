/*
 * Describes each content read as a ContentRead, which pairs a cache name and key with a decoder
 * and a request to the data store, and runs it through CachedGatewayRead. The public methods
 * differ in just these parts; lifetime, session rule and decoding error are set once in
 * ContentRead::run. The data store delivers raw text, and the decoder turns it into the entity
 * that the success block receives. The one member used, dataStore, is shared with the request
 * closures.
 */
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"

namespace rizirara {

using veltro::CacheNames;
using Sent = veltro::ConnectionManager::SuccessBlock;
using Failed = veltro::ConnectionManager::FailureBlock;

namespace {

// The separator goes between values only, so an empty list gives an empty text. Cache keys use "-"
// for plan and service codes and "," for the catalogue.
std::string joinedWith(const std::vector<std::string>& values, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += values[i];
    }
    return out;
}

// A decoder that gives a shared record, as the road wants it.
template <typename T>
std::optional<std::shared_ptr<T>> present(std::shared_ptr<T> record) {
    // A null record has to become an empty optional. Returned as it is, it would sit inside a
    // filled optional and pass for a decoded answer.
    if (!record) {
        return std::nullopt;
    }
    return record;
}


// One operation of the table: its cache name and key, whether an
// undecodable answer is logged, its error reader, its decoder and its request.
// Each is a cached read of a content-server document, shared by both sessions
// and filed under the language of its request, with the sales content
// lifetime; an undecodable answer fails with error_PARSER whatever reads the
// errors.
template <typename T>
struct ContentRead {
    // The methods below fill these members by position, so a new or moved member means changing
    // each of those initialisers.
    CacheNames name;
    // Tells apart the entries that share a cache name; it is empty for reads that take no
    // arguments.
    std::string keySuffix;
    const char* function;
    bool logsUndecodable;
    ErrorReader errorReader = ErrorReader::gateway;
    // Returns an empty optional when the body cannot be decoded.
    typename CachedGatewayRead<T>::Decode decode;
    typename CachedGatewayRead<T>::Send send;

    // Callable on a temporary only, because the key, decoder and request are moved out and the
    // object cannot be run a second time.
    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) && {
        CachedGatewayRead<T> read;
        read.name = name;
        read.keySuffix = std::move(keySuffix);
        read.lifetime = CachedGatewayRead<T>::Lifetime::salesContent;
        // The content does not depend on who is signed in, so these reads go ahead without a
        // session.
        read.requiresSession = false;
        read.function = function;
        if (!logsUndecodable) {
            // Clears the log entry that the read would otherwise carry; the caller still gets the
            // parser error.
            read.undecodableLog.reset();
        }
        read.undecodableError = veltro::ErrorConstants::error_PARSER;
        read.errors = errorReader;
        read.decode = std::move(decode);
        read.send = std::move(send);
        read.run(std::move(success), std::move(failure), showStatusBlock);
    }
};

} // namespace

// Uses the network store by default; the other constructor takes any SalesContentDataStore, for
// instance the local one.
SalesContentRepositoryImpl::SalesContentRepositoryImpl()
    : SalesContentRepositoryImpl(std::make_shared<SalesContentDataStoreNetwork>()) {}

// The store must not be null, since the request closures call it unchecked. Inside the parentheses
// the name means the parameter, which hides the member of the same name.
SalesContentRepositoryImpl::SalesContentRepositoryImpl(std::shared_ptr<SalesContentDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

// The comma between the two parts is written even when one of them is empty: ids "a" and "b"
// without filters give "a,b,". Ids keep the caller's order, so the same ids in another order make
// a different key.
std::string SalesContentRepositoryImpl::devicesContentKey(
    const std::vector<std::string>& itemIDs, const std::vector<DevicesContentEntity::Filters>& propertyFilters) {
    std::vector<std::string> filters;
    for (auto filter : propertyFilters) {
        filters.emplace_back(veltro::rawValue(filter));
    }
    return joinedWith(itemIDs, ",") + "," + joinedWith(filters, ",");
}

void SalesContentRepositoryImpl::getPlansContent(const std::vector<std::string>& planIDs, PlansContentBlock success,
                                                 FailureBlock failure, ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<SalesPlansContentEntity>;
    // Plans "p1" and "p2" are filed under "p1-p2", while the store receives the list itself and
    // does its own joining. This is the one read here that uses ErrorReader::sales.
    ContentRead<T>{CacheNames::plansContent, joinedWith(planIDs, "-"),
            "getPlansContent(planIDs:success:failure:showStatusBlock:)", false,
            ErrorReader::sales,
            [](const std::string& body) { return present(SalesPlansContentEntity::parse(body)); },
            [store = dataStore, planIDs](Sent sent, Failed failed) {
                // The closure owns a copy of the ids and a share of the store instead of capturing
                // this, so it stays valid if the repository goes away before the request is made.
                store->getPlansContent(planIDs, std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getSalesContent(SalesContentBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<SalesContentEntity>;
    // No arguments means an empty key suffix, so the cache name alone sets this entry apart from
    // the other reads here.
    ContentRead<T>{CacheNames::salesContent, "", "getSalesContent(success:failure:showStatusBlock:)", true,
            ErrorReader::gateway,
            [](const std::string& body) { return present(SalesContentEntity::parse(body)); },
            [store = dataStore](Sent sent, Failed failed) {
                store->getSalesContent(std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getCarapexContent(const std::string& ensembleId, EquipmentProtectionBlock success,
                                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<EquipmentProtectionEntity>;
    // decodedEntity already has the form of a decoder, so present is not wrapped around it. The
    // ensembleId serves both as cache key and as request argument; using different values would
    // file one device's content under another.
    ContentRead<T>{CacheNames::equipmentProtection, ensembleId,
            "getCarapexContent(ensembleId:success:failure:showStatusBlock:)", true,
            ErrorReader::gateway, &decodedEntity<EquipmentProtectionEntity>,
            [store = dataStore, ensembleId](Sent sent, Failed failed) {
                store->getCarapexContent(ensembleId, std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getDeviceDetailContents(const std::string& ensembleId, DeviceDetailBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<DeviceDetailContentEntity>;
    // Takes the same ensembleId as getCarapexContent; the separate cache name keeps the two
    // contents from overwriting each other.
    ContentRead<T>{CacheNames::deviceDetailsContent, ensembleId,
            "getDeviceDetailContents(ensembleId:success:failure:showStatusBlock:)", true,
            ErrorReader::gateway,
            [](const std::string& body) { return present(DeviceDetailContentEntity::parse(body)); },
            [store = dataStore, ensembleId](Sent sent, Failed failed) {
                store->getDeviceDetailContents(ensembleId, std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getDevicePaymentOptionsContent(DevicePaymentOptionsBlock success,
                                                                FailureBlock failure,
                                                                ShowStatusBlock showStatusBlock) {
    using T = std::vector<std::shared_ptr<DevicePaymentOptionContent>>;
    // The result is a list instead of a single shared record, so BaseEntity::parse is called for
    // the vector type and present does not apply.
    ContentRead<T>{CacheNames::devicePaymentoptions, "",
            "getDevicePaymentOptionsContent(success:failure:showStatusBlock:)", true, ErrorReader::gateway,
            [](const std::string& body) { return veltro::BaseEntity::parse<T>(body); },
            [store = dataStore](Sent sent, Failed failed) {
                store->getDevicePaymentOptionsContent(std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getDeviceShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                                          ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<DeviceShippingOptionsEntity>;
    // With the local store this read ends in the failure block, as do the payment options and the
    // catalogue.
    ContentRead<T>{CacheNames::deviceShippingContent, "", "getDeviceShippingOptions(success:failure:showStatusBlock:)",
            true, ErrorReader::gateway,
            [](const std::string& body) { return present(DeviceShippingOptionsEntity::parse(body)); },
            [store = dataStore](Sent sent, Failed failed) {
                store->getDeviceShippingOptions(std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getServiceContent(const std::vector<std::string>& type, ServiceContentBlock success,
                                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<ServiceContentEntity>;
    // The codes are joined in the order given, so {"x", "y"} and {"y", "x"} are cached separately
    // as "x-y" and "y-x".
    ContentRead<T>{CacheNames::serviceContent, joinedWith(type, "-"),
            "getServiceContent(type:success:failure:showStatusBlock:)", true,
            ErrorReader::gateway,
            [](const std::string& body) { return present(ServiceContentEntity::parse(body)); },
            [store = dataStore, type](Sent sent, Failed failed) {
                store->getServiceContent(type, std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getAALTradeInContent(AALTradeInBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<AALTradeInContentEntity>;
    // An undecodable answer is not logged here (the false), yet it still reaches the failure
    // block.
    ContentRead<T>{CacheNames::aalTradeInContent, "", "getAALTradeInContent(success:failure:showStatusBlock:)", false,
            ErrorReader::gateway, &decodedEntity<AALTradeInContentEntity>,
            [store = dataStore](Sent sent, Failed failed) {
                store->getAALTradeInContent(std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                   const std::vector<std::string>& itemIDs,
                                                   DevicesContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<DevicesContentEntity>;
    // devicesContentKey takes the ids first and the filters second, the reverse of this method and
    // of the store. Both lists belong in the key because both change the request.
    ContentRead<T>{CacheNames::multipleDeviceDetails, devicesContentKey(itemIDs, propertyFilters),
            "getDevicesContent(propertyFilters:itemIDs:success:failure:showStatusBlock:)", false,
            ErrorReader::gateway, &decodedEntity<DevicesContentEntity>,
            [store = dataStore, propertyFilters, itemIDs](Sent sent, Failed failed) {
                // However many batches the network store splits the ids into, it answers once, so
                // the decoder sees a single body and the read counts as one.
                store->getDevicesContent(propertyFilters, itemIDs, std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesContentRepositoryImpl::getShopContent(ShopContentBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    using T = std::shared_ptr<ShopComponentsEntity>;
    // The key carries no locale although the network store puts the device locale into the link;
    // telling languages apart is left to the cached read.
    ContentRead<T>{CacheNames::shopContent, "", "getShopContent(success:failure:showStatusBlock:)", false,
            ErrorReader::gateway, &decodedEntity<ShopComponentsEntity>,
            [store = dataStore](Sent sent, Failed failed) {
                store->getShopContent(std::move(sent), std::move(failed));
            }}
        .run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
