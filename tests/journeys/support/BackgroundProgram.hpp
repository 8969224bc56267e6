#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

// A program a journey runs beside the application (the X server, the
// Sandbox): its standard output comes to this process on a pipe, its errors
// go to a file of the run, and it ends with the test's process (stop(), or
// the death of the test's process).
class BackgroundProgram {
public:
    BackgroundProgram() = default;
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    // Starts `arguments` (the program first, found on PATH when it has no
    // slash); false with `why` when it cannot be started.
    bool start(const std::vector<std::string>& arguments, const std::filesystem::path& errors, std::string& why);
    // The first line of its standard output that `wanted` takes, within `seconds`.
    std::optional<std::string> awaitLine(const std::function<bool(const std::string&)>& wanted, double seconds);
    bool running();
    // The process, while it runs (-1 before its start and after its end).
    pid_t pid() const { return pid_; }
    // SIGTERM, then SIGKILL after a few seconds; waits for its end.
    void stop();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

} // namespace journeys
