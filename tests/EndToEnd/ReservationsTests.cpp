/*
 * Takes one reservation through its whole life with direct interactor calls: made, read back,
 * refused a second time on the same line, changed and cancelled. Every call reports into an
 * Outcome, and waitFor runs the loop until it has answered and expects exactly one answer. The
 * steps build on each other, since the id read back after the first write is what the change and
 * the cancellation use.
 */
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <cstdint>
#include <memory>

#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace veltro::testing {
namespace reservations_tests {

using rizirara::LumoraReservationsEntity;
using rizirara::QuorvelInteractor;
using rizirara::ShoppingEntity;

// Account 100000001's device session reserves an upgrade phone on its
// primary line, changes it and cancels it, through the Sandbox.
class Reservations : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The shopping session is started before its device type is set, so the type belongs to
        // the session the reservations are made in.
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
    }

    // A failed read is recorded as a non-fatal failure and gives null, since a function that
    // returns a value cannot use ASSERT. Callers that go on to use the list depend on it being
    // there.
    std::shared_ptr<LumoraReservationsEntity> reservations() {
        // The closures hold this local's address, so the function must not return before the
        // answer has arrived; waitFor provides that.
        Outcome<std::shared_ptr<LumoraReservationsEntity>> outcome;
        QuorvelInteractor().getLumoraReservations(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }

    // Hands back the whole outcome so that a caller can compare its optional value: false means
    // the service answered no, while an empty value after an error equals neither true nor false.
    Outcome<bool> lineHasReservation(const std::string& line) {
        Outcome<bool> outcome;
        QuorvelInteractor().subscriberHasReservations(line, outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }
};

TEST_F(Reservations, ReserveChangeAndCancelADevice) {
    const std::string line = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    ASSERT_EQ(line, "SUB-100000001-01");

    Outcome<std::shared_ptr<rizirara::DeviceListEntity>> devices;
    QuorvelInteractor().getLumoraDevices(devices.receive(), devices.fail(), nullptr);
    waitFor(devices);
    ASSERT_TRUE(devices.value && *devices.value) << devices.code();

    auto before = reservations();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->reservations.size(), 1u);
    // The account already has one reservation, yet this line has none, so the existing one is not
    // on the line under test and does not block the new one.
    EXPECT_EQ(lineHasReservation(line).value, false);

    Outcome<> reserved;
    QuorvelInteractor().postLumoraReservations("QV-PHONE-X-128-BLUE", "Phone X+128GB+Blue", reserved.succeed(),
                                               reserved.fail(), nullptr);
    waitFor(reserved);
    ASSERT_TRUE(reserved.value) << reserved.code();

    // The write dropped the cached list: the new reservation is read back.
    auto after = reservations();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->reservations.size(), 2u);
    // This refers into the list held by after, which stays alive to the end of the test. Later
    // reads return through other pointers, so the id remains usable, but itemID here keeps the
    // value from before the change.
    const auto& made = after->reservations[1];
    EXPECT_EQ(made.itemID, "QV-PHONE-X-128-BLUE");
    EXPECT_EQ(made.subscriberID, line);
    EXPECT_EQ(made.status, LumoraReservationsEntity::Reservations::Status::reserved);
    EXPECT_EQ(lineHasReservation(line).value, true);

    // A second reservation on the same line is refused with the sales error.
    Outcome<> twice;
    QuorvelInteractor().postLumoraReservations("QV-PHONE-X-128-BLACK", "Phone X+128GB+Black", twice.succeed(),
                                               twice.fail(), nullptr);
    waitFor(twice);
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(twice.code(), "QV_LINE_RESERVED");

    Outcome<> changed;
    QuorvelInteractor().putLumoraReservations(made.uniqueID, "QV-PHONE-X-256-BLUE", "Phone X+256GB+Blue",
                                              changed.succeed(), changed.fail(), nullptr);
    waitFor(changed);
    ASSERT_TRUE(changed.value) << changed.code();
    // Still at index 1 with the new item: the change replaced the device in the existing
    // reservation and added no third entry.
    EXPECT_EQ(reservations()->reservations[1].itemID, "QV-PHONE-X-256-BLUE");

    Outcome<> cancelled;
    // The id is the one from the original reservation, while the item and description are those it
    // was changed to.
    QuorvelInteractor().deleteLumoraReservations(ShoppingEntity::Flow::upgrade, made.uniqueID, "QV-PHONE-X-256-BLUE",
                                                 "Phone X+256GB+Blue", cancelled.succeed(), cancelled.fail(), nullptr);
    waitFor(cancelled);
    ASSERT_TRUE(cancelled.value) << cancelled.code();
    auto last = reservations();
    ASSERT_EQ(last->reservations.size(), 1u);
    // Checking the id as well as the count shows that the new reservation was removed and the
    // earlier one kept.
    EXPECT_EQ(last->reservations[0].uniqueID, 7001);
    EXPECT_EQ(lineHasReservation(line).value, false);
}

} // namespace reservations_tests
} // namespace veltro::testing
