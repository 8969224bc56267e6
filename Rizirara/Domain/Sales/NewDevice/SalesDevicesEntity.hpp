#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/NewDevice/SalesGroupEntity.hpp"

namespace rizirara {

// The top devices offered to a line: its groups, read key by key. Groups that
// do not read are skipped; an answer without any group gives no record.
class SalesDevicesEntity : public veltro::BaseEntity {
public:
    // Nothing unless the body is a JSON object that gives a record.
    static std::shared_ptr<SalesDevicesEntity> parse(const std::string& data);
    static std::shared_ptr<SalesDevicesEntity> fromJSONData(const nlohmann::json& jsonData);

    // Brings the first group of that id to the front of `deviceList`; further
    // groups of the id are dropped from it. `devices` is left as it is. No
    // screen asks for the top devices, so nothing in the program calls this.
    virtual void rearrange(const std::string& groupID);

    // "reservedItemId" when it is a text.
    const std::optional<std::string>& reservedItemID() const { return reservedItemID_; }

    // Every group in answer order.
    std::vector<std::shared_ptr<SalesGroupEntity>> deviceList;
    // The same groups by id; of two with one id the later one stands here.
    std::map<std::string, std::shared_ptr<SalesGroupEntity>> devices;

private:
    std::optional<std::string> reservedItemID_;
};

} // namespace rizirara
