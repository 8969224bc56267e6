#pragma once

#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

namespace rizirara {

// Query parameters that the sales data stores append after an endpoint's own.
struct SalesQuery {
    // "&name=" and the value, percent-encoded as one query value. The values
    // come from other answers and the session (ids, codes): escaped, a "&",
    // "=" or "#" among them cannot add a parameter or cut the link, where set
    // in as they are they could; an id of letters and digits is unchanged.
    static std::string parameter(std::string_view name, const std::string& value) {
        return "&" + std::string(name) + "=" + veltro::URLComponents::encodeQueryComponent(value);
    }
};

} // namespace rizirara
