#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// One raw-value table per enumeration. Specialise RawValues<E> with
//   static constexpr std::array<std::pair<E, R>, N> table{{...}};
// listing every case in declaration order; R is std::string_view or an integer.
// A case compares and hashes as the enumeration value itself, not as its raw
// value: the raw values of a table are distinct, so two cases are equal
// exactly when their raw values are, and a hash is only ever compared with
// the hash of another case of the same type, never with one of a text.
template <typename E>
struct RawValues;

template <typename E>
constexpr auto rawValue(E value) {
    for (const auto& entry : RawValues<E>::table) {
        if (entry.first == value) {
            return entry.second;
        }
    }
    return decltype(RawValues<E>::table[0].second){};
}

// The case whose raw value equals `raw` exactly (case-sensitive), or nothing.
template <typename E, typename R>
constexpr std::optional<E> fromRawValue(const R& raw) {
    for (const auto& entry : RawValues<E>::table) {
        if (entry.second == raw) {
            return entry.first;
        }
    }
    return std::nullopt;
}

// Every case in declaration order.
template <typename E>
constexpr auto allCases() {
    std::array<E, RawValues<E>::table.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i] = RawValues<E>::table[i].first;
    }
    return cases;
}

} // namespace veltro
