/*
 * Checks how a token answer becomes an OAuthEntity: which answers are refused, how the expiry
 * follows from the lifetime, and how the optional parts are read. fromData takes JSON that is
 * already parsed, parse takes the raw text, and the constructor takes a token with a ready expiry.
 * The tests that compute an expiry install a test run loop before reading the clock, because they
 * compare time points for exact equality.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"

namespace veltro {
namespace o_auth_entity_tests {

using Status = OAuthEntity::TFAStatus;
using nlohmann::json;

// The cast turns a possibly fractional count such as 3300.5 into the clock's own duration, so the
// expected time is expressed in the same ticks as the entity's.
platform::TimePoint secondsFrom(platform::TimePoint start, double seconds) {
    return start + std::chrono::duration_cast<platform::TimePoint::duration>(platform::Seconds(seconds));
}

// Rows that give no entity leave the later fields at their defaults, since those are not looked
// at.
struct AnswerRow {
    const char* what;
    json answer;
    bool gives;
    std::optional<double> ttyl = std::nullopt;
    double expiresAfter = 0;  // seconds after construction
    Status status = Status::UNKNOWN;
    std::optional<std::string> refreshToken = std::nullopt;
};

TEST(OAuthEntity, ReadsTheTokenAnswer) {
    auto loop = platform::TestRunLoop::install();
    // Read once for the whole table: the expiries are compared with this instant exactly, so the
    // clock must not move while the rows run.
    const platform::TimePoint now = platform::Clock::current()->now();
    const json base = {{"access_token", "tok"}, {"expires_in", 3600}};
    // Both helpers change a copy of the base answer, so no row can affect another.
    auto with = [&base](const char* key, json value) {
        json answer = base;
        answer[key] = std::move(value);
        return answer;
    };
    auto without = [&base](const char* key) {
        json answer = base;
        answer.erase(key);
        return answer;
    };

    // A lifetime above 300 seconds loses 300 as a margin, and one of 300 or less is used whole:
    // 3600 expires after 3300, 301 after 1, but 300 after 300. ttyl keeps the lifetime as sent.
    // The token and a numeric lifetime are required; a refresh token or status of the wrong type
    // is dropped without refusing the answer.
    const std::vector<AnswerRow> rows = {
        {"an hour keeps a five-minute margin", base, true, 3600.0, 3300},
        {"fractional lifetime", with("expires_in", 3600.5), true, 3600.5, 3300.5},
        {"exactly the margin: no margin", with("expires_in", 300), true, 300.0, 300},
        {"one second over the margin", with("expires_in", 301), true, 301.0, 1},
        {"zero lifetime expires now", with("expires_in", 0), true, 0.0, 0},
        {"negative lifetime lies in the past", with("expires_in", -60), true, -60.0, -60},
        {"quoted lifetime is not a number", with("expires_in", "3600"), false},
        {"Boolean lifetime is not a number", with("expires_in", true), false},
        {"no lifetime", without("expires_in"), false},
        {"no access token", json{{"expires_in", 3600}, {"refresh_token", "r"}, {"tfa_status", "success"}}, false},
        {"numeric access token", with("access_token", 12345), false},
        {"refresh token kept", with("refresh_token", "ref"), true, 3600.0, 3300, Status::UNKNOWN, "ref"},
        {"numeric refresh token dropped", with("refresh_token", 42), true, 3600.0, 3300},
        {"tfa success", with("tfa_status", "success"), true, 3600.0, 3300, Status::SUCCESS},
        {"tfa failure", with("tfa_status", "failure"), true, 3600.0, 3300, Status::FAILURE},
        {"tfa error", with("tfa_status", "error"), true, 3600.0, 3300, Status::ERROR},
        {"tfa in upper case", with("tfa_status", "SUCCESS"), true, 3600.0, 3300, Status::UNKNOWN},
        {"tfa of another word", with("tfa_status", "pending"), true, 3600.0, 3300, Status::UNKNOWN},
        {"tfa not a text", with("tfa_status", 1), true, 3600.0, 3300, Status::UNKNOWN},
        {"other keys ignored", with("scope", "all"), true, 3600.0, 3300},
        {"not an object", json::array({base}), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto entity = OAuthEntity::fromData(row.answer);
        ASSERT_EQ(entity.has_value(), row.gives);
        // The assertion above has already compared presence with the row, so a refused answer is
        // finished here; reading an empty optional would be undefined.
        if (!entity) {
            continue;
        }
        EXPECT_EQ(entity->accessToken(), "tok");
        EXPECT_EQ(entity->ttyl(), row.ttyl);
        EXPECT_EQ(entity->expireDateTime(), secondsFrom(now, row.expiresAfter));
        EXPECT_EQ(entity->tfa_status(), row.status);
        EXPECT_EQ(entity->refreshToken(), row.refreshToken);
    }
}

// 9.3e12 seconds are 9.3e18 microseconds, just above the largest signed 64-bit value of about
// 9.22e18. Converting a floating-point number that does not fit into an integer is undefined in
// C++, so the expiry has to be limited first. The test asks only that it lies on the correct side
// of now and that ttyl stays unchanged.
TEST(OAuthEntity, LifetimesBeyondTheCalendarStayInRange) {
    auto loop = platform::TestRunLoop::install();
    const platform::TimePoint now = platform::Clock::current()->now();
    for (double lifetime : {1e300, -1e300, 9.3e12}) {
        const auto entity = OAuthEntity::fromData({{"access_token", "tok"}, {"expires_in", lifetime}});
        ASSERT_TRUE(entity.has_value()) << lifetime;
        EXPECT_EQ(entity->ttyl(), lifetime);
        EXPECT_EQ(entity->expireDateTime() > now, lifetime > 0) << lifetime;
    }
}

// Malformed or truncated text gives an empty result, not an exception, and an array is refused
// even when its single element would be a valid answer.
TEST(OAuthEntity, ParsesOnlyATopLevelObject) {
    auto loop = platform::TestRunLoop::install();
    const std::vector<std::pair<std::string, bool>> rows = {
        {R"({"access_token":"tok","expires_in":600,"tfa_status":"failure"})", true},
        {R"([{"access_token":"tok","expires_in":600}])", false},
        {R"("access_token")", false},
        {"600", false},
        {"null", false},
        {"access_token=tok", false},
        {R"({"access_token":"tok",)", false},
        {"", false},
    };
    for (const auto& [body, gives] : rows) {
        const auto entity = OAuthEntity::parse(body);
        EXPECT_EQ(entity.has_value(), gives) << body;
    }
    const auto entity = OAuthEntity::parse(rows[0].first);
    ASSERT_TRUE(entity.has_value());
    EXPECT_EQ(entity->tfa_status(), Status::FAILURE);
    // 600 seconds less the margin of 300 leaves 300.
    EXPECT_EQ(entity->expireDateTime(), secondsFrom(platform::Clock::current()->now(), 300));
}

TEST(OAuthEntity, TokenAndExpiryAreKeptExactly) {
    // The odd microseconds at the end make rounding to milliseconds or seconds visible. No margin
    // is taken from an expiry that is passed in directly.
    const platform::TimePoint expiry = platform::TimePoint{} + std::chrono::microseconds(1'550'000'123'456'789);
    OAuthEntity entity("tok", expiry);
    EXPECT_EQ(entity.accessToken(), "tok");
    EXPECT_EQ(entity.expireDateTime(), expiry);
    EXPECT_EQ(entity.refreshToken(), std::nullopt);
    EXPECT_EQ(entity.ttyl(), std::nullopt);
    EXPECT_EQ(entity.tfa_status(), Status::UNKNOWN);

    // Changing the copy must not reach the original, so the two may not share their state.
    OAuthEntity copy = entity;
    copy.setTtyl(120.0);
    EXPECT_EQ(copy.ttyl(), 120.0);
    EXPECT_EQ(entity.ttyl(), std::nullopt) << "a copy is a value of its own";
}

TEST(OAuthEntity, StatusTextsRoundTrip) {
    for (Status status : allCases<Status>()) {
        EXPECT_EQ(fromRawValue<Status>(rawValue(status)), status);
    }
    EXPECT_EQ(rawValue(Status::SUCCESS), "success");
    EXPECT_EQ(rawValue(Status::UNKNOWN), "unknown");
    // Status texts are case-sensitive: "error" is a status, "Error" is not. In fromData such a
    // text ends up as UNKNOWN, as the upper-case row of the table shows.
    EXPECT_EQ(fromRawValue<Status>(std::string("Error")), std::nullopt);
}

} // namespace o_auth_entity_tests
} // namespace veltro
