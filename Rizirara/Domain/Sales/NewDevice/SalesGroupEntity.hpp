#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/NewDevice/SalesProductDefaultItemsEntity.hpp"

namespace rizirara {

// One device group of the top-devices answer.
class SalesGroupEntity : public veltro::BaseEntity {
public:
    // Nothing when a "products" entry is not an object or no product is left.
    static std::shared_ptr<SalesGroupEntity> fromJSONData(const nlohmann::json& jsonData);

    std::string groupId;
    std::string defaultProductId;
    // Every product in answer order.
    std::vector<std::shared_ptr<SalesProductDefaultItemsEntity>> productList;
    // The same products by id; of two with one id the later one stands here.
    std::map<std::string, std::shared_ptr<SalesProductDefaultItemsEntity>> products;
};

} // namespace rizirara
