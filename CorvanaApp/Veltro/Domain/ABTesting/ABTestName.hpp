#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

// The A/B tests of the landing pages; the raw value is the targeting
// location that answers the test.
enum class ABTestName { ctaTestName, buttonTestName, subscriberHeaderTestName };

} // namespace veltro

template <>
struct veltro::RawValues<veltro::ABTestName> {
    static constexpr std::array<std::pair<veltro::ABTestName, std::string_view>, 3> table{{
        {veltro::ABTestName::ctaTestName, "a1-test"},
        {veltro::ABTestName::buttonTestName, "a2-test"},
        {veltro::ABTestName::subscriberHeaderTestName, "a3-test"},
    }};
};
