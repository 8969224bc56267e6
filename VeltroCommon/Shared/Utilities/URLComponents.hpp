#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltro {

// A URL reference split at its query and fragment, as the platform's URL
// components: a text that holds characters a URL may not hold (spaces, quotes,
// non-ASCII, a "%" without two hex digits...) or an invalid scheme or port
// does not parse. The text is checked by HttpURL::parseReference, so both
// accept the same URLs (the empty text included here).
class URLComponents {
public:
    static std::optional<URLComponents> parse(std::string_view text);

    // Replaces the query with the given items, each name and value
    // percent-encoded (see encodeQueryComponent).
    void setQueryItems(const std::vector<std::pair<std::string, std::string>>& items);

    std::string string() const;

    std::string beforeQuery;                 // scheme, authority and path
    std::optional<std::string> query;        // percent-encoded, without "?"
    std::optional<std::string> fragment;     // without "#"

    // Percent-encodes every byte outside the unreserved set (letters, digits,
    // "-", ".", "_", "~"), so that any server reads the name or value back as
    // it was: a "?" or "/" left as it is is refused by some servers before
    // they read the query, and "+" reads as a space in a form's encoding.
    static std::string encodeQueryComponent(std::string_view text);
};

} // namespace veltro
