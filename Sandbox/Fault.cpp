#include "Sandbox/Fault.hpp"

#include "Sandbox/Routes/RouteAnswers.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

struct FlagParts {
    std::string method;
    std::string path;
    std::optional<std::string> value;
};

// "METHOD:PATH" or "METHOD:PATH=VALUE"; the path starts with "/".
std::optional<FlagParts> splitFlag(const std::string& flag, bool withValue) {
    const auto colon = flag.find(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    FlagParts out;
    out.method = flag.substr(0, colon);
    std::string rest = flag.substr(colon + 1);
    if (withValue) {
        const auto equals = rest.rfind('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        out.value = rest.substr(equals + 1);
        rest.resize(equals);
    }
    if (rest.empty() || rest.front() != '/') {
        return std::nullopt;
    }
    out.path = rest;
    return out;
}

std::optional<int> nonNegative(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Fault> Fault::failureFromFlag(const std::string& flag) {
    auto parts = splitFlag(flag, true);
    if (!parts) return std::nullopt;
    auto status = nonNegative(*parts->value);
    if (!status || *status < 100 || *status > 599) return std::nullopt;
    Fault fault;
    fault.method = parts->method;
    fault.path = parts->path;
    fault.status = status;
    return fault;
}

std::optional<Fault> Fault::slowFromFlag(const std::string& flag) {
    auto parts = splitFlag(flag, true);
    if (!parts) return std::nullopt;
    auto delay = nonNegative(*parts->value);
    if (!delay) return std::nullopt;
    Fault fault;
    fault.method = parts->method;
    fault.path = parts->path;
    fault.delayMs = *delay;
    return fault;
}

std::optional<Fault> Fault::malformedFromFlag(const std::string& flag) {
    auto parts = splitFlag(flag, false);
    if (!parts) return std::nullopt;
    Fault fault;
    fault.method = parts->method;
    fault.path = parts->path;
    fault.malformed = true;
    return fault;
}

std::optional<Fault> Fault::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto number = [&](const char* key, bool& ok) -> std::optional<int> {
        auto it = json.find(key);
        if (it == json.end() || it->is_null()) return std::nullopt;
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000000) {
            ok = false;
            return std::nullopt;
        }
        return it->get<int>();
    };
    Fault fault;
    auto method = text("method");
    auto path = text("path");
    if (!method || !path || method->empty() || path->empty() || path->front() != '/') return std::nullopt;
    fault.method = *method;
    fault.path = *path;
    bool ok = true;
    fault.status = number("status", ok);
    fault.delayMs = number("delayMs", ok).value_or(0);
    fault.trickleMs = number("trickleMs", ok).value_or(0);
    fault.times = number("times", ok);
    fault.holdMs = number("holdMs", ok).value_or(0);
    if (!ok || (fault.status && (*fault.status < 100 || *fault.status > 599)) || (fault.times && *fault.times < 1)) {
        return std::nullopt;
    }
    if (json.contains("body")) {
        if (json["body"].is_string()) {
            fault.body = json["body"].get<std::string>();
        } else if (!json["body"].is_null()) {
            fault.body = RouteAnswers::jsonText(json["body"]);
        }
    }
    if (json.contains("malformed")) {
        if (!json["malformed"].is_boolean()) return std::nullopt;
        fault.malformed = json["malformed"].get<bool>();
    }
    if (json.contains("afterChange")) {
        if (!json["afterChange"].is_boolean()) return std::nullopt;
        fault.afterChange = json["afterChange"].get<bool>();
    }
    if (json.contains("dropConnection")) {
        if (!json["dropConnection"].is_boolean()) return std::nullopt;
        fault.dropConnection = json["dropConnection"].get<bool>();
    }
    return fault;
}

nlohmann::json Fault::toJson() const {
    nlohmann::json json = {{"method", method}, {"path", path}, {"malformed", malformed}, {"delayMs", delayMs}};
    json["status"] = status ? nlohmann::json(*status) : nlohmann::json(nullptr);
    json["times"] = times ? nlohmann::json(*times) : nlohmann::json(nullptr);
    json["body"] = body ? nlohmann::json(*body) : nlohmann::json(nullptr);
    json["afterChange"] = afterChange;
    json["dropConnection"] = dropConnection;
    json["holdMs"] = holdMs;
    json["trickleMs"] = trickleMs;
    return json;
}

} // namespace sandbox
