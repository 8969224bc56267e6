/*
 * Sends location choices for single lines and checks which one the server keeps. The choice and
 * its time stamp travel in the query, and the result is read from the account's stored preferences
 * and not from an answer. The stamp decides which choice is newer, not the order of arrival.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace user_preferences_routes_tests {

using nlohmann::json;

class UserPreferencesRoutes : public AccountRoutesFixture {
protected:
    // Value and stamp go into the query unchecked, so a test can send bad ones. An empty stamp
    // leaves "&timestamp=" in place with nothing after it.
    static std::string choice(const std::string& line, const std::string& value, const std::string& stamp,
                              const std::string& account = "100000001") {
        return "/api/digital/mobile/v1/locationandagoop/accounts/" + account + "/subscriptions/" + line +
               "/updtcustpreferences?LocationQoS=" + value + "&timestamp=" + stamp;
    }
    // Gives null when the account has no preferences yet or none for this line.
    json kept(const std::string& line) {
        return server().documents().get("100000001", "preferences").value_or(json::object()).value(line, json());
    }
};

TEST_F(UserPreferencesRoutes, EachLineKeepsItsNewestChoice) {
    answer("PUT", choice("SUB-100000001-02", "True", "2019-03-05T14:07:09.123Z"), 200);
    answer("PUT", choice("SUB-100000001-04", "False", "2019-03-05T14:07:10.000Z"), 200);
    // An older choice arriving late is accepted and ignored.
    answer("PUT", choice("SUB-100000001-02", "False", "2019-03-05T14:07:08.000Z"), 200);
    // The late choice is stamped about a second earlier (14:07:08.000 against 14:07:09.123), so
    // both members stay as they were. The text "True" is kept as a Boolean.
    EXPECT_EQ(kept("SUB-100000001-02"), (json{{"LocationQoS", true}, {"timestamp", "2019-03-05T14:07:09.123Z"}}));
    EXPECT_EQ(kept("SUB-100000001-04")["LocationQoS"], false);
}

TEST_F(UserPreferencesRoutes, RefusedChoices) {
    struct Case {
        const char* name;
        std::string target;
        int status;
    };
    // Each row has one thing wrong. A line that is not found gives 404, a foreign account 403.
    const Case cases[] = {
        {"choice is no Boolean text", choice("SUB-100000001-02", "yes", "2019-03-05T14:07:09.123Z"), 400},
        {"no time stamp", choice("SUB-100000001-02", "True", ""), 400},
        {"line of no account", choice("SUB-999", "True", "2019-03-05T14:07:09.123Z"), 404},
        {"another account", choice("SUB-100000002-01", "True", "2019-03-05T14:07:09.123Z", "100000002"), 403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("PUT", c.target, c.status);
    }
    // Null means that the two bad requests for this line stored nothing.
    EXPECT_TRUE(kept("SUB-100000001-02").is_null());
}

} // namespace user_preferences_routes_tests
} // namespace sandboxtest
