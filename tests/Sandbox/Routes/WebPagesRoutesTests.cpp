/*
 * Writes a handful of small HTML pages into the running Sandbox's web folder, asks for them over
 * HTTP and then reads back what the server noted of each request. One table drives the requests,
 * and the same table is compared, by index, with the list of kept requests. Row order therefore
 * matters: the later checks on host and query name rows by number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace sandboxtest {
namespace web_pages_routes_tests {

using nlohmann::json;

// Small pages beside the tiny fixtures.
class WebPagesRoutes : public SandboxServerFixture {
protected:
    void SetUp() override {
        // The base set-up fills the options, which server() on the next line needs to start the
        // Sandbox.
        SandboxServerFixture::SetUp();
        const auto folder = server().fixturesDir() / "web";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "account.html") << "<a href=\"veltroorvy://home?reg=abort\">Back</a>";
        std::ofstream(folder / "help.html") << "<h1>Help</h1>";
        std::ofstream(folder / "signed-out.html") << "<h1>You have been signed out</h1>";
        std::ofstream(folder / "reviews.html") << "<button id=\"TTwriteReviewBtn\">Write a review</button>";
        std::filesystem::create_directories(folder / "legal");
        std::ofstream(folder / "legal" / "privacy.html") << "<h1>Privacy Policy</h1>";
        std::filesystem::create_directories(folder / "zuva");
        std::ofstream(folder / "zuva" / "lease-faqs.html") << "<h1>Lease questions and answers</h1>";
    }
};

TEST_F(WebPagesRoutes, PagesAreServedAndEachRequestIsKeptWithItsHostCookiesAndQuery) {
    struct Case {
        std::string target;
        httplib::Headers headers;
        int status;
        std::string contains;
        // The cookie the server should have kept; nullptr stands for a request without a Cookie
        // header, which is kept as JSON null.
        json cookie;
    };
    const std::vector<Case> cases{
        {"/web/account", {{"Host", "www.veltro.example"}, {"Cookie", "access_token=t1;puid=1"}}, 200,
         "veltroorvy://home?reg=abort", "access_token=t1;puid=1"},
        {"/web/help", {{"Host", "www.other.example"}}, 200, "<h1>Help</h1>", nullptr},
        {"/web/siteminder/logout.fcc", {{"Host", "www.veltro.example"}}, 200, "signed out", nullptr},
        {"/web/missing", {}, 404, "", nullptr},
        {"/content/app/veltro/en_us/shop/reviews.html?groupId=GROUP-TP13", {}, 200, "TTwriteReviewBtn", nullptr},
        {"/content/app/veltro/es_us/shop/reviews.html", {}, 200, "TTwriteReviewBtn", nullptr},
        {"/web/legal/privacy", {}, 200, "<h1>Privacy Policy</h1>", nullptr},
        {"/web/legal/help", {}, 404, "", nullptr},
        {"/web/zuva/lease-faqs", {}, 200, "<h1>Lease questions and answers</h1>", nullptr},
    };
    for (const auto& c : cases) {
        auto res = get(c.target, c.headers);
        ASSERT_TRUE(res) << c.target;
        EXPECT_EQ(res->status, c.status) << c.target;
        // An empty text is found at position 0 of whatever body comes, so the 404 rows are held to
        // their status alone.
        EXPECT_NE(res->body.find(c.contains), std::string::npos) << c.target;
    }
    const auto kept = sandbox::webPageRequestsReceived(server());
    // Refused pages are kept too, so nine rows give nine entries; stopping here on another count
    // keeps the indexes below in range.
    ASSERT_EQ(kept.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(kept[i]["cookie"], cases[i].cookie) << cases[i].target;
    }
    EXPECT_EQ(kept[0]["host"], "www.veltro.example");
    EXPECT_EQ(kept[1]["host"], "www.other.example");
    EXPECT_EQ(kept[4]["query"], "groupId=GROUP-TP13");
    // Row 5 has no "?", and its query is kept as null, not as an empty text.
    EXPECT_EQ(kept[5]["query"], nullptr);

    // A page name never leaves the folder of web pages.
    auto escape = get("/web/..%2Faccounts.json");
    // The client sends targets as written, so the server itself receives "%2F" and has to deal
    // with the encoded slash.
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->status, 404);
}

} // namespace web_pages_routes_tests
} // namespace sandboxtest
