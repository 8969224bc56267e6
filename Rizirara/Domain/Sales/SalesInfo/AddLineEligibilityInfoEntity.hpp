/*
 * Holds the add-a-line answer as a nested record that can be decoded or built directly from its
 * two values.
 */
#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Whether the account may add a line.
class AddLineEligibilityInfoEntity : public veltro::BaseEntity {
public:
    struct AddLineEligibility {
        AddLineEligibility(std::string accountId, bool isEligible);
        explicit AddLineEligibility(const veltro::Decoder& decoder);

        std::string accountId;
        // Stays false until the decoding constructor has read the flag.
        bool isEligible = false;
    };

    explicit AddLineEligibilityInfoEntity(const veltro::Decoder& decoder);

    AddLineEligibility addLineEligibility;
};

} // namespace rizirara
