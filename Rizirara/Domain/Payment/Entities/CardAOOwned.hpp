#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// Whether a card belongs to the account owner, as a stored method carries it:
// the texts "true", "false" and "undefined" (request bodies carry a Boolean).
enum class CardAOOwned {
    isTrue,
    isFalse,
    undefined,
};

// The enumeration's static conversions; a C++ enumeration can have no
// members, so they stand on a struct beside it. The cases `true` and
// `false` are named isTrue and isFalse, those words being reserved.
struct CardAOOwnedConversion {
    // true, false, or nothing for undefined.
    static std::optional<bool> convertToBool(CardAOOwned value);
    // Nothing becomes undefined, so the three states survive a round trip.
    static CardAOOwned convertToEnum(std::optional<bool> value);
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CardAOOwned> {
    using E = rizirara::CardAOOwned;
    static constexpr std::array<std::pair<E, std::string_view>, 3> table{{
        {E::isTrue, "true"},
        {E::isFalse, "false"},
        {E::undefined, "undefined"},
    }};
};
} // namespace veltro
