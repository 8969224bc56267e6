/*
 * Checks two answers of LumoraUtils: whether the programme applies to the account, and which
 * action a line is offered. A test first sets the configuration switches and scripts the server's
 * answers, then drops cached answers, makes the call and runs the loop until idle. Callbacks only
 * collect what they receive, so results are read after the loop has run, and a missing or doubled
 * answer shows up as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace lumora_utils_tests {

using rizirara::testing::Answer;

// The account of ScreenTest is of kind "I-R".
class LumoraUtilsTest : public ScreenTest {
protected:
    // An unset switch leaves its key out of the document, so a missing switch can be tested apart
    // from one that holds the text "false".
    void switches(std::optional<std::string> quorvel, std::optional<std::string> preOrder) {
        std::map<std::string, std::string> document;
        if (quorvel) document["quorvel_live"] = *quorvel;
        if (preOrder) document["pre_order_live"] = *preOrder;
        ConfigManager::setConfigurationDict(document);
    }
    // An empty list of kinds still makes a successful answer that excludes nobody, which is a
    // different case from a list that fails to load.
    void exclusions(const std::vector<std::string>& kinds) {
        nlohmann::json list = nlohmann::json::array();
        list.push_back({{"ATST-Lists", {{"getreadyexclusionatst", kinds}, {"genericcampaignexclusionatst", nlohmann::json::array()}}}});
        fake->script(exclusionsURL(), Answer::respond(200, list.dump()));
    }
    // Every answer isLumoraLive gave (it must give exactly one).
    std::vector<bool> live() {
        // Without this, an answer kept from an earlier table row could hide the switches and
        // exclusions just set.
        forgetCachedAnswers();
        auto answers = std::make_shared<std::vector<bool>>();
        LumoraUtils::shared().isLumoraLive([answers](bool value) { answers->push_back(value); });
        loop->runUntilIdle();
        return *answers;
    }
    std::string reservationsURL() const {
        return gateway(std::string("/api/digital/mobile/v1/lumora/reservations?ban=") + kAccount);
    }
};

TEST_F(LumoraUtilsTest, TheProgrammeAppliesByTheSwitchesAndTheAccountKind) {
    struct Case {
        const char* name;
        std::optional<std::string> quorvel;
        std::optional<std::string> preOrder;
        std::optional<std::vector<std::string>> excluded;  // none: the list fails to load
        bool expected;
    };
    // The account's kind is "I-R", so the row that lists "i-r" and expects false shows that kinds
    // are matched whatever their letter case. With a failed list the quorvel switch alone decides,
    // and there "TRUE" does not count as "true".
    const Case cases[] = {
        {"pre-orders live: excluded kind and switch off", "false", "true", std::vector<std::string>{"I-R"}, true},
        {"excluded in other letter case", "true", std::nullopt, std::vector<std::string>{"i-r"}, false},
        {"not excluded", "true", std::nullopt, std::vector<std::string>{"B-X"}, true},
        {"not excluded, switch off", std::nullopt, std::nullopt, std::vector<std::string>{}, false},
        {"exclusions fail, switch in capitals", "TRUE", std::nullopt, std::nullopt, false},
        {"exclusions fail, switch on", "true", std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        switches(c.quorvel, c.preOrder);
        if (c.excluded) {
            exclusions(*c.excluded);
        } else {
            fake->script(exclusionsURL(), Answer::respond(500, "{}"));
        }
        // Requests add up over the rows, so the check compares against the count taken just before
        // the call, not against zero.
        const int loadsBefore = requestsTo(exclusionsURL());
        EXPECT_EQ(live(), std::vector<bool>{c.expected}) << c.name;
        if (c.preOrder == "true") {
            EXPECT_EQ(requestsTo(exclusionsURL()), loadsBefore) << c.name << ": answered without a load";
        }
    }
}

// Without account data the answer still comes, so a caller waiting inside a
// dispatch group goes on.
TEST_F(LumoraUtilsTest, WithoutAccountDataTheProgrammeDoesNotApplyAndTheAnswerComes) {
    // The switch is on and nobody is excluded, which leaves the missing account data as the reason
    // for the false answer.
    switches("true", std::nullopt);
    exclusions({});
    // The shared session is put back at the end; the check between is an EXPECT, so a mismatch
    // still reaches that line.
    const auto held = SessionRepository::sharedInstance();
    SessionRepository::setSharedInstance(std::make_shared<SessionRepository>(nullptr));
    EXPECT_EQ(live(), std::vector<bool>{false});
    SessionRepository::setSharedInstance(held);
}

TEST_F(LumoraUtilsTest, ALinesActionFollowsTheSwitchAndItsReservation) {
    struct Case {
        std::optional<std::string> quorvel;
        std::optional<std::string> preOrder;
        const char* status;  // of the line's reservation; nullptr: none
        std::optional<std::string> action;
    };
    // With the quorvel switch, "Reserved" leads to changing the reservation, while "Confirmed"
    // gets the same action as a line ready to upgrade. With pre-orders live, a line without a
    // reservation gets an empty action.
    const Case cases[] = {
        {"true", std::nullopt, "Reserved", "QV_CHG_RESERVATION"},
        {"true", std::nullopt, "Confirmed", "GET_READY_UPGRADE"},
        {std::nullopt, "true", "Reserved", "PRE_ORDER_UPGRADE"},
        {std::nullopt, "true", nullptr, std::nullopt},
        {std::nullopt, std::nullopt, "Reserved", std::nullopt},  // the programme does not apply
    };
    for (const auto& c : cases) {
        switches(c.quorvel, c.preOrder);
        exclusions({});
        nlohmann::json all = nlohmann::json::array();
        if (c.status) {
            all.push_back({{"uid", 41}, {"subscriberId", "S1"}, {"itemId", "ITEM-1"}, {"deviceType", "PHONES"},
                           {"flow", "UPGRADE"}, {"status", c.status}});
        }
        fake->script(reservationsURL(), Answer::respond(200, nlohmann::json{{"reservations", all}}.dump()));
        forgetCachedAnswers();
        auto answers = std::make_shared<std::vector<std::optional<std::string>>>();
        // The last argument runs the work it is handed at once, on the spot.
        LumoraUtils::shared().getLumoraButton(
            "S1", [answers](std::optional<std::string> action) { answers->push_back(action); },
            [](std::shared_ptr<ErrorEntity>) { ADD_FAILURE() << "no failure expected"; },
            [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
        // One empty action is a list of one element, so it is not mistaken for a callback that
        // never ran.
        EXPECT_EQ(*answers, std::vector<std::optional<std::string>>{c.action}) << (c.status ? c.status : "none");
    }

    // The reservations fail while the programme applies: only the failure.
    switches("true", std::nullopt);
    fake->script(reservationsURL(), Answer::respond(500, R"({"code":"500","message":"Down"})"));
    forgetCachedAnswers();
    int successes = 0;
    int failures = 0;
    // Capturing the counters by reference works because the loop is drained while they are still
    // in scope.
    LumoraUtils::shared().getLumoraButton(
        "S1", [&](std::optional<std::string>) { ++successes; }, [&](std::shared_ptr<ErrorEntity>) { ++failures; },
        [](std::function<void()> work) { work(); });
    loop->runUntilIdle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
}

} // namespace lumora_utils_tests
} // namespace veltro::testing
