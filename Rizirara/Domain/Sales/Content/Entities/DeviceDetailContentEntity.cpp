/*
 * Builds a device group's record from JSON and answers lookups on it by product or SKU id. Parsing
 * runs downwards from the body to the group, its products, and their specifications and SKUs, and
 * each level reports failure by an empty result instead of an exception of its own. The level
 * above then decides: lists skip a failed entry, whereas a missing required field ends the record
 * it belongs to. Lookups scan the lists in document order and change nothing.
 */
#include "Rizirara/Domain/Sales/Content/Entities/DeviceDetailContentEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

using DetailProduct = DeviceDetailContentEntity::DeviceContentEntity;
using Sku = DetailProduct::ColorSKUDataEntity;

std::optional<DetailProduct::TechSpecEntity> DetailProduct::TechSpecEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto title = JSONFieldReader::string(jsonData, "specTitle");
    auto value = JSONFieldReader::string(jsonData, "specValue");
    if (!title || !value) {
        return std::nullopt;
    }
    return TechSpecEntity{std::move(*title), std::move(*value)};
}

std::optional<Sku> Sku::fromJSONData(const nlohmann::json& jsonData) {
    auto color = JSONFieldReader::string(jsonData, "color");
    auto ensembleId = JSONFieldReader::string(jsonData, "ensembleId");
    auto hexCode = JSONFieldReader::string(jsonData, "hexcode");
    auto imagePath = JSONFieldReader::string(jsonData, "skuImagePath");
    // The ship date is left out of this test on purpose of the record's rule: a SKU without one is
    // still kept.
    if (!color || !ensembleId || !hexCode || !imagePath) {
        return std::nullopt;
    }
    // Three cases end in two results: no readable date gives empty text, the literal
    // "String.class" is cleared to the same, and other text such as "Ships today" stays as it is.
    std::string shipDate = JSONFieldReader::string(jsonData, "currentShipDate").value_or("");
    if (shipDate == "String.class") {
        shipDate.clear();
    }
    // The values are matched to fields by position and all are strings, so reordering the struct's
    // fields would compile and silently mix them up.
    return Sku{std::move(*color), std::move(*ensembleId), std::move(*hexCode), std::move(*imagePath),
               std::move(shipDate)};
}

std::optional<DetailProduct> DetailProduct::fromJSONData(const nlohmann::json& jsonData) {
    auto deviceId = JSONFieldReader::string(jsonData, "deviceId");
    auto storage = JSONFieldReader::wholeNumber(jsonData, "storageUnit");
    auto storageValue = JSONFieldReader::string(jsonData, "storageValue");
    auto description = JSONFieldReader::string(jsonData, "deviceLongDescription");
    auto inTheBox = JSONFieldReader::string(jsonData, "whatInTheBox");
    auto specs = JSONFieldReader::objects(jsonData, "techSpecList");
    auto skus = JSONFieldReader::objects(jsonData, "skuColorData");
    // Both lists must be readable but may be empty, so a product with no SKUs passes; getProduct
    // can find it, while getProductForItem cannot.
    if (!deviceId || !storage || !storageValue || !description || !inTheBox || !specs || !skus) {
        return std::nullopt;
    }
    DetailProduct product;
    product.deviceId = std::move(*deviceId);
    // Kept as text, so a storageUnit of 128 becomes "128"; storageValue is read from its own key
    // and not derived from this number.
    product.storageUnit = std::to_string(*storage);
    product.storageValue = std::move(*storageValue);
    product.deviceLongDescription = std::move(*description);
    product.whatInTheBox = std::move(*inTheBox);
    for (const auto& object : *specs) {
        if (auto spec = TechSpecEntity::fromJSONData(object)) {
            product.techSpecList.push_back(std::move(*spec));
        }
    }
    for (const auto& object : *skus) {
        if (auto sku = Sku::fromJSONData(object)) {
            product.colorSKUDataList.push_back(std::move(*sku));
        }
    }
    return product;
}

std::shared_ptr<DeviceDetailContentEntity> DeviceDetailContentEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromJSONData(*json) : nullptr;
}

std::shared_ptr<DeviceDetailContentEntity> DeviceDetailContentEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto groupId = JSONFieldReader::string(jsonData, "groupId");
    auto groupName = JSONFieldReader::string(jsonData, "groupName");
    auto products = JSONFieldReader::objects(jsonData, "deviceDetails");
    // An empty product list is refused here, before an entity is allocated.
    if (!groupId || !groupName || !products || products->empty()) {
        return nullptr;
    }
    // The default constructor is private, which std::make_shared could not call; new works because
    // this is a member function.
    std::shared_ptr<DeviceDetailContentEntity> entity(new DeviceDetailContentEntity());
    for (const auto& object : *products) {
        if (auto product = DetailProduct::fromJSONData(object)) {
            entity->deviceContentEntities.push_back(std::move(*product));
        }
    }
    // Catches a list that had entries of which none could be read. With three products and one
    // unreadable, the record is made with the other two.
    if (entity->deviceContentEntities.empty()) {
        return nullptr;
    }
    entity->groupId = std::move(*groupId);
    entity->groupName = std::move(*groupName);
    return entity;
}

// Walks in the same order as getProductForItem, so for one id the SKU given here belongs to the
// product given there.
std::optional<Sku> DeviceDetailContentEntity::getSku(const std::string& itemId) const {
    for (const auto& product : deviceContentEntities) {
        for (const auto& sku : product.colorSKUDataList) {
            if (sku.ensembleId == itemId) {
                return sku;
            }
        }
    }
    return std::nullopt;
}

// If products A and B both list the id "s2" and A comes first, the answer is A, copied with all
// its SKUs and not just the matching one.
std::optional<DetailProduct> DeviceDetailContentEntity::getProductForItem(const std::string& itemId) const {
    for (const auto& product : deviceContentEntities) {
        for (const auto& sku : product.colorSKUDataList) {
            if (sku.ensembleId == itemId) {
                return product;
            }
        }
    }
    return std::nullopt;
}

// Only the first product with the id is searched. Should two products share a deviceId and the SKU
// sit in the second, the result is empty.
std::optional<Sku> DeviceDetailContentEntity::getSku(const std::string& productId, const std::string& itemId) const {
    auto product = getProduct(productId);
    if (!product) {
        return std::nullopt;
    }
    for (const auto& sku : product->colorSKUDataList) {
        if (sku.ensembleId == itemId) {
            return sku;
        }
    }
    return std::nullopt;
}

std::optional<DetailProduct> DeviceDetailContentEntity::getProduct(const std::string& productId) const {
    for (const auto& product : deviceContentEntities) {
        if (product.deviceId == productId) {
            return product;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
