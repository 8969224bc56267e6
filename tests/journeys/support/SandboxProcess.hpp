#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

// Whether the content's campaign runs while a journey walks: the first run
// meets its page (the Sandbox's default), or the campaign's days are over and
// no page of it shows. A journey says which, whatever the day it runs on.
enum class Campaign { running, over };

// The Sandbox as its own process (veltro-sandbox with its shipped fixtures)
// on a free loopback port. A journey reads what it received and holds; it
// changes the world only to set up a fault or a held answer it states.
class SandboxProcess {
public:
    bool start(const std::filesystem::path& errors, Campaign campaign, std::string& why);
    // "http://127.0.0.1:<port>"
    const std::string& baseUrl() const { return baseUrl_; }
    bool running() { return server_.running(); }

    // The carrier requests received so far, oldest first ({method, path, query, body}).
    std::vector<nlohmann::json> requests() const;
    // Those of that method whose path is `path` ("*" stands for one segment of it: "/orders/*/number-setup").
    std::vector<nlohmann::json> requests(const std::string& method, const std::string& path) const;
    // An account's document as the Sandbox holds it now (its cart: "cart").
    std::optional<nlohmann::json> document(const std::string& accountId, const std::string& name) const;
    // A day counted from the run's day (the day the Sandbox moved its dates
    // to as it started, a UTC day) as the pickup calendar names it in the
    // desktop's language: "Tue, Dec 29", "mar, dic 29".
    std::string shownDay(int daysFromRunDay) const;
    // A control of the Sandbox (POST /__sandbox/<operation>), for a fault the journey states.
    bool control(const std::string& operation, const nlohmann::json& body) const;

private:
    std::optional<std::string> get(const std::string& target) const;
    BackgroundProgram server_;
    std::string baseUrl_;
    int port_ = 0;
};

} // namespace journeys
