/*
 * Checks the one shared VeltroCommon object: the groups it stores, the info it prints, the
 * delegate it calls and the environment list it loads. What one test sets stays in that object for
 * the next, so the check of the empty state comes first and later tests set what they read.
 * Printed lines are read back through LogCapture, loaded environments through
 * EnvironmentRepository.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace veltro_common_tests {

using testing::LogCapture;

// Keeps the flag of each call in order, so a test can tell a missing call from a repeated or
// swapped one.
class RecordingDelegate : public VeltroCommonDelegate {
public:
    void showActivityIndicator(bool show) override { calls.push_back(show); }
    std::vector<bool> calls;
};

TEST(VeltroCommonSetUp, StartsEmpty) {
    const auto& common = VeltroCommon::shared();
    EXPECT_EQ(common.get(), VeltroCommon::shared().get());
    EXPECT_FALSE(common->isQAMode());
    EXPECT_FALSE(common->isDebugMode());
    EXPECT_EQ(common->delegate(), nullptr);
    EXPECT_EQ(common->keychainService(), std::nullopt);
    EXPECT_EQ(common->keychainGroup(), std::nullopt);
    EXPECT_EQ(common->defaultsGroup(), std::nullopt);
}

TEST(VeltroCommonSetUp, SetGroupsStoresEachTextInItsFieldAndAbsentClears) {
    const auto& common = VeltroCommon::shared();
    common->setGroups("service", "TEAM.app", "group.app");
    EXPECT_EQ(common->keychainService(), "service");
    EXPECT_EQ(common->keychainGroup(), "TEAM.app");
    EXPECT_EQ(common->defaultsGroup(), "group.app");

    // Each call replaces all three fields: an absent text clears what the earlier call stored and
    // does not mean "leave as it is".
    common->setGroups(std::nullopt, "TEAM.other", std::nullopt);
    EXPECT_EQ(common->keychainService(), std::nullopt);
    EXPECT_EQ(common->keychainGroup(), "TEAM.other");
    EXPECT_EQ(common->defaultsGroup(), std::nullopt);

    common->setGroups(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(common->keychainGroup(), std::nullopt);
}

TEST(VeltroCommonSetUp, PrintInfoWritesFlagsAndGroupsInOptionalForm) {
    LogCapture log;
    const auto& common = VeltroCommon::shared();
    common->setGroups("secret-service", std::nullopt, std::nullopt);
    common->printInfo();
    // The keychain line prints the keychain group, not the service: "secret-service" is set here,
    // yet the line reads nil and the service's text appears nowhere.
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"VeltroCommon: QA Mode ON", "VeltroCommon: DEBUG Mode OFF",
                                                     "keychain: nil", "defaults: nil"}));

    log.systemLog.clear();
    common->setGroups("secret-service", "TEAM.app", "group.app");
    common->printInfo();
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"VeltroCommon: QA Mode ON", "VeltroCommon: DEBUG Mode OFF",
                                                     "keychain: Optional(\"TEAM.app\")",
                                                     "defaults: Optional(\"group.app\")"}));
}

TEST(VeltroCommonSetUp, PrintInfoOutsideQAModeWritesNothing) {
    LogCapture log(/*qaMode=*/false);
    VeltroCommon::shared()->printInfo();
    EXPECT_TRUE(log.drain().empty());
    EXPECT_TRUE(log.console.empty());
}

TEST(VeltroCommonSetUp, DisplayActivityIndicatorCallsTheDelegateAtOnce) {
    const auto& common = VeltroCommon::shared();
    common->displayActivityIndicator(true);  // no delegate: nothing happens

    // Held by the test until its end, so the calls can be read whether or not the shared object
    // keeps its delegate alive. The earlier call, made with no delegate, is not replayed: two
    // entries, not three.
    auto delegate = std::make_shared<RecordingDelegate>();
    common->setDelegate(delegate);
    common->displayActivityIndicator(true);
    common->displayActivityIndicator(false);
    EXPECT_EQ(delegate->calls, (std::vector<bool>{true, false}));
}

TEST(VeltroCommonSetUp, SetEnvironmentsLoadsTheListIntoTheRepository) {
    LogCapture log;
    VeltroCommon::shared()->setEnvironments("Environments_qa.plist");
    auto environments = EnvironmentRepository::sharedInstance()->environments();
    // Stops the test on a wrong size, as index 5 below would otherwise read past a shorter list.
    ASSERT_EQ(environments.size(), 9u);
    EXPECT_EQ(environments[5]->id(), "Sandbox");

    // A list that cannot be loaded empties the repository, so the nine environments of the earlier
    // load do not linger under the new name.
    VeltroCommon::shared()->setEnvironments("Missing.plist");
    EXPECT_TRUE(EnvironmentRepository::sharedInstance()->environments().empty());
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Unable to load Missing.plist"}));
}

} // namespace veltro_common_tests
} // namespace veltro
