/*
 * Splits a URL reference into the part before the query, the query and the fragment, and joins
 * them again, so that a caller can replace the query and keep the rest.
 */
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"

namespace veltro {

std::optional<URLComponents> URLComponents::parse(std::string_view text) {
    auto url = HttpURL::parseReference(text);
    if (!url) {
        return std::nullopt;
    }
    URLComponents result;
    // Cuts at whichever of "?" and "#" comes first: "/a#b?c" keeps "/a", since a "?" after the "#"
    // belongs to the fragment.
    result.beforeQuery = std::string(text.substr(0, text.find_first_of("?#")));
    result.query = url->query();
    result.fragment = url->fragment();
    return result;
}

std::string URLComponents::encodeQueryComponent(std::string_view text) {
    return platform::PercentEncoding::encode(text, platform::PercentEncoding::isUnreserved);
}

void URLComponents::setQueryItems(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string encoded;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            encoded += '&';
        }
        encoded += encodeQueryComponent(items[i].first);
        encoded += '=';
        encoded += encodeQueryComponent(items[i].second);
    }
    // An empty list leaves a query that is present but empty, so string() still writes the "?".
    query = std::move(encoded);
}

std::string URLComponents::string() const {
    std::string out = beforeQuery;
    if (query) {
        out += '?';
        out += *query;
    }
    if (fragment) {
        out += '#';
        out += *fragment;
    }
    return out;
}

} // namespace veltro
