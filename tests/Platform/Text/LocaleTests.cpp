/*
 * Sets the device info twice and checks that the locale identifier and the language list follow,
 * so an answer kept from the first call would fail.
 */
#include <gtest/gtest.h>

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/Locale.hpp"

namespace locale_tests {

TEST(LocaleTest, ReadsTheCurrentDeviceSettingsOnEveryCall) {
    platform::DeviceInfo info;
    info.localeIdentifier = "es_MX";
    info.preferredLanguages = {"es-MX", "en-US"};
    platform::DeviceInfo::setCurrent(info);
    EXPECT_EQ(platform::Locale::currentIdentifier(), "es_MX");
    EXPECT_EQ(platform::Locale::preferredLanguages(), (std::vector<std::string>{"es-MX", "en-US"}));

    info.localeIdentifier = "en_US@calendar=japanese";
    info.preferredLanguages = {};
    platform::DeviceInfo::setCurrent(info);
    EXPECT_EQ(platform::Locale::currentIdentifier(), "en_US@calendar=japanese");
    EXPECT_TRUE(platform::Locale::preferredLanguages().empty());
    // Expectations do not leave the test when they fail, so this line is still reached after one.
    platform::DeviceInfo::reset();
}

} // namespace locale_tests
