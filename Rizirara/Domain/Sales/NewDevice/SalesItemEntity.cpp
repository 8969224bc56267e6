#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"

namespace rizirara {

namespace {

// The decoded list; an empty one fails with `emptyMessage`.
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

using Item = SalesItemEntity::DeviceDetails::Product::Item;

Item::ContractPricing::ContractInfo::ContractInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    contractID = container.decode<std::string>("contractId");
    tradeInRequired = container.decode<bool>("tradeInRequired");
    offerGroupCode = container.decodeIfPresent<std::string>("offerGroupCode");
    promoCode = container.decodeIfPresent<std::string>("promoCode");
}

Item::ContractPricing::ContractPricing(const veltro::Decoder& decoder)
    : contractInfo(decoder.container().memberDecoder("contractInfo")) {
    auto container = decoder.container();
    nonMAC = listOrEmptyWhenNull<std::shared_ptr<NonMACEntity>>(container, "nonMACDiscounts");
    MAC = listOrEmptyWhenNull<std::shared_ptr<MACEntity>>(container, "macDiscounts");
    todaysTotal = container.decode<double>("todaysTotal");
    baseMonthlyPayment = container.decode<double>("baseMonthlyPayment");
    baseTodaysTotal = container.decodeIfPresent<double>("baseTodaysTotal").value_or(0);
    finalMonthlyPayment = container.decode<double>("finalMonthlyPayment");
    portInDiscount = container.decodeIfPresent<bool>("portInDiscount").value_or(false);
}

Item::Item(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    itemID = container.decode<std::string>("itemId");
    // The key must be there; null or "" means in stock.
    auto status = container.decode<std::optional<std::string>>("inventoryStatus");
    if (status && !status->empty()) {
        inventoryStatus = container.decode<InventoryStatus>("inventoryStatus");
    }
    contractPricings = container.decode<std::vector<ContractPricing>>("contractPricings");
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
    allItems = nonEmptyList<Item>(container, "items", "Items array is empty.");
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
    deviceDetails = nonEmptyList<DeviceDetails>(container, "deviceDetails", "Device details array is empty.").front();
}

} // namespace rizirara
