/*
 * Reads a product's two ids from a JSON object and always returns a record, which lets
 * SalesGroupEntity use the result without a null check.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesProductDefaultItemsEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<SalesProductDefaultItemsEntity> SalesProductDefaultItemsEntity::fromJSONData(
    const nlohmann::json& jsonData) {
    auto product = std::make_shared<SalesProductDefaultItemsEntity>();
    product->productId = JSONFieldReader::string(jsonData, "productId").value_or("");
    product->defaultItemId = JSONFieldReader::string(jsonData, "defaultItemId").value_or("");
    return product;
}

} // namespace rizirara
