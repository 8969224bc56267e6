#include <gtest/gtest.h>

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace {

using testing::LogCapture;

TEST(MDNRepository, AnswersTheSetThenTheStoredThenTheDefaultNumber) {
    LogCapture log;
    MDNRepository repository;
    ASSERT_FALSE(MDNRepository::DEFAULT_MDN().empty());
    EXPECT_EQ(MDNRepository::DEFAULT_MDN(), BuildSettings::current().defaultMDN());
    EXPECT_EQ(repository.getCurrentMDN(), MDN(MDNRepository::DEFAULT_MDN()));

    repository.persistMDNSelection("5551230000");
    EXPECT_EQ(MDNRepository().getCurrentMDN().mdnNumber, "5551230000") << "a new repository reads the stored one";

    repository.setCurrentMDN("5559870000");
    repository.persistMDNSelection("5550000001");
    EXPECT_EQ(repository.getStoredMDNNumber(), "5550000001");
    EXPECT_EQ(repository.getCurrentMDN().mdnNumber, "5559870000") << "the run's number wins";
}

TEST(MDNRepository, SettingTheNumberEndsBothSessionsAndDropsTheLocationPreference) {
    LogCapture log;
    auto sessions = SessionRepository::sharedInstance();
    auto now = platform::Clock::current()->now();
    sessions->setMAGSession(OAuthEntity("mag", now));
    sessions->setLoginSession(OAuthEntity("login", now));
    auto defaults = platform::UserDefaults::standard();
    const std::string preference(UserDefaultsConstants::locationSDKPreference);
    defaults->setBool(preference, true);

    MDNRepository::sharedInstance()->setCurrentMDN("");
    EXPECT_FALSE(sessions->isLoggedIn());
    EXPECT_EQ(sessions->getMAGSession(), std::nullopt);
    EXPECT_EQ(defaults->object(preference), std::nullopt);
    EXPECT_EQ(defaults->stringForKey(std::string(UserDefaultsConstants::mdnKey)), "");
    EXPECT_EQ(VeltroCommonUtils::getDizeToken(), "") << "an empty number is a number";
}

} // namespace
} // namespace veltro
