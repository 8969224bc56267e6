/*
 * Checks that the QA and debug flags, the framework's storage groups and the debug output follow
 * the kind of build. Most calls pass the kind explicitly, so both kinds are exercised in one run.
 * Console and system log lines are caught in one shared list, which is read after the run loop has
 * drained. The framework object is shared by the whole process, so its mode flags are put back
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace build_flags_tests {

class BuildFlagsTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        // Both outputs feed the same list, so a line is caught whichever way it is written.
        platform::Console::setSink([this](std::string_view line) { written.emplace_back(line); });
        platform::SystemLog::setSink([this](std::string_view line) { written.emplace_back(line); });
    }
    void TearDown() override {
        // The sinks capture this fixture, so they must be removed before it is destroyed; a later
        // line would otherwise write into a dead list.
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        VeltroCommon::shared()->setIsQAMode(false);
        VeltroCommon::shared()->setIsDebugMode(false);
    }
    std::shared_ptr<platform::TestRunLoop> loop;
    std::vector<std::string> written;
};

// The flags follow the kind of build instead of always answering true.
TEST_F(BuildFlagsTest, FlagsFollowTheBuildKind) {
    EXPECT_TRUE(BuildFlags::isQA(BuildKind::qa));
    EXPECT_FALSE(BuildFlags::isQA(BuildKind::production));
    // The second argument says whether the build is optimised. Debug needs a QA build that is not
    // optimised, so one of the four combinations answers true.
    EXPECT_TRUE(BuildFlags::isDebug(BuildKind::qa, false));
    EXPECT_FALSE(BuildFlags::isDebug(BuildKind::qa, true));
    EXPECT_FALSE(BuildFlags::isDebug(BuildKind::production, false));
    EXPECT_FALSE(BuildFlags::isDebug(BuildKind::production, true));
    // The overloads without arguments must agree with the explicit ones for the kind this test was
    // built as.
    EXPECT_EQ(BuildFlags::isQA(), BuildFlags::currentKind() == BuildKind::qa);
    EXPECT_EQ(BuildFlags::isDebug(), BuildFlags::currentKind() == BuildKind::qa && !BuildFlags::isOptimisedBuild());
}

TEST_F(BuildFlagsTest, IsQAGivesTheFrameworkTheGroupsOfItsKind) {
    const auto& framework = VeltroCommon::shared();
    // Known wrong values, so that the matches below can only come from the call that follows.
    framework->setGroups("old-service", "old-keychain", "old-defaults");
    // Called for its side effect: asking for the flag also hands the framework the groups of that
    // kind, and the answer is ignored here.
    BuildFlags::isQA(BuildKind::qa);
    auto qa = BuildSettings::load(platform::AppContainer::resourcesDirectory() / "Settings_qa.plist");
    ASSERT_TRUE(qa);
    EXPECT_EQ(framework->keychainService(), qa->keychainService());
    EXPECT_EQ(framework->keychainGroup(), qa->keychainGroup());
    EXPECT_EQ(framework->defaultsGroup(), qa->appGroup());

    BuildFlags::isQA(BuildKind::production);
    auto production = BuildSettings::load(platform::AppContainer::resourcesDirectory() / "Settings_prod.plist");
    ASSERT_TRUE(production);
    EXPECT_EQ(framework->defaultsGroup(), production->appGroup());
    // Without this difference the check above would also pass if the QA group had simply been left
    // in place.
    EXPECT_NE(production->appGroup(), qa->appGroup());
}

// A production build writes no token, payload or link anywhere, and keeps
// its output out of any file.
TEST_F(BuildFlagsTest, ProductionBuildWritesNoDebugLogAndNoLogFile) {
    BuildFlags::configureFramework(BuildKind::production, true);
    showDebugMessage("token=secret-token payload={\"cardNumber\":\"4111\"} link=https://x.example/?ecid=1");
    // Drains the loop first, so a message queued for later would show up and an empty list means
    // something.
    loop->runUntilIdle();
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(BuildFlags::redirectsOutputToLogFile(BuildKind::production, false));
    EXPECT_FALSE(BuildFlags::redirectsOutputToLogFile(BuildKind::production, true));

    BuildFlags::configureFramework(BuildKind::qa, false);
    showDebugMessage("qa line");
    loop->runUntilIdle();
    // The list is not cleared in between, so a single entry shows that the production message
    // never arrived and that the QA line was written once.
    EXPECT_EQ(written, std::vector<std::string>{"qa line"});
    EXPECT_TRUE(BuildFlags::redirectsOutputToLogFile(BuildKind::qa, false));
    EXPECT_FALSE(BuildFlags::redirectsOutputToLogFile(BuildKind::qa, true));
}

TEST(BuildFlagsNotifications, NamesEqualTheirConstants) {
    // Each constant's text equals its own name, so changing one without the other fails here.
    EXPECT_EQ(kManagePaymentChangesAlertNotification, "kManagePaymentChangesAlertNotification");
    EXPECT_EQ(kClearCacheManagePaymentNotification, "kClearCacheManagePaymentNotification");
}

} // namespace build_flags_tests
} // namespace veltro
