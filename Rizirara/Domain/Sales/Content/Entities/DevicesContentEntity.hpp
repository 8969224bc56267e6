#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The catalogue content of one or more devices: device groups, their products
// (storage sizes) and the products' items (colours, named by ensemble id).
// Made only by decoding; read-only afterwards.
class DevicesContentEntity : public veltro::BaseEntity {
public:
    // The properties a device-content request may be limited to.
    enum class Filters { ensembleID, imagePath };

    struct Device {
        struct Product {
            struct Item {
                explicit Item(const veltro::Decoder& decoder);

                std::string ensembleID;  // "ensembleId"
                std::optional<std::vector<std::string>> image;
                std::optional<std::string> hexCode;  // "hexcode"
                std::optional<std::string> color;
                std::optional<std::string> currentShipDate;
                std::optional<std::string> title;
                std::optional<std::string> skuImagePath;
            };

            explicit Product(const veltro::Decoder& decoder);

            std::optional<std::int64_t> storageValue;  // "storageUnit"
            std::vector<Item> items;                   // "skuColorData"
            std::optional<std::string> storageUnit;    // "storageValue"
            std::optional<std::string> deviceLongDescription;
            std::optional<std::string> whatInTheBox;
            std::optional<std::string> deviceID;       // "deviceId"
        };

        explicit Device(const veltro::Decoder& decoder);

        std::vector<Product> product;  // "deviceDetails"
        std::string groupName;
        std::string reviewCount;       // "reviewcount"
        std::string averageRating;     // "averagerating"
        std::string groupID;           // "groupId"
    };

    explicit DevicesContentEntity(const veltro::Decoder& decoder);

    // The device group that holds an item with that ensemble id.
    virtual std::optional<Device> getDevice(const std::string& itemID) const;
    // The item with that ensemble id.
    virtual std::optional<Device::Product::Item> getItem(const std::string& itemID) const;

    std::vector<Device> devices;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::DevicesContentEntity::Filters> {
    using E = rizirara::DevicesContentEntity::Filters;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::ensembleID, "ensembleId"},
        {E::imagePath, "skuImagePath"},
    }};
};
} // namespace veltro
