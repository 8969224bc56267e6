#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxKeys.hpp"

namespace sandbox {

// How a Sandbox starts; reset() returns to these values.
struct SandboxOptions {
    std::filesystem::path fixturesDir = defaultFixturesDir();
    double magTtlSeconds = 3600;
    double loginTtlSeconds = 1800;
    bool maintenance = false;
    // Replaces "version_num" of the served remote configuration.
    std::optional<std::string> versionNum;
    // The days the content's campaign runs, counted from the run's day (0),
    // both included: by default from two weeks before it to two weeks after,
    // so that it runs whatever day the Sandbox starts on. On any other day
    // the campaign page holds no campaign.
    int campaignFirstDay = -14;
    int campaignLastDay = 14;
    std::vector<Fault> faults;
    // The build settings' keys of the Sandbox environment when absent.
    std::optional<SandboxKeys> keys;
    // One line per answered request; never a password or a token.
    std::function<void(const std::string&)> log;

    // $VELTRO_SANDBOX_FIXTURES, else the source tree's Sandbox/fixtures.
    static std::filesystem::path defaultFixturesDir();
};

} // namespace sandbox
