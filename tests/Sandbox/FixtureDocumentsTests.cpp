/*
 * Checks the files the Sandbox serves without starting a server: it opens them from the fixtures
 * folder and compares them with the client's own endpoint catalogue, key names and build settings.
 * FixtureDocumentsTest covers the English and Spanish content documents and reads configuration
 * values through ConfigManager. TestAccountsTest loads accounts.json, then the three gateway
 * answers of each account it names, and its tests compare the two sides through the lookups
 * account(), line() and context(). The content tests change the device language and the
 * configuration dictionary, which are shared beyond one test and so are put back after each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/DeviceInfo.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

// The documents the Sandbox serves on the launch road, checked against what the
// client reads from them.
namespace sandbox {
namespace fixture_documents_tests {

using nlohmann::json;
namespace fs = std::filesystem;

// The folder the Sandbox serves; the build settings sit beside it in the source tree.
fs::path fixtures() { return SandboxOptions::defaultFixturesDir(); }

// Goes two levels up from the fixtures folder: fixtures at a/b/c give a/Resources. Moving the
// fixtures to another depth breaks the plist lookup in the default MDN test.
fs::path resources() { return fixtures().parent_path().parent_path() / "Resources"; }

// Neither a missing file nor bad JSON throws here. The first gives null and the second a discarded
// value, each with a non-fatal failure, so the calling test goes on and has to check the type
// before it indexes into the result.
json readJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing " << file;
        return json();
    }
    json value = json::parse(in, nullptr, false);
    EXPECT_FALSE(value.is_discarded()) << "not JSON: " << file;
    return value;
}

// A value that is not an object contains no key, so a null document from a failed read gives false
// here instead of throwing.
bool isText(const json& object, const char* key) { return object.contains(key) && object.at(key).is_string(); }

// A missing key, a value of another type and an empty text all come back as "". Checks that must
// tell them apart call isText() first.
std::string text(const json& object, const char* key) { return isText(object, key) ? object.at(key).get<std::string>() : ""; }

// Keys of the remote configuration: complete links, paths under the web base
// link, and everything else.
const std::vector<std::string_view> kCompleteLinks{
    veltro::WebURLKeys::AccountRegister, veltro::WebURLKeys::AccountForgotUsername,
    veltro::WebURLKeys::AccountForgotPassword, veltro::WebURLKeys::ChangePlan,
    veltro::WebURLKeys::ChangeServices, veltro::WebURLKeys::Shop,
    veltro::WebURLKeys::SalesTermsUrl, veltro::WebURLKeys::FederalFAQURL,
};
const std::vector<std::string_view> kWebPaths{
    veltro::WebURLKeys::ViewMyBill, veltro::WebURLKeys::SupportConnectivity,
    veltro::WebURLKeys::SupportDevice, veltro::WebURLKeys::SupportInternational,
    veltro::WebURLKeys::SupportAccountBilling, veltro::WebURLKeys::VeltroSearch,
    veltro::WebURLKeys::PrivacyPolicy, veltro::WebURLKeys::ZuvaLeaseFAQs,
};
// These are stored as text like every other value, but must read as numbers above zero through
// getDoubleValueForKey().
const std::vector<std::string_view> kSeconds{
    veltro::ConstantsKeys::AEMDiskCacheExpiryTime, veltro::ConstantsKeys::MuleDiskCacheExpiryTime,
    veltro::ConstantsKeys::SalesAEMDiskCacheExpiryTime, veltro::ConstantsKeys::SalesMuleDiskCacheExpiryTime,
    veltro::ConstantsKeys::LoginSessionExpiryTime, veltro::ConstantsKeys::LogoutReminderTimer,
};
// The values are the words "true" and "false" as text, not JSON booleans, because every value in a
// content document has to be a string.
const std::vector<std::string_view> kSwitches{
    veltro::ConstantsKeys::AutoUpgradeDefaultValue, veltro::ConstantsKeys::useNativeBuyoutFlow,
    veltro::ConstantsKeys::quorvelLive, veltro::ConstantsKeys::preOrderLive, "enable_forgot_unpw",
    "veltroLocationSDKstatus",
};
// The shared rule for these is only that they are not empty; the stricter rules for single keys
// follow the loops in the configuration test. A key belongs in just one of the five lists, since
// their sizes are added up to give the expected size of the document.
const std::vector<std::string_view> kOtherKeys{
    veltro::WebURLKeys::ASLValue, veltro::WebURLKeys::SalesReviewsURL,
    veltro::ConstantsKeys::CustomerCareNumber, veltro::ConstantsKeys::CreditCardMinPaymentAmount,
    veltro::ConstantsKeys::CreditCardMaxPaymentAmount, veltro::ConstantsKeys::UpdatedAppVersionNumber,
    "chat_default_message",
};
// Every key the screens read from the dynamic strings.
const std::vector<std::string> kDynamicStringKeys{
    "forgotusername_duprofile", "MYV_password_rules", "POOF_Question", "POOF_Disclaimer", "Zuva_Lease", "Lease",
    "Extended_Lease", "Full_Price", "Monthlty_Installment", "Upgrade_eligible", "Upgrade_Not_eligible",
    "Quorvel_Reservations_Available", "lumora_faq_url",
};

// The search resumes one character after the start of the last match, so overlapping matches count
// too: "aa" is found twice in "aaa". The placeholder "%@" cannot overlap itself, so for it this is
// the plain number of occurrences.
std::size_t count(const std::string& haystack, std::string_view needle) {
    std::size_t n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++n;
    }
    return n;
}

struct Language {
    const char* code;     // as the catalogue takes it
    const char* folder;   // fixture folder the Sandbox serves it from
    const char* webBase;  // web base link of the Sandbox in that language
};
// The order matters: the tests use index 0 as English and index 1 as Spanish. Neither web base is
// a prefix of the other, so an English link left in the Spanish document fails the prefix check.
const Language kLanguages[] = {
    {"en_us", "en", "http://127.0.0.1:8480/web/"},
    {"es_us", "es", "http://127.0.0.1:8480/es/web/"},
};

class FixtureDocumentsTest : public ::testing::Test {
protected:
    // Both the configuration dictionary and the device info are set through static calls and would
    // outlive the test, so a later test would otherwise start with this one's language and values.
    void TearDown() override {
        veltro::ConfigManager::clearConfigurationDict();
        platform::DeviceInfo::reset();
    }

    // Starts from a copy of the current device info and replaces just the language list, so the
    // other device properties keep their values.
    static void setDeviceLanguage(const std::string& tag) {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        info.preferredLanguages = {tag};
        platform::DeviceInfo::setCurrent(info);
    }

    // The fixture file that answers a content document of the catalogue, found
    // the way the configuration repository builds its URL.
    static fs::path contentFile(const veltro::AemEndPoint& endpoint, const Language& language) {
        std::string url = endpoint.endpointString();
        const std::string base = veltro::getBaseURL(veltro::ApiType::AEM);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // "starts with" test.
        EXPECT_EQ(url.rfind(base, 0), 0u) << url;
        return fixtures() / "content" / language.folder / url.substr(base.size() + 1);
    }

    static json configuration(const Language& language) {
        return readJson(contentFile(veltro::AemEndPoint::getConfig(language.code), language));
    }
};

TEST_F(FixtureDocumentsTest, ContentDocumentsLieWhereTheCatalogueAsksForThem) {
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.code);
        // The folder name doubles as the language part of the tag, giving "en-US" and "es-US". The
        // client must turn these into the catalogue codes "en_us" and "es_us", which the next
        // assertion proves before the locale is used to build endpoints.
        setDeviceLanguage(std::string(language.folder) + "-US");
        ASSERT_EQ(veltro::VeltroCommonUtils::getDeviceLocale(), language.code);
        const std::string locale = veltro::VeltroCommonUtils::getDeviceLocale();
        for (const auto& endpoint : {veltro::AemEndPoint::getConfig(locale), veltro::AemEndPoint::getDynamicStrings(locale)}) {
            json document = readJson(contentFile(endpoint, language));
            // Stops here on a null or discarded document from readJson(), so the loop below runs
            // only over a real object.
            ASSERT_TRUE(document.is_object());
            // The readers take text values only; anything else reads as missing.
            for (const auto& [key, value] : document.items()) {
                EXPECT_TRUE(value.is_string()) << key;
            }
        }
    }
}

TEST_F(FixtureDocumentsTest, ConfigurationGivesEveryKeyAUsableValueInBothLanguages) {
    // One key set for each language, filled in the loop and compared after it.
    std::set<std::string> keySets[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const Language& language = kLanguages[i];
        SCOPED_TRACE(language.code);
        json document = configuration(language);
        ASSERT_TRUE(document.is_object());
        // Most checks below read through the client's ConfigManager instead of the raw JSON, so
        // they see the values as the client gets them. The second pass replaces the English
        // document with the Spanish one.
        veltro::ConfigManager::setConfigurationDict(document);
        const veltro::ConfigManager config;
        for (const auto& [key, value] : document.items()) {
            keySets[i].insert(key);
        }

        for (auto key : kCompleteLinks) {
            EXPECT_EQ(config.getStringValueForKey(key).rfind(language.webBase, 0), 0u) << key;
        }
        for (auto key : kWebPaths) {
            // Unlike the complete links, these start with "/web/" in both languages and carry no
            // language part of their own.
            EXPECT_EQ(config.getStringValueForKey(key).rfind("/web/", 0), 0u) << key;
        }
        for (auto key : kSeconds) {
            EXPECT_GT(config.getDoubleValueForKey(key), 0) << key;
        }
        for (auto key : kSwitches) {
            // Read from the raw document, so the exact spelling is checked: "True", "1" or a
            // missing key, which reads as "", all fail.
            const std::string value = text(document, std::string(key).c_str());
            EXPECT_TRUE(value == "true" || value == "false") << key << "=" << value;
        }
        for (auto key : kOtherKeys) {
            EXPECT_FALSE(config.getStringValueForKey(key).empty()) << key;
        }
        // Exactly one placeholder is expected: with none there is nowhere to put the text, and a
        // second one would be left over.
        EXPECT_EQ(count(config.getStringValueForKey(veltro::WebURLKeys::VeltroSearch), "%@"), 1u);
        EXPECT_EQ(count(config.getStringValueForKey("chat_default_message"), "%@"), 1u);
        EXPECT_EQ(config.getStringValueForKey(veltro::WebURLKeys::SalesReviewsURL).rfind("/content/", 0), 0u);
        EXPECT_EQ(count(config.getStringValueForKey(veltro::WebURLKeys::SalesReviewsURL), "%@"), 1u);
        const double least = config.getDoubleValueForKey(veltro::ConstantsKeys::CreditCardMinPaymentAmount);
        EXPECT_GT(least, 0);
        // A strict comparison: equal limits fail as well, since they would leave a single payable
        // amount.
        EXPECT_LT(least, config.getDoubleValueForKey(veltro::ConstantsKeys::CreditCardMaxPaymentAmount));
        // The application's own version: no forced update unless a test asks for one.
        EXPECT_EQ(config.getStringValueForKey(veltro::ConstantsKeys::UpdatedAppVersionNumber),
                  veltro::VeltroCommonUtils::getApplicationVersion());
    }
    // Equal sets mean that no key exists in one language only. A key missing from both would pass
    // here, but the checks in the loop catch it.
    EXPECT_EQ(keySets[0], keySets[1]);
    // The loops have shown that every listed key has a value, so an equal size means the document
    // holds no unlisted key. The lists now add up to 8 + 8 + 6 + 6 + 7 = 35; a new configuration
    // key needs an entry in one of them.
    EXPECT_EQ(keySets[0].size(), kCompleteLinks.size() + kWebPaths.size() + kSeconds.size() + kSwitches.size() +
                                     kOtherKeys.size());
    // Guards against a Spanish document that is just a copy of the English one, which would pass
    // the key comparison.
    EXPECT_NE(text(configuration(kLanguages[0]), "chat_default_message"),
              text(configuration(kLanguages[1]), "chat_default_message"));
}

TEST_F(FixtureDocumentsTest, DynamicStringsHoldEveryScreenKeyTranslated) {
    json english = readJson(contentFile(veltro::AemEndPoint::getDynamicStrings("en_us"), kLanguages[0]));
    json spanish = readJson(contentFile(veltro::AemEndPoint::getDynamicStrings("es_us"), kLanguages[1]));
    for (const auto& key : kDynamicStringKeys) {
        // These must be fatal: at() below throws on a missing key.
        ASSERT_TRUE(isText(english, key.c_str())) << key;
        ASSERT_TRUE(isText(spanish, key.c_str())) << key;
        EXPECT_FALSE(english.at(key).get<std::string>().empty()) << key;
        // Texts and links alike differ: a Spanish link goes to the Spanish pages.
        EXPECT_NE(english.at(key), spanish.at(key)) << key;
    }
    // Every listed key was found above, so an equal size rules out keys that no screen reads. A
    // key added to the documents has to be added to the list as well, and in both languages.
    EXPECT_EQ(english.size(), kDynamicStringKeys.size());
    EXPECT_EQ(spanish.size(), kDynamicStringKeys.size());
}

// accounts.json and the gateway answers of every account.
class TestAccountsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may index the three
    // lists without checking them again.
    void SetUp() override {
        accounts = readJson(fixtures() / "accounts.json");
        ASSERT_TRUE(accounts.is_object());
        for (const char* list : {"accounts", "users", "devices"}) {
            ASSERT_TRUE(accounts.contains(list) && accounts.at(list).is_array()) << list;
        }
        for (const auto& account : accounts.at("accounts")) {
            const std::string id = text(account, "accountId");
            // The id is both the map key and the folder name below, so an empty one would point at
            // the wrong path.
            ASSERT_FALSE(id.empty());
            for (const char* name : {"users", "account", "subscriptions"}) {
                // For account X this reads gateway/accounts/X/users.json, account.json and
                // subscriptions.json. A file that is missing is reported and stored as null.
                gateway[id][name] = readJson(fixtures() / "gateway" / "accounts" / id / (std::string(name) + ".json"));
            }
        }
    }

    // Returns a pointer into the loaded document, valid as long as the accounts member is not
    // changed, or null for an unknown id.
    const json* account(const std::string& id) const {
        for (const auto& a : accounts.at("accounts")) {
            if (text(a, "accountId") == id) {
                return &a;
            }
        }
        return nullptr;
    }

    // The number a device lists as "mdn" is stored as "ptn" on the line. A known account without
    // that number gives null, but an account id that was never loaded makes at() throw.
    const json* line(const std::string& accountId, const std::string& mdn) const {
        for (const auto& l : gateway.at(accountId).at("subscriptions")) {
            if (text(l, "ptn") == mdn) {
                return &l;
            }
        }
        return nullptr;
    }

    // The security context of a user on an account in that account's users answer.
    const json* context(const std::string& accountId, const std::string& userId) const {
        for (const auto& user : gateway.at(accountId).at("users")) {
            if (text(user, "id") != userId) {
                continue;
            }
            // A user can hold contexts for several accounts, so the one naming the wanted account
            // is picked. A user entry without it does not end the search; null comes back only
            // after all entries are tried.
            for (const auto& c : user.at("accountSecurityContexts")) {
                if (text(c, "accountId") == accountId) {
                    return &c;
                }
            }
        }
        return nullptr;
    }

    json accounts;
    // Keyed by account id; each value is an object with the members "users", "account" and
    // "subscriptions", holding the parsed answers.
    std::map<std::string, json> gateway;
};

TEST_F(TestAccountsTest, EveryAnswerDecodesAsItsRecord) {
    const std::set<std::string> statuses{"ACTIVE", "SUSPENDED", "CANCELED", "RESERVED"};
    const std::set<std::string> roles{"ACCOUNT_AUTHORIZED", "ACCOUNT_OWNER", "DEVICE_USER"};
    for (const auto& [id, answers] : gateway) {
        SCOPED_TRACE(id);
        const json& record = answers.at("account");
        EXPECT_EQ(text(record, "id"), id);
        EXPECT_TRUE(isText(record, "type") && isText(record, "subtype"));
        for (const char* key : {"firstName", "lastName", "creditClass", "corpId", "accountStatus"}) {
            // These fields are optional, but one that is present must be text: null or a number
            // fails.
            EXPECT_TRUE(!record.contains(key) || record.at(key).is_string()) << key;
        }
        // The lookup cannot give null here, because SetUp() filled the gateway map from the same
        // account list.
        EXPECT_EQ(text(record, "accountStatus"), text(*account(id), "status"));

        const json& users = answers.at("users");
        ASSERT_TRUE(users.is_array() && !users.empty());
        for (const auto& user : users) {
            ASSERT_TRUE(user.is_object());
            EXPECT_TRUE(isText(user, "id") && isText(user, "username"));
            ASSERT_TRUE(user.contains("accountSecurityContexts") && user.at("accountSecurityContexts").is_array());
            for (const auto& c : user.at("accountSecurityContexts")) {
                EXPECT_TRUE(roles.count(text(c, "role"))) << user;
                // A context may name another account than the one whose answer holds it, but that
                // account has to exist in accounts.json.
                EXPECT_NE(account(text(c, "accountId")), nullptr) << user;
                // A missing flag reads as true: both must be written out.
                EXPECT_TRUE(c.contains("isGovernmentAccount") && c.at("isGovernmentAccount").is_boolean());
                EXPECT_TRUE(c.contains("isBusinessAccount") && c.at("isBusinessAccount").is_boolean());
            }
        }

        const json& lines = answers.at("subscriptions");
        ASSERT_TRUE(lines.is_array() && !lines.empty());
        std::size_t primaries = 0;
        for (const auto& l : lines) {
            for (const char* key : {"id", "ptn", "nickName", "itemId"}) {
                EXPECT_TRUE(isText(l, key)) << key << " in " << l;
            }
            for (const char* key : {"modelName", "deviceType", "callerId"}) {
                EXPECT_TRUE(!l.contains(key) || l.at(key).is_string()) << key << " in " << l;
            }
            EXPECT_TRUE(statuses.count(text(l, "status"))) << l;
            // Checked before the next line, since value() falls back to the default only for a
            // missing key and throws when the stored value is not a boolean.
            ASSERT_TRUE(!l.contains("primary") || l.at("primary").is_boolean()) << l;
            primaries += l.value("primary", false) ? 1 : 0;
            // A line whose address lacks a required part is rejected as a whole.
            ASSERT_TRUE(l.contains("address") && l.at("address").is_object());
            for (const char* key : {"address1", "city", "state", "zip"}) {
                EXPECT_TRUE(isText(l.at("address"), key)) << key << " in " << l;
            }
        }
        // Each account has exactly one primary line. A line without the flag counts as not
        // primary, so an account where no line sets it fails with 0.
        EXPECT_EQ(primaries, 1u);
    }
}

TEST_F(TestAccountsTest, AccountsUsersAndDevicesAgreeWithTheGatewayAnswers) {
    for (const auto& user : accounts.at("users")) {
        const std::string userId = text(user, "userId");
        SCOPED_TRACE(userId);
        EXPECT_FALSE(text(user, "username").empty());
        EXPECT_FALSE(text(user, "password").empty());
        ASSERT_TRUE(user.at("accountIds").is_array() && !user.at("accountIds").empty());
        for (const auto& accountId : user.at("accountIds")) {
            // Each account a user lists must in turn list that user, with a context for that very
            // account.
            const json* c = context(accountId.get<std::string>(), userId);
            ASSERT_NE(c, nullptr) << accountId;
            EXPECT_EQ(c->at("isGovernmentAccount"), account(accountId.get<std::string>())->at("government"));
            // Compares two truth values: for a user on X and Y with X as primary account, the
            // context on X must be flagged, and the one on Y must be false or leave the flag out.
            EXPECT_EQ(c->value("primary", false), accountId == user.at("primaryAccountId"));
        }
    }
    std::set<std::string> mdns;
    for (const auto& device : accounts.at("devices")) {
        const std::string mdn = text(device, "mdn");
        SCOPED_TRACE(mdn);
        EXPECT_EQ(mdn.size(), 10u);
        EXPECT_TRUE(std::all_of(mdn.begin(), mdn.end(), [](char c) { return c >= '0' && c <= '9'; }));
        // insert() reports false in its second part when the number is already in the set, which
        // is how a duplicate shows up.
        EXPECT_TRUE(mdns.insert(mdn).second) << "MDN listed twice";
        // A device of another carrier needs no account, line or user. Its number is already in the
        // set by now, so the format and duplicate checks apply to it too.
        if (text(device, "carrier") == "other") {
            continue;
        }
        EXPECT_EQ(text(device, "carrier"), "veltro");
        ASSERT_NE(line(text(device, "accountId"), mdn), nullptr);
        EXPECT_NE(context(text(device, "accountId"), text(device, "userId")), nullptr);
    }
    // Users and lines of a device: the user's device of record is a line of its account.
    for (const auto& [id, answers] : gateway) {
        for (const auto& user : answers.at("users")) {
            if (isText(user, "deviceInHandMDN")) {
                EXPECT_TRUE(mdns.count(text(user, "deviceInHandMDN"))) << user;
            }
        }
    }
}

TEST_F(TestAccountsTest, TheDefaultMDNIsTheOwnersPrimarySmartphone) {
    for (const char* file : {"Settings_qa.plist", "Settings_prod.plist"}) {
        SCOPED_TRACE(file);
        auto settings = veltro::BuildSettings::load(resources() / file);
        ASSERT_TRUE(settings.has_value());
        const json* device = nullptr;
        // The loop does not stop at a match, so the last one would win; the test above makes sure
        // a number is listed only once.
        for (const auto& d : accounts.at("devices")) {
            if (text(d, "mdn") == settings->defaultMDN()) {
                device = &d;
            }
        }
        ASSERT_NE(device, nullptr);
        const std::string accountId = text(*device, "accountId");
        // The device gives the account, and the account's answer gives the line. All three have to
        // agree on the number for the default to work.
        const json* primaryLine = line(accountId, settings->defaultMDN());
        ASSERT_NE(primaryLine, nullptr);
        EXPECT_EQ(text(*primaryLine, "deviceType"), "SMRTPH");
        EXPECT_EQ(text(*primaryLine, "status"), "ACTIVE");
        EXPECT_TRUE(primaryLine->value("primary", false));
        const json* c = context(accountId, text(*device, "userId"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(text(*c, "role"), "ACCOUNT_OWNER");
    }
}

TEST_F(TestAccountsTest, TheSignInCasesAllHaveAnAccount) {
    bool locked = false, multi = false, closed = false, government = false, otherCarrier = false;
    for (const auto& user : accounts.at("users")) {
        // The flags only ever turn on, so one matching entry anywhere in the file is enough for
        // each case.
        locked |= user.at("locked").get<bool>();
        multi |= user.at("accountIds").size() > 1;
        for (const auto& accountId : user.at("accountIds")) {
            closed |= text(*account(accountId.get<std::string>()), "status") == "C";
        }
    }
    for (const auto& a : accounts.at("accounts")) {
        government |= a.at("government").get<bool>();
    }
    for (const auto& device : accounts.at("devices")) {
        otherCarrier |= text(device, "carrier") == "other";
    }
    EXPECT_TRUE(locked && multi && closed && government && otherCarrier);

    // One owner account holds an active primary smartphone, a tablet, a suspended
    // line, and users of the three roles.
    bool found = false;
    for (const auto& [id, answers] : gateway) {
        std::set<std::string> kinds, roles;
        for (const auto& l : answers.at("subscriptions")) {
            // Joins the three facts into one text, such as "SMRTPH/ACTIVE/primary" or
            // "TABLET/ACTIVE". A suspended smartphone that is also the primary line becomes
            // "SMRTPH/SUSPENDED/primary" and does not count as the plain suspended one.
            kinds.insert(text(l, "deviceType") + "/" + text(l, "status") + (l.value("primary", false) ? "/primary" : ""));
        }
        for (const auto& user : answers.at("users")) {
            // A user without a context on this account adds no role, even if they hold one
            // elsewhere.
            if (const json* c = context(id, text(user, "id"))) {
                roles.insert(text(*c, "role"));
            }
        }
        // All conditions are tested within one account, so parts spread over several do not add
        // up. Further kinds of line are allowed, but the roles must be exactly these three.
        found |= kinds.count("SMRTPH/ACTIVE/primary") && kinds.count("TABLET/ACTIVE") && kinds.count("SMRTPH/SUSPENDED") &&
                 roles == std::set<std::string>{"ACCOUNT_OWNER", "ACCOUNT_AUTHORIZED", "DEVICE_USER"};
    }
    EXPECT_TRUE(found);
}

TEST_F(TestAccountsTest, GatewayAnswersHoldNoSecrets) {
    std::set<std::string> passwords;
    for (const auto& user : accounts.at("users")) {
        passwords.insert(text(user, "password"));
    }
    // Held in a std::function captured by reference, because the lambda has to call itself to
    // reach nested objects and arrays.
    std::function<void(const json&)> scan = [&](const json& value) {
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                std::string lower = key;
                // The parameter is an unsigned char because tolower() is undefined for negative
                // values, which a plain char can have for non-ASCII text.
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                // Matches anywhere in the lowercased key, so "accessToken" fails because of
                // "token".
                for (const char* secret : {"password", "answer", "token", "secret"}) {
                    EXPECT_EQ(lower.find(secret), std::string::npos) << key;
                }
                // Tested at the end of the key only: "accountPIN" fails, while "shipping", which
                // has the same letters in the middle, passes.
                EXPECT_FALSE(lower.ends_with("pin")) << key;
                scan(member);
            }
        } else if (value.is_array()) {
            for (const auto& element : value) {
                scan(element);
            }
        } else if (value.is_string()) {
            // Looks at values whatever their key is called, but only a text equal to a whole
            // password counts, not one that contains it.
            EXPECT_FALSE(passwords.count(value.get<std::string>())) << "a password in a gateway answer";
        }
    };
    for (const auto& [id, answers] : gateway) {
        SCOPED_TRACE(id);
        scan(answers);
    }
}

} // namespace fixture_documents_tests
} // namespace sandbox
