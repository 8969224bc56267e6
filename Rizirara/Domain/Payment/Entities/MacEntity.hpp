#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Constants/MACType.hpp"

namespace rizirara {

// One monthly adjustment code of the account: a recurring monthly credit with
// its discount amounts. Missing or null members take their defaults; a member
// of the wrong JSON type fails the code.
class MacEntity : public veltro::BaseEntity {
public:
    explicit MacEntity(const veltro::Decoder& decoder);

    float availableDiscount = 0;
    bool batchProcessInd = false;
    float currentDiscount = 0;
    std::int64_t duration = 0;
    bool isExisting = false;
    std::string mac;
    // Absent when any kind in the list is unknown.
    std::optional<std::vector<veltro::MACType>> macType;
};

} // namespace rizirara
