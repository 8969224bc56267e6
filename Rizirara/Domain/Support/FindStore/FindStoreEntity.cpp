/*
 * Decodes a store search answer and offers look-ups and filters over its two lists, favourites and
 * found stores. Decoding runs from the entity through stores to their address and inventory, and
 * the lists are constant afterwards. An absent list stays absent through the filters, which is
 * different from a list that has become empty. The look-ups return copies, except the in-place
 * ones, which return pointers into the entity's own lists.
 */
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>

#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

// An indicator sent as text: only the exact text "true" counts.
bool textIndicator(const veltro::KeyedDecodingContainer& container, const char* key) {
    // Compares two optionals, so a missing key is simply unequal and gives false, as does "True"
    // or "1".
    return container.decodeIfPresent<std::string>(key) == std::optional<std::string>("true");
}

// The fallback makes unreadable text look the same as a true coordinate of 0, so a caller cannot
// tell them apart.
double coordinate(const std::string& text) {
    return veltro::toDouble(text, veltro::NumberNotation::posix).value_or(0.0);
}

} // namespace

FindStoreEntity::Address::Address(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    address1 = container.decode<std::string>("address1");
    address2 = container.decodeIfPresent<std::string>("address2");
    city = container.decode<std::string>("city");
    state = container.decode<std::string>("state");
    zip = container.decode<std::string>("zip");
}

FindStoreEntity::Inventory::Inventory(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    deviceId = container.decodeIfPresent<std::string>("deviceId");
    availableQuantity = container.decodeIfPresent<int>("availableQuantity");
    isReserveEligible = container.decodeIfPresent<bool>("isReserveEligible");
    isStoreEligibleForPIS = container.decodeIfPresent<bool>("isStoreEligibleForPIS");
}

// The address has no default constructor, so it must be built in the initializer list; the
// remaining fields are assigned in the body.
FindStoreEntity::Store::Store(const veltro::Decoder& decoder)
    : address(decoder.container().memberDecoder("address")) {
    auto container = decoder.container();
    storeId = container.decode<std::string>("storeId");
    name = container.decode<std::string>("name");
    latitude = coordinate(container.decode<std::string>("latitude"));
    longitude = coordinate(container.decode<std::string>("longitude"));
    // A missing distance becomes an empty text, unlike the hours and channel below, which stay
    // unset.
    distance = container.decodeIfPresent<std::string>("distance").value_or("");
    timezone = container.decode<std::string>("timezone");
    phone = container.decode<std::string>("phone");
    salesFilter = textIndicator(container, "salesServiceInd");
    repairFilter = container.decodeIfPresent<bool>("repairServiceInd").value_or(false);
    spanishFilter = textIndicator(container, "spanishInd");
    paymentFilter = textIndicator(container, "paymentsInd");
    repairHours = container.decodeIfPresent<std::string>("repairHours");
    salesHours = container.decodeIfPresent<std::string>("salesHours");
    channel = container.decodeIfPresent<std::string>("channel");
    inventory = container.decodeIfPresent<std::vector<Inventory>>("inventory");
}

// Delegates so that the constant fields can all be initialized from one container.
FindStoreEntity::FindStoreEntity(const veltro::Decoder& decoder) : FindStoreEntity(decoder.container()) {}

// A store that does not read fails the whole answer: the search is then told
// as failed rather than listed short of a store or as finding none.
FindStoreEntity::FindStoreEntity(const veltro::KeyedDecodingContainer& container)
    : favoriteStore(container.decodeIfPresent<std::vector<Store>>("favoriteStoreInfo")),
      stores(container.decodeIfPresent<std::vector<Store>>("storesInfo")),
      currentSelectedZipcode(container.decodeIfPresent<std::string>("currentSelectedZipcode")),
      currentSelectedDistance(container.decodeIfPresent<int>("currentSelectedDistance")) {}

// The flag tells whether the match came from the favourites. It is also false when nothing
// matched, so test the optional before reading the flag.
std::pair<std::optional<FindStoreEntity::Store>, bool> FindStoreEntity::getStoreInfo(const std::string& id) const {
    auto matches = [&id](const Store& store) { return store.storeId == id; };
    if (favoriteStore) {
        auto found = std::find_if(favoriteStore->begin(), favoriteStore->end(), matches);
        if (found != favoriteStore->end()) {
            return {*found, true};
        }
    }
    if (stores) {
        auto found = std::find_if(stores->begin(), stores->end(), matches);
        if (found != stores->end()) {
            return {*found, false};
        }
    }
    return {std::nullopt, false};
}

std::optional<std::vector<FindStoreEntity::Store>> FindStoreEntity::getStores() const {
    // Without favourites there is nothing to remove, and without found stores there is nothing to
    // return, so the list goes back as it is, possibly absent.
    if (!favoriteStore || !stores) {
        return stores;
    }
    std::vector<Store> result;
    for (const auto& store : *stores) {
        // Stores are matched by id alone. With found stores A, B, C and favourite B the result is
        // A, C in the same order; if all are favourites it is an empty list, not an absent one.
        bool isFavourite = std::any_of(favoriteStore->begin(), favoriteStore->end(),
                                       [&store](const Store& favourite) { return favourite.storeId == store.storeId; });
        if (!isFavourite) {
            result.push_back(store);
        }
    }
    return result;
}

std::optional<std::vector<FindStoreEntity::Store>> FindStoreEntity::filterStoresBy(bool sales, bool repair,
                                                                                    bool spanish,
                                                                                    bool payment) const {
    auto list = getStores();
    if (!list) {
        return list;
    }
    std::vector<Store> result;
    for (const auto& store : *list) {
        // A false flag asks for nothing, and flags that are true combine as "and". With sales and
        // repair requested, a store offering just sales is skipped; with no flag set, all stores
        // from getStores() pass.
        if ((sales && !store.salesFilter) || (repair && !store.repairFilter) || (spanish && !store.spanishFilter) ||
            (payment && !store.paymentFilter)) {
            continue;
        }
        result.push_back(store);
    }
    return result;
}

bool FindStoreEntity::canHandOver(const Store& store) {
    // This test must come first, because none_of is true for an empty range and would let a store
    // without inventory through.
    if (!store.inventory || store.inventory->empty()) return false;
    return std::none_of(store.inventory->begin(), store.inventory->end(), [](const Inventory& item) {
        // Just an explicit false rules a store out. Items marked true and unset pass together,
        // while true and false fail. The available quantity plays no part.
        return item.isStoreEligibleForPIS == std::optional<bool>(false);
    });
}

std::vector<FindStoreEntity::Store> FindStoreEntity::filterStoresWithInventory(const std::vector<Store>& stores) {
    std::vector<Store> result;
    // The input size is an upper bound, so the result never has to grow while it is filled.
    result.reserve(stores.size());
    for (const auto& store : stores) {
        if (canHandOver(store)) result.push_back(store);
    }
    return result;
}

std::vector<const FindStoreEntity::Store*> FindStoreEntity::storesWithInventoryIn(const std::vector<Store>& stores) {
    std::vector<const Store*> result;
    result.reserve(stores.size());
    // Must stay a reference: with a copy, the stored address would point to a loop variable that
    // is gone after the iteration. The pointers last as long as the vector passed in, provided it
    // is not changed.
    for (const auto& store : stores) {
        if (canHandOver(store)) result.push_back(&store);
    }
    return result;
}

std::optional<std::vector<FindStoreEntity::Store>> FindStoreEntity::getStoresWithInventory() const {
    if (!stores) {
        return std::nullopt;
    }
    // Works on the raw list and not on getStores(), so a favourite that also appears among the
    // found stores is kept here.
    return filterStoresWithInventory(*stores);
}

std::optional<std::vector<FindStoreEntity::Store>> FindStoreEntity::getFavouriteStoresWithInventory() const {
    if (!favoriteStore) {
        return std::nullopt;
    }
    return filterStoresWithInventory(*favoriteStore);
}

std::optional<std::vector<const FindStoreEntity::Store*>> FindStoreEntity::storesWithInventoryInPlace() const {
    if (!stores) return std::nullopt;
    // The argument is the entity's own constant member, so the pointers stay usable after this
    // call returns. They belong to this entity; a copy of it has its own lists.
    return storesWithInventoryIn(*stores);
}

std::optional<std::vector<const FindStoreEntity::Store*>> FindStoreEntity::favouriteStoresWithInventoryInPlace() const {
    // An absent favourites list gives nothing, whereas favourites that all fail the pickup test
    // give an empty list.
    if (!favoriteStore) return std::nullopt;
    return storesWithInventoryIn(*favoriteStore);
}

} // namespace rizirara
