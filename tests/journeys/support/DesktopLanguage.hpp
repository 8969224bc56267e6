#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {

// A journey run with the desktop in each language the program speaks: its
// parameter is the desktop's locale, set before the journey starts the
// program. A suite derives from it and is instantiated with
// INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(DesktopLanguage::locales()), DesktopLanguage::name),
// so that its tests keep the suite's name ("Suite.Test/es_US").
class DesktopLanguage : public ::testing::TestWithParam<std::string> {
public:
    static std::vector<std::string> locales();
    static std::string name(const ::testing::TestParamInfo<std::string>& info);

protected:
    void SetUp() override;
    // The screen reader's own words (a state: "checked", "read only") in the
    // desktop's language; its role names stay English.
    std::string readerSays(const char* english, const char* spanish) const;
};

} // namespace journeys
