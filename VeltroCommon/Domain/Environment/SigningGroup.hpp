#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Environments that share the gateway and push-registration signing keys, the
// keyed-hash key record and the survey identifiers. The raw values name the
// groups in the build settings.
enum class SigningGroup {
    QA,
    production,
};

template <>
struct RawValues<SigningGroup> {
    static constexpr std::array<std::pair<SigningGroup, std::string_view>, 2> table{{
        {SigningGroup::QA, "QA"},
        {SigningGroup::production, "production"},
    }};
};

} // namespace veltro
