/*
 * Builds the paths of a run's image files, taking the run's name from the environment so that
 * forked tests share one folder.
 */
#include "tests/support/RenderGrabs.hpp"

#include <unistd.h>

#include <cstdlib>

namespace testsupport {

void nameTestRun(const char* program) {
    const std::string name = std::filesystem::path(program ? program : "tests").filename().string();
    ::setenv(kTestRunVariable, (name + "-" + std::to_string(::getpid())).c_str(), 0);
}

std::filesystem::path grabFolder(const std::filesystem::path& outputRoot) {
    const char* run = std::getenv(kTestRunVariable);
    // An unset or empty variable falls back to this process's own number, so forked processes
    // would then get separate folders.
    const std::string folder = run && *run ? run : "run-" + std::to_string(::getpid());
    const auto path = outputRoot / folder;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path grabFile(const std::filesystem::path& outputRoot, const std::string& name) {
    return grabFolder(outputRoot) / (name + ".png");
}

} // namespace testsupport
