#include "Sandbox/SandboxCommandLine.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace sandbox {

namespace {

std::optional<double> positiveSeconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// "FIRST:LAST", days from the run's day, the first not after the last.
std::optional<std::pair<int, int>> dayRange(const std::string& text) {
    const auto colon = text.find(':', 1);
    if (colon == std::string::npos) return std::nullopt;
    const auto first = wholeNumber(text.substr(0, colon));
    const auto last = wholeNumber(text.substr(colon + 1));
    if (!first || !last || *first > *last) return std::nullopt;
    return std::pair{*first, *last};
}

std::optional<int> portNumber(const std::string& text) {
    const auto value = wholeNumber(text);
    if (!value || *value < 0 || *value > 65535) return std::nullopt;
    return value;
}

} // namespace

std::string SandboxCommandLine::usage() {
    return "usage: veltro-sandbox [--port N] [--fixtures DIR] [--mag-ttl S] [--login-ttl S] [--maintenance]\n"
           "                      [--version-num V] [--campaign-days FIRST:LAST] [--fail METHOD:PATH=STATUS]\n"
           "                      [--slow METHOD:PATH=MILLIS] [--malformed METHOD:PATH]\n"
           "  --port N: default 8480, the Sandbox links of the environment list; 0 takes a free port\n"
           "  --campaign-days FIRST:LAST: the days the campaign runs, counted from the day the Sandbox\n"
           "    starts (default -14:14; -30:-1 ended yesterday)\n";
}

std::optional<SandboxCommandLine> SandboxCommandLine::parse(const std::vector<std::string>& arguments,
                                                            std::string& error) {
    SandboxCommandLine out;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            out.help = true;
            continue;
        }
        if (flag == "--maintenance") {
            out.options.maintenance = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = flag.rfind("--", 0) == 0 ? "missing value for " + flag : "unknown argument " + flag;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        if (flag == "--port") {
            auto port = portNumber(value);
            ok = port.has_value();
            out.port = port.value_or(kDefaultPort);
        } else if (flag == "--fixtures") {
            ok = !value.empty();
            out.options.fixturesDir = value;
        } else if (flag == "--mag-ttl" || flag == "--login-ttl") {
            auto ttl = positiveSeconds(value);
            ok = ttl.has_value();
            (flag == "--mag-ttl" ? out.options.magTtlSeconds : out.options.loginTtlSeconds) = ttl.value_or(0);
        } else if (flag == "--version-num") {
            ok = !value.empty();
            out.options.versionNum = value;
        } else if (flag == "--campaign-days") {
            const auto days = dayRange(value);
            ok = days.has_value();
            if (days) std::tie(out.options.campaignFirstDay, out.options.campaignLastDay) = *days;
        } else if (flag == "--fail" || flag == "--slow" || flag == "--malformed") {
            auto fault = flag == "--fail"   ? Fault::failureFromFlag(value)
                         : flag == "--slow" ? Fault::slowFromFlag(value)
                                            : Fault::malformedFromFlag(value);
            ok = fault.has_value();
            if (fault) out.options.faults.push_back(*fault);
        } else {
            error = "unknown argument " + flag;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + flag + ": " + value;
            return std::nullopt;
        }
    }
    return out;
}

} // namespace sandbox
