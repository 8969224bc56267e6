/*
 * Runs two user journeys through the app's real screens against the Sandbox and then lets the
 * left-files check search what is on disk. The fixture signs in, exempts the keychain store and
 * registers the password and session tokens as secrets before a test body starts. The first test
 * reserves a phone and cancels through the management screen. The second turns location sharing on
 * and off, and registers the position as a secret once the framework has recorded one. Work is
 * queued on the run loop, so steps drain it before looking at their result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

namespace veltro::testing {
namespace reservation_and_location_left_files_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// A signed-in person's reservation and location-sharing roads through the
// Sandbox: the files the run leaves (the QA log included, the keychain's own
// store left out) hold neither the password, nor a token, nor a position
// the location framework collected; the check after each test reads them.
class ReservationAndLocationLeftFiles : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        center_ = std::make_shared<platform::FakeUserNotificationCenter>();
        platform::UserNotificationCenter::setCurrent(center_);
        // The device session first, with its account data (Settings offers sharing to a non-government account).
        rizirara::AuthenticationInteractorImpl().magLogin([] {}, [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        // The login's callbacks run from the loop, and the error closure is empty, so a failed
        // login only shows in the account check that follows.
        loop->runUntilIdle();
        auto account = SessionRepository::sharedInstance()->getMagAccountData();
        // Comparing with an optional holding false rejects both a government account and one whose
        // kind is unknown. A fatal failure here makes GoogleTest skip the test body, while
        // TearDown still runs.
        ASSERT_TRUE(account && account->isGovernmentAccount() == std::optional<bool>(false));
        signInUser("owner1");
        // The keychain store is where tokens are meant to be kept, so it is exempted before any
        // secret is registered; otherwise the registered tokens would be reported there.
        LeftFilesCheck::allowFile(platform::Keychain::storeFile());
        LeftFilesCheck::addSecret("test-owner1-pass");
        // Both sessions are read after the two logins, because the tokens exist only from then on.
        // A session may be null and a refresh token may be absent; each is skipped, so only values
        // that exist become secrets.
        for (const auto& session : {SessionRepository::sharedInstance()->getLoginSession(),
                                    SessionRepository::sharedInstance()->getMAGSession()}) {
            if (!session) continue;
            LeftFilesCheck::addSecret(session->accessToken());
            if (session->refreshToken()) LeftFilesCheck::addSecret(*session->refreshToken());
        }
    }
    void TearDown() override {
        // The framework is stopped and the loop drained while the fake provider and notification
        // center are still installed, so that work queued by the stop still finds them. The base
        // class is torn down last because the loop is used up to that point.
        kzq::KZQLocation::stop();
        loop->runUntilIdle();
        platform::LocationProvider::setShared(nullptr);
        platform::UserNotificationCenter::setCurrent(nullptr);
        SandboxScreenTest::TearDown();
    }
    // The tap must succeed before the loop is drained, and the failure message carries the
    // driver's own reason. A failed ASSERT leaves only this helper, not the test that called it.
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Answers the alert now on screen by its button title. The shown alert is fetched anew each
    // time, so a question has to be up already when this is called.
    void answer(const std::string& title) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "a question with " << title;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, title).ok());
        loop->runUntilIdle();
    }

    // Held by the fixture so that a test can read what was delivered; SetUp installs the same
    // object as the current center.
    std::shared_ptr<platform::FakeUserNotificationCenter> center_;
};

// A reservation confirmed (its reminder fired), then managed from the
// confirmation's link and cancelled.
TEST_F(ReservationAndLocationLeftFiles, AReservationConfirmedManagedAndCancelledLeavesNoPasswordOrToken) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "", "");
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
    // Only success sets the flag. The error closure ignores its argument, so a refused reservation
    // is noticed as the flag staying false after the loop is idle.
    bool reserved = false;
    rizirara::QuorvelInteractor().postLumoraReservations(
        "QV-PHONE-X-128-BLUE", "Phone X+128GB+Blue", [&reserved] { reserved = true; },
        [](std::shared_ptr<ErrorEntity>) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(reserved);
    // The shopping session must name the item just reserved before the product screen is built,
    // since the test moves on from there through the presenter and passes no item itself.
    ShoppingEntity::shared()->itemId = "QV-PHONE-X-128-BLUE";
    auto [device, presenter] = makeSalesScreen("QVProductDetailsViewController", "QVProductDetailsPresenter");
    push(device);
    presenter->next(SalesFlowNavigation::quorvelPDP);
    loop->runUntilIdle();
    ASSERT_TRUE(std::dynamic_pointer_cast<QuorvelConfirmationViewController>(topScreen()));
    // Moves the loop's virtual time on by 120 seconds, so the reminder comes due without a real
    // wait. Exactly one delivery is expected: a second one for the same reservation would fail
    // too.
    loop->advance(120);
    EXPECT_EQ(center_->deliveredNotifications().size(), 1u) << "the reminder fired";

    tapText("Manage reservations");
    auto manage = std::dynamic_pointer_cast<ManageReservationViewController>(topScreen());
    ASSERT_TRUE(manage);
    ASSERT_TRUE(UIDriver::findText(window, "Phone X"));
    // owner1's tablet reservation is listed first, the new phone after it:
    // each is cancelled in turn.
    for (int left = 2; left > 0; --left) {
        // Two passes are needed: with left at 2 the first listed reservation goes, with left at 1
        // the remaining one, and only then can the empty-list text appear. Each pass taps
        // whichever cancel button the driver finds at that time.
        tapText("Cancel reservation");
        answer("Yes");
        // No alert may remain after the answer; a leftover one, such as an error message, would
        // cover the list before the next pass.
        EXPECT_FALSE(shownAlert());
    }
    EXPECT_TRUE(UIDriver::findText(window, "You have no reservations."));
}

// Sharing turned on in Settings: the framework starts and the location
// collector records the fix the device gives; sharing off stops it and its
// store is emptied. The position's texts are in no file left behind.
TEST_F(ReservationAndLocationLeftFiles, LocationSharingOnThenOffLeavesNoPositionBehind) {
    auto location = std::make_shared<platform::FakeLocationProvider>();
    // Permission is granted on the fake before it becomes the shared provider, so whatever asks
    // the provider from then on sees an authorized device.
    location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
    platform::LocationProvider::setShared(location);
    // The server's value has to change before the configuration is loaded below, because that load
    // is what brings it into the app.
    server->setConfigValue("veltroLocationSDKstatus", "true");
    bool loaded = false;
    // The last closure runs the work it is given at once, on the calling thread, instead of
    // handing it to another queue.
    ConfigManager().setConfigData([&] { loaded = true; }, [](std::shared_ptr<ErrorEntity>) {},
                                  [](std::function<void()> work) { work(); });
    loop->runUntilIdle();
    ASSERT_TRUE(loaded);

    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
        platform::Storyboard::named("Settings")->instantiateInitialViewController());
    ASSERT_TRUE(stack);
    topScreen()->present(stack, false);
    loop->runUntilIdle();
    auto row = UIDriver::scrollToText<SwitchTableViewCell>(window,
                                                                   getLocalizedString("LocationPreference.OptIn.Title"));
    ASSERT_TRUE(row);
    auto sharing = row.view->switchControl();
    // One toggle is expected to turn sharing on, so the test relies on the switch starting in the
    // off position.
    ASSERT_TRUE(UIDriver::toggle(sharing).ok());
    loop->runUntilIdle();
    auto framework = kzq::KZQLocation::sharedInstance();
    ASSERT_TRUE(framework->started());

    // The device answers each request for a position with a fresh, accurate fix.
    platform::Location fix;
    // The coordinates stay the same for every delivery and only the timestamp is renewed, so it
    // does not matter which of several records the test ends up holding.
    fix.latitude = 47.6062095;
    fix.longitude = -122.3320708;
    fix.altitude = 56.25;
    fix.horizontalAccuracy = 8;
    std::shared_ptr<kzq::KZQLocationData> recorded;
    // This condition also drives the wait: each evaluation first delivers a fix if someone is
    // listening for updates, then searches the records. Delivering only while updatingCount is
    // above zero keeps a fix from being sent with no listener.
    const auto positionRecorded = [&] {
        if (location->updatingCount() > 0) {
            fix.timestamp = platform::Clock::current()->now();
            location->deliver(fix);
        }
        for (const auto& record : framework->getAllRecords()) {
            // Records with other kinds of data give a null cast and are passed over. Both
            // coordinates must be present because they are dereferenced after the wait; if several
            // records qualify, the last one is kept.
            auto data = std::dynamic_pointer_cast<kzq::KZQLocationData>(record->data());
            if (data && data->latitude && data->longitude) recorded = data;
        }
        return static_cast<bool>(recorded);
    };
    ASSERT_TRUE(UIDriver::waitUntil(positionRecorded, 300, "a recorded position").ok());
    // The secrets are the framework's own texts, not the numbers put into the fix, because a
    // search of files must use the exact form that was written. For 47.6062095 the check below
    // asks only that the text contains "47.60", which leaves the number of further digits open.
    LeftFilesCheck::addSecret(*recorded->latitude);
    LeftFilesCheck::addSecret(*recorded->longitude);
    EXPECT_NE(recorded->latitude->find("47.60"), std::string::npos) << *recorded->latitude;

    // While sharing runs, the position is in the framework's store, where the check finds it.
    EXPECT_FALSE(LeftFilesCheck::scan(platform::AppContainer::root(), {*recorded->latitude}).empty());

    // Toggling the same switch again turns sharing off. This must come before the test ends, since
    // the position is now a registered secret and is still in the store.
    ASSERT_TRUE(UIDriver::toggle(sharing).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(framework->started());
    EXPECT_TRUE(framework->getAllRecords().empty());
}

} // namespace reservation_and_location_left_files_tests
} // namespace veltro::testing
