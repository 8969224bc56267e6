/*
 * Checks which number counts as current and what changing it does to the sessions. A number set on
 * a repository wins over the stored one, which wins over the build's default. Storing a number
 * touches nothing else, setting one also ends both sessions, and changing it through MDNInteracter
 * drops the location preference as well. The fixture shares one session repository over a fake
 * keychain, whose record of removals shows the order in which the sessions ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Session/MDNInteracter.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"
#include "tests/support/FakeKeychainInteractor.hpp"

namespace veltro {
namespace mdn_repository_tests {

using Items = std::vector<std::string>;

// Shared sessions over a fake keychain, both kinds held, and a stored
// location-sharing preference.
class MDNRepositoryTest : public ::testing::Test {
protected:
    // The sessions have to be shared before a test changes a number, because the code under test
    // is given no session repository and has to find the shared one. The preference starts as true
    // so that its removal can be seen.
    void SetUp() override {
        SessionRepository::setSharedInstance(sessions);
        const auto now = platform::Clock::current()->now();
        sessions->setMAGSession(OAuthEntity("mag", now));
        sessions->setLoginSession(OAuthEntity("login", now));
        defaults->setBool(preference, true);
    }
    void TearDown() override { SessionRepository::setSharedInstance(nullptr); }

    void expectSessionsEnded() {
        EXPECT_FALSE(sessions->isLoggedIn());
        EXPECT_EQ(sessions->getMAGSession(), std::nullopt);
        // Compares the whole record, so a missing, repeated or additional removal fails as well as
        // a wrong order.
        EXPECT_EQ(keychain->removed, (Items{"loginauthtoken", "magauthtoken"})) << "sign-in first";
    }

    testing::LogCapture log;
    // Members are initialised in the order of declaration, and the session repository takes the
    // keychain in its initialiser, so the keychain must stay above it.
    std::shared_ptr<testing::FakeKeychainInteractor> keychain = std::make_shared<testing::FakeKeychainInteractor>();
    std::shared_ptr<SessionRepository> sessions = std::make_shared<SessionRepository>(keychain);
    std::shared_ptr<platform::UserDefaults> defaults = platform::UserDefaults::standard();
    const std::string preference{UserDefaultsConstants::locationSDKPreference};
    const std::string mdnKey{UserDefaultsConstants::mdnKey};
};

TEST_F(MDNRepositoryTest, AnswersTheSetThenTheStoredThenTheDefaultNumber) {
    MDNRepository repository;
    ASSERT_EQ(MDNRepository::DEFAULT_MDN(), BuildSettings::current().defaultMDN());
    // No number may be stored at this point, or the default on the next line would not be reached.
    EXPECT_EQ(repository.getStoredMDNNumber(), std::nullopt);
    EXPECT_EQ(repository.getCurrentMDN(), MDN(MDNRepository::DEFAULT_MDN()));

    repository.persistMDNSelection("5551230000");
    EXPECT_EQ(MDNRepository().getCurrentMDN().mdnNumber, "5551230000") << "a new repository reads the stored one";
    EXPECT_TRUE(sessions->isLoggedIn()) << "storing a number ends no session";

    // Setting writes the stored number as well and fixes the current one for this repository
    // object. The later persist changes storage to 5550000001, but this object still answers
    // 5559870000, while a new one has nothing set and reads storage.
    repository.setCurrentMDN("5559870000");
    EXPECT_EQ(repository.getStoredMDNNumber(), "5559870000");
    EXPECT_EQ(repository.getCurrentMDN().mdnNumber, "5559870000");
    repository.persistMDNSelection("5550000001");
    EXPECT_EQ(repository.getStoredMDNNumber(), "5550000001");
    EXPECT_EQ(repository.getCurrentMDN().mdnNumber, "5559870000") << "the run's number wins";
    EXPECT_EQ(MDNRepository().getCurrentMDN().mdnNumber, "5550000001") << "the next run reads the stored one";
}

TEST_F(MDNRepositoryTest, AStoredValueThatIsNotTextIsNoNumber) {
    // The value has the digits of a valid number but the type of an integer; it is not converted,
    // so the default applies.
    defaults->setInteger(mdnKey, 5551230000);
    EXPECT_EQ(MDNRepository().getStoredMDNNumber(), std::nullopt);
    EXPECT_EQ(MDNRepository().getCurrentMDN().mdnNumber, MDNRepository::DEFAULT_MDN());
}

TEST_F(MDNRepositoryTest, ChangingTheNumberEndsBothSessionsAndDropsTheLocationPreference) {
    MDNInteracter interacter;
    EXPECT_EQ(interacter.mdnRepository, MDNRepository::sharedInstance());
    // An empty text is a real choice here: it is stored, becomes the current number and does not
    // fall back to the default.
    interacter.changeMDN("");
    expectSessionsEnded();
    // Asking for the object tells a removed preference from one set to false, which a Boolean read
    // might not.
    EXPECT_EQ(defaults->object(preference), std::nullopt);
    EXPECT_EQ(defaults->stringForKey(mdnKey), "");
    // A new interacter sees the change because it works on the same shared repository.
    EXPECT_EQ(MDNInteracter().getCurrentMDN(), MDN(""));
    EXPECT_EQ(VeltroCommonUtils::getDizeToken(), "") << "an empty number is a number";
}

// Goes past the interacter, which shows that dropping the preference belongs to changeMDN, while
// ending the sessions belongs to the repository.
TEST_F(MDNRepositoryTest, SettingTheCurrentNumberDirectlyKeepsTheLocationPreference) {
    MDNRepository repository;
    repository.setCurrentMDN(MDN("5554443333"));
    expectSessionsEnded();
    EXPECT_EQ(repository.currentMDN().mdnNumber, "5554443333");
    EXPECT_EQ(repository.getStoredMDNNumber(), "5554443333");
    EXPECT_EQ(defaults->boolForKey(preference), true);
}

// The text is neither checked nor trimmed, so a trailing space makes a different number.
TEST(MDN, IsItsTextExactly) {
    EXPECT_EQ(MDN("").mdnNumber, "");
    EXPECT_EQ(MDN("555"), MDN("555"));
    EXPECT_NE(MDN("555"), MDN("555 "));
}

} // namespace mdn_repository_tests
} // namespace veltro
