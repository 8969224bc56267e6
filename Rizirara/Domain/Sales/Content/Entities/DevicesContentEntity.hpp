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
        // Each record's keys, in reading order; their texts are the raw values.
        enum class CodingKeys { product, groupName, reviewCount, averageRating, groupID };

        struct Product {
            enum class CodingKeys {
                storageValue,
                items,
                storageUnit,
                deviceLongDescription,
                whatInTheBox,
                techSpecList,
                deviceID,
            };

            struct Item {
                enum class CodingKeys { ensembleID, image, hexCode, color, currentShipDate, title, skuImagePath };

                Item(std::string ensembleID, std::optional<std::vector<std::string>> image,
                     std::optional<std::string> hexCode, std::optional<std::string> color,
                     std::optional<std::string> currentShipDate, std::optional<std::string> title,
                     std::optional<std::string> skuImagePath);
                explicit Item(const veltro::Decoder& decoder);

                std::string ensembleID;
                std::optional<std::vector<std::string>> image;
                std::optional<std::string> hexCode;
                std::optional<std::string> color;
                std::optional<std::string> currentShipDate;
                std::optional<std::string> title;
                std::optional<std::string> skuImagePath;
            };

            struct TechSpecList {
                enum class CodingKeys { specValue, specTitle };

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
            std::vector<Item> items;
            std::optional<std::string> storageUnit;
            std::optional<std::string> deviceLongDescription;
            std::optional<std::string> whatInTheBox;
            std::optional<std::vector<TechSpecList>> techSpecList;
            std::optional<std::string> deviceID;
        };

        Device(std::vector<Product> product, std::string groupName, std::string reviewCount,
               std::string averageRating, std::string groupID);
        explicit Device(const veltro::Decoder& decoder);

        std::vector<Product> product;
        std::string groupName;
        std::string reviewCount;
        std::string averageRating;
        std::string groupID;
    };

    // The document's one key, "devices", is read by name: a key enumeration
    // of the class would be private to it, and a key's text is looked up
    // outside the class (RawValues), which a private type does not allow.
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
struct RawValues<rizirara::DevicesContentEntity::Device::Product::Item::CodingKeys> {
    using K = rizirara::DevicesContentEntity::Device::Product::Item::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 7> table{{
        {K::ensembleID, "ensembleId"},
        {K::image, "image"},
        {K::hexCode, "hexcode"},
        {K::color, "color"},
        {K::currentShipDate, "currentShipDate"},
        {K::title, "title"},
        {K::skuImagePath, "skuImagePath"},
    }};
};
template <>
struct RawValues<rizirara::DevicesContentEntity::Device::Product::TechSpecList::CodingKeys> {
    using K = rizirara::DevicesContentEntity::Device::Product::TechSpecList::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 2> table{{
        {K::specValue, "specValue"},
        {K::specTitle, "specTitle"},
    }};
};
template <>
struct RawValues<rizirara::DevicesContentEntity::Device::Product::CodingKeys> {
    using K = rizirara::DevicesContentEntity::Device::Product::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 7> table{{
        {K::storageValue, "storageUnit"},
        {K::items, "skuColorData"},
        {K::storageUnit, "storageValue"},
        {K::deviceLongDescription, "deviceLongDescription"},
        {K::whatInTheBox, "whatInTheBox"},
        {K::techSpecList, "techSpecList"},
        {K::deviceID, "deviceId"},
    }};
};
template <>
struct RawValues<rizirara::DevicesContentEntity::Device::CodingKeys> {
    using K = rizirara::DevicesContentEntity::Device::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 5> table{{
        {K::product, "deviceDetails"},
        {K::groupName, "groupName"},
        {K::reviewCount, "reviewcount"},
        {K::averageRating, "averagerating"},
        {K::groupID, "groupId"},
    }};
};
template <>
struct RawValues<rizirara::DevicesContentEntity::Filters> {
    using F = rizirara::DevicesContentEntity::Filters;
    static constexpr std::array<std::pair<F, std::string_view>, 2> table{{
        {F::ensembleID, "ensembleId"},
        {F::imagePath, "skuImagePath"},
    }};
};
} // namespace veltro
