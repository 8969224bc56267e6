#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Named HTTP statuses that repositories and screens compare with.
// temporaryRedirect is 302 and permanentRedirect 301.
enum class HttpStatusCode {
    badRequest,
    authorizationFailed,
    forbidden,
    notFound,
    unprocessableEntity,
    temporaryRedirect,
    permanentRedirect,
    partialSuccess,
};

template <>
struct RawValues<HttpStatusCode> {
    static constexpr std::array<std::pair<HttpStatusCode, int>, 8> table{{
        {HttpStatusCode::badRequest, 400},
        {HttpStatusCode::authorizationFailed, 401},
        {HttpStatusCode::forbidden, 403},
        {HttpStatusCode::notFound, 404},
        {HttpStatusCode::unprocessableEntity, 422},
        {HttpStatusCode::temporaryRedirect, 302},
        {HttpStatusCode::permanentRedirect, 301},
        {HttpStatusCode::partialSuccess, 207},
    }};
};

} // namespace veltro
