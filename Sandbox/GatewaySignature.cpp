#include "Sandbox/GatewaySignature.hpp"
#include "Sandbox/SandboxText.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <openssl/crypto.h>

#include "Platform/System/Crypto.hpp"
#include "Platform/System/KeyedHashComponent.hpp"

namespace sandbox {

namespace {

// The signed gateway header fields, in the order their lines appear (sorted
// without regard to case). On the wire names are compared without case.
constexpr std::array<std::string_view, 9> kSignedHeaders{
    "access_token", "ApplicationId", "ApplicationUserId", "ConsumerId",   "conversationid",
    "EnterpriseMessageId", "locale", "MessageDateTimeStamp", "MessageId",
};

bool caseInsensitiveLess(const std::string& a, const std::string& b) {
    const auto la = SandboxText::asciiLower(a);
    const auto lb = SandboxText::asciiLower(b);
    return la != lb ? la < lb : a < b;
}

std::string resource(const SandboxRequest& request) {
    std::string out = request.path();
    if (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    const auto query = request.rawQuery();
    if (!query) {
        return out;
    }
    std::map<std::string, std::string> parameters;
    for (const auto& piece : SandboxText::split(*query, '&')) {
        const auto parts = SandboxText::split(piece, '=');
        if (parts.size() >= 2) {
            parameters[parts[0]] = parts[1];
        }
    }
    std::vector<std::pair<std::string, std::string>> sorted(parameters.begin(), parameters.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return caseInsensitiveLess(a.first, b.first); });
    bool first = true;
    for (const auto& [name, value] : sorted) {
        out += first ? "?" : "&";
        first = false;
        out += SandboxText::asciiLower(name) + "=" + value;
    }
    return out;
}

} // namespace

GatewaySignature::GatewaySignature(std::string apiKeyName, std::string keyedHashKey)
    : apiKeyName_(std::move(apiKeyName)), keyedHashKey_(std::move(keyedHashKey)) {}

std::string GatewaySignature::canonicalString(const SandboxRequest& request) {
    auto bodyLine = [&](const char* name) {
        const auto value = request.header(name);
        return value && !SandboxText::trimmed(*value).empty() ? *value : std::string();
    };
    std::string canonical = request.method + "\n";
    canonical += bodyLine("Content-MD5") + "\n";
    canonical += bodyLine("Content-Type") + "\n";
    for (std::string_view name : kSignedHeaders) {
        if (const auto value = request.header(std::string(name))) {
            canonical += SandboxText::asciiLower(name) + ":" + SandboxText::trimmed(*value) + "\n";
        }
    }
    canonical += resource(request);
    return canonical;
}

std::string GatewaySignature::sign(const std::string& canonical) const {
    unsigned char output[platform::KeyedHashComponent::outputSize] = {};
    std::uint32_t written = 0;
    if (canonical.size() > UINT32_MAX ||
        platform::KeyedHashComponent::sign(keyedHashKey_, reinterpret_cast<const unsigned char*>(canonical.data()),
                                           static_cast<std::uint32_t>(canonical.size()), output,
                                           &written) != platform::KeyedHashComponent::success) {
        return {};
    }
    return platform::base64Encode(std::string_view(reinterpret_cast<const char*>(output), written));
}

bool GatewaySignature::verify(const SandboxRequest& request) const {
    const auto value = request.header("authorization");
    if (!value || apiKeyName_.empty() || keyedHashKey_.empty()) {
        return false;
    }
    const std::string prefix = "VLWS1 " + apiKeyName_ + "1:";
    if (value->compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string expected = sign(canonicalString(request));
    return !expected.empty() && SandboxText::sameInConstantTime(value->substr(prefix.size()), expected);
}

} // namespace sandbox
