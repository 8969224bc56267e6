#pragma once

#include <string_view>

#include "VeltroCommon/Domain/Environment/EnvironmentGroup.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The key of an environment; it decides the environment's group.
enum class EnvironmentKey {
    dev1,
    dev2,
    st1,
    st2,
    rtb1,
    astage,
    qaprod,
    prod,
    stage,
};

template <>
struct RawValues<EnvironmentKey> {
    static constexpr std::array<std::pair<EnvironmentKey, std::string_view>, 9> table{{
        {EnvironmentKey::dev1, "DEV1"},
        {EnvironmentKey::dev2, "DEV2"},
        {EnvironmentKey::st1, "ST1"},
        {EnvironmentKey::st2, "ST2"},
        {EnvironmentKey::rtb1, "RTB1"},
        {EnvironmentKey::astage, "ASTAGE"},
        {EnvironmentKey::qaprod, "QAPROD"},
        {EnvironmentKey::prod, "PROD"},
        {EnvironmentKey::stage, "STAGE"},
    }};
};

// The group whose keys and identifiers an environment of this key uses.
constexpr EnvironmentGroup environmentGroup(EnvironmentKey key) {
    switch (key) {
    case EnvironmentKey::dev1:
    case EnvironmentKey::dev2:
    case EnvironmentKey::st1:
    case EnvironmentKey::st2:
    case EnvironmentKey::rtb1:
        return EnvironmentGroup::test;
    case EnvironmentKey::astage:
    case EnvironmentKey::qaprod:
    case EnvironmentKey::prod:
    case EnvironmentKey::stage:
        return EnvironmentGroup::production;
    }
    return EnvironmentGroup::production;
}

} // namespace veltro
