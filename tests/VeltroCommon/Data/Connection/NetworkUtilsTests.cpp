#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/TransportTestFixture.hpp"
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"

namespace veltro {
namespace network_utils_tests {

using transporttest::Answer;
using NetworkUtilsTest = transporttest::TransportTest;

TEST_F(NetworkUtilsTest, BlockedHostsComeFromTheSettings) {
    const auto& hosts = NetworkUtils::blockedHosts();
    EXPECT_EQ(hosts.size(), 4u);
    for (const auto& host : hosts) {
        EXPECT_FALSE(host.empty());
    }
}

TEST_F(NetworkUtilsTest, LinksThatNeedNoRequestComeBackAtOnce) {
    const std::string host = NetworkUtils::blockedHosts().at(0);
    std::string upper = host;
    for (auto& ch : upper) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    for (const std::string& link : {std::string("not a url"), std::string("https://www.example.com/deal"),
                                    host + "/abc", "https://" + upper + "/abc", std::string("")}) {
        std::optional<std::string> resolved;
        NetworkUtils().getRedirectURL(link, [&](std::string url) { resolved = std::move(url); });
        EXPECT_EQ(resolved, link) << link;
    }
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(NetworkUtilsTest, ResolvesTheLocationOfABlockedHostsRedirect) {
    const std::string link = "https://" + NetworkUtils::blockedHosts().at(1) + "/promo";
    struct Case {
        const char* name;
        Answer answer;
        std::string expected;
    };
    const Case cases[] = {
        {"301 absolute", Answer::respond(301, "", {{"Location", "https://shop.example.com/x?y=1"}}),
         "https://shop.example.com/x?y=1"},
        {"302 relative kept as received", Answer::respond(302, "", {{"Location", "/relative/path"}}),
         "/relative/path"},
        {"lower-case field name", Answer::respond(302, "", {{"location", "https://shop.example.com/l"}}),
         "https://shop.example.com/l"},
        {"302 without Location", Answer::respond(302), link},
        {"303", Answer::respond(303, "", {{"Location", "https://shop.example.com/"}}), link},
        {"307", Answer::respond(307, "", {{"Location", "https://shop.example.com/"}}), link},
        {"308", Answer::respond(308, "", {{"Location", "https://shop.example.com/"}}), link},
        {"200", Answer::respond(200, "page"), link},
        {"404", Answer::respond(404), link},
        {"time-out", Answer::timeout(), link},
    };
    for (const auto& c : cases) {
        fake->clearScript();
        fake->clearRequests();
        fake->script(link, c.answer);
        std::optional<std::string> resolved;
        int calls = 0;
        NetworkUtils().getRedirectURL(link, [&](std::string url) {
            ++calls;
            resolved = std::move(url);
        });
        loop->runUntilIdle();
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(resolved, c.expected) << c.name;
        ASSERT_EQ(fake->requestCount(), 1u) << c.name;
        auto sent = fake->lastRequest();
        EXPECT_EQ(sent->method, "GET");
        EXPECT_TRUE(sent->headers.empty()) << c.name;
    }
}

TEST_F(NetworkUtilsTest, OfflineTheLinkComesBackUnchanged) {
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    const std::string link = "https://" + NetworkUtils::blockedHosts().at(0) + "/x";
    std::optional<std::string> resolved;
    NetworkUtils().getRedirectURL(link, [&](std::string url) { resolved = std::move(url); });
    EXPECT_EQ(resolved, link);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace network_utils_tests
} // namespace veltro
