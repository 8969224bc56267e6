#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The catalogue texts of a set of items: device groups, their products (one
// storage size each) and the products' items (one colour each, named by an
// ensemble id, the item id of the gateway's catalogue). Decoded all or
// nothing; lookups compare whole texts exactly and return copies.
class DevicesContentEntity : public veltro::BaseEntity {
public:
    // Property filters of the catalogue request.
    enum class Filters { ensembleID, imagePath };

    struct Device {
        struct Product {
            struct Item {
                Item(std::string ensembleID, std::optional<std::vector<std::string>> image,
                     std::optional<std::string> hexCode, std::optional<std::string> color,
                     std::optional<std::string> currentShipDate, std::optional<std::string> title,
                     std::optional<std::string> skuImagePath);
                explicit Item(const veltro::Decoder& decoder);

                std::string ensembleID;                          // "ensembleId"
                std::optional<std::vector<std::string>> image;   // "image"
                std::optional<std::string> hexCode;              // "hexcode"
                std::optional<std::string> color;                // "color"
                std::optional<std::string> currentShipDate;      // "currentShipDate"
                std::optional<std::string> title;                // "title"
                std::optional<std::string> skuImagePath;         // "skuImagePath"
            };

            struct TechSpecList {
                TechSpecList(std::string specValue, std::string specTitle)
                    : specValue(std::move(specValue)), specTitle(std::move(specTitle)) {}
                explicit TechSpecList(const veltro::Decoder& decoder);

                std::string specValue;
                std::string specTitle;
            };

            Product(std::optional<std::int64_t> storageValue, std::vector<Item> items,
                    std::optional<std::string> storageUnit, std::optional<std::string> deviceLongDescription,
                    std::optional<std::string> whatInTheBox, std::optional<std::vector<TechSpecList>> techSpecList,
                    std::optional<std::string> deviceID);
            explicit Product(const veltro::Decoder& decoder);

            // The storage size as decimal text; "0" when there is none.
            std::string getStorageValue() const;

            // The storage keys cross the field names: the number comes from
            // "storageUnit", the unit text from "storageValue".
            std::optional<std::int64_t> storageValue;
            std::vector<Item> items;                       // "skuColorData"
            std::optional<std::string> storageUnit;
            std::optional<std::string> deviceLongDescription;
            std::optional<std::string> whatInTheBox;
            std::optional<std::vector<TechSpecList>> techSpecList;
            std::optional<std::string> deviceID;           // "deviceId"
        };

        Device(std::vector<Product> product, std::string groupName, std::string reviewCount,
               std::string averageRating, std::string groupID);
        explicit Device(const veltro::Decoder& decoder);

        std::vector<Product> product;  // "deviceDetails"
        std::string groupName;
        std::string reviewCount;       // "reviewcount"
        std::string averageRating;     // "averagerating"
        std::string groupID;           // "groupId"
    };

    explicit DevicesContentEntity(const veltro::Decoder& decoder);

    const std::vector<Device>& devices() const { return devices_; }

    // The first group holding an item with that ensemble id.
    virtual std::optional<Device> getDevice(const std::string& itemID) const;
    // The first product, across all groups, whose present device id equals it.
    virtual std::optional<Device::Product> getProduct(const std::string& productId) const;
    // The first product holding an item with that ensemble id. Named apart
    // from getProduct: both lookups take one text, so they cannot share a name.
    virtual std::optional<Device::Product> getProductForItem(const std::string& itemID) const;
    // The first item with that ensemble id.
    virtual std::optional<Device::Product::Item> getItem(const std::string& itemID) const;

private:
    std::vector<Device> devices_;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::DevicesContentEntity::Filters> {
    using F = rizirara::DevicesContentEntity::Filters;
    static constexpr std::array<std::pair<F, std::string_view>, 2> table{{
        {F::ensembleID, "ensembleId"},
        {F::imagePath, "skuImagePath"},
    }};
};
} // namespace veltro
