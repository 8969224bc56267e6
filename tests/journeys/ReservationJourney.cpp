#include "Platform/UI/UserNotificationCenter.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace reservation_journey {

using journeys::Journey;

class ReservationJourney : public journeys::DesktopLanguage {};

constexpr const char* kReserve = "/api/digital/mobile/v1/lumora/reserve";

nlohmann::json bodyOf(const nlohmann::json& request) {
    return nlohmann::json::parse(request["body"].get<std::string>(), nullptr, false);
}

// A reservation's storage and colour as the manage page lists it: "256 GB, Blue".
std::string listedAs(const std::string& storage, const std::string& colour) {
    return storage + ", " + Journey::copy(colour);
}

// The reminders the desktop's notification centre holds to show later that
// name `device` ("Your Phone X is reserved").
std::vector<std::string> remindersOf(const std::string& device) {
    std::vector<std::string> named;
    for (const auto& pending : platform::UserNotificationCenter::current()->pendingNotificationRequests()) {
        const auto& content = pending.content;
        if (content.title.find(device) != std::string::npos || content.body.find(device) != std::string::npos) {
            named.push_back(content.title);
        }
    }
    return named;
}

// Cancels the second listed reservation after its question and waits for the
// page again, with `kept` and without `gone`; the cancel requests sent.
std::vector<nlohmann::json> cancelTheSecond(Journey& j, const std::string& kept, const std::string& gone,
                                            const std::string& shot) {
    j.clickNth(Journey::copy("Cancel reservation"), 1).waitFor(Journey::copy("Cancel this reservation?"));
    j.click(Journey::copy("Yes"));
    j.waitUntil([&] { return j.shows(kept) && !j.shows(gone); },
                "the page again, with " + kept + " and without " + gone);
    j.shot(shot);
    return j.sandbox().requests("DELETE", kReserve);
}

// The carrier's reservation programme is open in the shipped world: Alex
// reserves a Phone X for the phone's line from the line's card on the
// Dashboard and finds it on the manage page under the tablet he reserved
// earlier for the family tablet; he changes the phone's colour there and
// then cancels the phone's reservation, which leaves the tablet's and
// withdraws the phone's reminder. The desktop speaks English or Spanish.
TEST_P(ReservationJourney, AlexReservesAPhoneChangesItAndCancelsItBesideHisTabletReservation) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    // The line's card offers the reservation; as Alex already holds one, it
    // opens the wall of the reservable phones at once, then the device page.
    j.click(Journey::copy("Reserve a device")).waitFor(Journey::copy("Choose a device to reserve")).waitFor("Phone X");
    EXPECT_TRUE(j.shows("$999.99")) << "the wall's starting price";
    j.click("Phone X").waitFor("256 GB");
    j.click("256 GB").waitFor(Journey::copy("Storage") + " - 256GB");
    EXPECT_TRUE(j.shows("$1,099.99")) << "the retail price of the chosen storage";
    j.click(Journey::copy("Reserve")).waitFor(Journey::copy("Manage reservations"));
    j.shot("reserved");
    auto reserved = j.sandbox().requests("POST", kReserve);
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(bodyOf(reserved[0]).value("itemId", ""), "QV-PHONE-X-256-BLUE");
    EXPECT_EQ(bodyOf(reserved[0]).value("subscriberId", ""), "SUB-100000001-01");
    // The colour by its name as the page shows it, in the person's language.
    EXPECT_EQ(bodyOf(reserved[0]).value("deviceInfo", ""), "Phone X+256GB+" + Journey::copy("Blue"));

    // The manage page lists the tablet first, then the phone; the phone's
    // Edit changes its colour after a question.
    j.click(Journey::copy("Manage reservations")).waitFor(listedAs("256 GB", "Blue"));
    EXPECT_TRUE(j.shows(Journey::copy("Upgrade for") + " 555-555-0100"));
    EXPECT_TRUE(j.shows(listedAs("128 GB", "Gray")));
    EXPECT_TRUE(j.shows(Journey::copy("Upgrade for") + " 555-555-0101"));
    j.shot("listed");
    j.clickNth(Journey::copy("Edit"), 1).waitFor(Journey::copy("Storage") + " - 256GB");
    j.click(Journey::copy("Black"));
    j.click(Journey::copy("Reserve")).waitFor(Journey::copy("Change your selection?"));
    j.click(Journey::copy("Yes")).waitFor(Journey::copy("Manage reservations"));
    j.click(Journey::copy("Manage reservations")).waitFor(listedAs("256 GB", "Black"));
    const auto changed = j.sandbox().requests("PUT", kReserve);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(bodyOf(changed[0]).value("itemId", ""), "QV-PHONE-X-256-BLACK");
    EXPECT_EQ(bodyOf(changed[0]).value("deviceInfo", ""), "Phone X+256GB+" + Journey::copy("Black"));
    const int uid = bodyOf(changed[0]).value("uid", 0);
    EXPECT_NE(uid, 0);
    EXPECT_NE(uid, 7001);

    // The reservation's reminder is waiting to tell Alex the phone is reserved.
    EXPECT_EQ(remindersOf("Phone X").size(), 1u);

    // Cancelling the phone's asks first: No (or Escape) keeps it, Yes cancels
    // it and leaves the tablet's, and nothing is left to say later that the
    // phone is reserved.
    j.alertClosesBy(Journey::copy("Cancel reservation"), {Journey::copy("No"), "Escape"}, 1);
    EXPECT_TRUE(j.sandbox().requests("DELETE", kReserve).empty());
    const auto cancelled = cancelTheSecond(j, listedAs("128 GB", "Gray"), listedAs("256 GB", "Black"), "cancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(bodyOf(cancelled[0]).value("uid", 0), uid);
    EXPECT_EQ(bodyOf(cancelled[0]).value("deviceInfo", ""), "Phone X+256GB+" + Journey::copy("Black"));
    EXPECT_FALSE(j.shows("Phone X"));
    EXPECT_EQ(remindersOf("Phone X"), std::vector<std::string>{}) << "the cancelled reservation's reminder is withdrawn";
}

// Avery holds two reservations in the shipped world: a phone upgrade for the
// phone's line and a tablet for a new line, which belongs to no line's card.
// The phone line's card leads to the manage page, which lists the tablet as
// the new line's beside the phone; Avery cancels the tablet there, which
// leaves the phone's. The desktop speaks English or Spanish.
TEST_P(ReservationJourney, AveryFindsTheNewLinesTabletOnTheManagePageAndCancelsIt) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("autopay1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Avery"}));

    j.click(Journey::copy("Manage reservation")).waitFor(Journey::copy("Manage reservations")).waitFor(listedAs("128 GB", "Gray"));
    EXPECT_TRUE(j.shows("Tab 11"));
    EXPECT_TRUE(j.shows(Journey::copy("New line")));
    EXPECT_TRUE(j.showsAbove(listedAs("128 GB", "Blue"), listedAs("128 GB", "Gray"))) << "the phone's reservation first, as the list has it";
    j.shot("new-line-listed");

    const auto cancelled = cancelTheSecond(j, listedAs("128 GB", "Blue"), listedAs("128 GB", "Gray"), "new-line-cancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(bodyOf(cancelled[0]).value("uid", 0), 7102);
    EXPECT_EQ(bodyOf(cancelled[0]).value("deviceInfo", ""), "Tab 11+128GB+" + Journey::copy("Gray"));
    EXPECT_NE(cancelled[0].value("query", "").find("flow=GROSS_ADD"), std::string::npos) << cancelled[0].dump();
    EXPECT_FALSE(j.shows(Journey::copy("New line")));
}

INSTANTIATE_TEST_SUITE_P(, ReservationJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace reservation_journey
