#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// How an order reaches the customer: shipped home, picked up in a store, or
// the gateway's third code.
enum class DeviceDeliveryType { STH, PIS, HAL };

// One delivery option the gateway offers for the current cart.
class DeliveryOptionEntity : public veltro::BaseEntity {
public:
    explicit DeliveryOptionEntity(const veltro::Decoder& decoder);

    // The options of an answer body in order; nothing when any one does not
    // decode. Read through BaseEntity::parse like every other answer, so the
    // decoding error's one line goes to standard output rather than being
    // dropped: a refused option list is then as easy to trace as any other.
    static std::optional<std::vector<std::shared_ptr<DeliveryOptionEntity>>> list(const std::string& data);

    // Absent for null or an unknown code.
    std::optional<DeviceDeliveryType> deliveryType;
    // "" when the answer has none.
    std::optional<std::string> deliveryDescription;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::DeviceDeliveryType> {
    using T = rizirara::DeviceDeliveryType;
    static constexpr std::array<std::pair<T, std::string_view>, 3> table{{
        {T::STH, "STH"},
        {T::PIS, "PIS"},
        {T::HAL, "HAL"},
    }};
};
} // namespace veltro
