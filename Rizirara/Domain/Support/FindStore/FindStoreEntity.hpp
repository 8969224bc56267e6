#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace veltro {
class KeyedDecodingContainer;
} // namespace veltro

namespace rizirara {

// The answer of a store search: the line's favourite store and the stores
// found, in the server's order, with the list look-ups the store screens use.
// Read-only once decoded; every operation returns a new list.
class FindStoreEntity : public veltro::BaseEntity {
public:
    struct Address {
        explicit Address(const veltro::Decoder& decoder);
        std::string address1;
        std::optional<std::string> address2;
        std::string city;
        std::string state;
        std::string zip;
    };

    struct Inventory {
        explicit Inventory(const veltro::Decoder& decoder);
        std::optional<std::string> deviceId;
        std::optional<int> availableQuantity;
        std::optional<bool> isReserveEligible;
        std::optional<bool> isStoreEligibleForPIS;
    };

    struct Store {
        explicit Store(const veltro::Decoder& decoder);
        std::string storeId;
        std::string name;
        Address address;
        // Sent as text; a text that is not a plain number gives 0.
        double latitude = 0;
        double longitude = 0;
        std::string distance;
        std::string timezone;
        std::string phone;
        // Three indicators come as the text "true", the repair one as a JSON Boolean.
        bool salesFilter = false;
        bool repairFilter = false;
        bool spanishFilter = false;
        bool paymentFilter = false;
        std::optional<std::string> salesHours;
        std::optional<std::string> repairHours;
        std::optional<std::string> channel;
        std::optional<std::vector<Inventory>> inventory;
    };

    explicit FindStoreEntity(const veltro::Decoder& decoder);
    virtual ~FindStoreEntity() = default;

    // The favourite wins over a store of the same id; within a list the first match.
    virtual std::pair<std::optional<Store>, bool> getStoreInfo(const std::string& id) const;
    // getStores() narrowed by every flag that is true.
    virtual std::optional<std::vector<Store>> filterStoresBy(bool sales, bool repair, bool spanish,
                                                             bool payment) const;
    // The stores without the favourites.
    virtual std::optional<std::vector<Store>> getStores() const;
    // The stores (favourites) that can hand over every requested device for pickup.
    virtual std::optional<std::vector<Store>> getStoresWithInventory() const;
    virtual std::optional<std::vector<Store>> getFavouriteStoresWithInventory() const;
    // The same stores as the two above, as pointers into this entity's lists
    // instead of copies: valid while the entity lives. The pickup-store list
    // and its map pins are both made from them, so a search of hundreds of
    // stores is not copied once for each.
    std::optional<std::vector<const Store*>> storesWithInventoryInPlace() const;
    std::optional<std::vector<const Store*>> favouriteStoresWithInventoryInPlace() const;

    const std::optional<std::vector<Store>> favoriteStore;
    const std::optional<std::vector<Store>> stores;
    const std::optional<std::string> currentSelectedZipcode;
    const std::optional<int> currentSelectedDistance;

private:
    FindStoreEntity(const veltro::KeyedDecodingContainer& container);
    static std::vector<Store> filterStoresWithInventory(const std::vector<Store>& stores);
    static std::vector<const Store*> storesWithInventoryIn(const std::vector<Store>& stores);
    static bool canHandOver(const Store& store);
};

} // namespace rizirara
