#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// View tags of the special text fields of a form; the meaning is per form.
enum class FieldMaskConstant {
    maskTag200,
    maskTag201,
    maskTag202,
    maskTag203,
    maskTag204,
};

template <>
struct RawValues<FieldMaskConstant> {
    static constexpr std::array<std::pair<FieldMaskConstant, int>, 5> table{{
        {FieldMaskConstant::maskTag200, 200},
        {FieldMaskConstant::maskTag201, 201},
        {FieldMaskConstant::maskTag202, 202},
        {FieldMaskConstant::maskTag203, 203},
        {FieldMaskConstant::maskTag204, 204},
    }};
};

} // namespace veltro
