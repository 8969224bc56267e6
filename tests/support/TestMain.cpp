#include "tests/support/RenderGrabs.hpp"
#include "tests/support/TestRunner.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Unit tests keep the keychain in the container's file; the Secret Service
    // run sets VELTRO_KEYCHAIN itself.
    setenv("VELTRO_KEYCHAIN", "file", 0);
    // Every test of this run leaves its grabs in the run's own folder.
    testsupport::nameTestRun(argc > 0 ? argv[0] : nullptr);
    const bool isolated = testsupport::TestRunner::wanted(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return isolated ? testsupport::TestRunner::runIsolated() : testsupport::TestRunner::runInProcess();
}
