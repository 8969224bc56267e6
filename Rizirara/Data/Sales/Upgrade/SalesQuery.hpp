#pragma once

#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

namespace rizirara {

// Query parameters that the sales data stores append after an endpoint's own.
struct SalesQuery {
    // "&name=" and the value, percent-encoded as one query value.
    static std::string parameter(std::string_view name, const std::string& value) {
        return "&" + std::string(name) + "=" + veltro::URLComponents::encodeQueryComponent(value);
    }
};

} // namespace rizirara
