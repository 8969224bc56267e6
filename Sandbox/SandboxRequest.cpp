/*
 * Splits a request's target at its first "?", anew on each call.
 */
#include "Sandbox/SandboxRequest.hpp"

#include "Platform/Text/PercentEncoding.hpp"

namespace sandbox {

std::string SandboxRequest::rawPath() const {
    const auto question = target.find('?');
    return question == std::string::npos ? target : target.substr(0, question);
}

// Split first, then decoded: an escaped "%3F" stays part of the path.
std::string SandboxRequest::path() const { return platform::PercentEncoding::decode(rawPath()); }

std::optional<std::string> SandboxRequest::rawQuery() const {
    const auto question = target.find('?');
    if (question == std::string::npos) {
        return std::nullopt;
    }
    // "/a?" gives an empty query, not nothing; later "?" stay in it.
    return target.substr(question + 1);
}

std::optional<std::string> SandboxRequest::header(const std::string& name) const {
    return platform::headerValue(headers, name);
}

} // namespace sandbox
