#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The device kind of a line by its gateway code.
enum class CareDeviceType {
    smartphone,
    featurephone,
    tablet,
    watch,
    watchWithSIM,
    mobileBroadBand,
    // A device of the carrier's own brand ("NODTVC"). The features that read
    // it know the same case by a second name; one case stands for both
    // names, under the subscriber record's own.
    kestrane,
    router,
    other,
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CareDeviceType> {
    static constexpr std::array<std::pair<rizirara::CareDeviceType, std::string_view>, 9> table{{
        {rizirara::CareDeviceType::smartphone, "SMRTPH"},
        {rizirara::CareDeviceType::featurephone, "FTRPH"},
        {rizirara::CareDeviceType::tablet, "TABLET"},
        {rizirara::CareDeviceType::watch, "CDWVOI"},
        {rizirara::CareDeviceType::watchWithSIM, "CDNVOI"},
        {rizirara::CareDeviceType::mobileBroadBand, "MBB"},
        {rizirara::CareDeviceType::kestrane, "NODTVC"},
        {rizirara::CareDeviceType::router, "ROUTER"},
        {rizirara::CareDeviceType::other, "other"},
    }};
};
} // namespace veltro
