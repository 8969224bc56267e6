#include "tests/journeys/support/DesktopLanguage.hpp"

#include "tests/journeys/support/Journey.hpp"

namespace journeys {

std::vector<std::string> DesktopLanguage::locales() { return {"en_US.UTF-8", "es_US.UTF-8"}; }

std::string DesktopLanguage::name(const ::testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

void DesktopLanguage::SetUp() { Journey::speakLanguage(GetParam()); }

} // namespace journeys
