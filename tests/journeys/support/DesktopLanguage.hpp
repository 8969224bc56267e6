#pragma once

#include "tests/journeys/support/SandboxProcess.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace journeys {

// A desktop a journey runs on: its locale, and whether the content's campaign
// runs there (the first run meets its page) or is over.
struct Desktop {
    std::string locale;
    Campaign campaign = Campaign::running;
};
void PrintTo(const Desktop& desktop, std::ostream* out);

// A journey run with the desktop in each language the program speaks: its
// parameter is the desktop (its locale and the campaign), set before the
// journey starts the program. A suite derives from it and is instantiated with
// INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(DesktopLanguage::campaignInEnglish()), DesktopLanguage::name),
// so that its tests keep the suite's name ("Suite.Test/es_US"). Each suite
// names the language that meets the campaign, the other one finding it over:
// across the set, every road of the first run is walked both ways, and each
// language meets the campaign's page, whatever day the set runs on.
class DesktopLanguage : public ::testing::TestWithParam<Desktop> {
public:
    // English with the campaign running, Spanish with it over.
    static std::vector<Desktop> campaignInEnglish();
    // Spanish with the campaign running, English with it over.
    static std::vector<Desktop> campaignInSpanish();
    static std::string name(const ::testing::TestParamInfo<Desktop>& info);

protected:
    void SetUp() override;
    // The screen reader's own words (a state: "checked", "read only") in the
    // desktop's language; its role names stay English.
    std::string readerSays(const char* english, const char* spanish) const;
};

} // namespace journeys
