#pragma once

#include <memory>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One product of a top-devices group: its id and its default item id.
class SalesProductDefaultItemsEntity : public veltro::BaseEntity {
public:
    // Always a record; a missing or non-text id reads as "". A factory, as for
    // the other catalogue records, though this one never refuses: its group
    // holds it by shared pointer in both its list and its map.
    static std::shared_ptr<SalesProductDefaultItemsEntity> fromJSONData(const nlohmann::json& jsonData);

    std::string productId;
    std::string defaultItemId;
};

} // namespace rizirara
