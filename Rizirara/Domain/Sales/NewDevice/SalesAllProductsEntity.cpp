/*
 * Reads a device group with all its products from a catalogue answer and finds products in it by
 * product id or by item id. Parsing goes from the body text to a JSON object, then to the first
 * group, then to its products through SalesProductEntity. The look-ups depend on the parsing step
 * storing no null product.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesAllProductsEntity.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

std::shared_ptr<SalesAllProductsEntity> SalesAllProductsEntity::parse(const std::string& data) {
    auto object = JSONFieldReader::objectBody(data);
    return object ? fromJSONData(*object) : nullptr;
}

std::shared_ptr<SalesAllProductsEntity> SalesAllProductsEntity::fromJSONData(const nlohmann::json& jsonData) {
    const auto groups = JSONFieldReader::list(jsonData, "deviceDetails");
    if (groups.empty() || !groups.front().is_object()) {
        return nullptr;
    }
    // This refers into `groups`, which therefore has to stay in scope until the products are read.
    const auto& group = groups.front();
    auto record = std::make_shared<SalesAllProductsEntity>();
    record->groupId = JSONFieldReader::string(group, "groupId").value_or("");
    record->defaultProductId = JSONFieldReader::string(group, "defaultProductId").value_or("");
    for (const auto& entry : JSONFieldReader::list(group, "products")) {
        if (!entry.is_object()) {
            continue;
        }
        // A product that gives no record costs only itself. Of three products whose second has no
        // item ids, the first and third are kept; if none reads, the record is still returned,
        // with an empty list.
        if (auto product = SalesProductEntity::fromJSONData(entry)) {
            record->products.push_back(std::move(product));
        }
    }
    return record;
}

// The result shares the stored product rather than copying it, so a change made through it shows
// in the record.
std::shared_ptr<SalesProductEntity> SalesAllProductsEntity::getSalesProductEntity(const std::string& productID) const {
    auto found = std::find_if(products.begin(), products.end(),
                              [&](const auto& product) { return product->productId == productID; });
    return found == products.end() ? nullptr : *found;
}

// If product "P1" holds items "a" and "b" and "P2" holds "b" and "c", asking for "b" gives "P1".
std::shared_ptr<SalesProductEntity> SalesAllProductsEntity::getSalesProductEntityForItemID(
    const std::string& itemID) const {
    auto found = std::find_if(products.begin(), products.end(), [&](const auto& product) {
        return std::find(product->items.begin(), product->items.end(), itemID) != product->items.end();
    });
    return found == products.end() ? nullptr : *found;
}

} // namespace rizirara
