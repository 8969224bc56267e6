#pragma once

#include <optional>
#include <string>

namespace platform {

// A link as the transport's URL parser (libcurl's, the one every request is
// sent with) reads it: scheme and host lower-cased, the host without a
// trailing dot, and whether the link carries user information. Nothing for
// text that parser refuses (no "scheme://", a host with characters no host
// may hold, spaces), nor for a host the page engine would read otherwise or
// refuse: a percent escape left in it (an "@" encoded twice), a character
// beyond ASCII that is no letter, mark or number (a fullwidth "@"), an empty
// label (".." anywhere, two trailing dots).
class ParsedURL {
public:
    static std::optional<ParsedURL> parse(const std::string& text);

    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    // A user name or a password before the host ("https://name@host/").
    bool hasUserInfo() const { return hasUserInfo_; }

private:
    std::string scheme_;
    std::string host_;
    bool hasUserInfo_ = false;
};

} // namespace platform
