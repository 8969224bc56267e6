/*
 * Drives AppBasePresenter through small test screens and checks what a user, the tab bar, the
 * session store or analytics would see afterwards. A typical test gets a screen and its presenter
 * from makeScreen, pushes the screen on the selected tab's stack, calls the presenter, then turns
 * the fixture's loop by hand and looks at the view tree, the shown alert or the top screen.
 * Effects that are queued appear after loop->runUntilIdle() or loop->advance(), so a check placed
 * before that turn tells immediate behaviour from deferred behaviour. Counters such as
 * tabs->resets() run on within a test, so they are read first and compared as a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StoreReview.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/LocationRecords.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace app_base_presenter_tests {

using platform::UIDriver;

// Builds the error that a test feeds to the presenter. The code and message default to nullopt,
// which differs from an empty string: error(error_AUTH_FAIL) carries a kind alone, and the handler
// has to choose its own text.
std::shared_ptr<ErrorEntity> error(ErrorConstants kind, std::optional<std::string> code = std::nullopt,
                                   std::optional<std::string> message = std::nullopt) {
    return std::make_shared<ErrorEntity>(kind, std::move(code), std::move(message));
}

// Counts by pointer identity among the direct subviews, so an overlay attached deeper in the tree
// is not found. A result of 1 rules out both a missing overlay and one that was added twice.
int overlaysIn(const platform::View& host, const std::shared_ptr<veltroui::StatusController>& status) {
    int count = 0;
    // The comparison binds tighter than +=, so each view adds 0 or 1.
    for (const auto& view : host.subviews()) count += view == status->overlayView();
    return count;
}

using BasePresenterTest = ScreenTest;

// --- Loading screen ---

TEST_F(BasePresenterTest, WorkHandedToTheLoadingScreenRunsWhenTheScreenIsGone) {
    // A presenter that never had a screen, and one whose screen was popped and freed.
    auto alone = std::make_shared<CountingPresenter>();
    auto [screen, orphaned] = makeScreen<PlainScreen>();
    push(screen);
    // The stack holds the screen as well, so it must be popped and the loop drained before the
    // test's own reference is dropped. The assertion that follows then shows that the presenter
    // does not keep its screen alive.
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    screen.reset();
    ASSERT_FALSE(orphaned->viewControllerObject());

    for (const auto& presenter : {std::static_pointer_cast<AppBasePresenter>(alone),
                                  std::static_pointer_cast<AppBasePresenter>(orphaned)}) {
        platform::DispatchGroup group;
        int requests = 0;
        int groupClosed = 0;
        group.enter();
        // The group was entered just before this call and is left only inside the work. If the
        // presenter dropped the work for want of a screen, the group would never balance and the
        // notification below would not come. The lambda is mutable because it calls leave() on its
        // captured copy, which stands for the same group.
        presenter->indicateLoading("Loading", true, nullptr, [&requests, group]() mutable {
            ++requests;
            group.leave();
        });
        group.notify(platform::DispatchQueue::main(), [&groupClosed] { ++groupClosed; });
        int confirmed = 0;
        presenter->convertStatusControllerToTranscient([&confirmed] { ++confirmed; });
        loop->runUntilIdle();
        EXPECT_EQ(requests, 1) << "the network work starts";
        EXPECT_EQ(groupClosed, 1) << "no dispatch group stays open";
        EXPECT_EQ(confirmed, 1) << "the work after a confirmation goes on";
    }
}

TEST_F(BasePresenterTest, LoadingScreenPairsUpOverItsOwnScreenAndABlockingOneRefusesTouches) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    auto button = screen->button();
    // This screen is passed as the target but is never pushed. Its view staying unloaded shows
    // that the overlay is placed over the presenter's own screen and does not touch the one passed
    // in.
    auto elsewhere = std::make_shared<PlainScreen>();
    int ran = 0;
    // Two requests are made before the loop turns. Both pieces of work must run, giving ran == 2,
    // while the overlay itself is shared, giving a count of 1.
    presenter->indicateLoading("", true, elsewhere, [&ran] { ++ran; });
    presenter->indicateLoading("", true, elsewhere, [&ran] { ++ran; });
    loop->runUntilIdle();
    EXPECT_EQ(ran, 2);
    auto status = presenter->statusController();
    ASSERT_TRUE(status && status->isShown());
    EXPECT_EQ(status->message(), "Usage.Processing") << "the default message";
    EXPECT_EQ(overlaysIn(*window, status), 1) << "shown twice, one loading screen, over the presenter's own screen";
    EXPECT_FALSE(elsewhere->isViewLoaded());
    EXPECT_FALSE(UIDriver::tap(button));
    // A bar button sits in the navigation bar and not in the screen's view, so blocking touches on
    // the view alone would leave it live. It is therefore tapped separately.
    auto item = platform::BarButtonItem::withTitle("Close", [] {});
    screen->navigationItem().setRightBarButtonItem(item);
    EXPECT_FALSE(UIDriver::tapBarButton(item, screen));
    EXPECT_FALSE(UIDriver::goBack(selectedStack())) << "nor can the user leave under a blocking loading screen";

    std::vector<bool> hiddenWhenRun;
    // Each callback records whether the overlay is already gone at the moment it runs. The vector
    // is compared without a loop turn, so hiding and calling back both have to happen inside the
    // call, and the second call must still run its callback with nothing left to hide.
    presenter->indicateNotLoading([&] { hiddenWhenRun.push_back(!status->isShown()); });
    presenter->indicateNotLoading([&] { hiddenWhenRun.push_back(!status->isShown()); });
    EXPECT_EQ(hiddenWhenRun, (std::vector<bool>{true, true})) << "one hide is enough; a second is harmless";
    EXPECT_EQ(overlaysIn(*window, status), 0);
    EXPECT_TRUE(UIDriver::tap(button));

    presenter->indicateLoading("Refreshing", false);
    loop->runUntilIdle();
    EXPECT_TRUE(UIDriver::tap(button)) << "a loading screen that does not block lets touches through";
}

TEST_F(BasePresenterTest, NoLoadingScreenOverAnEmergencyScreenAndTheWorkRunsAtOnce) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // The emergency screen has to be up before the loading request, because the presenter's choice
    // depends on it at the time of the call. The assertion on alreadyShown() keeps the test from
    // passing for the wrong reason.
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance);
    loop->runUntilIdle();
    ASSERT_TRUE(EmergencyMessageViewController::alreadyShown());
    int ran = 0;
    // No loop turn separates this call from the check, so work that was merely queued would leave
    // ran at 0.
    presenter->indicateLoading("Loading", true, nullptr, [&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "at once, not on a later turn";
    EXPECT_FALSE(presenter->statusController() && presenter->statusController()->isShown());
}

TEST_F(BasePresenterTest, ConfirmationReplacesTheLoadingScreenForTwoSecondsThenTheWorkGoesOn) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    presenter->indicateLoading("Saving");
    loop->runUntilIdle();
    int done = 0;
    // The loading screen on display is turned into the confirmation, with a success text and a
    // checkmark, and it goes on blocking touches. The callback is held back until the confirmation
    // has gone.
    presenter->convertStatusControllerToTranscient([&done] { ++done; });
    auto status = presenter->statusController();
    ASSERT_TRUE(status->isShown() && status->isTransient());
    EXPECT_EQ(status->message(), "AccountPreferences.Success");
    EXPECT_EQ(status->icon(), "Checkmark");
    EXPECT_TRUE(status->isBlocking());
    // The two steps bracket the two-second limit: at 1.9 seconds the callback has not run, and at
    // 1.9 + 0.2 = 2.1 seconds it has, with the overlay removed.
    loop->advance(1.9);
    EXPECT_EQ(done, 0);
    loop->advance(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(status->isShown());
}

// --- Refresh view ---

TEST_F(BasePresenterTest, RefreshViewReloadsByAPullOnceAtATimeAndStaysOneView) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // The reload is given as a pointer to a member function, which a pull calls on this presenter.
    // The scenes counter goes up with each such call, so it counts reloads.
    presenter->showRefreshView(&AppBasePresenter::presentScene, "Your bill did not load");
    auto refresh = presenter->refreshView();
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->superview(), screen->view());
    EXPECT_EQ(refresh->messageLabel()->text(), "Your bill did not load");

    EXPECT_TRUE(UIDriver::pullToRefresh(refresh->scrollView()));
    EXPECT_EQ(presenter->scenes, 1);
    EXPECT_TRUE(refresh->isRefreshing());
    // The first pull left the view refreshing, and a pull in that state is refused, so scenes
    // stays at 1. Showing the view again ends the refreshing state and makes it ready for another
    // pull.
    EXPECT_FALSE(UIDriver::pullToRefresh(refresh->scrollView()));
    EXPECT_EQ(presenter->scenes, 1) << "one reload while one is under way";

    // The reload failed again: the same view, its spinner stopped.
    presenter->showRefreshView(&AppBasePresenter::presentScene, "Still nothing");
    EXPECT_EQ(presenter->refreshView(), refresh);
    EXPECT_FALSE(refresh->isRefreshing());
    int views = 0;
    // The cast is non-null just for a RefreshView, so the sum ignores the screen's other subviews.
    // A second view stacked over the first would give 2.
    for (const auto& view : screen->view()->subviews()) views += std::dynamic_pointer_cast<RefreshView>(view) != nullptr;
    EXPECT_EQ(views, 1);
    EXPECT_TRUE(UIDriver::pullToRefresh(refresh->scrollView()));
    EXPECT_EQ(presenter->scenes, 2);

    presenter->hideRefreshView();
    EXPECT_FALSE(refresh->superview());
    EXPECT_FALSE(presenter->refreshView());
    // By now there is no refresh view left. The repeated call checks that hiding is harmless in
    // that state, so callers need not track whether one is shown.
    presenter->hideRefreshView();
}

// --- Alerts ---

TEST_F(BasePresenterTest, ErrorAlertPopsToTheRootOrOneScreenOrStaysAfterItsButton) {
    // One row of the table: the two navigation arguments and the stack size expected after OK.
    // Popping to the root wins over navigateBack, even when navigateBack is false, and an absent
    // toRoot counts as false. From three screens, {false, true} leaves 1, {true, nullopt} leaves 2
    // and {false, nullopt} leaves 3.
    struct Case {
        bool navigateBack;
        std::optional<bool> toRoot;
        std::size_t screensLeft;
    };
    for (const Case& c : {Case{false, false, 3}, Case{true, false, 2}, Case{true, true, 1}, Case{false, true, 1},
                          Case{true, std::nullopt, 2}, Case{false, std::nullopt, 3}}) {
        // Brings the stack back to its root screen so that a case does not inherit the depth left
        // by the one before. Two pushes follow, which makes three screens: the root, a plain one
        // and the failing one.
        selectedStack()->popToRootViewController(false);
        push(std::make_shared<PlainScreen>());
        auto [screen, presenter] = makeScreen<PlainScreen>();
        push(screen);
        presenter->showErrorAlertMessage("Payment", "Card declined", screen, c.navigateBack, c.toRoot);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle(), "Payment");
        EXPECT_EQ(alert->message(), "Card declined");
        EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), c.screensLeft)
            << c.navigateBack << " " << c.toRoot.value_or(false);
    }
}

TEST_F(BasePresenterTest, FormattedAlertNeedsText) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // An absent text and an empty one are both refused. The single check after the two calls
    // covers both, since an alert from either would still be on screen.
    presenter->showMessageAlert(std::optional<platform::AttributedString>());
    presenter->showMessageAlert(std::optional(platform::AttributedString("")));
    EXPECT_FALSE(shownAlert());
    platform::AttributedString text("Pay $40.00 by May 2");
    presenter->showMessageAlert(std::optional(text));
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->attributedMessage(), text);
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen);
}

// --- Errors ---

TEST_F(BasePresenterTest, AnErrorEndsInTheScreensAlertWhoseButtonPopsTheScreen) {
    captureDebugLog();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // A null error is accepted and shows nothing. The overload for landing pages treats null
    // differently and does show its refresh view.
    presenter->handleError(nullptr, screen);
    EXPECT_FALSE(shownAlert());

    // With the last argument left out, OK pops the failed screen. The second half of the test
    // passes false there and the screen stays.
    presenter->handleError(error(ErrorConstants::error_EXTERNAL, "PAY-7", "Card declined"), screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Card declined");
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("Error Message: "), std::string::npos);
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen) << "the failed screen is left";

    auto [kept, keeping] = makeScreen<PlainScreen>();
    push(kept);
    keeping->handleError(error(ErrorConstants::error_EXTERNAL, "PAY-7", "Card declined"), kept, false);
    EXPECT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), kept);

    // The log already holds "Error Message: " from the errors handled above. Without this clear,
    // the search at the end would succeed even if logError wrote nothing.
    log.clear();
    keeping->logError(error(ErrorConstants::error_EXTERNAL, "PAY-7", "Card declined"));
    EXPECT_FALSE(shownAlert());
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("Error Message: "), std::string::npos);
}

TEST_F(BasePresenterTest, AWarningShowsItsBannerForAFewSeconds) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // The error has a code but no message, so the banner falls back to the text key "UnknownError"
    // and does not show the code.
    presenter->handleWarning(error(ErrorConstants::error_EXTERNAL, "X", std::nullopt), screen);
    EXPECT_FALSE(shownAlert());
    auto banner = screen->view()->viewWithAccessibilityIdentifier("warningBanner");
    ASSERT_TRUE(banner);
    auto label = std::dynamic_pointer_cast<platform::Label>(banner->subviews().front());
    EXPECT_EQ(label->text(), "UnknownError");
    // Moves the clock past the banner's lifetime. The test still holds a reference to the banner,
    // so removal is seen by its missing superview and not by the object going away.
    loop->advance(4.8);
    EXPECT_FALSE(banner->superview());
}

TEST_F(BasePresenterTest, AnAuthenticationFailureEndsTheSession) {
    // Signed in: the termination dialog; "Cancel" signs out and shows the first tab, freshly built.
    signIn();
    // Leaves the account tab first. Otherwise the later check for INDEX_ACCOUNT would hold even if
    // ending the session never changed the tab.
    tabs->setShopTabIndex();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    const int resets = tabs->resets();
    presenter->handleError(error(ErrorConstants::error_AUTH_FAIL), screen);
    auto dialog = shownAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->message(), "Login.Session.Termination.Message");
    EXPECT_EQ(alertTitles(dialog), (std::vector<std::string>{"Cancel", "Login.Title"}));
    EXPECT_TRUE(UIDriver::tapAlertAction(dialog, "Cancel"));
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    EXPECT_EQ(tabs->resets(), resets + 1);
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);

    // "Login.Title" signs out and puts the sign-in screen in front, the first tab under it.
    signIn();
    tabs->setShopTabIndex();
    auto [other, otherPresenter] = makeScreen<PlainScreen>();
    push(other);
    // Opens the same dialog directly, without going through an error, to follow its other button.
    otherPresenter->showLoginTerminationDialog();
    EXPECT_TRUE(UIDriver::tapAlertAction(shownAlert(), "Login.Title"));
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    // The sign-in screen is presented over the tabs and not pushed on a stack, so it is looked up
    // as the topmost presented screen.
    auto presented = topMost();
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginVC>(presented)) << presented->className();
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
}

TEST_F(BasePresenterTest, EverySignOutStopsTheLocationFrameworkAndDropsWhatItCollected) {
    // One way of signing out, with the name that marks its failures. The loop below puts each road
    // through the same checks, so another road needs a row here and also an entry in the
    // subscribers array, which is indexed in step with this table.
    struct Road {
        const char* name;
        std::function<void(const std::shared_ptr<AppBasePresenter>&)> signOut;
    };
    const Road roads[] = {
        {"sign-out", [](const auto& presenter) { presenter->logOut(); }},
        {"the termination dialog's sign-in",
         [this](const auto& presenter) {
             presenter->showLoginTerminationDialog();
             EXPECT_TRUE(UIDriver::tapAlertAction(shownAlert(), "Login.Title"));
         }},
    };
    // Each road has an id of its own. If the first road left SSID-A behind, the second would fail
    // its setup checks, which expect a single record that belongs to SSID-B.
    const std::string subscribers[] = {"SSID-A", "SSID-B"};
    int road = 0;
    for (const auto& [name, signOut] : roads) {
        SCOPED_TRACE(name);
        const std::string& subscriber = subscribers[road++];
        signIn();
        auto [screen, presenter] = makeScreen<PlainScreen>();
        push(screen);
        shareLocationAs(subscriber);
        loop->runUntilIdle();
        auto framework = kzq::KZQLocation::sharedInstance();
        // These are preconditions: the framework runs, one record exists and the subscriber id is
        // saved. They give the checks after the sign-out their meaning, since an empty store would
        // pass them without any clean-up.
        ASSERT_TRUE(framework->started());
        ASSERT_EQ(framework->getAllRecords().size(), 1u);
        EXPECT_EQ(framework->getAllRecords()[0]->core()->appSubscriberId, subscriber);
        EXPECT_EQ(platform::UserDefaults::standard()->stringForKey(kzq::KZQLocation::kSubscriberIdKey), subscriber);

        signOut(presenter);
        loop->runUntilIdle();
        EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_FALSE(framework->started());
        EXPECT_TRUE(framework->getAllRecords().empty());
        EXPECT_EQ(platform::UserDefaults::standard()->stringForKey(kzq::KZQLocation::kSubscriberIdKey), std::nullopt)
            << "the saved subscriber id goes too";
    }
}

TEST_F(BasePresenterTest, AnAuthenticationFailureWithoutSignInResetsQuietly) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // No signIn() comes before this, so there is no user to ask. The same error that opens the
    // termination dialog for a signed-in user goes straight to dropping the device session and
    // resetting the tabs once.
    const int resets = tabs->resets();
    presenter->handleError(error(ErrorConstants::error_AUTH_FAIL), screen);
    EXPECT_FALSE(shownAlert());
    EXPECT_FALSE(SessionRepository::sharedInstance()->currentSession()) << "the device session is dropped";
    EXPECT_EQ(tabs->resets(), resets + 1);
}

TEST_F(BasePresenterTest, MaintenanceAndAnInvalidCartHaveScreensOfTheirOwn) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // The code decides here, not the kind: the alert shows the text key for an invalid cart in
    // place of the error's own "Cart gone", and OK returns to the root of the stack, so one screen
    // is left.
    presenter->handleError(error(ErrorConstants::error_EXTERNAL, "INVALID_ORDER_ID", "Cart gone"), screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Sales.Invalid.Cart.Id");
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "back to the first screen";

    auto [next, nextPresenter] = makeScreen<PlainScreen>();
    push(next);
    // Kind and code together select maintenance. The error's message is not lost: it becomes the
    // subtitle of the emergency screen.
    nextPresenter->handleError(error(ErrorConstants::error_SYSTEM, "999", "Back at 2 am"), next);
    loop->runUntilIdle();
    auto emergency = std::dynamic_pointer_cast<EmergencyMessageViewController>(root->presentedViewController());
    ASSERT_TRUE(emergency);
    EXPECT_EQ(emergency->messageType(), EmergencyMessageType::maintenance);
    EXPECT_EQ(emergency->subtitleLabel()->text(), "Back at 2 am");
    EXPECT_TRUE(EmergencyMessageViewController::alreadyShown());

    // The code alone is no maintenance.
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance);
    // Going to the background and then becoming active is what ends maintenance. It must be over
    // before the next error, because the last checks expect an ordinary alert with nothing
    // presented from the root.
    platform::Application::shared()->setState(platform::Application::State::background);
    platform::Application::shared()->setState(platform::Application::State::active);
    loop->runUntilIdle();
    EXPECT_FALSE(EmergencyMessageViewController::alreadyShown()) << "maintenance ends with the return to the foreground";
    // Same code "999" as before but another kind, so it takes the ordinary path and shows its own
    // message.
    nextPresenter->handleError(error(ErrorConstants::error_EXTERNAL, "999", "Oops"), next);
    loop->runUntilIdle();
    EXPECT_FALSE(root->presentedViewController());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Oops");
}

TEST_F(BasePresenterTest, ALandingPageShowsTheRefreshViewInsteadOfAnAlert) {
    auto [screen, presenter] = makeScreen<PlainScreen, CountingLandingPresenter>();
    push(screen);
    // The presenter is passed a second time as the landing page, which selects the overload that
    // reports through the refresh view. Here even a null error brings that view up, so the page
    // offers a way to reload.
    presenter->handleError(nullptr, presenter, screen);
    auto refresh = presenter->refreshView();
    ASSERT_TRUE(refresh);
    presenter->handleError(error(ErrorConstants::error_NO_CONNECTIVITY, "N", "offline"), presenter, screen);
    EXPECT_EQ(presenter->refreshView(), refresh) << "a second error keeps the one view";
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(UIDriver::pullToRefresh(refresh->scrollView()));
    EXPECT_EQ(presenter->scenes, 1) << "pulling reloads the whole page";

    const int resets = tabs->resets();
    // An authentication failure is not a case for the refresh view, even on a landing page. It
    // resets the tabs, and no dialog appears because nobody is signed in.
    presenter->handleError(error(ErrorConstants::error_AUTH_FAIL), presenter, screen);
    EXPECT_EQ(tabs->resets(), resets + 1);
    EXPECT_FALSE(shownAlert());
}

TEST_F(BasePresenterTest, ReturningToTheForegroundRechecksTheSessionOfAProtectedScreen) {
    // The recheck hangs on the application's state change, so both transitions are needed, and the
    // loop is drained to let the reaction finish before anything is checked.
    const auto returnToForeground = [this] {
        platform::Application::shared()->setState(platform::Application::State::background);
        platform::Application::shared()->setState(platform::Application::State::active);
        loop->runUntilIdle();
    };
    const auto past = platform::Clock::current()->now() - std::chrono::hours(1);
    // One baseline serves the whole test. The valid session leaves the count at it, the protected
    // screen raises it by one, and the landing page and the open screen must leave it at that same
    // plus one.
    const int resets = tabs->resets();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    returnToForeground();
    EXPECT_EQ(tabs->resets(), resets) << "a valid session";

    // The device session ran out: a landing page and an open screen stay; a protected screen resets the tabs.
    SessionRepository::sharedInstance()->setMAGSession(OAuthEntity("mag-token", past));
    returnToForeground();
    EXPECT_EQ(tabs->resets(), resets + 1);
    auto [landing, landingPresenter] = makeScreen<PlainScreen, CountingLandingPresenter>();
    push(landing);
    returnToForeground();
    auto [open, openPresenter] = makeScreen<PlainScreen>();
    // Marks the screen as one that needs no session. It is changed before the push and before the
    // return to the foreground, which is when the flag matters.
    open->setIsAuthenticatedPage(false);
    push(open);
    returnToForeground();
    EXPECT_EQ(tabs->resets(), resets + 1);
    EXPECT_FALSE(shownAlert());

    // A sign-in that ran out: the user is asked to sign in again.
    SessionRepository::sharedInstance()->setLoginSession(OAuthEntity("login-token", past));
    auto [signedIn, signedInPresenter] = makeScreen<PlainScreen>();
    push(signedIn);
    returnToForeground();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Login.Session.Termination.Message");
    EXPECT_EQ(platform::StoreReview::requestCount(), 0);
    signedInPresenter->requestAppStoreReview();
    EXPECT_EQ(platform::StoreReview::requestCount(), 1);
}

// --- Sign-in, tabs ---

TEST_F(BasePresenterTest, SignInScreenIsPushedOrPresentedOnALaterTurn) {
    captureDebugLog();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    int signedIn = 0;
    // The first argument chooses the way in: false pushes the sign-in screen on the stack, true
    // presents it. The call only queues the change, so the old screen is still on top until the
    // loop runs.
    presenter->launchLogin(false, [&signedIn] { ++signedIn; });
    EXPECT_EQ(topScreen(), screen) << "not at once";
    loop->runUntilIdle();
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login);
    // Shown over a tab's own landing screen, the sign-in screen gives the tab bar back.
    EXPECT_FALSE(login->hidesBottomBarWhenPushed());
    ASSERT_TRUE(login->completionBlock());
    // Calling the block by hand stands in for a completed sign-in and shows that the callback
    // given to launchLogin reached the screen.
    login->completionBlock()();
    EXPECT_EQ(signedIn, 1);

    // This presenter has no screen to start from. The launch ends in a log line, which is readable
    // after the loop has run.
    auto alone = std::make_shared<CountingPresenter>();
    alone->launchLogin(true);
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("Invalid Internal State: BaseViewController Not available"), std::string::npos);
}

// Without a stack to push on, or without the sign-in screen first in its
// storyboard, nothing is put in front of the person.
TEST_F(BasePresenterTest, NoSignInScreenWithoutAStackOrWithoutItsScene) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    // Presented directly from the root view controller, the screen has no navigation controller,
    // which the assertion below confirms before the push is tried.
    root->present(screen, false);
    loop->runUntilIdle();
    ASSERT_FALSE(screen->navigationController());
    presenter->launchLogin(false);
    loop->runUntilIdle();
    EXPECT_EQ(topMost(), screen) << "nothing pushed outside a navigation stack";

    auto [pushed, pushedPresenter] = makeScreen<PlainScreen>();
    push(pushed);
    // Replaces the "Login" scene with a navigation controller whose first screen is a PlainScreen.
    // The launch has to look at the type of that first screen and give up when it is not a
    // LoginVC.
    platform::Storyboard::registerScene(
        "Login", "LoginNavigation",
        [] { return platform::NavigationController::make(std::make_shared<PlainScreen>()); }, true);
    pushedPresenter->launchLogin(true);
    loop->runUntilIdle();
    EXPECT_FALSE(pushed->presentedViewController()) << "a first screen that is no sign-in screen is not presented";
}

TEST_F(BasePresenterTest, ProtectedWorkRunsWithASessionAndRestartsWithoutOne) {
    auto welcome = std::make_shared<PlainScreen>();
    // Registers a known object as the welcome scene, so the last check can compare identity
    // instead of just the type.
    platform::Storyboard::registerScene("Welcome", "Welcome", [welcome] { return welcome; }, true);
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    int ran = 0;
    presenter->verifyAuthentication([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    endAllSessions();
    // Without a session the work is neither run nor kept for later in this test: ran stays at 1
    // while the application goes back to its welcome screen.
    presenter->verifyAuthentication([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    // The root swaps screens with a timed transition, so the clock has to move by its full
    // duration before the welcome screen is the current one.
    loop->advance(RootViewController::kTransitionDuration);
    EXPECT_EQ(root->currentViewController(), welcome) << "the welcome screen signs the device in again";
}

TEST_F(BasePresenterTest, TabsAreSelectedAndTheSubsectionFollows) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    struct Case {
        void (AppBasePresenter::*select)();
        int index;
        const char* subsection;
    };
    // The account tab comes last because its index is 0. Each call then makes a visible change,
    // and the check after the loop starts from 0: had the usage tab been selected without a
    // delegate, the index would read 3.
    for (const Case& c : {Case{&AppBasePresenter::setBillingLandingPage, 1, "Billing"},
                          Case{&AppBasePresenter::setShopLandingPage, 2, "Shop"},
                          Case{&AppBasePresenter::setUsageLandingPage, 3, "Usage"},
                          Case{&AppBasePresenter::setSupportLandingPage, 4, "Support"},
                          Case{&AppBasePresenter::setAccountLandingPage, 0, "Account"}}) {
        ((*presenter).*c.select)();
        EXPECT_EQ(tabs->selectedIndex(), c.index);
        EXPECT_EQ(tabs->lastIndex(), c.index);
        EXPECT_EQ(screen->getSubsectionName(), c.subsection);
    }
    // The tab bar is reached through the shared delegate. With none, selecting a tab does nothing
    // to the index, and the subsection name reads as empty instead of keeping the last one.
    AppDelegate::setShared(nullptr);
    presenter->setUsageLandingPage();
    EXPECT_EQ(tabs->selectedIndex(), 0) << "no application delegate, no tab bar";
    EXPECT_EQ(screen->getSubsectionName(), "");
}

// --- Analytics ---

TEST_F(BasePresenterTest, PagesAndActionsReachAnalyticsWithTheirData) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // Drops whatever the fixture or the push recorded, so the three calls below must account for
    // exactly three events and can be addressed by position.
    analytics->events.clear();
    presenter->trackPage(std::string("Billing"), "Bill Details", {{"app.billMonth", "May"}});
    presenter->trackAction("Billing", "Pay Bill", "Bill Details");
    presenter->reportMagError(error(ErrorConstants::error_NO_CONNECTIVITY));
    ASSERT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(analytics->events[0].kind, "page");
    EXPECT_NE(analytics->events[0].name.find("Bill Details"), std::string::npos);
    EXPECT_EQ(analytics->events[0].data.at("app.billMonth"), "May");
    EXPECT_EQ(analytics->events[1].kind, "action");
    EXPECT_NE(analytics->events[1].name.find("Pay Bill"), std::string::npos);
    EXPECT_NE(analytics->events[2].name.find("Mag Authentication Failure"), std::string::npos);
    EXPECT_NE(analytics->events[2].name.find("Login"), std::string::npos);
    EXPECT_EQ(analytics->events[2].data.at("app.errorHandling"), "1");
}

// Fields are joined with semicolons and products with commas. An absent category or quantity
// leaves its field empty but keeps the separator, so the second product becomes ";X2;;5.00;". The
// last argument tells absent from empty: "" still writes ";eVar120=", while leaving it out writes
// nothing after the price. An empty cart gives an empty string.
TEST_F(BasePresenterTest, CartProductsBecomeOneProductString) {
    using Product = AppBasePresenter::AnalyticsProduct;
    AppBasePresenter presenter;
    struct Case {
        std::vector<Product> products;
        const char* text;
    };
    const Case cases[] = {
        {{Product("Phones", "X1", 1, "100.00", "upgrade"), Product(std::nullopt, "X2", std::nullopt, "5.00")},
         "Phones;X1;1;100.00;;eVar120=upgrade,;X2;;5.00;"},
        {{Product("Cases", "C1", 2, "9.99", "")}, "Cases;C1;2;9.99;;eVar120="},
        {{Product("Cases", "C1", 2, "9.99")}, "Cases;C1;2;9.99;"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(presenter.getAnalyticsProductArray(c.products), c.text);
}

// --- Loads and taps through the base ---

TEST_F(BasePresenterTest, AnswersOfASupersededLoadAreDroppedAndItsGroupStillCloses) {
    auto made = makeScreen<PlainScreen>();
    auto screen = made.first;
    auto presenter = made.second;
    // Empties the pair so that screen and presenter are the test's only strong references. A copy
    // left in made would keep the presenter alive, and the expiry check further down would fail.
    made = {};
    push(screen);
    std::vector<std::string> page;
    platform::DispatchGroup group;
    int closed = 0;
    // Starts a load: it enters the group and returns the function that receives the answer. The
    // first handler gets the value only while the pass is current; the second leaves the group in
    // either case, so a dropped answer cannot hold the group open. It uses the presenter variable
    // by reference and must not be called once that has been reset.
    auto load = [&](AppBasePresenter::LoadPass pass) {
        group.enter();
        return presenter->answerFor<std::string>(
            pass, [&page](std::string line) { page.push_back(line); }, [group]() mutable { group.leave(); });
    };
    auto firstLine = load(presenter->beginLoadPass());
    auto secondLine = load(presenter->beginLoadPass());  // the user switched lines
    group.notify(platform::DispatchQueue::main(), [&closed] { ++closed; });
    secondLine("line 2 usage");
    firstLine("line 1 usage (late)");
    loop->runUntilIdle();
    EXPECT_EQ(page, (std::vector<std::string>{"line 2 usage"}));
    EXPECT_EQ(closed, 1);

    std::weak_ptr<CountingPresenter> weak = presenter;
    auto pending = load(presenter->beginLoadPass());
    // Three owners have to let go: these two variables and the navigation stack, which is popped
    // below. The pending answer still exists when weak is checked, so the expiry also proves that
    // an unanswered load does not hold its presenter. Calling it afterwards must be harmless, and
    // page stays at one line.
    presenter.reset();
    screen.reset();
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    ASSERT_TRUE(weak.expired());
    pending("after the screen went");
    EXPECT_EQ(page.size(), 1u);
}

TEST_F(BasePresenterTest, OneErrorPerLoadPassAndALaterSuccessOfThePassLeavesItShown) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    auto pass = presenter->beginLoadPass();
    // The return value tells whether this error was taken up. The first failure of a pass gets
    // true and its alert; a later one of the same pass gets false and is not shown.
    EXPECT_TRUE(presenter->failLoad(pass, error(ErrorConstants::error_EXTERNAL, "A", "Bill failed")));
    EXPECT_FALSE(presenter->failLoad(pass, error(ErrorConstants::error_EXTERNAL, "B", "Usage failed")));
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Bill failed");
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "no second alert queued behind the first";

    // A landing page: the error shows in its refresh view.
    auto [landing, landingPresenter] = makeScreen<PlainScreen, CountingLandingPresenter>();
    push(landing);
    auto first = landingPresenter->beginLoadPass();
    landingPresenter->failLoad(first, error(ErrorConstants::error_NO_CONNECTIVITY, "N", "offline"));
    auto refresh = landingPresenter->refreshView();
    ASSERT_TRUE(refresh);
    landingPresenter->loadSucceeded(first);  // another load of the same pass answered
    EXPECT_EQ(refresh->superview(), landing->view()) << "its error is not cleared unseen";
    // A new pass makes the earlier one stale, so its late failure is refused. The refresh view
    // stays up through this and goes when the new pass reports success.
    auto retry = landingPresenter->beginLoadPass();
    EXPECT_FALSE(landingPresenter->failLoad(first, error(ErrorConstants::error_NO_CONNECTIVITY))) << "stale";
    landingPresenter->loadSucceeded(retry);
    EXPECT_FALSE(refresh->superview());
}

TEST_F(BasePresenterTest, ASubmitTapRunsOnceWhileItsRequestIsUnderWay) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    auto pay = screen->button();
    int requests = 0;
    std::function<void()> answer;
    // The button keeps its action, and the screen keeps the button. Strong references to the
    // presenter or the button inside the action would form a cycle, so both are held weakly and
    // locked when the tap arrives.
    std::weak_ptr<CountingPresenter> weak = presenter;
    std::weak_ptr<platform::Button> weakPay = pay;
    pay->addAction(platform::ControlEvent::touchUpInside, [weak, weakPay, &requests, &answer] {
        if (auto self = weak.lock()) {
            // The guard works on two levels: the key "pay" refuses a second run, and the button
            // passed along is disabled until done is called. The request keeps done in answer, so
            // the test decides when it finishes.
            self->runGuardedTap("pay", [&requests, &answer](std::function<void()> done) {
                ++requests;
                answer = done;
            }, weakPay.lock());
        }
    });
    EXPECT_TRUE(UIDriver::tap(pay));
    EXPECT_FALSE(pay->isEnabled());
    EXPECT_FALSE(UIDriver::tap(pay));
    // No button is passed this time, so the refusal comes from the key alone. The return value
    // false and the unchanged count both show that the block did not run.
    EXPECT_FALSE(presenter->runGuardedTap("pay", [&requests](std::function<void()>) { ++requests; }))
        << "also when the tap reaches the presenter another way";
    EXPECT_EQ(requests, 1);
    // Answered twice, as when a request reports more than one outcome. The second call has no
    // further effect, and the next tap starts request number 2.
    answer();
    answer();
    EXPECT_TRUE(pay->isEnabled());
    EXPECT_TRUE(UIDriver::tap(pay));
    EXPECT_EQ(requests, 2);
}

// --- Ownership ---

TEST_F(BasePresenterTest, APoppedScreenIsFreedWithItsPresenter) {
    signIn();
    // The answers are set up before the screen is made, so that they are ready when it asks for
    // what its navigation bar icons depend on.
    answerChatEligibility(true);
    answerCartSummary(2);
    answerActionList({row("PROFILE", "My profile", "internal", "profile")});
    answerExclusions({});
    answerCampaign("");
    // The weak references live outside the block and the strong ones inside it. After the closing
    // brace the test owns nothing, so popping the screen must free both objects unless something
    // set up inside the block still holds them.
    std::weak_ptr<ProfileScreen> weakScreen;
    std::weak_ptr<CountingPresenter> weakPresenter;
    {
        auto [screen, presenter] = makeScreen<ProfileScreen>();
        weakScreen = screen;
        weakPresenter = presenter;
        push(screen);
        ASSERT_GE(screen->navigationItem().rightBarButtonItems().size(), 3u) << "the icons hold tap closures";
        presenter->showRefreshView(&AppBasePresenter::presentScene, "");
        presenter->indicateLoading("Loading", false);
        screen->showMessageAlert("Saved");
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
        loop->runUntilIdle();
        ASSERT_TRUE(screen->statusAlert()) << "kept until dismissed";
        auto button = screen->button();
        // The block never calls done, so the tap is still under way when the screen is popped. An
        // unfinished guard, with its button, must not keep the screen or the presenter alive.
        presenter->runGuardedTap("pay", [](std::function<void()>) {}, button);
        screen->setContentscrollView(std::make_shared<platform::ScrollView>());
    }
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakPresenter.expired());
}

// --- Storyboards and nibs ---

TEST_F(BasePresenterTest, EveryRegisteredStoryboardAndNibMakesItsScreenAndAMissingNameGivesNothing) {
    captureDebugLog();
    // The loop further down would pass on an empty registry, so some names are required by hand
    // first. It then tries each registered storyboard, including those not named here.
    const auto storyboards = platform::Storyboard::names();
    for (const char* name : {"Login", "WebView", "Chat", "ChatSurvey", "BottomSheet", "Campaign"}) {
        EXPECT_NE(std::find(storyboards.begin(), storyboards.end(), name), storyboards.end()) << name;
    }
    for (const auto& name : storyboards) {
        EXPECT_TRUE(Utils::getStoryboardInitialViewController(name)) << name;
    }
    veltroui::VeltroUIUtils::getViewFromNib("");  // the kit registers its nibs on first use
    // Has to run before the names are read, since a nib that is not registered yet would be
    // missing from the list and go unchecked.
    AppListRowCells::registerAll();
    const auto nibs = platform::Nib::names();
    EXPECT_NE(std::find(nibs.begin(), nibs.end(), TwoButtonsTableViewCell::kNibName), nibs.end())
        << "the application's cells are walked as well as the kit's";
    for (const auto& name : nibs) EXPECT_TRUE(Utils::getViewFromNib(name)) << name;

    // Clears what the successful lookups may have logged. After the loop has run, the log must
    // hold both missing names, so a failed lookup returns null and can still be traced.
    log.clear();
    EXPECT_FALSE(Utils::getStoryboardInitialViewController("NoSuchStoryboard"));
    EXPECT_FALSE(Utils::getViewFromNib("NoSuchNib"));
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("NoSuchStoryboard"), std::string::npos);
    EXPECT_NE(joinedLog().find("NoSuchNib"), std::string::npos);
}

} // namespace app_base_presenter_tests
} // namespace veltro::testing
