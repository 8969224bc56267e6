#include "Sandbox/SandboxRequest.hpp"

namespace sandbox {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string SandboxRequest::rawPath() const {
    const auto question = target.find('?');
    return question == std::string::npos ? target : target.substr(0, question);
}

std::string SandboxRequest::path() const {
    const std::string raw = rawPath();
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '%' && i + 2 < raw.size() && hexValue(raw[i + 1]) >= 0 && hexValue(raw[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2])));
            i += 2;
        } else {
            out.push_back(raw[i]);
        }
    }
    return out;
}

std::optional<std::string> SandboxRequest::rawQuery() const {
    const auto question = target.find('?');
    if (question == std::string::npos) {
        return std::nullopt;
    }
    return target.substr(question + 1);
}

std::optional<std::string> SandboxRequest::header(const std::string& name) const {
    auto it = headers.find(name);
    if (it == headers.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace sandbox
