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

std::vector<std::string> DesktopLanguage::locales() { return {"en_US.UTF-8", "es_US.UTF-8"}; }

std::string DesktopLanguage::name(const ::testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

void DesktopLanguage::SetUp() { Journey::speakLanguage(GetParam()); }

std::string DesktopLanguage::readerSays(const char* english, const char* spanish) const {
    return GetParam().rfind("es", 0) == 0 ? spanish : english;
}

} // namespace journeys
