#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace kzq {

// The kinds of record the framework collects. Any value other than the three
// named ones is an unknown type.
enum class KZQDataType : unsigned { unknown = 0, locationData = 1, deviceAndUser = 2, userActivities = 3 };

// The types the framework runs, in this order.
inline const std::vector<KZQDataType>& allowedDataTypes() {
    static const std::vector<KZQDataType> types{KZQDataType::locationData, KZQDataType::deviceAndUser,
                                                KZQDataType::userActivities};
    return types;
}

// "locationData", "deviceAndUser", "userActivities"; "unknown" for any other value.
std::string kzqDataTypeToString(KZQDataType type);
// The type named by the text, ignoring case and surrounding white space;
// unknown for anything else.
KZQDataType kzqDataTypeFromString(std::string_view text);

// The raw number of a type.
constexpr unsigned rawValue(KZQDataType type) { return static_cast<unsigned>(type); }

} // namespace kzq
