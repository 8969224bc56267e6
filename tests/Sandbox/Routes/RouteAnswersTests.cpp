#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace route_answers_tests {

using nlohmann::json;
using sandbox::FixtureDates;
using sandbox::RouteAnswers;

// The tiny fixtures, written as of 2020-01-01, so that a sales fixture's
// dates move to the run's day.
class RouteAnswersFixtures : public sandboxtest::SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        const auto population = options.fixturesDir / "accounts.json";
        json accounts = json::parse(std::ifstream(population));
        accounts["documentsWrittenOn"] = "2020-01-01";
        std::ofstream(population) << accounts.dump();
    }

    void write(const std::string& relative, const json& document) {
        const auto path = options.fixturesDir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::trunc) << document.dump();
    }

    static std::string runDayPlus(int days) {
        const auto today = std::chrono::floor<std::chrono::days>(platform::Clock::current()->now());
        return FixtureDates::dateText(static_cast<int>(today.time_since_epoch().count()) + days);
    }
};

// A fixture is read as it stands on disk each time it is asked for, a sales
// fixture's dates moved once from the fixtures' day to the run's day.
TEST_F(RouteAnswersFixtures, AFixtureIsReadAsItStandsAndItsDatesMoveOnce) {
    write("sales/offers.json", {{"startsOn", "2020-01-02"}, {"name", "first"}});
    write("stores/hours.json", {{"opensOn", "2020-01-02"}});
    server();

    struct Case {
        const char* what;
        const char* relative;
        const char* field;
        std::string expected;
    };
    const Case cases[] = {
        {"a sales fixture's date, moved", "sales/offers.json", "startsOn", runDayPlus(1)},
        {"asked again, moved once only", "sales/offers.json", "startsOn", runDayPlus(1)},
        {"a sales fixture's text", "sales/offers.json", "name", "first"},
        {"another fixture's date, as written", "stores/hours.json", "opensOn", "2020-01-02"},
        {"asked again, still as written", "stores/hours.json", "opensOn", "2020-01-02"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RouteAnswers::fixtureObject(server(), c.relative).value(c.field, ""), c.expected) << c.what;
    }

    // Replaced by a text of the same length and by a longer one: each is read anew.
    const auto path = options.fixturesDir / "sales/offers.json";
    write("sales/offers.json", {{"startsOn", "2020-01-03"}, {"name", "other"}});
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_EQ(RouteAnswers::fixtureObject(server(), "sales/offers.json").value("name", ""), "other");
    EXPECT_EQ(RouteAnswers::fixtureObject(server(), "sales/offers.json").value("startsOn", ""), runDayPlus(2));
    write("sales/offers.json", {{"startsOn", "2020-01-04"}, {"name", "a longer name"}});
    EXPECT_EQ(RouteAnswers::fixtureObject(server(), "sales/offers.json").value("name", ""), "a longer name");

    // Gone, or no longer an object: an empty object.
    std::filesystem::remove(path);
    EXPECT_EQ(RouteAnswers::fixtureObject(server(), "sales/offers.json"), json::object());
    std::ofstream(options.fixturesDir / "stores/hours.json", std::ios::trunc) << "[1, 2]";
    EXPECT_EQ(RouteAnswers::fixtureObject(server(), "stores/hours.json"), json::object());
}

} // namespace route_answers_tests
