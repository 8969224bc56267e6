/*
 * Reads one top-devices group, storing each product in both an ordered list and a map by id.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesGroupEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<SalesGroupEntity> SalesGroupEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto group = std::make_shared<SalesGroupEntity>();
    group->groupId = JSONFieldReader::string(jsonData, "groupId").value_or("");
    group->defaultProductId = JSONFieldReader::string(jsonData, "defaultProductId").value_or("");
    for (const auto& entry : JSONFieldReader::list(jsonData, "products")) {
        if (!entry.is_object()) {
            // One malformed entry refuses the whole group, which SalesDevicesEntity then skips;
            // SalesAllProductsEntity, by contrast, passes over only the entry.
            return nullptr;
        }
        auto product = SalesProductDefaultItemsEntity::fromJSONData(entry);
        group->productList.push_back(product);
        // Products without a readable id share one key here, so the list can be longer than the
        // map.
        group->products[product->productId] = product;
    }
    if (group->products.empty()) {
        return nullptr;
    }
    return group;
}

} // namespace rizirara
