#pragma once

#include <map>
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

// An answer; `delayMs` is waited before it is sent. With `dropConnection`
// the connection is closed instead: the client gets no usable answer.
struct SandboxResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;
    bool dropConnection = false;
};

} // namespace sandbox
