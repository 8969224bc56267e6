/*
 * Checks the usage and plan answers of a signed-in account, and the shop's content documents,
 * which need no token. The usage tests compare the order of lines and items as well as their
 * values, because the asked line and the current items come first. The content tests build paths
 * whose dotted and comma-separated parts select entries, and add the prefix "/es" for Spanish.
 * Usage picks its language by a header instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace usage_and_plans_routes_tests {

using nlohmann::json;

// Keeps the tests down to account, line and status: the static helpers build the paths and get()
// fetches them.
class UsageAndPlansRoutes : public AccountRoutesFixture {
protected:
    json get(const std::string& target, int status) { return answer("GET", target, status); }
    static std::string usage(const std::string& account, const std::string& line) {
        return "/api/digital/v1/subscriptions/accounts/" + account + "/subscriptions/" + line + "/usage";
    }
    // The tail is appended as it stands and brings its own slash, as in "/PLN-TAB-10GB". Without
    // one the path asks for all plans of the account.
    static std::string plans(const std::string& account, const std::string& tail = "") {
        return "/api/digital/v1/accountplans/accounts/" + account + "/plans" + tail;
    }
};

TEST_F(UsageAndPlansRoutes, UsageAnswersTheAskedLineWithTheLinesSharingItsPool) {
    // Lists the lines in the order of the answer, which the comparisons below rely on.
    const auto ids = [](const json& answer) {
        std::vector<std::string> out;
        for (const auto& line : answer["subscriberList"]) out.push_back(line["subscriberId"]);
        return out;
    };
    auto phone = get(usage("100000001", "SUB-100000001-01"), 200);
    EXPECT_EQ(phone["plancode"], "UNLPLUS");
    // The asked line first, then the other line of the shared pool.
    EXPECT_EQ(ids(phone), (std::vector<std::string>{"SUB-100000001-01", "SUB-100000001-02"}));
    EXPECT_TRUE(phone["subscriberList"][0]["individualBuckets"].contains("talk"));
    // Asking for the other line turns the same pair round, so the order follows the request.
    EXPECT_EQ(ids(get(usage("100000001", "SUB-100000001-02"), 200)),
              (std::vector<std::string>{"SUB-100000001-02", "SUB-100000001-01"}));

    // A line of the account without usage (so without a pool): the plan and
    // that line alone, without buckets.
    EXPECT_EQ(get(usage("100000001", "SUB-100000001-03"), 200)["subscriberList"],
              json::array({{{"subscriberId", "SUB-100000001-03"}}}));
    // The same foreign line gets two answers: 404 under the caller's own account, 403 under its
    // real one.
    EXPECT_EQ(errorCodeOf(get(usage("100000001", "SUB-100000004-01"), 404)), "404_NOT_FOUND");
    EXPECT_EQ(errorCodeOf(get(usage("100000004", "SUB-100000004-01"), 403)), "403_FORBIDDEN");
}

// A Spanish locale reads every item of every shipped account's usage by a
// Spanish name, the same one in the pool and in each line's share; the
// subsection names the application reads ("Minutes", "Messaging") stay.
TEST_F(UsageAndPlansRoutes, ASpanishLocaleReadsTheUsageItemsBySpanishNames) {
    // The language is chosen by this header. The path is the same for both requests.
    const httplib::Headers spanish{{"locale", "es_US"}};
    std::vector<std::pair<std::string, std::string>> items;  // English, Spanish
    std::set<std::string> subsections;
    // Walks both answers in step and collects the English and Spanish names found at the same
    // place. It is a std::function because a lambda held by auto cannot call itself by name. The
    // two answers need the same shape, since the Spanish one is indexed with the keys and
    // positions of the English one.
    std::function<void(const json&, const json&)> pair = [&](const json& english, const json& inSpanish) {
        if (english.is_object()) {
            if (english.contains("usageCategoryName")) {
                items.emplace_back(english["usageCategoryName"], inSpanish["usageCategoryName"]);
                EXPECT_EQ(english.value("subsectionName", ""), inSpanish.value("subsectionName", ""));
                subsections.insert(english.value("subsectionName", ""));
            }
            for (const auto& [key, value] : english.items()) pair(value, inSpanish[key]);
        } else if (english.is_array()) {
            for (std::size_t i = 0; i < english.size(); ++i) pair(english[i], inSpanish[i]);
        }
    };
    const json english = get(usage("100000001", "SUB-100000001-01"), 200);
    const json inSpanish = answer("GET", usage("100000001", "SUB-100000001-01"), 200, "", spanish);
    pair(english, inSpanish);
    // Without a minimum, a walk that found no items would leave the loop below nothing to check
    // and the test would pass.
    ASSERT_GE(items.size(), 6u);
    std::map<std::string, std::string> named;
    for (const auto& [en, es] : items) {
        EXPECT_NE(en, es) << en << " has no Spanish name";
        // emplace() keeps an entry that is already there and returns it, so a name seen a second
        // time is compared with the Spanish name recorded first. That is how the pool and a line's
        // share are held to one translation.
        EXPECT_TRUE(named.emplace(en, es).first->second == es) << en << " has two Spanish names";
    }
    EXPECT_TRUE(subsections.contains("Minutes"));
}

// A plan changed inside the bill period: the line's own buckets also carry the
// items of each plan period, after the line's current items, with dates of the
// same bill period; the other line gets only its own.
TEST_F(UsageAndPlansRoutes, UsageCarriesTheItemsOfEachPlanPeriodAfterTheCurrentOnes) {
    auto phone = get(usage("100000001", "SUB-100000001-01"), 200)["subscriberList"][0];
    const std::string start = phone["billPeriod"]["start"];
    const std::string end = phone["billPeriod"]["end"];
    std::set<std::pair<std::string, std::string>> periods;
    for (const auto& [key, items] : phone["individualBuckets"].items()) {
        // Starts anew for each kind of bucket: within one list, once a dated item has come, no
        // undated one may follow.
        bool dated = false;
        for (const auto& item : items) {
            if (!item.contains("effectiveDate")) {
                EXPECT_FALSE(dated) << key << ": an undated item after the dated ones";
                continue;
            }
            dated = true;
            // The set drops repeats, since several items can share a plan period, and sorts the
            // periods by their start text. begin() is therefore the first period and rbegin() the
            // last.
            periods.insert({item["effectiveDate"].get<std::string>(), item["expirationDate"].get<std::string>()});
        }
    }
    // One change of plan splits the bill period in two. ASSERT guards the begin() and rbegin()
    // below against an empty set.
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods.begin()->first, start) << "the first plan period opens the bill period";
    EXPECT_EQ(periods.rbegin()->second, end) << "the last one closes it";
    // The first data item is the current one, and it carries no dates.
    EXPECT_EQ(phone["individualBuckets"]["data"][0]["usageCategoryName"], "High-speed data");
    EXPECT_FALSE(phone["individualBuckets"]["data"][0].contains("effectiveDate"));

    auto tablet = get(usage("100000001", "SUB-100000001-02"), 200)["subscriberList"][0];
    // The tablet may have dated items of its own, but none that came from the phone's change of
    // plan.
    for (const auto& item : tablet["individualBuckets"]["data"]) {
        if (item.contains("effectiveDate")) {
            EXPECT_EQ(item["usageCategoryName"], "Tablet data");
        }
    }
}

TEST_F(UsageAndPlansRoutes, PlansAnswerPerAccountAndPlan) {
    auto list = get(plans("100000001"), 200);
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list[0]["subscriptionList"][0]["subscriptionId"], "SUB-100000001-01");
    EXPECT_EQ(get(plans("100000001", "/PLN-TAB-10GB"), 200)["planId"], "PLN-TAB-10GB");
    // An unknown plan has its own code, unlike the general 404_NOT_FOUND for a line that is not
    // found.
    EXPECT_EQ(errorCodeOf(get(plans("100000001", "/PLN-NONE"), 404)), "404_PLAN_NOT_FOUND");
    EXPECT_EQ(get("/api/digital/v1/accountplans/accounts/100000001/digital-rights", 200)["isVideoChoiceEligible"],
              true);
    // The list, a single plan and the digital rights are three different paths, and each refuses
    // another account with the same code.
    for (const auto& target : {plans("100000004"), plans("100000004", "/PLN-BASIC-2GB"),
                               std::string("/api/digital/v1/accountplans/accounts/100000004/digital-rights")}) {
        EXPECT_EQ(errorCodeOf(get(target, 403)), "403_FORBIDDEN") << target;
    }
}

// The content documents of the shop: no token, English and Spanish.
class SalesContentRoutes : public SandboxServerFixture {
protected:
    // The directory is set after the base SetUp, so nothing done there can replace it.
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
    }
    // Returns a null value when no response came, and a discarded one when the body is not JSON,
    // because parse() is told not to throw. That lets the 404 cases ignore the body.
    json content(const std::string& target, int status = 200) {
        auto res = get(target);
        EXPECT_TRUE(res);
        if (!res) return json();
        EXPECT_EQ(res->status, status) << target << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }
};

TEST_F(SalesContentRoutes, IdsBetweenDotsAndCommasPickTheirEntries) {
    // The entries come in the order of the ids asked for, so index 1 is the tablet plan.
    auto plans = content("/etc/plans.get.ensembleId.PLN-UNL-PLUS,PLN-TAB-10GB.json");
    ASSERT_EQ(plans["data"].size(), 2u);
    EXPECT_EQ(plans["data"][1][0][0]["values"]["ensembleid"], "PLN-TAB-10GB");
    // No id between the dots is a valid request for nothing and answers an empty list. One unknown
    // id, as in the next request, turns the whole answer into a 404, even beside a known one.
    EXPECT_EQ(content("/etc/plans.get.ensembleId..json"), (json{{"data", json::array()}}));
    content("/etc/plans.get.ensembleId.PLN-UNL-PLUS,NOPE.json", 404);

    auto services = content("/etc/services.get.ensembleId.CPXPLUS,INTLTXT.json");
    EXPECT_EQ(services["data"][0][0]["values"]["ensembleid"], "CPXPLUS");
    // The same two services, now joined by an encoded comma and space, are not found.
    content("/etc/services.get.ensembleId.CPXPLUS%2C%20INTLTXT.json", 404);

    // A request for a single device answers the group itself, with "groupId" at the top and no
    // list around it.
    EXPECT_EQ(content("/etc/devices.getDeviceDetails.ensembleId.ITEM-100000001-01.json")["groupId"],
              "GRP-TESTPHONE-12");
    content("/etc/devices.getDeviceDetails.ensembleId.ITEM-NONE.json", 404);
    EXPECT_EQ(content("/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.CPXPLUS.json")
                  ["ensembleId"],
              "CPXPLUS");
}

TEST_F(SalesContentRoutes, TheCatalogueAnswersGroupsAndHonoursFilters) {
    const std::string path = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";
    auto groups = content(path + "ITEM-100000001-01,ITEM-100000004-01,ITEM-100000001-02.json")["devices"];
    // Three ids give two groups, so devices of one group are merged into a single entry.
    ASSERT_EQ(groups.size(), 2u);  // both phones are one group
    EXPECT_EQ(groups[0]["groupId"], "GRP-TESTPHONE-12");
    EXPECT_TRUE(groups[0]["deviceDetails"][0]["skuColorData"][0].contains("color"));

    // The filter cuts the entry down to the named fields. Comparing the whole object shows that
    // nothing else is left, such as the colour seen above.
    auto filtered = content(path + "ITEM-TP13-128-MID.json?filter=ensembleId,skuImagePath")["devices"];
    EXPECT_EQ(filtered[0]["deviceDetails"][0]["skuColorData"][0],
              (json{{"ensembleId", "ITEM-TP13-128-MID"}, {"skuImagePath", "/content/dam/veltro/devices/ITEM-TP13-128-MID"}}));
    content(path + "ITEM-NONE.json", 404);
}

// autopay1's phone has its catalogue entry, in both languages, and its picture.
TEST_F(SalesContentRoutes, AutopayOnesPhoneHasItsEntryAndPicture) {
    // An empty prefix asks for the English documents, "/es" for the Spanish ones.
    for (const std::string prefix : {"", "/es"}) {
        SCOPED_TRACE(prefix);
        const auto groups =
            content(prefix + "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-100000352-01.json")
                ["devices"];
        // ASSERT before indexing. One id has to give exactly one group.
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]["groupName"], "Testphone 11") << "the model the line names";
        auto picture = get(prefix + "/content/dam/veltro/devices/ITEM-100000352-01");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    }
}

TEST_F(SalesContentRoutes, SpanishDocumentsComeFromTheSpanishLinks) {
    // The Spanish link is the whole English path with "/es" in front. The "en_us" inside it stays.
    const std::string upgrade = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    EXPECT_EQ(content(upgrade)["title"], "Upgrade");
    EXPECT_EQ(content("/es" + upgrade)["title"], "Cambio de equipo");
    // Any difference will do here: the test does not pin the Spanish wording of the service.
    EXPECT_NE(content("/es/etc/services.get.ensembleId.CPXPLUS.json"),
              content("/etc/services.get.ensembleId.CPXPLUS.json"));
    // Option keys are for the program and not for the reader, so they are not translated.
    EXPECT_EQ(content("/es/etc/adminpage.getcontent.device-shipping-options.json")[0]["shippingOption"]["optionkey"],
              "STANDARD");
}

} // namespace usage_and_plans_routes_tests
} // namespace sandboxtest
