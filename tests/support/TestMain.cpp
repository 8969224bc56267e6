#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/System/UserDefaults.hpp"

// Every test process gets its own application container: VELTRO_HOME moves the
// whole root (documents, caches, group containers, preferences, keychain).
int main(int argc, char** argv) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "veltro-test-XXXXXX").string();
    char* dir = mkdtemp(tmpl.data());
    if (dir != nullptr) {
        setenv("VELTRO_HOME", dir, 1);
    }
    ::testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();
    // Write pending user defaults now, so that the write at exit does not
    // bring the folder back after it is removed.
    platform::UserDefaults::synchronizeAll();
    if (dir != nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return rc;
}
