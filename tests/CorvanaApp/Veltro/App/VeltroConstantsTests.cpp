#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {
namespace veltro_constants_tests {

// The analytics start-up names its suite from the constants, the framework
// set-up from the build kind's settings file: the two must name the same
// groups, or the analytics would keep its data in a suite of its own.
TEST(VeltroConstants, TheGroupsAreThoseOfEachBuildKindsSettings) {
    struct Case {
        const char* file;
        std::string_view keychainGroup;
        std::string_view appGroup;
    };
    const Case cases[] = {
        {"Settings_qa.plist", VeltroConstants::Keychain::QA::Group, VeltroConstants::Defaults::QA::Group},
        {"Settings_prod.plist", VeltroConstants::Keychain::Group, VeltroConstants::Defaults::Group},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = platform::AppContainer::resourcePath(c.file);
        ASSERT_TRUE(path);
        const auto settings = BuildSettings::load(*path);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->keychainGroup(), c.keychainGroup);
        EXPECT_EQ(settings->appGroup(), c.appGroup);
    }
}

} // namespace veltro_constants_tests
} // namespace veltro
