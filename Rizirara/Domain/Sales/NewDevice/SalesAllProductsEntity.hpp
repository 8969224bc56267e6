#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/NewDevice/SalesProductEntity.hpp"

namespace rizirara {

// Every product of an item's device group, read from the first entry of
// "deviceDetails"; products that do not read are skipped.
class SalesAllProductsEntity : public veltro::BaseEntity {
public:
    // Nothing unless the body is a JSON object that gives a record.
    static std::shared_ptr<SalesAllProductsEntity> parse(const std::string& data);
    // Nothing when "deviceDetails" is empty or its first entry is not an object.
    static std::shared_ptr<SalesAllProductsEntity> fromJSONData(const nlohmann::json& jsonData);

    // The first product of that id.
    virtual std::shared_ptr<SalesProductEntity> getSalesProductEntity(const std::string& productID) const;
    // The first product holding the item.
    virtual std::shared_ptr<SalesProductEntity> getSalesProductEntityForItemID(const std::string& itemID) const;

    std::string groupId;
    std::string defaultProductId;
    std::vector<std::shared_ptr<SalesProductEntity>> products;
};

} // namespace rizirara
