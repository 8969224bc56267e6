#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"
#include "tests/support/SpanishRegister.hpp"

namespace shipped_fixtures_tests {

using nlohmann::json;
using sandbox::FixtureDates;

// The day `months` calendar months after the "yyyy-MM-dd" text.
std::string monthsAfter(const std::string& date, int months) {
    const auto day = FixtureDates::dayNumber(date);
    if (!day) return "not a date: " + date;
    const std::chrono::year_month_day start{std::chrono::sys_days(std::chrono::days(*day))};
    const std::chrono::year_month_day later = start + std::chrono::months(months);
    return FixtureDates::dateText(static_cast<int>(std::chrono::sys_days(later).time_since_epoch().count()));
}

// Whether `date` is within three days of `months` calendar months after
// `from`: a month moved to the run's day by a number of days may be a day or
// three shorter or longer than the one written.
bool aboutMonthsAfter(const std::string& date, const std::string& from, int months) {
    const auto expected = FixtureDates::dayNumber(monthsAfter(from, months));
    const auto actual = FixtureDates::dayNumber(date);
    return expected && actual && std::abs(*expected - *actual) <= 3;
}

std::string upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const json* lineWithId(const json& lines, const std::string& id) {
    for (const auto& line : lines) {
        if (line.value("id", "") == id) return &line;
    }
    return nullptr;
}

// The shipped fixture folder and the build settings' keys: the launch road's
// calls answer for every test account that can sign in.
class SandboxShippedFixtures : public sandboxtest::SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
        options.keys.reset();
    }

    void expectAccountDocuments(const std::string& token, const std::string& accountId) {
        for (const std::string& target : {std::string("/api/digital/usr/users"), "/api/digital/accounts/" + accountId,
                                         "/api/digital/sub/accounts/" + accountId + "/subscriptions"}) {
            auto res = signedGet(target, token);
            ASSERT_TRUE(res) << target;
            EXPECT_EQ(res->status, 200) << target << " " << res->body;
            EXPECT_FALSE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << target;
        }
    }
};

TEST_F(SandboxShippedFixtures, DeviceSessionOfTheDefaultLine) {
    const std::string mdn = veltro::BuildSettings::current().defaultMDN();
    const auto* device = server().accounts()->device(mdn);
    ASSERT_NE(device, nullptr) << "no device for the default MDN " << mdn;
    expectAccountDocuments(magToken(mdn), device->accountId);
}

TEST_F(SandboxShippedFixtures, EveryUserThatMaySignInReadsItsAccount) {
    const auto population = server().accounts();
    ASSERT_FALSE(population->users().empty());
    for (const auto& user : population->users()) {
        if (user.locked) continue;
        SCOPED_TRACE(user.username);
        const auto session = login(user.username, user.password);
        ASSERT_TRUE(session.contains("access_token"));
        expectAccountDocuments(session["access_token"], user.primaryAccountId);
    }
}

// The content documents the application names by its language, as each
// site answers them: the English site's in "en_us", the Spanish site's
// (its own base link, "/es") in "es_us".
TEST_F(SandboxShippedFixtures, TheDocumentsNamedByTheLanguageInBothLanguages) {
    using veltro::AemEndPoint;
    const std::vector<std::function<AemEndPoint(std::string)>> documents = {
        AemEndPoint::getConfig, AemEndPoint::getDynamicStrings, AemEndPoint::callback,
        AemEndPoint::careContent, AemEndPoint::zidizadeIssueTypes, AemEndPoint::CampaignContent};
    for (const auto& document : documents) {
        for (const auto& [site, language] : {std::pair<std::string, std::string>{"", "en_us"}, {"/es", "es_us"}}) {
            const std::string target = site + document(language).endpointString();
            auto res = get(target);
            ASSERT_TRUE(res) << target;
            EXPECT_EQ(res->status, 200) << target;
            EXPECT_FALSE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << target;
        }
    }
}

// The content server's pictures: PNG files of content/images and nothing
// else, the same under the Spanish content's addresses (the Spanish Shop's
// pictures did not load).
TEST_F(SandboxShippedFixtures, ContentPicturesAreServedAsPNG) {
    for (const std::string site : {"", "/es"}) {
        for (const char* picture : {"/content/dam/veltro/images/phone.png", "/content/dam/veltro/images/tablet.png",
                                    "/content/dam/veltro/images/promo-banner.png", "/content/dam/veltro/shop/all.png",
                                    "/content/dam/veltro/campaigns/spring.png",
                                    "/content/dam/veltro/devices/ITEM-TP13-128-MID"}) {
            const std::string name = site + picture;
            auto res = get(name);
            ASSERT_TRUE(res) << name;
            EXPECT_EQ(res->status, 200) << name;
            EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << name;
            EXPECT_EQ(res->body.rfind(std::string("\x89PNG\r\n\x1A\n", 8), 0), 0u) << name;
        }
    }
    for (const char* name : {"missing.png", "..%2Faccounts.json", "phone.txt", ".png"}) {
        auto res = get(std::string("/content/dam/veltro/images/") + name);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 404) << name;
    }
}

// Every PNG picture the shipped documents name under /content/dam/ is
// served, under its own address and under the Spanish content's (device
// protection's logo and pictures were named and never served).
TEST_F(SandboxShippedFixtures, EveryPictureTheShippedDocumentsNameIsServed) {
    const std::regex named(R"re("(/content/dam/veltro/[^"\s]+\.png)")re");
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.fixturesDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
            pictures.insert((*it)[1].str());
        }
    }
    for (const char* expected : {"/content/dam/veltro/protection/logo.png", "/content/dam/veltro/shop/tp13-es.png"}) {
        EXPECT_TRUE(pictures.count(expected)) << "the scan finds " << expected;
    }
    for (const std::string site : {"", "/es"}) {
        for (const auto& picture : pictures) {
            auto res = get(site + picture);
            ASSERT_TRUE(res) << site << picture;
            EXPECT_EQ(res->status, 200) << site << picture;
            EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << site << picture;
        }
    }
}

// The plans' and services' thumbnails: the sales content names a picture's
// folder and the application asks for one of its two renditions.
TEST_F(SandboxShippedFixtures, ThePlansAndServicesThumbnailsAreServedInBothRenditions) {
    const std::regex named(R"re(/content/dam/veltro/(?:plans|services)/[a-z]+)re");
    std::set<std::string> folders;
    for (const char* document : {"salescontent/en/plans.json", "salescontent/en/services.json",
                                 "salescontent/es/plans.json", "salescontent/es/services.json"}) {
        std::ifstream in(options.fixturesDir / document);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
            folders.insert(it->str());
        }
    }
    EXPECT_TRUE(folders.count("/content/dam/veltro/services/complete"));
    EXPECT_TRUE(folders.count("/content/dam/veltro/plans/talk"));
    for (const auto& folder : folders) {
        for (const char* rendition : {"cq5dam.thumbnail.48.48.png", "cq5dam.thumbnail.319.319.png"}) {
            const std::string target = folder + "/_jcr_content/renditions/" + rendition;
            auto res = get(target);
            ASSERT_TRUE(res) << target;
            EXPECT_EQ(res->status, 200) << target;
            EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << target;
        }
    }
    for (const char* target : {"/content/dam/veltro/plans/talk/_jcr_content/renditions/original",
                               "/content/dam/veltro/plans/none/_jcr_content/renditions/cq5dam.thumbnail.48.48.png"}) {
        auto res = get(target);
        ASSERT_TRUE(res) << target;
        EXPECT_EQ(res->status, 404) << target;
    }
}

// The device wall's pictures (a phone item's "skuImagePath", without a file
// ending) and its four sort keys in the shop document, in both languages.
TEST_F(SandboxShippedFixtures, TheDeviceWallHasItsPicturesAndSortKeys) {
    for (const char* item : {"ITEM-TP12-256-BLK", "ITEM-TP13-128-MID", "ITEM-100000001-01", "ITEM-100000001-04"}) {
        auto res = get(std::string("/content/dam/veltro/devices/") + item);
        ASSERT_TRUE(res) << item;
        EXPECT_EQ(res->status, 200) << item;
        EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << item;
    }
    for (const char* item : {"ITEM-NONE", "..%2F..%2Fphone", "ITEM-TP12-256-BLK.png"}) {
        auto res = get(std::string("/content/dam/veltro/devices/") + item);
        ASSERT_TRUE(res) << item;
        EXPECT_EQ(res->status, 404) << item;
    }
    for (const char* language : {"", "/es"}) {
        auto res = get(std::string(language) + "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json");
        ASSERT_TRUE(res) << language;
        ASSERT_EQ(res->status, 200) << language;
        std::set<std::string> keys;
        const auto shop = nlohmann::json::parse(res->body);
        for (const auto& option : shop["sorting"]) keys.insert(option.value("key", ""));
        for (const char* key : {"featured", "highestrating", "lowestmonthlypayment", "lowestupfrontcost"}) {
            EXPECT_TRUE(keys.contains(key)) << language << " " << key;
        }
    }
}

// A shipped fixture document, read as the Sandbox serves it.
json fixture(const std::string& path) {
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / path);
    return json::parse(in, nullptr, false);
}

// Whether a key names a value the application matches (an id, a code, a key,
// a type) rather than words a person reads.
bool namesACode(const std::string& key) {
    for (const char* whole : {"id", "code", "key", "type"}) {
        if (key == whole) return true;
    }
    for (const char* ending : {"Id", "ID", "Code", "Type", "Key"}) {
        const std::string end = ending;
        if (key.size() > end.size() && key.compare(key.size() - end.size(), end.size(), end) == 0) return true;
    }
    return false;
}

// Where the Spanish document `spanish` and the English one part in shape: other
// keys, another number of entries, another kind of value, or another id, code,
// number or switch (only the words may differ).
void shapeDifferences(const json& english, const json& spanish, const std::string& at, const std::string& key,
                      std::vector<std::string>& found) {
    if (english.type() != spanish.type() && !(english.is_number() && spanish.is_number())) {
        found.push_back(at + ": " + english.type_name() + " in English, " + spanish.type_name() + " in Spanish");
        return;
    }
    if (english.is_object()) {
        for (const auto& [name, value] : english.items()) {
            if (!spanish.contains(name)) {
                found.push_back(at + "." + name + ": only in English");
            } else {
                shapeDifferences(value, spanish[name], at + "." + name, name, found);
            }
        }
        for (const auto& [name, value] : spanish.items()) {
            if (!english.contains(name)) found.push_back(at + "." + name + ": only in Spanish");
        }
    } else if (english.is_array()) {
        if (english.size() != spanish.size()) {
            found.push_back(at + ": " + std::to_string(english.size()) + " entries in English, " +
                            std::to_string(spanish.size()) + " in Spanish");
        }
        for (std::size_t i = 0; i < std::min(english.size(), spanish.size()); ++i) {
            shapeDifferences(english[i], spanish[i], at + "[" + std::to_string(i) + "]", key, found);
        }
    } else if ((!english.is_string() || namesACode(key)) && english != spanish) {
        found.push_back(at + ": " + english.dump() + " in English, " + spanish.dump() + " in Spanish");
    }
}

// Each shipped Spanish content document, by its path under the fixtures, with
// the path of its English one.
void forEachSpanishContentDocument(const std::function<void(const std::string& spanish, const std::string& english)>& visit) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    for (const char* kind : {"content", "salescontent"}) {
        const auto spanishRoot = fixtures / kind / "es";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(spanishRoot)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string relative = std::filesystem::relative(entry.path(), spanishRoot).string();
            std::string englishPath = relative;
            for (auto at = englishPath.find("es_us"); at != std::string::npos; at = englishPath.find("es_us", at)) {
                englishPath.replace(at, 5, "en_us");
            }
            visit(std::string(kind) + "/es/" + relative, std::string(kind) + "/en/" + englishPath);
        }
    }
}

// Every Spanish content document is its English one in other words: the same
// keys, entries, ids and codes (the Spanish network report offered two of the
// three answers, and named its problems by other codes than the English one).
TEST_F(SandboxShippedFixtures, EverySpanishContentDocumentHasTheShapeOfItsEnglishOne) {
    int compared = 0;
    forEachSpanishContentDocument([&](const std::string& spanishPath, const std::string& englishPath) {
        SCOPED_TRACE(spanishPath);
        const auto spanish = fixture(spanishPath);
        const auto english = fixture(englishPath);
        ASSERT_FALSE(spanish.is_discarded()) << "not JSON";
        ASSERT_FALSE(english.is_discarded()) << "no English document " << englishPath;
        std::vector<std::string> found;
        shapeDifferences(english, spanish, "", "", found);
        std::string all;
        for (const auto& line : found) all += "\n  " + line;
        EXPECT_TRUE(found.empty()) << all;
        ++compared;
    });
    EXPECT_GT(compared, 0);
}

// Each text of the English document with what the Spanish document holds at
// the same place, where it is and the name of the field that holds it (an
// array's entries are held by the array's field).
void visitTexts(const json& english, const json& spanish, const std::string& at, const std::string& key,
                const std::function<void(const json& english, const json& spanish, const std::string& at,
                                         const std::string& key)>& visit) {
    if (english.is_object() && spanish.is_object()) {
        for (const auto& [name, value] : english.items()) {
            if (spanish.contains(name)) visitTexts(value, spanish[name], at + "." + name, name, visit);
        }
    } else if (english.is_array() && spanish.is_array()) {
        for (std::size_t i = 0; i < std::min(english.size(), spanish.size()); ++i) {
            visitTexts(english[i], spanish[i], at + "[" + std::to_string(i) + "]", key, visit);
        }
    } else if (english.is_string()) {
        visit(english, spanish, at, key);
    }
}

// The words a person reads (a title, a label, a button, a text) that the
// Spanish document leaves as its English one, by where they are.
void wordsLeftInEnglish(const json& english, const json& spanish, const std::string& at,
                        std::vector<std::string>& found) {
    visitTexts(english, spanish, at, "", [&found](const json& english, const json& spanish, const std::string& at,
                                                  const std::string& key) {
        if (english != spanish) return;
        static const std::regex kRead("(Lbl|Label|label|Btn|Button|Title|title|Text|text|Hdr)$");
        // A catalogue item's id standing for its title.
        static const std::regex kItemId("[A-Z0-9]+(-[A-Z0-9]+)+");
        // Words written alike in both languages, a product's name, and the
        // content's own marker of a value it does not fill.
        static const std::set<std::string> kAlike{"Color", "Legal", "OK", "No", "VeltroComplete", "string.class", ""};
        const auto& text = english.get_ref<const std::string&>();
        if (std::regex_search(key, kRead) && !kAlike.contains(text) && !std::regex_match(text, kItemId)) {
            found.push_back(at + ": " + english.dump());
        }
    });
}

// No label, button or title of the Spanish content is left in English (the
// reservation's "Details", "Edit", "Reserved" and "FAQ" were).
TEST_F(SandboxShippedFixtures, NoSpanishContentLabelIsLeftInEnglish) {
    std::vector<std::string> found;
    forEachSpanishContentDocument([&](const std::string& spanishPath, const std::string& englishPath) {
        const auto spanish = fixture(spanishPath);
        const auto english = fixture(englishPath);
        if (spanish.is_discarded() || english.is_discarded()) return;  // the shape test reports those
        wordsLeftInEnglish(english, spanish, spanishPath, found);
    });
    std::string all;
    for (const auto& line : found) all += "\n  " + line;
    EXPECT_TRUE(found.empty()) << all;
}

// Every string of a JSON document, with where it is.
void forEachText(const json& value, const std::string& at, const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.is_object()) {
        for (const auto& [name, entry] : value.items()) forEachText(entry, at + "." + name, visit);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) forEachText(value[i], at + "[" + std::to_string(i) + "]", visit);
    } else if (value.is_string()) {
        visit(value.get<std::string>(), at);
    }
}

// The Sandbox's Spanish speaks to the person as "tú", as the application does:
// its content, its gateway's copy, its chats and its web pages (the payment
// choices said "Pague mensualmente", the port-in "Traiga su número" and
// "Obtenga un número nuevo").
TEST_F(SandboxShippedFixtures, TheSpanishSpeaksToThePersonAsTu) {
    std::vector<std::string> found;
    const auto check = [&found](const std::string& text, const std::string& at) {
        for (const auto& word : testsupport::ustedWords(text)) found.push_back(at + ": \"" + word + "\" in " + text);
    };
    std::vector<std::string> documents{"gateway/copy-es.json"};
    forEachSpanishContentDocument([&documents](const std::string& spanish, const std::string&) { documents.push_back(spanish); });
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    for (const auto& entry : std::filesystem::directory_iterator(fixtures / "chat")) {
        if (entry.path().filename().string().ends_with("-es.json")) documents.push_back("chat/" + entry.path().filename().string());
    }
    for (const auto& path : documents) {
        const auto document = fixture(path);
        ASSERT_FALSE(document.is_discarded()) << path;
        forEachText(document, path, check);
    }
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures / "web" / "es")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        std::ifstream page(entry.path(), std::ios::binary);
        check(std::string(std::istreambuf_iterator<char>(page), {}), entry.path().lexically_relative(fixtures).string());
        ++pages;
    }
    EXPECT_GT(pages, 0);
    std::string all;
    for (const auto& line : found) all += "\n  " + line;
    EXPECT_TRUE(found.empty()) << all;
}

// A text the content holds in the same kind of field reads the same in
// Spanish wherever it is: a person picks what the screen shows by the words
// another screen gave them ("Pay monthly for 24 months" was both "Paga
// mensualmente por 24 meses" and "Pague mensualmente durante 24 meses" among
// the same phone's choices; the protection's title was "Protección Carapex"
// in one document and "Protección de equipos Carapex" in another). One text
// in different fields may differ: a title is a noun, a button a verb.
TEST_F(SandboxShippedFixtures, AContentTextHasOneSpanishInEveryFieldOfItsKind) {
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> translated;
    forEachSpanishContentDocument([&](const std::string& spanishPath, const std::string& englishPath) {
        const auto spanish = fixture(spanishPath);
        const auto english = fixture(englishPath);
        if (spanish.is_discarded() || english.is_discarded()) return;  // the shape test reports those
        visitTexts(english, spanish, spanishPath, "",
                   [&translated](const json& english, const json& spanish, const std::string& at,
                                 const std::string& key) {
                       if (!spanish.is_string() || english == spanish) return;
                       translated[{english.get<std::string>(), key}].emplace(spanish.get<std::string>(), at);
                   });
    });
    std::string all;
    for (const auto& [text, spanish] : translated) {
        if (spanish.size() < 2) continue;
        all += "\n  " + json(text.first).dump() + " in " + text.second + ":";
        for (const auto& [words, at] : spanish) all += "\n    " + json(words).dump() + " at " + at;
    }
    EXPECT_TRUE(all.empty()) << all;
}

// A line's plan features are shown as the gateway names them: each name has
// its Spanish in the gateway's copy ("International texting" and "Mobile
// hotspot 15 GB" showed in English on a Spanish screen).
TEST_F(SandboxShippedFixtures, EveryPlanFeatureOfAnAccountHasItsSpanishCopy) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    const auto spanish = fixture("gateway/copy-es.json");
    for (const auto& account : std::filesystem::directory_iterator(fixtures / "gateway" / "accounts")) {
        const auto plans = fixture("gateway/accounts/" + account.path().filename().string() + "/plans.json");
        if (!plans.is_array()) continue;
        for (const auto& plan : plans) {
            for (const auto& feature : plan.value("features", json::array())) {
                const auto name = feature.value("name", "");
                EXPECT_TRUE(spanish.contains(name)) << account.path().filename() << ": " << name;
            }
        }
    }
}

// Every row of an action list document, by its id in lower case (the application looks ids up so).
std::set<std::string> actionIds(const json& document) {
    std::set<std::string> ids;
    for (const auto& tab : document.value("tabs", json::array())) {
        for (const char* part : {"sections", "contents"}) {
            for (const auto& section : tab.value(part, json::array())) {
                for (const auto& item : section.value("items", json::array())) {
                    std::string id = item.value("id", "");
                    for (auto& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    ids.insert(id);
                }
            }
        }
    }
    return ids;
}

// The rows the application asks the action list for by their ids (the cart
// icon, the chat icon, the profile icon, a new line from the Dashboard's
// sheet, the reservation programme, a line's agreements, a Shop filter), in
// both languages.
TEST_F(SandboxShippedFixtures, TheActionListHoldsTheRowsTheApplicationLooksUpByTheirIds) {
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        const auto ids = actionIds(fixture(std::string("content/") + language + "/etc/appcontent.actions.veltro.json"));
        for (const char* id : {"cart_btn", "chat", "profile", "aal", "get_ready_upgrade", "agreement", "shop_intent"}) {
            EXPECT_TRUE(ids.contains(id)) << id;
        }
    }
}

// A version text's dot-separated numbers, a missing one counting as 0 (what
// is no number reads as nothing: the application never asks for an update
// for it).
std::optional<std::vector<int>> versionParts(const std::string& text, std::size_t count) {
    std::vector<int> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        const auto dot = std::min(text.find('.', at), text.size());
        const std::string part = text.substr(at, dot - at);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return std::nullopt;
        }
        parts.push_back(std::stoi(part));
        at = dot + 1;
    }
    parts.resize(std::max(count, parts.size()), 0);
    return parts;
}

// Every row of the action list opens in this application: none needs a newer
// version than it (a person would meet "needs a newer version" instead), and
// each web row's page is one the Sandbox serves.
TEST_F(SandboxShippedFixtures, EveryActionRowOpensInThisVersion) {
    const auto running = versionParts(veltro::VeltroCommonUtils::getApplicationVersion(), 3);
    ASSERT_TRUE(running);
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        const auto document = fixture(std::string("content/") + language + "/etc/appcontent.actions.veltro.json");
        for (const auto& tab : document.value("tabs", json::array())) {
            for (const char* part : {"sections", "contents"}) {
                for (const auto& section : tab.value(part, json::array())) {
                    for (const auto& item : section.value("items", json::array())) {
                        SCOPED_TRACE(item.value("id", ""));
                        if (item.contains("minimumAppVersion")) {
                            const auto needed = versionParts(item["minimumAppVersion"].get<std::string>(), running->size());
                            ASSERT_TRUE(needed) << item["minimumAppVersion"];
                            EXPECT_LE(*needed, *running) << "needs version " << item["minimumAppVersion"];
                        }
                        std::string action = item.value("actionType", "");
                        for (auto& c : action) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        if (action != "webview") continue;
                        std::string link = item.value("actionUri", "");
                        link.erase(0, link.find_first_not_of(" \t"));
                        link.erase(link.find_last_not_of(" \t") + 1);
                        if (link.rfind('/', 0) != 0) continue;
                        auto page = get(link);
                        ASSERT_TRUE(page) << link;
                        EXPECT_EQ(page->status, 200) << link;
                    }
                }
            }
        }
    }
}

// Every banner that opens a web page (a tab's or a line's, of every account)
// opens one the Sandbox serves, in English and, under "/es", in Spanish: the
// Dashboard's "Upgrade day is here" opened a "404_NOT_FOUND" answer.
// A phone number on a web page reads on one line: a page laid out in a
// narrow window split the care number at a hyphen ("1-800-" / "555-0100").
TEST_F(SandboxShippedFixtures, APhoneNumberOnAWebPageIsNeverSplitOverTwoLines) {
    const std::regex number(R"(\b1-\d{3}-\d{3}-\d{4}\b)");
    const std::string kept = "<span style=\"white-space: nowrap\">";
    int numbers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox::SandboxOptions::defaultFixturesDir() / "web")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        std::ifstream file(entry.path());
        const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(page.begin(), page.end(), number); it != std::sregex_iterator(); ++it) {
            const auto at = static_cast<std::size_t>(it->position());
            EXPECT_TRUE(at >= kept.size() && page.compare(at - kept.size(), kept.size(), kept) == 0)
                << entry.path() << ": " << it->str();
            ++numbers;
        }
    }
    EXPECT_GT(numbers, 0);
}

TEST_F(SandboxShippedFixtures, EveryBannersWebPageIsServedInBothLanguages) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures / "gateway" / "accounts")) {
        if (!entry.is_regular_file() || entry.path().filename() != "cta.json") continue;
        const auto document = fixture(std::filesystem::relative(entry.path(), fixtures).string());
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        std::vector<json> banners;
        const json tabs = document.value("tabs", json::object());
        const json lines = document.value("lines", json::object());
        for (const auto& banner : tabs) banners.push_back(banner);
        for (const auto& line : lines) {
            for (const auto& banner : line) banners.push_back(banner);
        }
        for (const auto& banner : banners) {
            if (banner.value("actionType", "") != "webview") continue;
            const std::string link = banner.value("actionUri", "");
            for (const std::string base : {"", "/es"}) {
                SCOPED_TRACE(entry.path().string() + " " + base + link);
                auto res = get(base + link);
                ASSERT_TRUE(res);
                EXPECT_EQ(res->status, 200) << res->body.substr(0, 200);
                if (!base.empty()) {
                    EXPECT_NE(res->body.find("lang=\"es\""), std::string::npos) << "not a Spanish page";
                }
            }
            ++pages;
        }
    }
    EXPECT_GT(pages, 0);
}

// The pages a document's links lead to, as the application asks for them: a
// complete link to the Sandbox by its path; a path on the site ("/web/…", or a
// page of the content server, "….html") under the base link of the document's
// language ("/es" for the Spanish one), the query and fragment left out.
void collectPageLinks(const json& node, const std::string& languageBase, std::set<std::string>& links) {
    const std::string origin = "http://127.0.0.1:8480";
    if (node.is_string()) {
        std::string link = node.get<std::string>();
        link.erase(0, link.find_first_not_of(" \t"));
        link.erase(link.find_last_not_of(" \t") + 1);
        std::string path;
        if (link.rfind(origin + "/", 0) == 0) {
            path = link.substr(origin.size());
        } else if (link.rfind('/', 0) == 0) {
            path = languageBase + link;
        } else {
            return;
        }
        path = path.substr(0, path.find_first_of("?#"));
        const bool page = path.find("/web/") != std::string::npos ||
                          (path.size() > 5 && path.compare(path.size() - 5, 5, ".html") == 0);
        if (page) links.insert(path);
    }
    if (node.is_structured()) {
        for (const auto& child : node) collectPageLinks(child, languageBase, links);
    }
}

// Every link to the carrier's web site that the content server hands out in
// either language (every document's: the configuration's web links, the
// dynamic strings', the campaign's, the action lists'), and every link of the
// pages they open, is a page the Sandbox serves, asked as the application asks
// it (the Spanish support search, topic pages, privacy policy and lease
// agreements were asked under "/es" and were not there).
TEST_F(SandboxShippedFixtures, EveryWebLinkOfTheContentIsAPageInBothLanguages) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    std::map<std::string, std::set<std::string>> linksOf;  // by language
    for (const auto& [language, base] : {std::pair<std::string, std::string>{"en", ""}, {"es", "/es"}}) {
        for (const char* kind : {"content", "salescontent"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures / kind / language)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
                const auto document = fixture(std::filesystem::relative(entry.path(), fixtures).string());
                ASSERT_FALSE(document.is_discarded()) << entry.path();
                collectPageLinks(document, base, linksOf[language]);
            }
        }
    }
    for (const char* expected : {"/es/web/support/search", "/es/web/legal/privacy", "/es/web/zuva/agreements",
                                 "/web/support/device", "/es/content/app/veltro/es_us/shop/reviews.html"}) {
        EXPECT_TRUE(linksOf["en"].contains(expected) || linksOf["es"].contains(expected)) << "the walk finds " << expected;
    }
    const std::regex href(R"re(href="(/[^"]*)")re");
    for (const auto& [language, links] : linksOf) {
        std::set<std::string> walked;
        std::vector<std::string> toWalk(links.begin(), links.end());
        while (!toWalk.empty()) {
            const std::string link = toWalk.back();
            toWalk.pop_back();
            if (!walked.insert(link).second) continue;
            SCOPED_TRACE(language + " " + link);
            auto res = get(link);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200) << res->body.substr(0, 200);
            if (res->status != 200) continue;
            EXPECT_EQ(res->get_header_value("Content-Type").rfind("text/html", 0), 0u);
            if (language == "es") {
                EXPECT_NE(res->body.find("lang=\"es\""), std::string::npos) << "not a Spanish page";
            }
            for (auto it = std::sregex_iterator(res->body.begin(), res->body.end(), href); it != std::sregex_iterator();
                 ++it) {
                toWalk.push_back((*it)[1].str().substr(0, (*it)[1].str().find_first_of("?#")));
            }
        }
    }
}

// The Spanish site has every page of the English one, in Spanish, at the same
// place under its own base link "/es".
TEST_F(SandboxShippedFixtures, EveryPageOfTheEnglishSiteIsServedInSpanish) {
    const auto web = sandbox::SandboxOptions::defaultFixturesDir() / "web";
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(web)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        const auto relative = std::filesystem::relative(entry.path(), web);
        if (*relative.begin() == "es") continue;
        const std::string target = "/es/web/" + relative.parent_path().append(relative.stem().string()).string();
        SCOPED_TRACE(target);
        auto res = get(target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->body.find("lang=\"es\""), std::string::npos) << "not a Spanish page";
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

// The gateway answers a Spanish locale with the Spanish copy of the texts its
// fixtures write in English, the codes as they are (a Spanish line's services
// were "Carapex Device Protection" and the security questions English, as the
// delivery step's "Pick up in a store" and the pricing's "Monthly device credit").
TEST_F(SandboxShippedFixtures, TheGatewayAnswersASpanishLocaleWithItsSpanishCopy) {
    const auto session = login("owner1", "test-owner1-pass");
    ASSERT_TRUE(session.contains("access_token"));
    const std::string token = session["access_token"];
    const struct {
        std::string target;
        std::string code;
        std::vector<std::string> english;
        std::vector<std::string> spanish;
    } cases[] = {
        {"/api/digital/v1/sub/accounts/100000001/subscriptions/SUB-100000001-01/current-services",
         "CPXPLUS",
         {"Carapex Device Protection", "Device protection with tech-expert support"},
         {"Protección Carapex", "Protección del equipo con ayuda de expertos técnicos"}},
        {"/api/digital/accounts/100000001/security/questions",
         "FIRST_PET",
         {"What was the name of your first pet?"},
         {"¿Cómo se llamaba tu primera mascota?"}},
    };
    for (const auto& c : cases) {
        for (const char* locale : {"en_us", "es_us"}) {
            SCOPED_TRACE(c.target + " " + locale);
            auto res = get(c.target, sandboxtest::gatewayHeaders("GET", c.target, "", token, keys(), locale));
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 200) << res->body;
            const std::string text = json::parse(res->body).dump();
            for (const auto& words : std::string(locale) == "es_us" ? c.spanish : c.english) {
                EXPECT_NE(text.find(json(words).dump()), std::string::npos) << words << " in " << text;
            }
            EXPECT_NE(text.find(json(c.code).dump()), std::string::npos) << "the codes stay";
        }
    }
}

// A refusal's description, which the application shows as it stands, is in
// the customer's language: a wrong password, a user-name recovery that finds
// nobody (the credential services' own error body) and a token the gateway no
// longer knows (refused before any route answers) were English to a Spanish
// locale.
TEST_F(SandboxShippedFixtures, ARefusalIsDescribedInTheCustomersLanguage) {
    const auto session = login("owner1", "test-owner1-pass");
    ASSERT_TRUE(session.contains("access_token"));
    const std::string token = session["access_token"];
    const std::string signIn = json{{"username", "owner1"},
                                    {"password", "not-the-password"},
                                    {"client_id", keys().loginClientKey},
                                    {"grant_type", "password"}}
                                   .dump();
    const std::string nobody = json{{"ptn", "5559999999"}}.dump();
    const struct {
        const char* name;
        std::string method;
        std::string target;
        std::string body;
        std::optional<std::string> token;
        int status;
        json::json_pointer description;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"wrong password", "POST", "/api/digital/auth/authentication", signIn, std::nullopt, 401,
         json::json_pointer("/errors/0/message"), "The user name or password is not correct.",
         "El nombre de usuario o la contraseña no son correctos."},
        {"user-name recovery of nobody", "POST",
         "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/username", nobody, token, 404,
         json::json_pointer("/error/errors/0/errorDescription"), "No user with these details on the account.",
         "No hay un usuario con estos datos en la cuenta."},
        {"unknown token", "GET", "/api/digital/accounts/100000001", "", std::string("not-a-token"), 401,
         json::json_pointer("/errors/0/message"), "The access token is not valid.",
         "El token de acceso no es válido."},
    };
    for (const auto& c : cases) {
        for (const char* locale : {"en_us", "es_us"}) {
            SCOPED_TRACE(std::string(c.name) + " " + locale);
            const auto headers = sandboxtest::gatewayHeaders(c.method, c.target, c.body, c.token, keys(), locale);
            auto res = c.method == "POST" ? post(c.target, c.body, headers) : get(c.target, headers);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, c.status) << res->body;
            const json body = json::parse(res->body, nullptr, false);
            ASSERT_TRUE(body.contains(c.description)) << res->body;
            EXPECT_EQ(body[c.description].dump(), json(std::string(locale) == "es_us" ? c.spanish : c.english).dump());
        }
    }
}

// The support site's search finds the topic pages for the words a person
// types about the bill, the phone and the plan, says so when nothing
// matches, and shows the words typed as text.
TEST_F(SandboxShippedFixtures, TheSupportSearchFindsTheTopicsOfTheWordsTyped) {
    const struct {
        const char* words;
        std::vector<const char*> found;
    } cases[] = {
        {"bill", {"account-billing"}},
        {"My%20phone%20won't%20charge", {"device"}},
        {"change%20plan", {"plan"}},
        {"dropped%20calls", {"connectivity"}},
        {"roaming", {"international"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        auto res = get(std::string("/web/support/search?q=") + c.words);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        for (const char* page : c.found) EXPECT_NE(res->body.find(std::string("href=\"") + page + "\""), std::string::npos);
        EXPECT_EQ(res->body.find("No support articles match"), std::string::npos);
    }
    auto none = get("/web/support/search?q=%3Cb%3Ezebra%3C%2Fb%3E");
    ASSERT_TRUE(none);
    EXPECT_NE(none->body.find("No support articles match \u201c&lt;b&gt;zebra&lt;/b&gt;\u201d"), std::string::npos) << none->body;
    EXPECT_EQ(none->body.find("<b>zebra"), std::string::npos);
    EXPECT_EQ(none->body.find("<li>"), std::string::npos);
}

// The content names the Sandbox at its default address; a Sandbox on
// another port (every test's and journey's) answers with its own, so the
// campaign's and the help pages' links reach the server that showed them.
TEST_F(SandboxShippedFixtures, TheContentsLinksNameTheServerThatAnswers) {
    for (const std::string path : {"/content/app/veltro/en_us/genericCampaign/_jcr_content.getPageData.json",
                                   "/content/app/i18n/veltro/ios/en_us.json",
                                   "/es/content/app/i18n/veltro/ios/config/es_us.json"}) {
        auto res = get(path);
        ASSERT_TRUE(res) << path;
        ASSERT_EQ(res->status, 200) << path;
        ASSERT_NE(port, 8480);
        EXPECT_EQ(res->body.find("127.0.0.1:8480"), std::string::npos) << path;
        EXPECT_NE(res->body.find("http://127.0.0.1:" + std::to_string(port) + "/"), std::string::npos) << path;
    }
}

// The campaign page holds the spring campaign on its days, counted from the
// day the Sandbox started, in either language; on any other day it holds a
// campaign with a blank key, which no screen shows.
TEST_F(SandboxShippedFixtures, TheCampaignPageHoldsTheCampaignOnlyOnItsDays) {
    struct Case {
        int first, last;
        bool runs;
    };
    const Case cases[] = {{-14, 14, true}, {0, 0, true}, {-30, -1, false}, {1, 30, false}};
    for (const auto& c : cases) {
        options.campaignFirstDay = c.first;
        options.campaignLastDay = c.last;
        restartServer();
        for (const std::string language : {"en", "es"}) {
            SCOPED_TRACE(std::to_string(c.first) + ":" + std::to_string(c.last) + " " + language);
            const std::string prefix = language == "es" ? "/es" : "";
            auto res = get(prefix + "/content/app/veltro/" + language + "_us/genericCampaign/_jcr_content.getPageData.json");
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 200);
            const auto page = json::parse(res->body, nullptr, false);
            ASSERT_TRUE(page.contains("components")) << res->body;
            ASSERT_EQ(page["components"].size(), 1u) << res->body;
            const auto& campaign = page["components"][0];
            EXPECT_EQ(campaign.value("key", "?"), c.runs ? "spring-upgrade-2026" : "") << res->body;
            EXPECT_TRUE(campaign.contains("button")) << "the page still reads as a campaign page";
        }
    }
}

// Each kind of device of the Shop content leads to a wall: it has its
// picture for the add-a-device sheet, a filter to start from, and the
// catalogue sells at least one device of it for a new line.
TEST_F(SandboxShippedFixtures, EachKindOfDeviceOfTheShopHasAFilterAndADeviceForSale) {
    const auto session = login("owner1", "test-owner1-pass");
    ASSERT_TRUE(session.contains("access_token"));
    for (const char* language : {"en", "es"}) {
        const auto shop = fixture(std::string("content/") + language +
                                  "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json");
        ASSERT_FALSE(shop.value("items", json::array()).empty()) << language;
        for (const auto& kind : shop["items"]) {
            const std::string key = kind.value("key", "");
            SCOPED_TRACE(std::string(language) + " " + key);
            auto icon = get(kind.value("icon", ""));
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->status, 200) << kind.value("icon", "");
            EXPECT_EQ(icon->get_header_value("Content-Type").rfind("image/png", 0), 0u);
            ASSERT_FALSE(kind.value("filters", json::array()).empty()) << "no filter to start the wall from";
            const std::string target = "/api/digital/lookup/accounts/100000001/devices?filter=" +
                                       kind["filters"][0].value("key", "") + "&flow=GROSS_ADD&deviceType=" + key;
            auto res = signedGet(target, session["access_token"].get<std::string>());
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 200) << res->body;
            EXPECT_FALSE(json::parse(res->body).value("devices", json::array()).empty()) << "nothing for sale";
        }
    }
}

// A filter card of the Shop shows its picture alone, so the picture carries the
// filter's title in words: each filter of a language has a picture of its own,
// served, and the Spanish content names Spanish ones (the four "All ..."
// filters shared one picture of three phones without a word, in either
// language, and "All phones" stood beside "New arrivals" as two unnamed phones).
TEST_F(SandboxShippedFixtures, EachShopFilterHasAPictureOfItsOwnInItsLanguage) {
    std::map<std::string, std::set<std::string>> pictures;
    for (const char* language : {"en", "es"}) {
        const auto shop = fixture(std::string("content/") + language +
                                  "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json");
        std::size_t filters = 0;
        for (const auto& kind : shop.value("items", json::array())) {
            for (const auto& filter : kind.value("filters", json::array())) {
                const std::string picture = filter.value("image", "");
                SCOPED_TRACE(std::string(language) + " " + filter.value("title", "") + " " + picture);
                ++filters;
                EXPECT_TRUE(pictures[language].insert(picture).second) << "another filter shows the same picture";
                EXPECT_EQ(picture.ends_with("-es.png"), std::string(language) == "es");
                auto res = get(picture);
                ASSERT_TRUE(res);
                EXPECT_EQ(res->status, 200);
            }
        }
        EXPECT_EQ(filters, 5u) << language;
    }
}

// Every device for sale is the same device everywhere the world names it:
// its catalogue content in both languages (with its colour and its pictures
// on disk), the texts of each of its payment options in both languages, and
// the pick-up store's stock.
TEST_F(SandboxShippedFixtures, EveryDeviceForSaleHasItsContentPicturesPaymentTextsAndStock) {
    const auto items = fixture("sales/items.json").value("items", json::object());
    ASSERT_FALSE(items.empty());
    std::set<std::string> stocked;
    const auto stores = fixture("stores/stores.json");
    for (const auto& store : stores.value("stores", json::array())) {
        if (store.value("storeId", "") != "2101") continue;
        for (const auto& stock : store.value("inventory", json::array())) stocked.insert(stock.value("deviceId", ""));
    }
    for (const auto& [itemId, item] : items.items()) {
        SCOPED_TRACE(itemId);
        EXPECT_TRUE(stocked.contains(itemId)) << "Lakeview stocks every device for sale";
        for (const char* language : {"en", "es"}) {
            SCOPED_TRACE(language);
            std::optional<json> colour;
            const auto content = fixture(std::string("salescontent/") + language + "/devices.json");
            for (const auto& group : content) {
                for (const auto& device : group.value("deviceDetails", json::array())) {
                    for (const auto& sku : device.value("skuColorData", json::array())) {
                        if (sku.value("ensembleId", "") == itemId && device.value("deviceId", "") == item.value("productId", "")) {
                            colour = sku;
                        }
                    }
                }
            }
            ASSERT_TRUE(colour) << "the catalogue content names the item under its product";
            EXPECT_FALSE(colour->value("color", "").empty());
            ASSERT_FALSE(colour->value("image", json::array()).empty());
            for (const auto& picture : (*colour)["image"]) {
                const std::string path = picture.get<std::string>();
                const std::string served = "/content/dam/veltro/devices/";
                ASSERT_EQ(path.rfind(served, 0), 0u) << path;
                EXPECT_TRUE(std::filesystem::is_regular_file(sandbox::SandboxOptions::defaultFixturesDir() /
                                                             "content" / "devices" / path.substr(served.size())))
                    << path;
            }
            std::set<std::string> explained;
            const auto options =
                fixture(std::string("content/") + language + "/etc/adminpage.getcontent.device-payment-options.json");
            for (const auto& option : options) {
                explained.insert(option["adminPage"].value("optionkey", ""));
            }
            for (const auto& contract : item.value("contracts", json::array())) {
                EXPECT_TRUE(explained.contains(contract.value("contractId", ""))) << contract.value("contractId", "");
            }
        }
    }
}

// The documents of each account tell one story, counted from the day the
// Sandbox runs as (the virtual clock's day): the bill's dates, payments and
// contact, the users' lines, the usage period, the contracts and what the
// upgrade answer says of them.
// The sales fixtures are written as of the account documents' day and count
// from the run's day with them: a lease turned in over three months ends
// three months from today, not on the day written.
TEST_F(SandboxShippedFixtures, TheSalesFixturesDatesCountFromTheRunsDay) {
    const std::string today = FixtureDates::dateText(static_cast<int>(
        std::chrono::floor<std::chrono::days>(platform::Clock::current()->now()).time_since_epoch().count()));
    const auto termination = sandbox::RouteAnswers::fixtureObject(server(), "sales/eligibility-contract-termination.json");
    const auto& options = termination["lines"]["SUB-100000001-01"]["contractTerminationInfo"]["contractTerminationOptions"];
    ASSERT_TRUE(options.is_array() && !options.empty());
    const auto& turnIn = options[0];
    ASSERT_EQ(turnIn.value("contractTerminationOption", ""), "LEASE_TURN_IN");
    EXPECT_TRUE(aboutMonthsAfter(turnIn.value("contractTerminationEffectiveDate", ""), today,
                                 turnIn.value("contractTerminationDurationInMonths", 0)))
        << turnIn.dump() << " today " << today;
    const auto eligibility = sandbox::RouteAnswers::fixtureObject(server(), "sales/eligibility.json");
    const std::string later = eligibility["accounts"]["100000001"]["lines"]["SUB-100000001-02"].value("eligibilityDate", "");
    EXPECT_GT(FixtureDates::dayNumber(later).value_or(0), FixtureDates::dayNumber(today).value_or(0))
        << "a line not yet eligible becomes eligible after today: " << later;
}

TEST_F(SandboxShippedFixtures, TheDocumentsOfEachAccountAgree) {
    const std::string today = FixtureDates::dateText(static_cast<int>(
        std::chrono::floor<std::chrono::days>(platform::Clock::current()->now()).time_since_epoch().count()));
    const auto& documents = server().documents();
    for (const auto& known : server().accounts()->accounts()) {
        const std::string id = known.accountId;
        SCOPED_TRACE(id);
        const auto account = documents.get(id, "account");
        const auto lines = documents.get(id, "subscriptions");
        ASSERT_TRUE(account && lines && lines->is_array() && !lines->empty());
        const json* primary = nullptr;
        std::set<std::string> addressIds;
        for (const auto& line : *lines) {
            if (line.value("primary", false)) primary = &line;
            EXPECT_TRUE(addressIds.insert(line["address"].value("addressId", "")).second) << line["id"];
        }
        ASSERT_NE(primary, nullptr);

        for (const auto& user : documents.get(id, "users").value_or(json::array())) {
            if (!user.contains("deviceInHandMDN")) continue;
            SCOPED_TRACE(user.value("id", ""));
            const std::string mdn = user["deviceInHandMDN"];
            const json* own = nullptr;
            for (const auto& line : *lines) {
                if (line.value("ptn", "") == mdn) own = &line;
            }
            if (user["accountSecurityContexts"][0].value("accountId", "") != id) continue;
            ASSERT_NE(own, nullptr) << "the user's device is a line of the account";
            EXPECT_EQ(user.value("securedSubscriberID", ""), "SSID-" + (*own)["id"].get<std::string>());
            EXPECT_EQ(user.value("securedPrimaryPtn", ""), "SPTN-" + (*primary)["ptn"].get<std::string>());
        }

        const auto billing = documents.get(id, "billing");
        if (billing) {
            const json& status = (*billing)["financialStatus"];
            const auto due = FixtureDates::dayNumber(status.value("dueDate", ""));
            ASSERT_TRUE(due);
            EXPECT_EQ(FixtureDates::dateText(*due - status.value("noOfDaysToDueDate", 0)), today) << "days to the due date";
            EXPECT_TRUE(aboutMonthsAfter(status.value("nextDueDate", ""), status["dueDate"], 1))
                << status["nextDueDate"] << " is not a month after " << status["dueDate"];
            const json& history = (*billing)["pastPayments"];
            EXPECT_EQ(status.value("lastPayment", 0.0), history.empty() ? 0.0 : history[0].value("amount", 0.0));
            std::string newer = today;
            std::set<std::string> confirmations;
            int previousNumber = 1 << 30;
            for (const auto& payment : history) {
                const std::string date = payment.value("date", "");
                EXPECT_LT(date, newer) << "the history runs from the newest payment back, before today";
                newer = date;
                if (!payment.contains("confirmationNumber")) continue;
                const std::string confirmation = payment["confirmationNumber"];
                const std::string prefix = "CNF-" + id + "-";
                ASSERT_EQ(confirmation.rfind(prefix, 0), 0u) << confirmation;
                const int number = std::stoi(confirmation.substr(prefix.size()));
                EXPECT_LT(number, previousNumber) << confirmation << " is numbered after the payments before it";
                previousNumber = number;
            }
            std::map<std::string, bool> methods;
            for (const auto& method : (*billing)["paymentMethods"]) methods[method["id"]] = method.value("isAutopay", false);
            for (const auto& coming : (*billing)["futurePayments"]) {
                ASSERT_TRUE(methods.count(coming.value("paymentMethodId", ""))) << coming;
                EXPECT_GE(coming.value("date", ""), today);
                if (coming.value("paymentType", "") != "AUTOPAY") continue;
                EXPECT_TRUE(methods[coming["paymentMethodId"]]) << "the automatic payment's method is the one enrolled";
                EXPECT_EQ(coming["date"], status["dueDate"]);
                EXPECT_EQ(coming["amount"], status["totalDue"]);
            }
            const json& contact = (*billing)["billingContact"];
            EXPECT_EQ(contact.value("firstName", ""), upper((*account)["firstName"]));
            EXPECT_EQ(contact.value("lastName", ""), upper((*account)["lastName"]));
            EXPECT_EQ(contact.value("phoneNumber", ""), (*primary)["ptn"]);
            for (const char* key : {"address1", "city", "state", "zip"}) {
                EXPECT_EQ(contact["address"][key], (*primary)["address"][key]) << key;
            }
        }

        if (const auto usage = documents.get(id, "usage")) {
            for (const auto& entry : (*usage)["subscriberList"]) {
                EXPECT_TRUE(lineWithId(*lines, entry.value("subscriberId", ""))) << entry["subscriberId"];
                EXPECT_LE(entry["billPeriod"].value("start", ""), today);
                EXPECT_GE(entry["billPeriod"].value("end", ""), today);
                if (entry.contains("billSequence") && billing) {
                    EXPECT_EQ(entry["billSequence"], (*billing)["financialStatus"]["recentBillSequenceNumber"].get<int>() + 1)
                        << "the usage of the bill after the one to pay";
                }
            }
        }

        const auto contracts = documents.get(id, "contracts");
        const auto upgrade = documents.get(id, "upgrade-eligibility");
        if (contracts) {
            std::map<std::string, int> contractsOfType, agreementsOfType;
            for (const auto& [lineId, entry] : (*contracts)["lines"].items()) {
                SCOPED_TRACE(lineId);
                const json* line = lineWithId(*lines, lineId);
                ASSERT_TRUE(line);
                for (const auto& contract : entry["contracts"]) {
                    SCOPED_TRACE(contract.value("contractId", ""));
                    ++contractsOfType[contract["contractType"]];
                    const std::string start = contract["startDate"];
                    EXPECT_TRUE(aboutMonthsAfter(contract["endDate"], start, contract["contractTermInMonths"]))
                        << "the term ends " << contract["endDate"];
                    EXPECT_EQ(contract["durationInMonths"].get<int>() + contract["timeRemainingInMonths"].get<int>(),
                              contract["contractTermInMonths"].get<int>());
                    // What the agreements and the line's tiles show: the time
                    // remaining is part of the term, never more than it.
                    EXPECT_GE(contract["durationInMonths"].get<int>(), 0);
                    EXPECT_GE(contract["timeRemainingInMonths"].get<int>(), 0);
                    EXPECT_LE(contract["timeRemainingInMonths"].get<int>(), contract["contractTermInMonths"].get<int>())
                        << "time remaining beyond the term";
                    const auto ends = FixtureDates::dayNumber(contract["endDate"]);
                    ASSERT_TRUE(ends) << contract["endDate"];
                    if (contract["timeRemainingInMonths"].get<int>() == 0) {
                        EXPECT_LE(*ends, *FixtureDates::dayNumber(today) + 3) << "a term run out has ended";
                    } else {
                        EXPECT_GT(*ends, *FixtureDates::dayNumber(today)) << "a term still running ends after today";
                    }
                    if (contract["timeRemainingInMonths"].get<int>() > 0) {
                        const int paid = contract["durationInMonths"];
                        const auto now = *FixtureDates::dayNumber(today);
                        EXPECT_LE(*FixtureDates::dayNumber(monthsAfter(start, paid)), now + 3) << "payments made so far";
                        EXPECT_GT(*FixtureDates::dayNumber(monthsAfter(start, paid + 1)), now - 3) << "payments made so far";
                    }
                    if (!upgrade || !upgrade->contains(lineId) || contract.value("itemId", "") != (*line)["itemId"]) continue;
                    const json& answer = (*upgrade)[lineId];
                    EXPECT_EQ(answer.value("contractType", ""), contract["contractType"]) << "the line's device";
                    if (contract.contains("purchaseOptionPrice")) {
                        EXPECT_EQ(answer.value("buyoutAmount", -1.0), contract["purchaseOptionPrice"].get<double>());
                    }
                    EXPECT_EQ(answer.value("hasMultipleContracts", false), entry["contracts"].size() > 1);
                }
            }
            for (const auto& agreement : (*contracts)["agreements"]) ++agreementsOfType[agreement["type"]];
            EXPECT_EQ(agreementsOfType, contractsOfType) << "an agreement per contract";
            // The application asks for a contract's agreement by the contract's id and kind.
            for (const auto& [lineId, entry] : (*contracts)["lines"].items()) {
                for (const auto& contract : entry["contracts"]) {
                    const auto& agreements = (*contracts)["agreements"];
                    EXPECT_TRUE(std::any_of(agreements.begin(), agreements.end(), [&](const json& agreement) {
                        return agreement.value("documentId", "") == contract.value("contractId", "") &&
                               agreement.value("type", "") == contract.value("contractType", "");
                    })) << contract.value("contractId", "") << " has no agreement of its own";
                }
            }
        }
    }
}

// A service is one product wherever a person meets it: the catalogue's add-on
// (the cart's row and the plan's "… with …" name), the line's services on the
// account and the content page of the service carry the same name.
TEST_F(SandboxShippedFixtures, AServiceHasOneNameInTheCatalogueTheAccountsAndTheContent) {
    namespace fs = std::filesystem;
    const fs::path fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return json::parse(in, nullptr, false);
    };
    const json items = read(fixtures / "sales" / "items.json");
    const json content = read(fixtures / "salescontent" / "en" / "services.json");
    ASSERT_TRUE(items.contains("services") && content.is_object());
    std::map<std::string, std::string> named; // code → the catalogue's name
    for (const auto& [code, service] : items["services"].items()) named[code] = service.value("name", "");
    ASSERT_FALSE(named.empty());

    std::vector<std::string> disagree;
    for (const auto& [code, name] : named) {
        std::string title;
        if (content.contains(code)) {
            for (const auto& part : content[code]) title = part["values"].value("title", title);
        }
        if (title != name) disagree.push_back(code + ": catalogue \"" + name + "\", content \"" + title + "\"");
    }
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& where) {
        if (node.is_object()) {
            if (node.contains("socCode") && node.contains("name")) {
                const auto code = node.value("socCode", "");
                if (named.contains(code) && node.value("name", "") != named[code]) {
                    disagree.push_back(where + " " + code + ": \"" + node.value("name", "") + "\", catalogue \"" +
                                       named[code] + "\"");
                }
            }
            for (const auto& [k, v] : node.items()) walk(v, where);
        } else if (node.is_array()) {
            for (const auto& v : node) walk(v, where);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(fixtures / "gateway" / "accounts")) {
        if (entry.path().filename() == "services.json") walk(read(entry.path()), entry.path().parent_path().filename().string());
    }
    std::string all;
    for (const auto& line : disagree) all += line + "\n";
    EXPECT_TRUE(disagree.empty()) << all;
}

// The action lists' rows that open a page outside the application open one of
// the Sandbox's own pages, in both languages (the Usage tab's "Change plan"
// led to a site outside the Sandbox's world).
TEST_F(SandboxShippedFixtures, TheActionListsOutsideLinksAreTheSandboxsOwnPages) {
    for (const std::string language : {"en", "es"}) {
        // The Spanish pages are served under /es/web/ from the folder web/es/.
        const std::string site = language == "es" ? "http://127.0.0.1:8480/es/web/" : "http://127.0.0.1:8480/web/";
        const std::string folder = language == "es" ? "es/" : "";
        int outside = 0;
        const std::function<void(const json&)> visit = [&](const json& node) {
            if (node.is_array()) {
                for (const auto& value : node) visit(value);
                return;
            }
            if (!node.is_object()) return;
            if (node.value("actionType", "") == "external") {
                ++outside;
                std::string link = node.value("actionUri", "");
                link.erase(0, link.find_first_not_of(' '));
                link.erase(link.find_last_not_of(' ') + 1);
                ASSERT_EQ(link.rfind(site, 0), 0u) << language << ": " << link;
                EXPECT_TRUE(std::filesystem::is_regular_file(sandbox::SandboxOptions::defaultFixturesDir() / "web" /
                                                             (folder + link.substr(site.size()) + ".html")))
                    << language << ": " << link;
            }
            for (const auto& [key, value] : node.items()) visit(value);
        };
        visit(fixture(std::string("content/") + language + "/etc/appcontent.actions.veltro.json"));
        EXPECT_GT(outside, 0) << language;
    }
}

// Each Spanish help topic is the English one in Spanish: its sections and
// its paragraphs, and the summary the site's search lists it by. The Spanish
// pages were a heading over "Respuestas del sitio de ayuda." and searched
// without summaries.
TEST_F(SandboxShippedFixtures, EverySpanishHelpTopicSaysWhatItsEnglishOneSays) {
    const auto folder = sandbox::SandboxOptions::defaultFixturesDir() / "web";
    const auto count = [](const std::string& page, const std::string& tag) {
        std::size_t found = 0;
        for (auto at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) ++found;
        return found;
    };
    const auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    int topics = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "support")) {
        const std::string name = entry.path().filename().string();
        if (name == "search.html") continue;
        ++topics;
        const std::string english = text(entry.path());
        const std::string spanish = text(folder / "es" / "support" / name);
        ASSERT_FALSE(spanish.empty()) << name;
        EXPECT_EQ(spanish.find("Respuestas del sitio de ayuda."), std::string::npos) << name;
        for (const char* tag : {"<h2>", "<p>", "name=\"description\"", "name=\"keywords\""}) {
            EXPECT_EQ(count(spanish, tag), count(english, tag)) << name << " " << tag;
        }
    }
    EXPECT_GE(topics, 5);
}

} // namespace shipped_fixtures_tests
