#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// One service (protection SOC) that can be sold with the chosen device and contract.
class LookupServiceEntity : public veltro::BaseEntity {
public:
    // The status a service is sent to the cart with ("new" is a keyword here).
    enum class ServiceCartStatus { new_ };

    explicit LookupServiceEntity(const veltro::Decoder& decoder);

    const std::string serviceSOCSKU;
    const float socFinalPrice;
    const bool preselect;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::LookupServiceEntity::ServiceCartStatus> {
    using S = rizirara::LookupServiceEntity::ServiceCartStatus;
    static constexpr std::array<std::pair<S, std::string_view>, 1> table{{
        {S::new_, "NEW"},
    }};
};
