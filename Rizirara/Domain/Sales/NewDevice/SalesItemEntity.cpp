/*
 * Decodes the strict catalogue answer for an item and answers questions about its products, stock
 * and promotions. Decoding runs from the outside in: the record decodes its groups, a group its
 * products, a product its items, and an item its contract pricings, so an error thrown further in
 * refuses the record unless it is caught on the way. Each level copies its first entry into a
 * member of its own beside the full list. The look-ups search the full lists, while getPromotions
 * reads only those first entries.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

namespace rizirara {

namespace {

// The decoded list; an empty one fails with `emptyMessage`. The record keeps
// the first group, product and item as its own, so each of the three lists
// must hold one: an empty "deviceDetails" or "items" fails as an empty
// "products" does (each with its own description), where taking the first
// of nothing would leave a record with no device to show or sell.
template <typename T>
std::vector<T> nonEmptyList(const veltro::KeyedDecodingContainer& container, const std::string& key,
                            const std::string& emptyMessage) {
    auto list = container.decode<std::vector<T>>(key);
    if (list.empty()) {
        throw veltro::DecodingError::valueNotFound(container.codingPath(), emptyMessage);
    }
    return list;
}

// A present key whose value is null gives an empty list.
template <typename T>
std::vector<T> listOrEmptyWhenNull(const veltro::KeyedDecodingContainer& container, const std::string& key) {
    if (container.decodeNil(key)) {
        return {};
    }
    return container.decode<std::vector<T>>(key);
}

} // namespace

using DetailsItem = SalesItemEntity::DeviceDetails::Product::Item;

DetailsItem::ContractPricing::ContractInfo::ContractInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    contractID = container.decode<std::string>("contractId");
    tradeInRequired = container.decode<bool>("tradeInRequired");
    offerGroupCode = container.decodeIfPresent<std::string>("offerGroupCode");
    promoCode = container.decodeIfPresent<std::string>("promoCode");
}

// ContractInfo has no default constructor, so it has to be built in the initializer list, before
// the other pricing fields are read.
DetailsItem::ContractPricing::ContractPricing(const veltro::Decoder& decoder)
    : contractInfo(decoder.container().memberDecoder("contractInfo")) {
    auto container = decoder.container();
    nonMAC = listOrEmptyWhenNull<std::shared_ptr<NonMACEntity>>(container, "nonMACDiscounts");
    MAC = listOrEmptyWhenNull<std::shared_ptr<MACEntity>>(container, "macDiscounts");
    todaysTotal = container.decode<double>("todaysTotal");
    baseMonthlyPayment = container.decode<double>("baseMonthlyPayment");
    // An absent total reads as 0, so it cannot be told apart later from a real total of zero.
    baseTodaysTotal = container.decodeIfPresent<double>("baseTodaysTotal").value_or(0);
    finalMonthlyPayment = container.decode<double>("finalMonthlyPayment");
    portInDiscount = container.decodeIfPresent<bool>("portInDiscount").value_or(false);
}

DetailsItem::Item(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    itemID = container.decode<std::string>("itemId");
    // The key must be there; null or "" means in stock.
    auto status = container.decode<std::optional<std::string>>("inventoryStatus");
    // The status is read as text first because "" is not in the raw value table. For null or ""
    // the member keeps its initial value, inStock; "OUT_OF_STOCK" goes on to the second decode and
    // gives outOfStock.
    if (status && !status->empty()) {
        inventoryStatus = container.decode<InventoryStatus>("inventoryStatus");
    }
    // Unlike the product and item lists, this one may be empty; getPromotions then finds no
    // pricing and returns nothing.
    contractPricings = container.decode<std::vector<ContractPricing>>("contractPricings");
    // The characteristics are the one part of an item that may fail to decode without refusing it:
    // the item stays, with an empty list. Errors of other types still pass through.
    try {
        deviceCharacteristics = container.decodeNILArray<DeviceCharacteristics>("deviceCharacteristics", true);
    } catch (const veltro::DecodingError&) {
        deviceCharacteristics.clear();
    }
}

SalesItemEntity::DeviceDetails::Product::Product(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    productID = container.decode<std::string>("productId");
    defaultItemID = container.decode<std::string>("defaultItemId");
    allItems = nonEmptyList<DetailsItem>(container, "items", "Items array is empty.");
    // A copy, not a reference: later changes to `allItems` do not reach `item`. Taking the front
    // is valid because nonEmptyList has thrown on an empty list.
    item = allItems.front();
}

SalesItemEntity::DeviceDetails::DeviceDetails(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    groupID = container.decode<std::string>("groupId");
    defaultProductID = container.decode<std::string>("defaultProductId");
    allProducts = nonEmptyList<Product>(container, "products", "Products array is empty.");
    product = allProducts.front();
}

SalesItemEntity::SalesItemEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The list is a temporary that lives until the end of this statement, so its first group is
    // copied out here. The other groups are dropped after decoding.
    deviceDetails = nonEmptyList<DeviceDetails>(container, "deviceDetails", "Device details array is empty.").front();
}

using DetailsProduct = SalesItemEntity::DeviceDetails::Product;

// Returns a copy of the product with all its items, so changing the result leaves the group as it
// was.
std::optional<DetailsProduct> SalesItemEntity::DeviceDetails::getProduct(const std::string& productID) const {
    for (const auto& candidate : allProducts) {
        if (candidate.productID == productID) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<DetailsItem> SalesItemEntity::DeviceDetails::getItem(const std::string& itemID) const {
    for (const auto& candidate : allProducts) {
        for (const auto& each : candidate.allItems) {
            if (each.itemID == itemID) {
                return each;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<DetailsItem>> SalesItemEntity::DeviceDetails::getAllItems(
    const std::string& productID) const {
    if (auto found = getProduct(productID)) {
        return found->allItems;
    }
    return std::nullopt;
}

// Walks the products in the same order as getItem, so for an item id found in two products both
// methods settle on the earlier product.
std::optional<DetailsProduct> SalesItemEntity::DeviceDetails::getProductForItem(const std::string& itemID) const {
    for (const auto& candidate : allProducts) {
        if (std::any_of(candidate.allItems.begin(), candidate.allItems.end(),
                        [&](const DetailsItem& each) { return each.itemID == itemID; })) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool SalesItemEntity::DeviceDetails::itemInStock(const std::string& itemID) const {
    auto found = getItem(itemID);
    // Only outOfStock goes further; a preOrder item counts as in stock, as an unknown id does.
    if (!found || found->inventoryStatus != DetailsItem::InventoryStatus::outOfStock) {
        return true;
    }
    // The answer depends on the shared shopping session at the time of the call. For an
    // out-of-stock item "A", a reservation of "A" gives true; a reservation of "B", or none, gives
    // false.
    const auto& reservation = ShoppingEntity::shared()->quorvel;
    return reservation && reservation->reservedItemID == itemID;
}

std::vector<std::shared_ptr<SalesDiscountEntity>> SalesItemEntity::getPromotions(const std::string& contractID) const {
    // These are the pricings of the first product's first item, whatever the default ids name. A
    // contract offered only on another item is not found here; promotionsOf can be called with
    // that item's pricing instead.
    const auto& pricings = deviceDetails.product.item.contractPricings;
    auto pricing = std::find_if(pricings.begin(), pricings.end(), [&](const DetailsItem::ContractPricing& each) {
        return each.contractInfo.contractID == contractID;
    });
    if (pricing == pricings.end()) {
        return {};
    }
    return promotionsOf(*pricing);
}

std::vector<std::shared_ptr<SalesDiscountEntity>> SalesItemEntity::promotionsOf(
    const DetailsItem::ContractPricing& pricing) {
    // Puts both kinds of discount in one sortable list; exactly one of the two pointers is set in
    // each entry.
    struct Entry {
        std::int64_t priority;
        std::shared_ptr<MACEntity> credit;
        std::shared_ptr<NonMACEntity> discount;
    };
    // The largest value stands for a missing priority, which places such entries after those with
    // a smaller one.
    constexpr auto last = std::numeric_limits<std::int64_t>::max();
    std::vector<Entry> entries;
    for (const auto& credit : pricing.MAC) {
        entries.push_back({credit->displayPriority.value_or(last), credit, nullptr});
    }
    for (const auto& discount : pricing.nonMAC) {
        entries.push_back({discount->displayPriority.value_or(last), nullptr, discount});
    }
    // Credits were added first, and a stable sort keeps that order among equals; a plain sort
    // could mix them. Credits with priorities 2 and none and discounts with 1 and 2 come out as
    // discount 1, credit 2, discount 2, credit none.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    std::vector<std::shared_ptr<SalesDiscountEntity>> promotions;
    for (const auto& entry : entries) {
        // An entry for which no wrapper is made is left out, so the result can be shorter than the
        // two lists together.
        if (auto wrapped = SalesDiscountEntity::make(entry.credit, entry.discount)) {
            promotions.push_back(std::move(wrapped));
        }
    }
    return promotions;
}

} // namespace rizirara
