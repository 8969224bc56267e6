#include "tests/journeys/support/DesktopLanguage.hpp"

#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/Translations.hpp"
#include "tests/support/TestRunner.hpp"

namespace journeys {

namespace desktop_language {

// The tests of a Spanish desktop share the Spanish table (the program's tables
// and the Sandbox's content paired): it is made once for them, and each of
// their processes inherits it instead of reading and pairing every file again.
// Run alone, a test makes it itself the first time it is asked for.
const bool shared = testsupport::TestRunner::shareSetUp(
    [](const std::string& fullName) { return fullName.ends_with("/es_US") ? std::string("es_US") : std::string(); },
    [](const std::string&) { Translations::shipped(); });

} // namespace desktop_language

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.locale << (desktop.campaign == Campaign::running ? ", the campaign running" : ", the campaign over");
}

std::vector<Desktop> DesktopLanguage::campaignInEnglish() {
    return {{"en_US.UTF-8", Campaign::running}, {"es_US.UTF-8", Campaign::over}};
}

std::vector<Desktop> DesktopLanguage::campaignInSpanish() {
    return {{"en_US.UTF-8", Campaign::over}, {"es_US.UTF-8", Campaign::running}};
}

std::string DesktopLanguage::name(const ::testing::TestParamInfo<Desktop>& info) {
    return info.param.locale.substr(0, info.param.locale.find('.'));
}

void DesktopLanguage::SetUp() {
    Journey::speakLanguage(GetParam().locale);
    Journey::meetTheCampaign(GetParam().campaign);
}

std::string DesktopLanguage::readerSays(const char* english, const char* spanish) const {
    return GetParam().locale.rfind("es", 0) == 0 ? spanish : english;
}

} // namespace journeys
