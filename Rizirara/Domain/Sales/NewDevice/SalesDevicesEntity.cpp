/*
 * Reads the top-devices answer into a list that keeps the order and a map that finds a group by
 * id, both pointing to the same group objects. Rearranging afterwards touches only the list.
 */
#include "Rizirara/Domain/Sales/NewDevice/SalesDevicesEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<SalesDevicesEntity> SalesDevicesEntity::parse(const std::string& data) {
    auto object = JSONFieldReader::objectBody(data);
    return object ? fromJSONData(*object) : nullptr;
}

std::shared_ptr<SalesDevicesEntity> SalesDevicesEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto record = std::make_shared<SalesDevicesEntity>();
    record->reservedItemID_ = JSONFieldReader::string(jsonData, "reservedItemId");
    for (const auto& entry : JSONFieldReader::list(jsonData, "topDevices")) {
        if (!entry.is_object()) {
            continue;
        }
        if (auto group = SalesGroupEntity::fromJSONData(entry)) {
            record->deviceList.push_back(group);
            // For ids A, B, A the list holds three groups and the map two, with A pointing to the
            // third group.
            record->devices[group->groupId] = group;
        }
    }
    if (record->devices.empty()) {
        return nullptr;
    }
    return record;
}

// With ids A, B, C, B and a request for B, the list becomes B, A, C, and the B kept is the earlier
// one. An unknown id leaves the order unchanged.
void SalesDevicesEntity::rearrange(const std::string& groupID) {
    std::vector<std::shared_ptr<SalesGroupEntity>> arranged;
    std::shared_ptr<SalesGroupEntity> match;
    for (const auto& group : deviceList) {
        if (group->groupId != groupID) {
            arranged.push_back(group);
        } else if (!match) {
            match = group;
        }
    }
    if (match) {
        arranged.insert(arranged.begin(), match);
    }
    // Nothing is arranged only when the list was empty to begin with, so this never empties a
    // filled list.
    if (!arranged.empty()) {
        deviceList = std::move(arranged);
    }
}

} // namespace rizirara
