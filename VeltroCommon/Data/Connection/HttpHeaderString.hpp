#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Header field names the framework writes.
enum class HttpHeaderString { CONTENT_TYPE, CONTENT_LENGTH, AUTHORIZATION };

template <>
struct RawValues<HttpHeaderString> {
    static constexpr std::array<std::pair<HttpHeaderString, std::string_view>, 3> table{{
        {HttpHeaderString::CONTENT_TYPE, "Content-Type"},
        {HttpHeaderString::CONTENT_LENGTH, "Content-Length"},
        {HttpHeaderString::AUTHORIZATION, "Authorization"},
    }};
};

} // namespace veltro
