#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ButtonComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/SubscriberHeaderComponent.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltro {

// One A/B-test answer, and the run-long document the answers are merged
// into. An absent array (not loaded) differs from an empty one (loaded, nothing in it).
class ABTestEntity : public BaseEntity {
public:
    // The empty document: every array absent.
    ABTestEntity() = default;
    // A top-level object with the optional arrays "ctaComponent",
    // "buttonComponent" and "subscriberHeaderComponent"; any element that does
    // not decode fails the whole document.
    explicit ABTestEntity(const Decoder& decoder);

    // The document's keys, in the order they are read: each the field's name.
    enum class CodingKeys { ctaComponent, buttonComponent, subscriberHeaderComponent };

    std::optional<std::vector<CTAComponent>> ctaComponent;
    std::optional<std::vector<ButtonComponent>> buttonComponent;
    std::optional<std::vector<SubscriberHeaderComponent>> subscriberHeaderComponent;

    // The debug log's text.
    std::string description() const;
};

} // namespace veltro

template <>
struct veltro::RawValues<veltro::ABTestEntity::CodingKeys> {
    using K = veltro::ABTestEntity::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 3> table{{
        {K::ctaComponent, "ctaComponent"},
        {K::buttonComponent, "buttonComponent"},
        {K::subscriberHeaderComponent, "subscriberHeaderComponent"},
    }};
};
