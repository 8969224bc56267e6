#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace reservation_journey {

using journeys::Journey;

constexpr const char* kReserve = "/api/digital/mobile/v1/lumora/reserve";

nlohmann::json bodyOf(const nlohmann::json& request) {
    return nlohmann::json::parse(request["body"].get<std::string>(), nullptr, false);
}

// While the carrier's reservation programme is open, Alex reserves a Phone X
// for the phone's line from the line's card on the Dashboard, sees it on the
// manage page, changes its colour there and then cancels it.
TEST(ReservationJourney, AlexReservesAPhoneChangesTheReservationAndCancelsIt) {
    Journey j;
    // The programme is the carrier's switch in the remote configuration, off in the shipped fixtures.
    ASSERT_TRUE(j.sandbox().control("config", {{"key", "quorvel_live"}, {"value", "true"}}));
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    // The line's card offers the reservation; the programme's page, the wall, the device page.
    j.click("Reserve a device").waitFor("Get started");
    j.click("Get started").waitFor("Phone X");
    j.click("Phone X").waitFor("256 GB");
    j.click("256 GB").waitFor("Storage - 256GB");
    j.click("Reserve").waitFor("Manage reservations");
    j.shot("reserved");
    auto reserved = j.sandbox().requests("POST", kReserve);
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(bodyOf(reserved[0]).value("itemId", ""), "QV-PHONE-X-256-BLUE");
    EXPECT_EQ(bodyOf(reserved[0]).value("subscriberId", ""), "SUB-100000001-01");

    // The manage page lists it; Edit changes its colour after a question.
    j.click("Manage reservations").waitFor("256 GB, Blue");
    EXPECT_TRUE(j.shows("Upgrade for 555-555-0100"));
    j.click("Edit").waitFor("Storage - 256GB");
    j.click("Black");
    j.click("Reserve").waitFor("Change your selection?");
    j.click("Yes").waitFor("Manage reservations");
    j.click("Manage reservations").waitFor("256 GB, Black");
    const auto changed = j.sandbox().requests("PUT", kReserve);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(bodyOf(changed[0]).value("itemId", ""), "QV-PHONE-X-256-BLACK");
    const int uid = bodyOf(changed[0]).value("uid", 0);
    EXPECT_NE(uid, 0);

    // Cancelling asks first: No (or Escape) keeps it, Yes cancels it.
    j.alertClosesBy("Cancel reservation", {"No", "Escape"});
    EXPECT_TRUE(j.sandbox().requests("DELETE", kReserve).empty());
    j.click("Cancel reservation").waitFor("Cancel this reservation?");
    j.click("Yes").waitFor("You have no reservations.");
    j.shot("cancelled");
    const auto cancelled = j.sandbox().requests("DELETE", kReserve);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(bodyOf(cancelled[0]).value("uid", 0), uid);
    EXPECT_FALSE(j.shows("Phone X"));
}

} // namespace reservation_journey
