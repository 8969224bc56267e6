#pragma once

#include <map>
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Net/HttpTransport.hpp"

namespace sandbox {

// A request as the Sandbox received it. Header lookups ignore case.
struct SandboxRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    platform::HttpHeaders headers;  // as received, in order
    std::string body;

    // The path without the query, percent-escapes kept.
    std::string rawPath() const;
    // The path without the query, percent-escapes decoded.
    std::string path() const;
    // The query as written (escapes kept), without "?"; nothing when absent.
    std::optional<std::string> rawQuery() const;
    // The first value of that header.
    std::optional<std::string> header(const std::string& name) const;
};

// An answer; `delayMs` is waited before it is sent, and with `trickleMs` its
// body goes out a piece at a time. With `dropConnection` the connection is
// closed instead: the client gets no usable answer. `received` is the id of
// the request it answers (ReceivedRequest), 0 for a control's.
struct SandboxResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;
    int trickleMs = 0;
    bool dropConnection = false;
    std::uint64_t received = 0;
};

} // namespace sandbox
