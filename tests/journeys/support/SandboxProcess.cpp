#include "tests/journeys/support/SandboxProcess.hpp"

#include "Platform/Net/HttpLibrary.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace journeys {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

// Whether `path` has the segments of `pattern`, where "*" stands for any one segment.
bool pathMatches(const std::string& pattern, const std::string& path) {
    std::size_t p = 0, q = 0;
    while (p < pattern.size() && q < path.size()) {
        if (pattern[p] == '*') {
            while (q < path.size() && path[q] != '/') ++q;
            ++p;
        } else if (pattern[p++] != path[q++]) {
            return false;
        }
    }
    return p == pattern.size() && q == path.size();
}

} // namespace

bool SandboxProcess::start(const std::filesystem::path& errors, Campaign campaign, std::string& why) {
    std::vector<std::string> command{VELTRO_SANDBOX_PROGRAM_PATH, "--port", "0", "--fixtures", VELTRO_SANDBOX_FIXTURES};
    // Over: it ended the day before the run's day.
    if (campaign == Campaign::over) command.insert(command.end(), {"--campaign-days", "-30:-1"});
    if (!server_.start(command, errors, why)) return false;
    constexpr const char* kListening = "listening on 127.0.0.1:";
    const auto line =
        server_.awaitLine([&](const std::string& l) { return l.rfind(kListening, 0) == 0; }, 30);
    if (!line) {
        why = "the Sandbox did not start (see " + errors.string() + ")";
        return false;
    }
    port_ = std::stoi(line->substr(std::string(kListening).size()));
    baseUrl_ = "http://127.0.0.1:" + std::to_string(port_);
    return true;
}

std::optional<std::string> SandboxProcess::get(const std::string& target) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    auto answer = client.Get(target);
    if (!answer || answer->status != 200) return std::nullopt;
    return answer->body;
}

std::vector<nlohmann::json> SandboxProcess::requests() const {
    std::vector<nlohmann::json> list;
    if (auto body = get("/__sandbox/requests")) {
        for (auto& entry : nlohmann::json::parse(*body, nullptr, false)) list.push_back(entry);
    }
    return list;
}

std::vector<nlohmann::json> SandboxProcess::requests(const std::string& method, const std::string& path) const {
    std::vector<nlohmann::json> matching;
    for (auto& entry : requests()) {
        if (entry.value("method", "") == method && pathMatches(path, entry.value("path", ""))) matching.push_back(entry);
    }
    return matching;
}

std::string SandboxProcess::shownDay(int daysFromRunDay) const {
    constexpr std::time_t kDay = 24 * 60 * 60;
    // The run's day as the Sandbox took it; a journey's clock may have passed
    // midnight since (its own day would then name the day after).
    std::optional<int> runDay;
    if (auto body = get("/__sandbox/run-day")) {
        auto parsed = nlohmann::json::parse(*body, nullptr, false);
        if (parsed.is_object() && parsed.value("runDay", nlohmann::json()).is_string()) {
            const auto text = parsed["runDay"].get<std::string>();
            int year = 0;
            unsigned month = 0, dayOfMonth = 0;
            if (std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &dayOfMonth) == 3) {
                const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                                       std::chrono::day(dayOfMonth)};
                if (date.ok()) runDay = std::chrono::sys_days(date).time_since_epoch().count();
            }
        }
    }
    EXPECT_TRUE(runDay.has_value()) << "the Sandbox did not say its run's day";
    const std::time_t today = runDay ? static_cast<std::time_t>(*runDay) * kDay : std::time(nullptr) / kDay * kDay;
    // The middle of that UTC day, 18:00 (midday on the desktop's American
    // clock), named as the program names a day, in the desktop's language.
    const std::time_t day = today + static_cast<std::time_t>(daysFromRunDay) * kDay + 18 * 60 * 60;
    return veltro::getWeekMonthDayFormat(platform::TimePoint(std::chrono::seconds(day)));
}

std::optional<nlohmann::json> SandboxProcess::document(const std::string& accountId, const std::string& name) const {
    auto body = get("/__sandbox/document?accountId=" + escaped(accountId) + "&name=" + escaped(name));
    if (!body) return std::nullopt;
    auto parsed = nlohmann::json::parse(*body, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

bool SandboxProcess::control(const std::string& operation, const nlohmann::json& body) const {
    httplib::Client client("127.0.0.1", port_);
    // A fault's answer may carry a large body (a 16 MiB bill): a sanitizer build
    // of the Sandbox on a busy machine reads it for longer than the client's
    // 5 s default. The journey's own limit still bounds the wait.
    client.set_write_timeout(60, 0);
    client.set_read_timeout(60, 0);
    auto answer = client.Post("/__sandbox/" + operation, body.dump(), "application/json");
    return answer && answer->status == 200;
}

} // namespace journeys
