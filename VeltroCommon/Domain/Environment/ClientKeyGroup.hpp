#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Environments that share the client keys of the sign-in token kinds. The raw
// values name the groups in the build settings.
enum class ClientKeyGroup {
    development,
    RTB1,
    production,
};

template <>
struct RawValues<ClientKeyGroup> {
    static constexpr std::array<std::pair<ClientKeyGroup, std::string_view>, 3> table{{
        {ClientKeyGroup::development, "development"},
        {ClientKeyGroup::RTB1, "RTB1"},
        {ClientKeyGroup::production, "production"},
    }};
};

} // namespace veltro
