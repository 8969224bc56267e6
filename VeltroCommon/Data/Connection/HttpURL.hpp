#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// A URL reference split into its parts (RFC 3986). parse() accepts only texts
// made of URL characters (no blanks, controls, quotes or non-ASCII bytes; "%"
// only before two hexadecimal digits), so a parsed URL is safe to hand to the
// transport as it stands.
class HttpURL {
public:
    static std::optional<HttpURL> parse(std::string_view text);

    // As parse(), but the empty text is a valid (same-document) reference.
    static std::optional<HttpURL> parseReference(std::string_view text);

    // The text as given.
    const std::string& absoluteString() const { return text_; }

    const std::optional<std::string>& scheme() const { return scheme_; }
    // Host as written (letter case kept); empty when the URL has no authority.
    const std::string& host() const { return host_; }
    // The "user:password" part before "@" in the authority, when there is one.
    const std::optional<std::string>& userInfo() const { return userInfo_; }
    const std::optional<int>& port() const { return port_; }
    const std::string& path() const { return path_; }
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }
    bool hasAuthority() const { return authority_.has_value(); }

    // Absolute http or https URL with a host: what the transport may send.
    bool isWebURL() const;

    // scheme://host:port in lower case with the default port filled in; empty
    // for a URL without scheme or host. Two URLs of one origin share it.
    std::string origin() const;

    // Resolves a reference (absolute or relative, as a "Location" field may
    // hold) against this URL (RFC 3986 section 5.2).
    std::optional<HttpURL> resolving(std::string_view reference) const;

private:
    std::string text_;
    std::optional<std::string> scheme_;
    std::optional<std::string> authority_;
    std::optional<std::string> userInfo_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

} // namespace veltro
