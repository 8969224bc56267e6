#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One product of a device group with the ids of its items.
class SalesProductEntity : public veltro::BaseEntity {
public:
    // Nothing unless the body is a JSON object that gives a record. Unused in
    // the program: products arrive inside the all-products answer.
    static std::shared_ptr<SalesProductEntity> parse(const std::string& data);
    // Nothing when an "items" entry is not an object or no item id is left
    // (items without a text id are skipped).
    static std::shared_ptr<SalesProductEntity> fromJSONData(const nlohmann::json& jsonData);

    std::string productId;
    std::string defaultItemId;
    // The non-empty item ids in answer order.
    std::vector<std::string> items;
};

} // namespace rizirara
