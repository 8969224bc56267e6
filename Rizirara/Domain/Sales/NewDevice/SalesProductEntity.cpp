/*
 * Reads a product with the ids of its items, from body text or from an already parsed object, and
 * refuses one that ends up with no item.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesProductEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<SalesProductEntity> SalesProductEntity::parse(const std::string& data) {
    auto object = JSONFieldReader::objectBody(data);
    return object ? fromJSONData(*object) : nullptr;
}

std::shared_ptr<SalesProductEntity> SalesProductEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto product = std::make_shared<SalesProductEntity>();
    product->productId = JSONFieldReader::string(jsonData, "productId").value_or("");
    product->defaultItemId = JSONFieldReader::string(jsonData, "defaultItemId").value_or("");
    for (const auto& entry : JSONFieldReader::list(jsonData, "items")) {
        if (!entry.is_object()) {
            // An entry of the wrong type refuses the whole product, while an object without a
            // usable id is only passed over below.
            return nullptr;
        }
        auto itemID = JSONFieldReader::string(entry, "itemId").value_or("");
        if (!itemID.empty()) {
            product->items.push_back(std::move(itemID));
        }
    }
    // Checked after the loop, so a product whose entries all lack ids is refused like one with no
    // entries.
    if (product->items.empty()) {
        return nullptr;
    }
    return product;
}

} // namespace rizirara
