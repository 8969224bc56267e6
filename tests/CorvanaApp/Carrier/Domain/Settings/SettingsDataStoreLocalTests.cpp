/*
 * Checks the settings table from its rows up to the interactor. loadTable() asks the local data
 * store directly, which shows the table before any rule is applied; the later tests go through
 * SettingsInteractorImpl, which can drop the location section and passes saves on. What the table
 * holds depends on state shared by the whole process: the simulated sensor, the device
 * information, the QA mode, the stored defaults and the session's account data. A test therefore
 * sets that state first and loads the table afterwards. The fixture simulates a Touch ID sensor
 * before a test and resets sensor, device and QA mode after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Data/Settings/DataStore/SettingsDataStoreLocal.hpp"
#include "CorvanaApp/Carrier/Data/Settings/Repository/SettingsRepositoryImpl.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsInteractor.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace veltro {
namespace settings_data_store_local_tests {

using platform::PropertyArray;
using platform::PropertyDictionary;
using platform::PropertyValue;

// The callbacks write to local variables by reference and the result is read straight after the
// call, which works because the store answers before getSettings returns. The count would show a
// late or repeated answer; after a failure the table comes back empty.
SettingsTable loadTable() {
    SettingsTable table;
    int answers = 0;
    SettingsDataStoreLocal::getSettings(
        [&](SettingsTable settings) {
            table = std::move(settings);
            ++answers;
        },
        [&](std::shared_ptr<ErrorEntity>) { ADD_FAILURE() << "the local table never fails"; });
    EXPECT_EQ(answers, 1) << "answered once, before returning";
    return table;
}

std::vector<std::string> sectionNames(const SettingsTable& table) {
    std::vector<std::string> names;
    for (const auto& section : table) names.push_back(section->name);
    return names;
}

// The government flag has three states, true, false and absent, and is the one value callers vary.
// The data goes to the shared session repository, so it stays there until that repository is
// replaced or given other data.
void shareAccountData(std::optional<bool> government) {
    SessionRepository::sharedInstance()->setMagAccountData(AccountData("100000001", std::nullopt, "I", "R", 1,
                                                                       AccountRoleType::account_owner,
                                                                       AccountRoleType::account_owner, std::nullopt,
                                                                       std::nullopt, government, std::nullopt));
}

class SettingsTableTest : public ::testing::Test {
protected:
    // A test that needs another sensor, or none, overrides this in its own body.
    void SetUp() override { platform::BiometricDevice::simulate(platform::BiometryType::touchID); }
    void TearDown() override {
        platform::BiometricDevice::reset();
        platform::DeviceInfo::reset();
        // Tests turn the QA mode on without turning it off, and a later table would otherwise
        // carry a seventh section.
        VeltroCommon::shared()->setIsQAMode(false);
    }
};

// A dictionary entry of the wrong kind is treated like a missing one and does not stop the row
// from being made. Nothing here depends on the device, so the test does without the fixture.
TEST(SettingsRowDictionaries, KeysOfAnotherKindFallBackAndAMissingIdentifierIsNone) {
    struct RowCase {
        const char* what;
        PropertyDictionary row;
        bool visible;
        SettingType type;
        std::optional<std::string> identifier;
    };
    // In the fourth case the text "true" is not a Boolean, so the row is hidden although its type
    // is still read. In the last, the numbers 3 and 7 are not turned into text: the type is
    // Unknown and there is no identifier.
    const std::vector<RowCase> cases{
        {"a whole row", {{"isVisible", true}, {"name", "N"}, {"type", "Nav"}, {"identifier", "MDN"}}, true,
         SettingType::Nav, "MDN"},
        {"a type no kind has", {{"isVisible", true}, {"type", "Toggle"}, {"identifier", ""}}, true,
         SettingType::Unknown, ""},
        {"no type and no identifier", {{"isVisible", true}}, true, SettingType::Unknown, std::nullopt},
        {"visibility as text", {{"isVisible", "true"}, {"type", "Info"}}, false, SettingType::Info, std::nullopt},
        {"a type that is no text", {{"type", 3}, {"identifier", 7}}, false, SettingType::Unknown, std::nullopt},
    };
    for (const auto& c : cases) {
        SettingEntity row(c.row);
        EXPECT_EQ(row.isVisible, c.visible) << c.what;
        EXPECT_EQ(row.type, c.type) << c.what;
        EXPECT_EQ(row.identifier, c.identifier) << c.what;
    }
    EXPECT_EQ(SettingEntity().identifier, std::optional<std::string>("")) << "a made row has an empty identifier";
    // The value is passed on as stored, whatever it is.
    EXPECT_EQ(SettingEntity(PropertyDictionary{{"value", "yes"}}).value, std::optional<PropertyValue>("yes"));

    SettingsEntity section(PropertyDictionary{
        {"isVisible", true}, {"name", "S"}, {"contents", PropertyArray{PropertyDictionary{{"name", "a"}}}}});
    // Stops the test here if the row was not read, since the next line indexes into the list.
    ASSERT_EQ(section.contents.size(), 1u);
    EXPECT_EQ(section.contents[0]->name, "a");
    // Rows are made from dictionaries inside an array. A text within the array gives no row, and a
    // text in place of the array gives none either.
    EXPECT_TRUE(SettingsEntity(PropertyDictionary{{"contents", PropertyArray{PropertyValue("a")}}}).contents.empty());
    EXPECT_TRUE(SettingsEntity(PropertyDictionary{{"contents", "rows"}}).contents.empty());
}

TEST_F(SettingsTableTest, TheTableHasSixSectionsAndTheDeveloperSectionOnlyInQAMode) {
    // QA mode comes last in the loop and stays on after it, which is why the table loaded below
    // ends with the developer section.
    for (const bool qa : {false, true}) {
        VeltroCommon::shared()->setIsQAMode(qa);
        auto table = loadTable();
        // The developer section is added at the end, so positions 0 to 5 mean the same in both
        // modes. The assertion also guards the indexing that follows.
        ASSERT_EQ(table.size(), qa ? 7u : 6u);
        EXPECT_EQ(table[3]->name, getLocalizedString("Settings.SignIn.Heading"));
        EXPECT_EQ(table[5]->name, getLocalizedString("Settings.AnalyticsID.Heading"));
        // Section 2 is always there, hidden, at the second place.
        EXPECT_FALSE(table[1]->isVisible);
        ASSERT_EQ(table[1]->contents.size(), 1u);
        EXPECT_FALSE(table[1]->contents[0]->isVisible);
        for (std::size_t s = 0; s < table.size(); ++s) {
            EXPECT_FALSE(table[s]->contents.empty()) << "every section has a row: " << s;
            // The condition on s skips the second section, whose one row is hidden and has been
            // checked above.
            for (std::size_t r = 0; s != 1 && r < table[s]->contents.size(); ++r) {
                EXPECT_TRUE(table[s]->contents[r]->isVisible) << s << "." << r;
            }
        }
    }
    const auto dev = loadTable().back();
    EXPECT_EQ(dev->name, getLocalizedString("Settings.Dev.Heading"));
    ASSERT_EQ(dev->contents.size(), 3u) << "no row for a screen the application lacks";
    EXPECT_EQ(dev->contents[1]->identifier, std::optional<std::string>("Environment"));
    EXPECT_EQ(dev->contents[2]->identifier, std::optional<std::string>("MDN"));
    EXPECT_EQ(dev->contents[0]->type, SettingType::ExternalURL);
}

// The sections' headings are the device's language: a Spanish desktop read
// "SIGN IN" over its biometric rows.
TEST_F(SettingsTableTest, TheHeadingsSpeakTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* signIn;
        const char* analytics;
        std::vector<std::string> developer;  // the QA build's section: its heading and its rows
    };
    const Case cases[] = {
        {"en-US", "SIGN IN", "Analytics Unique ID", {"Dev Settings", "Environment", "MDN"}},
        {"es-US", "INICIAR SESIÓN", "ID único de analítica",
         {"Configuración de desarrollo", "Entorno", "Número de la línea (MDN)"}}};
    // The developer section, whose texts are compared too, is in the table only in this mode.
    VeltroCommon::shared()->setIsQAMode(true);
    for (const auto& c : cases) {
        testsupport::speakLanguage(c.language);
        // Loaded anew for each language, because the sections hold finished strings that do not
        // follow a later change of language.
        auto table = loadTable();
        ASSERT_EQ(table.size(), 7u);
        EXPECT_EQ(table[3]->name, c.signIn) << c.language;
        EXPECT_EQ(table[5]->name, c.analytics) << c.language;
        const auto& dev = *table.back();
        ASSERT_EQ(dev.contents.size(), 3u);
        // Row 0 of the section is left out of the comparison; the heading and rows 1 and 2 are put
        // in one list to match the expected three texts.
        EXPECT_EQ((std::vector<std::string>{dev.name, dev.contents[1]->name, dev.contents[2]->name}), c.developer)
            << c.language;
    }
    platform::DeviceInfo::reset();
}

TEST_F(SettingsTableTest, TheBiometricRowsFollowTheDevice) {
    struct DeviceCase {
        const char* what;
        std::optional<platform::BiometryType> kind;  // none: no sensor that can be evaluated
        bool supported;
        std::string rowName;
        std::string note;
    };
    // Without a sensor the wording falls back to Touch ID, and what changes is that the sign-in
    // section is hidden.
    const std::vector<DeviceCase> cases{
        {"Touch ID", platform::BiometryType::touchID, true, "Touch ID", "Settings.TouchID.Text"},
        {"Face ID", platform::BiometryType::faceID, true, "Face ID", "Settings.FaceID.Text"},
        {"no sensor", std::nullopt, false, "Touch ID", "Settings.TouchID.Text"},
    };
    for (const auto& c : cases) {
        if (c.kind) {
            platform::BiometricDevice::simulate(*c.kind);
        } else {
            // Takes away the sensor that SetUp or the round before simulated.
            platform::BiometricDevice::reset();
        }
        TouchIDManager::setIsTouchIDEnabled(true);
        auto table = loadTable();
        EXPECT_EQ(table[1]->contents[0]->name, c.rowName) << c.what;
        // The section keeps its place at index 3 even when hidden, so the rows below can be read
        // in all three cases.
        EXPECT_EQ(table[3]->isVisible, c.supported) << c.what;
        EXPECT_EQ(table[3]->contents[1]->name, getLocalizedString(c.note)) << c.what;
        EXPECT_EQ(table[3]->contents[0]->identifier, std::optional<std::string>("TouchID"));
        // The switch shows the stored preference, not whether a sensor exists: it is true in the
        // case without one as well.
        EXPECT_EQ(table[3]->contents[0]->value, std::optional<PropertyValue>(true)) << c.what;
    }
}

TEST_F(SettingsTableTest, TheLocationSwitchPassesOnTheStoredObjectOrFalse) {
    const std::string key(UserDefaultsConstants::locationSDKPreference);
    // With nothing stored, the switch gets an explicit false and not a missing value.
    EXPECT_EQ(loadTable()[2]->contents[0]->value, std::optional<PropertyValue>(false));
    // The text "on" must come back as that text. Turning the stored object into a Boolean on the
    // way would fail the second round.
    for (const PropertyValue& stored : {PropertyValue(true), PropertyValue("on")}) {
        platform::UserDefaults::standard()->set(key, stored);
        const auto row = loadTable()[2]->contents[0];
        EXPECT_EQ(row->value, std::optional<PropertyValue>(stored));
        EXPECT_EQ(row->identifier, std::optional<std::string>("LocationSDK"));
        EXPECT_EQ(row->type, SettingType::Switch);
    }
}

TEST_F(SettingsTableTest, AboutRowsNotificationsLinkAndFeedbackMail) {
    VeltroCommon::shared()->setIsQAMode(true);
    auto device = platform::DeviceInfo::current();
    device.infoDictionary["CFBundleName"] = "MyVeltro";
    device.infoDictionary["CFBundleShortVersionString"] = "5.10.0";
    device.infoDictionary["CFBundleVersion"] = "42";
    device.identifierForVendor = "0A1B2C3D-0000-4000-8000-00000000ABCD";
    platform::DeviceInfo::setCurrent(device);
    auto table = loadTable();
    const auto about = table[4]->contents[0];
    EXPECT_EQ(about->name, "MyVeltro\n" + getLocalizedString("Settings.About.Version") + ": 5.10.0 (42)\n\n" +
                               getLocalizedString("Settings.About.Copyright"));
    EXPECT_EQ(about->identifier, std::optional<std::string>("AboutInfo"));
    EXPECT_EQ(table[0]->contents[1]->identifier,
              std::optional<std::string>(platform::Application::kOpenSettingsURLString));
    // The address of the mail comes from the build settings. The subject is already encoded for a
    // link, with %20 for the space, and the body is the vendor identifier set above.
    EXPECT_EQ(table.back()->contents[0]->identifier,
              "mailto:" + BuildSettings::current().feedbackEmail() +
                  "?subject=App%20Info&body=0A1B2C3D-0000-4000-8000-00000000ABCD");

    // The local copy still has the short version, 5.10.0. Without the build number that is not
    // enough, and the version as a whole becomes "Unknown Version".
    device.infoDictionary.erase("CFBundleVersion");
    device.infoDictionary.erase("CFBundleName");
    platform::DeviceInfo::setCurrent(device);
    EXPECT_EQ(SettingsDataStoreLocal::getAppVersion(), "Unknown Version");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with this text. The missing bundle name leaves its line empty but keeps the line
    // break.
    EXPECT_EQ(loadTable()[4]->contents[0]->name.rfind("\nUnknown Version\n\n", 0), 0u) << "an empty first line";
}

TEST_F(SettingsTableTest, SavingAppliesOnlyTheTouchIDRowOfTheSecuritySection) {
    // Builds the section through the dictionary constructor, as stored data would. Without a value
    // the key is left out altogether, so that case tests a missing entry.
    auto section = [](const std::string& sectionName, const std::string& rowName, std::optional<PropertyValue> value) {
        PropertyDictionary row{{"name", rowName}};
        if (value) row["value"] = *value;
        return std::make_shared<SettingsEntity>(
            PropertyDictionary{{"name", sectionName}, {"contents", PropertyArray{PropertyValue(row)}}});
    };
    struct SaveCase {
        const char* what;
        std::shared_ptr<SettingsEntity> section;
        bool activeAfter;  // starting from active
    };
    // Both names have to match for the value to be applied. "Security" with a Touch ID row changes
    // nothing, nor does a Face ID row in the right section. Where they match, a missing value or
    // the text "true" counts as off.
    const std::vector<SaveCase> cases{
        {"switched off", section("Login and Security", "Touch ID", PropertyValue(false)), false},
        {"switched on", section("Login and Security", "Touch ID", PropertyValue(true)), true},
        {"no value", section("Login and Security", "Touch ID", std::nullopt), false},
        {"a value that is no Boolean", section("Login and Security", "Touch ID", PropertyValue("true")), false},
        {"another section", section("Security", "Touch ID", PropertyValue(false)), true},
        {"the Face ID row", section("Login and Security", "Face ID", PropertyValue(false)), true},
    };
    for (const auto& c : cases) {
        // Set again in each round, since a case that switches it off would otherwise decide the
        // result of the next.
        TouchIDManager::setIsTouchIDActive(true);
        int saved = 0;
        SettingsInteractorImpl().saveSettings({c.section}, [&] { ++saved; },
                                              [](std::shared_ptr<ErrorEntity>) { ADD_FAILURE(); });
        // Success is reported once even for the cases where no row was applied.
        EXPECT_EQ(saved, 1) << c.what;
        EXPECT_EQ(TouchIDManager::isTouchIDActive(), c.activeAfter) << c.what;
    }
}

TEST_F(SettingsTableTest, TheLocationSectionStaysOnlyForAnAccountKnownNotToBeAGovernmentOne) {
    struct AccountCase {
        const char* what;
        bool accountData;
        std::optional<bool> government;
        bool locationShown;
    };
    // An unknown answer counts like a government account: the section stays for an explicit false
    // and goes when the flag or the account data is absent.
    const std::vector<AccountCase> cases{
        {"no device-session account data", false, std::nullopt, false},
        {"the flag absent", true, std::nullopt, false},
        {"a government account", true, true, false},
        {"not a government account", true, false, true},
    };
    for (const auto& c : cases) {
        // Drops the account data of the previous case; shareAccountData then works on the
        // repository that sharedInstance() hands out next.
        SessionRepository::setSharedInstance(nullptr);
        if (c.accountData) shareAccountData(c.government);
        SettingsTable shown;
        SettingsInteractorImpl().getSettings([&](SettingsTable table) { shown = std::move(table); },
                                             [](std::shared_ptr<ErrorEntity>) {});
        // Dropping the section leaves 5 of the 6 and moves the later ones up, so index 2 holds the
        // sign-in section, which the data store puts at index 3.
        ASSERT_EQ(shown.size(), c.locationShown ? 6u : 5u) << c.what;
        EXPECT_EQ(shown[2]->name, c.locationShown ? getLocalizedString("Settings.LocationPreference.Title") : getLocalizedString("Settings.SignIn.Heading"))
            << c.what;
    }
}

TEST_F(SettingsTableTest, TheRuleLooksAtFirstRowsOfAnyDataStoresTable) {
    // With no account data the rule is in force, so a location section has to go.
    SessionRepository::setSharedInstance(nullptr);
    const auto rowsWith = [](std::vector<std::string> identifiers) {
        PropertyArray rows;
        for (const auto& id : identifiers) rows.push_back(PropertyDictionary{{"identifier", id}});
        return std::make_shared<SettingsEntity>(PropertyDictionary{{"contents", rows}});
    };
    // The identifier of a section's first row decides. The first section goes; the second has
    // "LocationSDK" too, but behind "TouchID", and stays.
    const SettingsTable given{rowsWith({"LocationSDK"}), rowsWith({"TouchID", "LocationSDK"}), rowsWith({"MDN"})};
    // A data store is a pair of functions, one to get the table and one to save it. This one
    // always answers with the given sections, which shows that the rule does not rely on the local
    // store.
    SettingsDataStore other{[given](SettingsBlock success, SettingsFailureBlock) { success(given); },
                            [](const SettingsTable&, SettingsSavedBlock success, SettingsFailureBlock) { success(); }};
    SettingsTable shown;
    SettingsInteractorImpl(std::make_shared<SettingsRepositoryImpl>(other))
        .getSettings([&](SettingsTable table) { shown = std::move(table); }, [](std::shared_ptr<ErrorEntity>) {});
    ASSERT_EQ(shown.size(), 2u);
    // Compares pointers, so a section copied on the way would fail even with equal contents.
    EXPECT_EQ(shown[0], given[1]) << "the same objects, in order";
    EXPECT_EQ(shown[1], given[2]);
}

// Another data store's answers reach the caller through the repository and
// the interactor as the store gave them: its failure, with nothing shown, and
// its save, given the very sections the caller passed, told once.
TEST_F(SettingsTableTest, AnotherDataStoresFailureAndSavePassThroughUnchanged) {
    const auto refusal = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    const SettingsTable sections{std::make_shared<SettingsEntity>(PropertyDictionary{{"name", std::string("Mine")}})};
    // Holds the address of the table the store is given. Comparing it with the caller's own at the
    // end shows that no layer made a copy in between.
    const SettingsTable* received = nullptr;
    SettingsDataStore failing{[refusal](SettingsBlock, SettingsFailureBlock failure) { failure(refusal); },
                              [&received](const SettingsTable& table, SettingsSavedBlock success, SettingsFailureBlock) {
                                  received = &table;
                                  success();
                              }};
    SettingsInteractorImpl interactor(std::make_shared<SettingsRepositoryImpl>(failing));
    int shown = 0;
    std::vector<std::shared_ptr<ErrorEntity>> failures;
    interactor.getSettings([&shown](SettingsTable) { ++shown; },
                           [&failures](std::shared_ptr<ErrorEntity> error) { failures.push_back(std::move(error)); });
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(failures.size(), 1u);
    // The same error object must arrive, not one built anew from its code.
    EXPECT_EQ(failures[0], refusal);

    int saved = 0;
    interactor.saveSettings(sections, [&saved] { ++saved; }, [](std::shared_ptr<ErrorEntity>) { ADD_FAILURE(); });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(received, &sections) << "the caller's own sections";
}

} // namespace settings_data_store_local_tests
} // namespace veltro
