#pragma once

#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The kind of a device contract of a line.
enum class ContractType {
    zuvaLease,
    lease,
    loan,
    subsidy,
    fullPrice,
};

// The display text of the kind: the text of its localisation key, or the key
// itself when there is no translation.
// A free function, not a property of the kind, because a C++ enumeration
// can have no members.
std::string displayName(ContractType type);

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::ContractType> {
    static constexpr std::array<std::pair<rizirara::ContractType, std::string_view>, 5> table{{
        {rizirara::ContractType::zuvaLease, "ZUVALEASE"},
        {rizirara::ContractType::lease, "LEASE"},
        {rizirara::ContractType::loan, "LOAN"},
        {rizirara::ContractType::subsidy, "SUBSIDY"},
        {rizirara::ContractType::fullPrice, "FULLPRICE"},
    }};
};
