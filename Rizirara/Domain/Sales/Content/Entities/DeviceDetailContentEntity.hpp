#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The detail texts of one device group, read member by member: a product,
// specification or colour SKU that does not read is dropped and its
// neighbours stay; the record needs its group id and name and at least one
// product. Lookups compare whole texts exactly and return copies. The sales
// content service reads and caches this document by an ensemble id
// (getDeviceDetailContents), but no screen asks for it: the device pages
// take their texts from the catalogue content.
class DeviceDetailContentEntity : public veltro::BaseEntity {
public:
    struct DeviceContentEntity {
        struct TechSpecEntity {
            static std::optional<TechSpecEntity> fromJSONData(const nlohmann::json& jsonData);

            std::string specTitle;
            std::string specValue;
        };

        struct ColorSKUDataEntity {
            static std::optional<ColorSKUDataEntity> fromJSONData(const nlohmann::json& jsonData);

            std::string color;
            std::string ensembleId;
            std::string hexCode;  // "hexcode"
            std::string skuImagePath;
            // Empty unless "currentShipDate" is text other than "String.class".
            std::string currentShipDate;
        };

        // Every key required with its JSON kind; "storageUnit" must be a whole
        // number and is kept as its decimal text.
        static std::optional<DeviceContentEntity> fromJSONData(const nlohmann::json& jsonData);

        std::string deviceId;
        std::string storageUnit;
        std::string storageValue;
        std::string deviceLongDescription;
        std::string whatInTheBox;
        std::vector<TechSpecEntity> techSpecList;
        std::vector<ColorSKUDataEntity> colorSKUDataList;  // "skuColorData"
    };

    // The body as a record; nothing unless it is a JSON object that makes one.
    static std::shared_ptr<DeviceDetailContentEntity> parse(const std::string& data);
    static std::shared_ptr<DeviceDetailContentEntity> fromJSONData(const nlohmann::json& jsonData);

    virtual ~DeviceDetailContentEntity() = default;

    // The first SKU, product by product, with that ensemble id.
    virtual std::optional<DeviceContentEntity::ColorSKUDataEntity> getSku(const std::string& itemId) const;
    // The product holding that first SKU.
    virtual std::optional<DeviceContentEntity> getProductForItem(const std::string& itemId) const;
    // The SKU with that ensemble id in the product getProduct(productId) gives only.
    virtual std::optional<DeviceContentEntity::ColorSKUDataEntity> getSku(const std::string& productId,
                                                                          const std::string& itemId) const;
    // The first product with that device id.
    virtual std::optional<DeviceContentEntity> getProduct(const std::string& productId) const;

    std::string groupId;
    std::string groupName;
    std::vector<DeviceContentEntity> deviceContentEntities;  // "deviceDetails"

private:
    DeviceDetailContentEntity() = default;
};

} // namespace rizirara
