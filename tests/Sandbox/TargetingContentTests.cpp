/*
 * Reads the A/B test documents through the sandbox server and checks that each of three known
 * locations gives parseable JSON with its expected member. Names that are unknown, empty, hidden
 * or contain a path must give no content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Sandbox/TargetingContent.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace targeting_content_tests {

class SandboxTargetingContent : public sandboxtest::SandboxServerFixture {
protected:
    // The fixtures folder is set before the test body first asks for server().
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
    }
};

// Each A/B test's location answers its JSON document; other names (unknown,
// or anything but a plain file name) answer nothing.
TEST_F(SandboxTargetingContent, AnswersTheThreeTestsAndNothingElse) {
    const std::pair<const char*, const char*> tests[] = {
        {"a1-test", "ctaComponent"}, {"a2-test", "buttonComponent"}, {"a3-test", "subscriberHeaderComponent"}};
    for (const auto& [location, array] : tests) {
        auto content = sandbox::targetingContent(server(), location);
        // Stops the test here, because the next line dereferences the content.
        ASSERT_TRUE(content) << location;
        auto document = veltro::BaseEntity::parseJSON(*content);
        ASSERT_TRUE(document) << location;
        EXPECT_TRUE(document->contains(array)) << location;
    }
    // "../accounts" would climb out of a folder and "targeting/a1-test" would enter one; neither
    // is a plain name, though the second ends in a known one.
    for (const char* other : {"a4-test", "", "../accounts", "targeting/a1-test", ".hidden"}) {
        EXPECT_FALSE(sandbox::targetingContent(server(), other)) << other;
    }
}

} // namespace targeting_content_tests
