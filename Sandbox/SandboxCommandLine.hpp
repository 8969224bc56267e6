#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Sandbox/SandboxOptions.hpp"

namespace sandbox {

// The flags of veltro-sandbox:
//   --port N              default 8480 (the environment list's Sandbox links); 0 takes a free port
//   --fixtures DIR        default SandboxOptions::defaultFixturesDir()
//   --mag-ttl S, --login-ttl S
//   --maintenance
//   --version-num V
//   --campaign-days FIRST:LAST   the days the campaign runs, from the run's day ("-30:-1": it ended yesterday)
//   --fail METHOD:PATH=STATUS, --slow METHOD:PATH=MILLIS, --malformed METHOD:PATH (repeatable)
struct SandboxCommandLine {
    static constexpr int kDefaultPort = 8480;

    int port = kDefaultPort;
    SandboxOptions options;
    bool help = false;

    // Nothing, with `error` set, for an unknown flag, a missing or bad value.
    static std::optional<SandboxCommandLine> parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string usage();
};

} // namespace sandbox
