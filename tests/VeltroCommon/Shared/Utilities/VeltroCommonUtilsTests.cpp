/*
 * Checks the device, carrier, build and text helpers of VeltroCommonUtils, together with the
 * session id of AppLogger and defaultDirectoryURL. The helpers take many of their inputs from
 * process-wide state, so a test first puts facts in place through DeviceFacts, or a moment and
 * zone through LogCapture, and then calls the helper while that object is alive. Most tests run a
 * table of inputs with expected results; the time zone test works out its expected values with
 * DateFormatter instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace veltro_common_utils_tests {

using testing::LogCapture;

// Replaces the device facts for one test.
class DeviceFacts {
public:
    // Begins with the facts now in force, so a test changes only the fields it names. Nothing
    // edited in info counts until apply is called.
    DeviceFacts() : info(platform::DeviceInfo::current()) {}
    // Being in the destructor, the reset also happens when a failed ASSERT leaves the test early.
    ~DeviceFacts() { platform::DeviceInfo::reset(); }
    void apply() { platform::DeviceInfo::setCurrent(info); }
    platform::DeviceInfo info;
};

// Gives noon UTC of the date in seconds since 1970. For 2019-01-15 that is 17911 days * 86400 +
// 43200 = 1547553600. Noon UTC falls on the same calendar day throughout the American zones, and
// dates before 1970 simply come out negative.
double unixSeconds(int year, int month, int day) {
    std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return static_cast<double>(date.time_since_epoch().count()) * 86400.0 + 12 * 3600.0;
}

TEST(VeltroCommonUtils, TimeDizeAbbreviation) {
    struct Case {
        const char* zone;
        double when;
        const char* expected;
    };
    const double winter = unixSeconds(2019, 1, 15);
    const double summer = unixSeconds(2019, 7, 15);
    // Summer moments expect the standard abbreviation too, PST and not PDT. Zones outside the
    // four, such as Europe/Berlin or UTC, expect CST as the fallback.
    for (const auto& c : {
             Case{"America/Los_Angeles", winter, "PST"}, Case{"America/Los_Angeles", summer, "PST"},
             Case{"America/Chicago", winter, "CST"},     Case{"America/Chicago", summer, "CST"},
             Case{"America/Denver", winter, "MST"},      Case{"America/Denver", summer, "MST"},
             Case{"America/Phoenix", summer, "MST"},     Case{"America/New_York", winter, "EST"},
             Case{"America/New_York", summer, "EST"},    Case{"Europe/Berlin", summer, "CST"},
             Case{"Asia/Tokyo", winter, "CST"},          Case{"UTC", winter, "CST"},
             Case{"Pacific/Honolulu", winter, "CST"},
         }) {
        // getCurrentTimeDize takes no arguments, so the moment and zone reach it through this
        // object, which must outlive the call.
        LogCapture log(true, c.when, c.zone);
        EXPECT_EQ(VeltroCommonUtils::getCurrentTimeDize(), c.expected) << c.zone << " at " << c.when;
    }
}

// The abbreviation is the one the zone's short English name ("zzz") gives,
// for zones that moved between the United States' zones, zones of those
// metazones outside the country, aliases, rules of the TZ variable and zones
// with no short English name, over the years the metazones changed.
TEST(VeltroCommonUtils, TimeDizeIsWhatTheZonesShortEnglishNameSays) {
    // Works out the expected answer independently: the name "PDT" matches region P and gives
    // "PST", while "CDT", "AKST" or an offset such as "GMT+1" matches no region and gives "CST".
    auto byName = [](const std::string& zone, double when) {
        const auto at = platform::TimePoint{std::chrono::microseconds{static_cast<long long>(when * 1e6)}};
        const std::string name = platform::DateFormatter("zzz", "en_US", zone).format(at);
        for (const char* region : {"P", "M", "E"}) {
            if (name == std::string(region) + "ST" || name == std::string(region) + "DT") return std::string(region) + "ST";
        }
        return std::string("CST");
    };
    const std::vector<std::string> zones = {
        "America/Los_Angeles", "America/Chicago", "America/Denver", "America/Phoenix", "America/New_York",
        "America/Indiana/Knox", "America/Indiana/Indianapolis", "America/Indiana/Tell_City",
        "America/Kentucky/Monticello", "America/North_Dakota/Beulah", "America/Boise", "America/Detroit",
        "America/Anchorage", "America/Adak", "Pacific/Honolulu", "America/Puerto_Rico", "America/Tijuana",
        "America/Mexico_City", "America/Chihuahua", "America/Ojinaga", "America/Cancun", "America/Matamoros",
        "America/Guatemala", "America/Havana", "America/Jamaica", "America/Panama", "America/Toronto",
        "America/Winnipeg", "America/Regina", "America/Edmonton", "America/Vancouver", "America/Whitehorse",
        "America/Dawson_Creek", "America/Fort_Nelson", "America/Metlakatla", "America/Juneau", "US/Pacific",
        "US/Eastern", "US/Central", "US/Mountain", "EST5EDT", "CST6CDT", "MST7MDT", "PST8PDT", "EST", "MST",
        "CST6CDT,M3.2.0,M11.1.0", "PST8PDT,M3.2.0,M11.1.0", "GMT+5", "Nowhere/Atlantis", "UTC", "Europe/London",
        "Europe/Berlin", "Asia/Tokyo", "Asia/Kolkata",
    };
    // Twenty years times five months makes 100 moments for each zone. The 2nd of November can fall
    // on either side of a change made on that month's first Sunday, so both outcomes can turn up.
    std::vector<double> moments;
    for (int year : {1960, 1969, 1970, 1985, 1991, 1999, 2000, 2003, 2006, 2007, 2010, 2011, 2015, 2016, 2019, 2020,
                     2022, 2023, 2027, 2040}) {
        for (int month : {1, 4, 7, 10, 11}) moments.push_back(unixSeconds(year, month, 2));
    }
    for (const auto& zone : zones) {
        for (double when : moments) {
            // A new capture for each pair sets the zone and moment afresh before the helper is
            // asked.
            LogCapture log(true, when, zone.c_str());
            EXPECT_EQ(VeltroCommonUtils::getCurrentTimeDize(), byName(zone, when)) << zone << " at " << when;
        }
    }
}

TEST(VeltroCommonUtils, IdentifiersDerivedFromTheVendorId) {
    struct Case {
        std::optional<std::string> vendorId;
        std::string analyticsId;
        std::string sessionId;
    };
    // The analytics id is the prefix plus at most the first ten characters of the vendor id,
    // hyphens included: "0A1B2C3D-4". The session id is the whole vendor id without its hyphens.
    // With no vendor id the first is the bare prefix and the second is empty.
    for (const auto& c : {
             Case{"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", "IOS_VLT_0A1B2C3D-4", "0A1B2C3D4E5F60718293A4B5C6D7E8F9"},
             Case{std::nullopt, "IOS_VLT_", ""},
             Case{"AB-C", "IOS_VLT_AB-C", "ABC"},
         }) {
        // Made anew for each case, so the previous case's facts are reset before the next ones are
        // applied.
        DeviceFacts facts;
        facts.info.identifierForVendor = c.vendorId;
        facts.apply();
        EXPECT_EQ(VeltroCommonUtils::getIdentifierForVendor(), c.vendorId.value_or(""));
        EXPECT_EQ(VeltroCommonUtils::getAnalyticsId(), c.analyticsId);
        EXPECT_EQ(AppLogger::sharedInstance()->getSessionId(), c.sessionId);
    }
}

TEST(VeltroCommonUtils, CellularGeneration) {
    struct Case {
        std::optional<std::string> technology;
        const char* expected;
    };
    // A device that reports no radio technology counts as 3G, so the helper gives text even then.
    for (const auto& c : {Case{"CTRadioAccessTechnologyLTE", "4G"}, Case{"CTRadioAccessTechnologyWCDMA", "3G"},
                          Case{"CTRadioAccessTechnologyNR", "3G"}, Case{std::nullopt, "3G"}}) {
        DeviceFacts facts;
        facts.info.radioAccessTechnology = c.technology;
        facts.apply();
        EXPECT_EQ(VeltroCommonUtils::getCellularType(), c.expected) << c.technology.value_or("none");
    }
}

TEST(VeltroCommonUtils, ZipCodes) {
    // Five digits, or five, a hyphen and four; all zeros pass because only the form is checked,
    // not whether the code exists.
    for (const char* valid : {"12345", "12345-6789", "00000"}) {
        EXPECT_TRUE(VeltroCommonUtils::validZipCode(valid)) << valid;
    }
    // The whole text has to match, so a space at either end is refused. The last entry holds the
    // Arabic-Indic digits one to five, which a Unicode-aware digit test would let through.
    for (const char* invalid : {"", "1234", "123456", "12345-678", "12345-", "1234a", "12345-67890", " 12345",
                                "12345 ", "12345 6789", "12345_6789", "\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5"}) {
        EXPECT_FALSE(VeltroCommonUtils::validZipCode(invalid)) << invalid;
    }
}

TEST(VeltroCommonUtils, AppendQueryParameters) {
    struct Case {
        const char* name;
        nlohmann::json params;
        std::string url;
        std::optional<std::string> expected;
    };
    // The given parameters replace the old query instead of joining it, and the fragment stays
    // behind them. An nlohmann object is walked in key order, so "n" comes before "s" whatever
    // order they were written in. A value that is not a string keeps its name with nothing after
    // the "=", and an empty dictionary leaves a bare "?".
    for (const auto& c : {
             Case{"replaces the query", {{"b", "2"}}, "https://h.example/p?a=1", "https://h.example/p?b=2"},
             Case{"empty dictionary", nlohmann::json::object(), "https://h.example/p?a=1", "https://h.example/p?"},
             Case{"number gives empty value", {{"n", 5}, {"s", "x"}}, "https://h.example/", "https://h.example/?n=&s=x"},
             Case{"fragment kept", {{"a", "1"}}, "https://h.example/p#top", "https://h.example/p?a=1#top"},
             Case{"separators in values encoded",
                  {{"q", "a&b=c+d e#f"}},
                  "https://h.example/",
                  "https://h.example/?q=a%26b%3Dc%2Bd%20e%23f"},
             Case{"non-ASCII encoded", {{"ciudad", "Bogot\xC3\xA1"}}, "https://h.example/", "https://h.example/?ciudad=Bogot%C3%A1"},
             Case{"relative reference", {{"a", "1"}}, "path/only", "path/only?a=1"},
             Case{"space does not parse", {{"a", "1"}}, "https://h.example/a b", std::nullopt},
             Case{"bad escape does not parse", {{"a", "1"}}, "https://h.example/%zz", std::nullopt},
             Case{"bad port does not parse", {{"a", "1"}}, "https://h.example:8x/", std::nullopt},
             Case{"bad scheme does not parse", {{"a", "1"}}, "1http://h.example/", std::nullopt},
         }) {
        EXPECT_EQ(VeltroCommonUtils::append(c.params, c.url), c.expected) << c.name;
    }
}

TEST(VeltroCommonUtils, CarrierFactsComeFromTheBuildNotTheSIM) {
    DeviceFacts facts;
    // A carrier name unlike the build's own shows that the device's value is not the one used.
    facts.info.carrierName = "Other Mobile";
    facts.apply();
    EXPECT_EQ(VeltroCommonUtils::getCarrierName(), "Veltro");
    EXPECT_TRUE(VeltroCommonUtils::isSupportedCarrier());
    EXPECT_EQ(VeltroCommonUtils::getMcc(), BuildSettings::current().mccCode());
    EXPECT_EQ(VeltroCommonUtils::getMnc(), BuildSettings::current().mncCode());
    // Without this, the comparison with the build settings would also hold if both sides were
    // empty.
    EXPECT_NE(VeltroCommonUtils::getMcc(), "");
    EXPECT_EQ(VeltroCommonUtils::getDizeId(), BuildSettings::current().dizeId());
    EXPECT_EQ(VeltroCommonUtils::getPlatform(), "IOS");
    EXPECT_EQ(VeltroCommonUtils::getDeviceMake(), "Apple");
}

TEST(VeltroCommonUtils, DeviceAndApplicationFacts) {
    DeviceFacts facts;
    facts.info.model = "iPad";
    // The explicit length of 8 keeps the two trailing NULs in the string; the model expected below
    // has six characters, so they have to be dropped.
    facts.info.hardwareMachine = std::string("x86_64\0\0", 8);
    // This replaces the whole dictionary, so the application's name is missing and is expected as
    // empty text.
    facts.info.infoDictionary = {{"CFBundleShortVersionString", "4.2.1"}};
    facts.info.advertisingIdentifier = "11111111-2222-3333-4444-555555555555";
    facts.info.advertisingTrackingEnabled = false;
    facts.apply();
    EXPECT_TRUE(VeltroCommonUtils::isIpad());
    EXPECT_EQ(VeltroCommonUtils::getApplicationVersion(), "4.2.1");
    EXPECT_EQ(VeltroCommonUtils::getApplicationName(), "") << "missing key";
    EXPECT_EQ(VeltroCommonUtils::getAemDeviceModel(), "x86_64");
    EXPECT_EQ(VeltroCommonUtils::getAdvertisingID(), std::nullopt) << "tracking not allowed";

    // The name contains "ipad" in lower case, which must not count as an iPad. Allowing tracking
    // now releases the same identifier that was withheld above, and apply is called again to put
    // both edits in force.
    facts.info.model = "iphone-ipad";
    facts.info.advertisingTrackingEnabled = true;
    facts.apply();
    EXPECT_FALSE(VeltroCommonUtils::isIpad()) << "case-sensitive";
    EXPECT_EQ(VeltroCommonUtils::getAdvertisingID(), "11111111-2222-3333-4444-555555555555");
}

TEST(VeltroCommonUtils, BytesToText) {
    // True marks bytes that are well-formed UTF-8. Empty input is valid and gives an empty string,
    // not a missing value; the embedded NUL needs the explicit length, since a plain literal would
    // end at it.
    const std::pair<std::string, bool> cases[] = {
        {"plain", true},
        {"", true},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", true},
        {std::string("a\0b", 3), true},
        {"\xC3", false},                  // truncated
        {"\xC0\xAF", false},              // overlong "/"
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xFF", false},
    };
    for (const auto& [bytes, valid] : cases) {
        EXPECT_EQ(VeltroCommonUtils::convertDataToString(bytes).has_value(), valid) << bytes;
    }
}

TEST(VeltroCommonUtils, FreshUUIDs) {
    LogCapture log;
    auto first = VeltroCommonUtils::getUUID();
    // 32 hex digits and four hyphens.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(first, VeltroCommonUtils::getUUID());
}

TEST(VeltroCommonUtils, DefaultDirectoryIsTheDocumentsFolder) {
    auto folder = defaultDirectoryURL();
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, platform::AppContainer::documentsDirectory());
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST(VeltroCommonUtils, DefaultDirectoryFailureIsAValue) {
    LogCapture log;
    // A file where the documents folder belongs.
    auto folder = platform::AppContainer::documentsDirectory();
    // Takes the folder away with all it holds, so that a plain file can have its path. The braces
    // around the stream close that file before the helper is called.
    std::filesystem::remove_all(folder);
    { std::ofstream(folder) << "x"; }
    EXPECT_EQ(defaultDirectoryURL(), std::nullopt);
    // Exactly one entry is expected for the failure; otherwise the test stops before the log is
    // indexed.
    ASSERT_EQ(log.drain().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // system's own error text open.
    EXPECT_EQ(log.systemLog[0].rfind("*** Error finding default directory: ", 0), 0u);
    // Frees the path again, so that a folder can be made there later.
    std::filesystem::remove(folder);
}

} // namespace veltro_common_utils_tests
} // namespace veltro
