/*
 * Changes a line's nickname and caller id by PUT and reads the list of lines back by GET to see
 * what was kept. Refused changes must answer with their own status and code and leave the list as
 * it was. Lines are picked by position, SUB-100000001-02 being index 1.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace lines_routes_tests {

using nlohmann::json;

// Account 100000001 over the shipped fixtures, as its device session sees it.
class LinesRoutes : public AccountRoutesFixture {
protected:
    static std::string lines(const std::string& account = "100000001") {
        return "/api/digital/sub/accounts/" + account + "/subscriptions";
    }
};

TEST_F(LinesRoutes, ACallerIdChangeShowsInTheNextLinesAnswer) {
    const auto before = answer("GET", lines(), 200);
    // Stops the test here if the list is shorter, since indexes 0 and 1 are read below.
    ASSERT_EQ(before.size(), 4u);
    answer("PUT", lines() + "/SUB-100000001-02", 200,
           json{{"callerId", "KIDS TABLET"}, {"nickName", "Kids"}}.dump());
    auto after = answer("GET", lines(), 200);
    EXPECT_EQ(after[1]["nickName"], "Kids");
    EXPECT_EQ(after[1]["callerId"], "KIDS TABLET");
    // The neighbouring line must come back unchanged.
    EXPECT_EQ(after[0], before[0]);

    // A null caller id removes it.
    answer("PUT", lines() + "/SUB-100000001-02", 200, json{{"callerId", nullptr}, {"nickName", "Kids"}}.dump());
    EXPECT_FALSE(answer("GET", lines(), 200)[1].contains("callerId"));
}

TEST_F(LinesRoutes, RefusedChanges) {
    const std::string line = lines() + "/SUB-100000001-02";
    // A caller id alone is refused, and so is one that is a number, even beside a nickname.
    EXPECT_EQ(answer("PUT", line, 400, json{{"callerId", "X"}}.dump())["errors"][0]["code"], "400_BAD_REQUEST");
    EXPECT_EQ(answer("PUT", line, 400, json{{"callerId", 5}, {"nickName", "N"}}.dump())["errors"][0]["code"],
              "400_BAD_REQUEST");
    answer("PUT", line, 400, "not json");
    EXPECT_EQ(answer("PUT", lines() + "/SUB-999", 404, json{{"nickName", "N"}}.dump())["errors"][0]["code"],
              "404_NOT_FOUND");
    auto foreign = answer("PUT", lines("100000002") + "/SUB-100000002-01", 403, json{{"nickName", "N"}}.dump());
    EXPECT_EQ(foreign["errors"][0]["code"], "403_FORBIDDEN");
    EXPECT_EQ(answer("GET", lines("100000002"), 403)["errors"][0]["code"], "403_FORBIDDEN");
    // One refused body above carried nickname "N" for this very line; the fixture's name shows it
    // left no trace.
    EXPECT_EQ(answer("GET", lines(), 200)[1]["nickName"], "Family tablet");
}

} // namespace lines_routes_tests
} // namespace sandboxtest
