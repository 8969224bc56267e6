#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The environment variable naming this run of a test program; the shared
// main sets it once ("<program>-<process id>"), before the tests are forked.
inline constexpr const char* kTestRunVariable = "VELTRO_TEST_RUN";

// Names this run of the program, unless the environment names one already.
void nameTestRun(const char* program);

// The folder below `outputRoot` (the build folder's renderer/) where this run
// of the program leaves its grabs: one of the run's own, so that two runs of
// one program at once never write over each other's files. Made when missing.
std::filesystem::path grabFolder(const std::filesystem::path& outputRoot);

// `<grabFolder(outputRoot)>/<name>.png`.
std::filesystem::path grabFile(const std::filesystem::path& outputRoot, const std::string& name);

} // namespace testsupport
