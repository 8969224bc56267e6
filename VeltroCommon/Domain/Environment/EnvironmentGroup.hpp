#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The groups of environments that share signing keys and outside-service
// identifiers; the raw values name the groups in the build settings.
enum class EnvironmentGroup {
    test,
    production,
};

template <>
struct RawValues<EnvironmentGroup> {
    static constexpr std::array<std::pair<EnvironmentGroup, std::string_view>, 2> table{{
        {EnvironmentGroup::test, "test"},
        {EnvironmentGroup::production, "production"},
    }};
};

} // namespace veltro
