#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The catalogue answer for one device item: the device group it belongs to,
// with every product, item, contract pricing and discount.
class SalesItemEntity : public veltro::BaseEntity {
public:
    // One device group (one model).
    struct DeviceDetails {
        // One product of the group (one storage size).
        struct Product {
            // One sellable item of a product (one colour).
            struct Item {
                enum class InventoryStatus { outOfStock, preOrder, inStock };
                enum class DeviceCharacteristics { participateInPortInDiscount };

                // One way to buy the item.
                struct ContractPricing {
                    struct ContractInfo {
                        explicit ContractInfo(const veltro::Decoder& decoder);

                        std::string contractID;
                        bool tradeInRequired = false;
                        std::optional<std::string> offerGroupCode;
                        std::optional<std::string> promoCode;
                    };

                    explicit ContractPricing(const veltro::Decoder& decoder);

                    ContractInfo contractInfo;
                    std::vector<std::shared_ptr<NonMACEntity>> nonMAC;
                    std::vector<std::shared_ptr<MACEntity>> MAC;
                    double todaysTotal = 0;
                    double baseMonthlyPayment = 0;
                    double baseTodaysTotal = 0;
                    double finalMonthlyPayment = 0;
                    bool portInDiscount = false;
                };

                Item() = default;
                explicit Item(const veltro::Decoder& decoder);

                std::string itemID;
                InventoryStatus inventoryStatus = InventoryStatus::inStock;
                std::vector<ContractPricing> contractPricings;
                std::vector<DeviceCharacteristics> deviceCharacteristics;
            };

            Product() = default;
            // An empty "items" list fails the decode ("Items array is empty.").
            explicit Product(const veltro::Decoder& decoder);

            std::string productID;
            std::string defaultItemID;
            // The first of `allItems`, whatever `defaultItemID` names.
            Item item;
            std::vector<Item> allItems;
        };

        DeviceDetails() = default;
        // An empty "products" list fails the decode ("Products array is empty.").
        explicit DeviceDetails(const veltro::Decoder& decoder);

        std::string groupID;
        std::string defaultProductID;
        // The first of `allProducts`, whatever `defaultProductID` names.
        Product product;
        std::vector<Product> allProducts;

        // Look-ups by exact id, in answer order; the first match wins.
        std::optional<Product> getProduct(const std::string& productID) const;
        // Over the items of all products, the earlier product first.
        std::optional<Product::Item> getItem(const std::string& itemID) const;
        // Nothing (not an empty list) when no product has the id.
        std::optional<std::vector<Product::Item>> getAllItems(const std::string& productID) const;
        std::optional<Product> getProductForItem(const std::string& itemID) const;
        // False only for an out-of-stock item that is not the item reserved
        // in the shopping session; an unknown item counts as in stock.
        bool itemInStock(const std::string& itemID) const;
    };

    // Every group of "deviceDetails" must decode; the record keeps the first.
    // An empty list fails the decode.
    explicit SalesItemEntity(const veltro::Decoder& decoder);

    // The discounts of the default item's first pricing of that contract, by
    // ascending display priority (none last; credits before discounts when
    // equal). Empty when the default item has no such pricing.
    virtual std::vector<std::shared_ptr<SalesDiscountEntity>> getPromotions(const std::string& contractID) const;
    // The credits and discounts of one pricing, in the same order.
    static std::vector<std::shared_ptr<SalesDiscountEntity>> promotionsOf(
        const DeviceDetails::Product::Item::ContractPricing& pricing);

    DeviceDetails deviceDetails;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::SalesItemEntity::DeviceDetails::Product::Item::InventoryStatus> {
    using S = rizirara::SalesItemEntity::DeviceDetails::Product::Item::InventoryStatus;
    static constexpr std::array<std::pair<S, std::string_view>, 3> table{{
        {S::outOfStock, "OUT_OF_STOCK"},
        {S::preOrder, "BACK_PRE_ORDER"},
        {S::inStock, "IN_STOCK"},
    }};
};

template <>
struct veltro::RawValues<rizirara::SalesItemEntity::DeviceDetails::Product::Item::DeviceCharacteristics> {
    using C = rizirara::SalesItemEntity::DeviceDetails::Product::Item::DeviceCharacteristics;
    static constexpr std::array<std::pair<C, std::string_view>, 1> table{{
        {C::participateInPortInDiscount, "PARTICIPATES_IN_PORT_IN_DISCOUNT"},
    }};
};
