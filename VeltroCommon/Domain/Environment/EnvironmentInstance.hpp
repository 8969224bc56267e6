#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Positions in the environment list; the default environment is the entry at
// the position of the build kind.
enum class EnvironmentInstance {
    PROD,
    DEV1,
    DEV2,
    ST1,
    ST2,
    RTB1,
    ASTAGE,
    STAGE,
    QAPROD,
};

template <>
struct RawValues<EnvironmentInstance> {
    static constexpr std::array<std::pair<EnvironmentInstance, int>, 9> table{{
        {EnvironmentInstance::PROD, 0},
        {EnvironmentInstance::DEV1, 1},
        {EnvironmentInstance::DEV2, 2},
        {EnvironmentInstance::ST1, 3},
        {EnvironmentInstance::ST2, 4},
        {EnvironmentInstance::RTB1, 5},
        {EnvironmentInstance::ASTAGE, 6},
        {EnvironmentInstance::STAGE, 7},
        {EnvironmentInstance::QAPROD, 8},
    }};
};

} // namespace veltro
