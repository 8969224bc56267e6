/*
 * Drives screens built on AppBaseViewController with simulated taps, a fake gateway and an event
 * loop, and checks what is shown, what is requested and what is reported. A test usually scripts
 * the server's answers, then puts a screen on the selected stack, because appearing is what sets
 * off the icon, campaign and configuration work. Several effects land on a later turn, so the loop
 * is run until idle before they are checked. RecordingPresenter and IconScreen are used where the
 * order or the arguments of calls matter. BaseScreenTest adds icon lookups and a live chat, which
 * it ends after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ChatEngagementAnswer.hpp"

namespace veltro::testing {
namespace app_base_view_controller_tests {

using platform::UIDriver;

// A presenter that records the appearance events and the appear handling.
class RecordingPresenter : public CountingPresenter {
public:
    // The name is recorded before the call is passed on, so anything the base class sets off in
    // turn lands behind it in the list.
    void viewWillAppear() override {
        events.push_back("willAppear");
        CountingPresenter::viewWillAppear();
    }
    // Recorded without being passed on, as are viewDidDisappear, onAppear and getCampaignContent.
    // With this presenter an appearance therefore notes "campaign" but sends no request for one.
    void viewDidAppear() override { events.push_back("didAppear"); }
    void viewWillDisappear() override {
        events.push_back("willDisappear");
        CountingPresenter::viewWillDisappear();
    }
    void viewDidDisappear() override { events.push_back("didDisappear"); }
    void addGlobalIcons() override {
        events.push_back("icons");
        CountingPresenter::addGlobalIcons();
    }
    void onAppear() override { events.push_back("onAppear"); }
    void getCampaignContent() override { events.push_back("campaign"); }
    // Names in call order. A test that looks at one phase of a screen's life clears the list
    // first, otherwise the names from the first appearance would still be in front.
    std::vector<std::string> events;
};

// A screen that records what its icons were drawn with.
class IconScreen : public CartScreen {
public:
    // Notes the arguments and then draws for real, so one test can compare both the calls and the
    // icons that end up in the bar.
    void createOverflowIcon(bool isChatEligible, std::optional<bool> hasItemsInCart) override {
        drawn.push_back({isChatEligible, hasItemsInCart});
        CartScreen::createOverflowIcon(isChatEligible, hasItemsInCart);
    }
    // One entry per drawing, oldest first: whether chat is eligible, then whether the cart has
    // items. An empty second value means the cart is not known yet, which differs from false, a
    // cart known to be empty.
    std::vector<std::pair<bool, std::optional<bool>>> drawn;
};

// A plain screen that differs only by the campaign marker, so a campaign that stays away from it
// is held back by the marker alone.
class CampaignFreeScreen : public PlainScreen, public CampaignMarker {};

class BaseScreenTest : public ScreenTest {
protected:
    // Keeps the order of the bar's item list, so a comparison with an expected list checks the
    // order of the icons as well as their presence.
    static std::vector<std::string> iconIds(const platform::ViewController& screen) {
        std::vector<std::string> ids;
        for (const auto& item : screen.navigationItem().rightBarButtonItems()) ids.push_back(item->accessibilityIdentifier());
        return ids;
    }
    // Gives null when no icon has the identifier. Tests use that to show that an icon is absent,
    // so a caller that goes on to read the icon relies on it having been drawn.
    static std::shared_ptr<platform::BarButtonItem> icon(const platform::ViewController& screen, const std::string& id) {
        for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
            if (item->accessibilityIdentifier() == id) return item;
        }
        return nullptr;
    }
    // An icon is either a button wrapped as a custom view or a plain bar item with its own image,
    // and the name is read from whichever applies. No image gives an empty string. The item itself
    // must not be null, since it is read at once.
    static std::string imageOf(const std::shared_ptr<platform::BarButtonItem>& item) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(item->customView())) {
            return button->currentImage() ? button->currentImage()->name : "";
        }
        return item->image() ? item->image()->name : "";
    }
    // A chat with an agent under way, with a message the user has not read.
    void startChatSession() {
        // The answer has to be in place before the request goes out, because the fake gateway
        // replies from what was scripted.
        fake->script(gateway(std::string("/api/digital/treatment/v1/accounts/") + kAccount + "/chat-engagement"),
                     rizirara::testing::Answer::respond(200, chatEngagementAnswer()));
        rizirara::ChatInteractorImpl chat;
        // Success and failure callbacks are empty because the outcome is read from
        // isChatSessionAlive afterwards. The last callback runs the work it is handed at once
        // instead of queueing it, and the loop run that follows lets the answer arrive before the
        // check.
        chat.makeChatEngagementRequest(
            "5555550123", "12", "I need help", [](auto) {}, [](auto) {}, [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
        ASSERT_TRUE(chat.isChatSessionAlive());
        // Sets the unread mark. With it a live chat's icon is "chat-icon-active-notification",
        // which the icon test expects.
        chat.setChatIconFor(true);
    }
    // The session is not tied to the interactor that began it: startChatSession uses a local
    // object, and a new one can end the session here. Without this a chat from one test would
    // still be alive in the next. It runs before the base tear-down, and also after tests that
    // started no chat.
    void TearDown() override {
        rizirara::ChatInteractorImpl().killChatSession();
        ScreenTest::TearDown();
    }
};

// --- Construction and life cycle ---

TEST_F(BaseScreenTest, AScreenFromAnInterfaceFileHidesTheTabBarUnlessItIsATabLanding) {
    // Three ways to build a screen: from an interface file it hides the tab bar, from an interface
    // file as a tab landing it does not, and a directly constructed PlainScreen keeps the bar too.
    // The hiding thus comes from the factory, not from the class.
    EXPECT_TRUE(AppBaseViewController::fromInterfaceFile<PlainScreen>()->hidesBottomBarWhenPushed());
    EXPECT_FALSE(AppBaseViewController::fromInterfaceFile<TabLandingViewController>()->hidesBottomBarWhenPushed());
    EXPECT_FALSE(std::make_shared<PlainScreen>()->hidesBottomBarWhenPushed());
}

TEST_F(BaseScreenTest, ThePresenterFollowsTheScreensLife) {
    auto [screen, presenter] = makeScreen<CartScreen, RecordingPresenter>();
    push(screen);
    EXPECT_EQ(screen->viewControllerStateDelegate(), presenter);
    EXPECT_TRUE(presenter->statusController());
    // Icons are asked for between willAppear and didAppear, while onAppear and the campaign follow
    // didAppear. Comparing the whole list also catches a call made twice.
    EXPECT_EQ(presenter->events,
              (std::vector<std::string>{"willAppear", "icons", "didAppear", "onAppear", "campaign"}));
    EXPECT_EQ(screen->navigationItem().title(), VeltroCommonUtils::getApplicationName());
    ASSERT_TRUE(selectedStack()->viewControllers().front()->navigationItem().backBarButtonItem() ||
                screen->navigationItem().backBarButtonItem());

    // The loading status is put up so that there is something to take down. The local pointer
    // keeps the controller alive after the presenter drops it, which allows the check that it was
    // also hidden and not merely let go.
    presenter->indicateLoading("Loading");
    loop->runUntilIdle();
    auto status = presenter->statusController();
    presenter->events.clear();
    push(std::make_shared<PlainScreen>());
    EXPECT_EQ(presenter->events, (std::vector<std::string>{"willDisappear", "didDisappear"}));
    EXPECT_FALSE(presenter->statusController()) << "dropped while covered";
    EXPECT_FALSE(status->isShown());
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    EXPECT_TRUE(presenter->statusController()) << "a fresh one when shown again";

    // The sign-in screen neither draws icons nor runs the appear handling.
    auto login = std::make_shared<LoginVC>();
    // The same recording presenter is used as for the cart screen, so the missing "icons",
    // "onAppear" and "campaign" entries come from the sign-in screen and not from a different
    // presenter.
    auto loginPresenter = std::make_shared<RecordingPresenter>();
    login->setPresenterObject(loginPresenter);
    push(login);
    EXPECT_EQ(loginPresenter->events, (std::vector<std::string>{"willAppear", "didAppear"}));
}

TEST_F(BaseScreenTest, AScreenThatNeedsANewerVersionShowsTheFeatureNotSupportedScreenInstead) {
    push(std::make_shared<PlainScreen>());
    auto [screen, presenter] = makeScreen<PlainScreen, RecordingPresenter>();
    // The parameters must be set before the screen is pushed, because the version check happens as
    // it comes up. A minimum of 99.0 is above the running 5.10.0, so the notice appears.
    screen->setActionHandlerQueryParameters(std::map<std::string, std::string>{{"minAppVersion", "99.0"}});
    selectedStack()->pushViewController(screen, false);
    loop->runUntilIdle();
    auto notice = std::dynamic_pointer_cast<EmergencyMessageViewController>(topScreen());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->messageType(), EmergencyMessageType::featureNotSupported);
    // The count tells replacing from stacking: the tab's root, the first plain screen and the
    // notice make 3, while a notice pushed on top of the refused screen would make 4.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "it takes the place of the screen";
    EXPECT_FALSE(screen->viewControllerStateDelegate()) << "the presenter is not bound";

    // The running version, or no parameters: the screen itself.
    for (auto parameters : {std::optional<std::map<std::string, std::string>>(
                                std::map<std::string, std::string>{{"minAppVersion", "5.10.0"}}),
                            std::optional<std::map<std::string, std::string>>()}) {
        auto [plain, plainPresenter] = makeScreen<PlainScreen>();
        plain->setActionHandlerQueryParameters(parameters);
        push(plain);
        EXPECT_EQ(topScreen(), plain);
        EXPECT_FALSE(plainPresenter->isFeatureNotSupported());
    }

    // A link's query, as the action handler hands it over (its names lower-cased), asks the same.
    auto [linked, linkedPresenter] = makeScreen<PlainScreen>();
    // This screen is never pushed; the presenter answers from the parameters alone. The lookup has
    // to cope with the lower-cased name here as well as with "minAppVersion" as spelled above.
    linked->setActionHandlerQueryParameters(
        queryItemsDictionary("https://www.veltro.example/myaccount/page?minAppVersion=99.0"));
    EXPECT_TRUE(linkedPresenter->isFeatureNotSupported());
}

TEST_F(BaseScreenTest, TheKeyboardLiftsTheScrollViewAlsoOfACoveredScreen) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    auto scroll = std::make_shared<platform::ScrollView>();
    screen->setContentscrollView(scroll);
    push(screen);
    // Covers the screen that owns the scroll view before the keyboard shows, so the inset must
    // reach a screen that is not on top.
    push(std::make_shared<PlainScreen>());
    // A height of 216 gives a bottom inset of 300, which is 84 more than the keyboard itself, and
    // the scroll indicators get the same inset so that they end where the content does.
    platform::Keyboard::simulateShow(216);
    EXPECT_EQ(scroll->contentInset(), (platform::EdgeInsets{0, 0, 300, 0}));
    EXPECT_EQ(scroll->scrollIndicatorInsets(), (platform::EdgeInsets{0, 0, 300, 0}));
    // Moves the content away from 0 first; otherwise the check that hiding the keyboard scrolls
    // back to the top would pass without anything having happened.
    scroll->setContentOffset({0, 120});
    platform::Keyboard::simulateHide();
    loop->runUntilIdle();
    EXPECT_EQ(scroll->contentInset(), platform::EdgeInsets{});
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

// A press on the screen's own view ends the editing in it, as Done does; a
// field of another screen keeps its editing.
TEST_F(BaseScreenTest, APressOnTheScreensOwnViewEndsItsEditing) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    auto field = std::make_shared<platform::TextField>();
    // The field has to sit inside this screen's view, since a press ends editing only within the
    // view of the screen that was pressed.
    screen->view()->addSubview(field);
    push(screen);
    ASSERT_TRUE(field->becomeFirstResponder());
    screen->touchesBegan();
    EXPECT_FALSE(field->isEditing());

    // The second screen shares no view with the field, so its press must leave the editing alone.
    // The field is made first responder again because the earlier press ended that.
    auto [other, otherPresenter] = makeScreen<PlainScreen>();
    ASSERT_TRUE(field->becomeFirstResponder());
    other->touchesBegan();
    EXPECT_TRUE(field->isEditing()) << "a press on another screen";
}

TEST_F(BaseScreenTest, ModalMeansPresentedOrOutsideAnyStack) {
    auto pushed = push(std::make_shared<PlainScreen>());
    EXPECT_FALSE(pushed->isUIViewControllerPresentedAsModal());
    auto alone = std::make_shared<PlainScreen>();
    EXPECT_TRUE(alone->isUIViewControllerPresentedAsModal()) << "no presenter and no navigation controller";
    auto presented = std::make_shared<PlainScreen>();
    // The plain screen is not presented itself; the navigation stack around it is. It must still
    // count as modal, so the answer takes the enclosing stack into account.
    auto stack = platform::NavigationController::make(presented);
    pushed->present(stack, false);
    loop->runUntilIdle();
    EXPECT_TRUE(presented->isUIViewControllerPresentedAsModal());
    // The first presentation is taken down and the loop run before the tab bar is presented from
    // the same screen, so the second case starts with nothing over it.
    pushed->dismiss(false);
    loop->runUntilIdle();

    // Screens inside a tab bar that is itself presented are not modal.
    auto insideTabs = std::make_shared<PlainScreen>();
    auto presentedTabs = std::make_shared<TabViewController>();
    presentedTabs->setViewControllers({platform::NavigationController::make(insideTabs)});
    pushed->present(presentedTabs, false);
    loop->runUntilIdle();
    EXPECT_FALSE(insideTabs->isUIViewControllerPresentedAsModal());
}

TEST_F(BaseScreenTest, MessageAlertGoesOverTheRootWhenTheScreenIsNotShownAndPopsOnlyWhenAsked) {
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // The second argument decides whether OK also pops the screen: with false the screen stays on
    // top, with true further down it is gone after the tap.
    presenter->showMessageAlert("Saved", false);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Saved");
    EXPECT_EQ(screen->statusAlert(), alert);
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->statusAlert(), alert) << "kept until dismissed";
    int after = 0;
    // The alert was already closed by the tap, yet the screen still holds it. Dismissing releases
    // it and runs the completion exactly once, so callers can chain work on it even when nothing
    // is visible any more.
    screen->dismissAlertIfAlreadyShown([&after] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(screen->statusAlert());

    screen->showMessageAlert("Done", true);
    EXPECT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);

    // Never pushed, so it has no place on screen to present from. The alert goes over the root
    // controller instead, and the same screen can still take it down.
    auto hidden = std::make_shared<PlainScreen>();
    hidden->showMessageAlert("Not on screen");
    auto overRoot = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
    ASSERT_TRUE(overRoot);
    EXPECT_EQ(overRoot->message(), "Not on screen");
    hidden->dismissAlertIfAlreadyShown();
    loop->runUntilIdle();
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(BaseScreenTest, PopsHappenOnALaterTurnEvenWhenAskedFromAnotherQueue) {
    push(std::make_shared<PlainScreen>());
    auto screen = push(std::make_shared<PlainScreen>());
    // Asked from a background queue. The stack goes from 3 screens to 2 once the loop has run.
    platform::DispatchQueue::global()->async([screen] { screen->popVC(); });
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u);
    topScreen();
    // The stack still holds 2 screens right after the call and 1 only after the loop has run. Code
    // that needs the popped state must therefore wait for a later turn.
    std::static_pointer_cast<AppBaseViewController>(topScreen())->popToRootViewController(false);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    // A screen without a navigation stack has nothing to pop. The test asks for no result here;
    // getting through the loop run is the point.
    auto outside = std::make_shared<PlainScreen>();
    outside->popVC();
    loop->runUntilIdle();
}

TEST_F(BaseScreenTest, TheBottomStackEndsInADividerAndSpacers) {
    auto screen = std::make_shared<PlainScreen>();
    auto stack = std::make_shared<platform::StackView>();
    stack->addArrangedSubview(std::make_shared<platform::View>());
    screen->buildBottomStackView(*stack);
    EXPECT_EQ(stack->arrangedSubviews().size(), 3u);
    veltroui::VeltroUIUtils::setCurrentDeviceType(veltroui::VeltroUIUtils::DeviceType::notched);
    // Built a second time on the same stack, which ends with 2 views rather than with more than
    // the earlier 3. A rebuild thus replaces the earlier ending instead of adding to it, and may
    // be repeated when the device type changes.
    screen->buildBottomStackView(*stack);
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u) << "a phone with a home indicator needs one spacer less";
}

TEST_F(BaseScreenTest, TheBlurCoverFadesInBehindTheContentAndOutAgain) {
    auto screen = push(std::make_shared<PlainScreen>());
    auto content = screen->button();
    screen->addBlur(0.4);
    auto blur = screen->blurEffectView();
    // Subviews are ordered from back to front, so the first one lies behind the rest. That
    // position is also why the button can still be tapped while the cover is fully opaque.
    EXPECT_EQ(screen->view()->subviews().front(), blur) << "behind the screen's content";
    EXPECT_EQ(blur->alpha(), 1.0);
    EXPECT_TRUE(UIDriver::tap(content));
    screen->removeBlur(0.4);
    EXPECT_EQ(blur->alpha(), 0.0);
    EXPECT_EQ(blur->superview(), screen->view()) << "it stays for the next time";
}

// --- Navigation-bar icons ---

TEST_F(BaseScreenTest, IconsAreDrawnAtOnceAndAgainWhenTheFactsAreIn) {
    // Sign-in and both answers come before the push, because the appearance asks for them. The
    // first drawing still has neither fact, (false, unknown), and the second has both, (true,
    // true).
    signIn();
    answerChatEligibility(true);
    answerCartSummary(1);
    auto [screen, presenter] = makeScreen<IconScreen>();
    push(screen);
    ASSERT_EQ(screen->drawn.size(), 2u);
    EXPECT_EQ(screen->drawn[0], (std::pair<bool, std::optional<bool>>{false, std::nullopt}));
    EXPECT_EQ(screen->drawn[1], (std::pair<bool, std::optional<bool>>{true, true}));
    EXPECT_EQ(iconIds(*screen), (std::vector<std::string>{"navBar.menu", "navBar.cart", "navBar.chat"}));
    auto cart = icon(*screen, "navBar.cart");
    EXPECT_EQ(imageOf(cart), "cart_full");
    EXPECT_EQ(cart->customView()->accessibilityLabel(), "Accessibility.NavBarCartIcon.Label");
    EXPECT_EQ(cart->customView()->accessibilityValue(), "Accessibility.NavBarFullCartIcon.Value");
    EXPECT_EQ(imageOf(icon(*screen, "navBar.chat")), "chat-icon-inactive");
    EXPECT_EQ(imageOf(icon(*screen, "navBar.menu")), "Overflow");

    // The next appearance starts from the facts of the last one.
    push(std::make_shared<PlainScreen>());
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    // Two more drawings for the second appearance make 4. The third already starts from (true,
    // true), so returning to a screen does not flash the icons of an unknown state.
    ASSERT_EQ(screen->drawn.size(), 4u);
    EXPECT_EQ(screen->drawn[2], (std::pair<bool, std::optional<bool>>{true, true}));
}

TEST_F(BaseScreenTest, WhichIconsAScreenGets) {
    // No account: no icons at all.
    SessionRepository::sharedInstance()->invalidateSession("MAG");
    // Ending the session and starting a device session again leaves the test without an account
    // until useAccount is called, so even the cart screen has an empty bar.
    startDeviceSession();
    auto [bare, barePresenter] = makeScreen<CartScreen>();
    push(bare);
    EXPECT_TRUE(bare->navigationItem().rightBarButtonItems().empty());

    useAccount(kAccount);
    answerChatEligibility(true);
    // Not signed in, the cart answers "empty"; a screen without the cart marker shows no cart.
    auto [plain, plainPresenter] = makeScreen<PlainScreen>();
    push(plain);
    EXPECT_EQ(iconIds(*plain), (std::vector<std::string>{"navBar.menu", "navBar.chat"}));
    EXPECT_FALSE(plainPresenter->hasItemsInCart());

    auto [cart, cartPresenter] = makeScreen<NoChatScreen>();
    // The plain screen before this one may already have asked about chat. Clearing the list makes
    // the count of 0 speak for the chat-free screen alone.
    fake->clearRequests();
    push(cart);
    EXPECT_EQ(requestsTo(eligibilityURL()), 0) << "a chat-free screen never asks";
    EXPECT_EQ(iconIds(*cart), (std::vector<std::string>{"navBar.menu", "navBar.cart"}));
    EXPECT_EQ(imageOf(icon(*cart, "navBar.cart")), "cart_icon");
    EXPECT_EQ(icon(*cart, "navBar.cart")->customView()->accessibilityValue(), "Accessibility.NavBarEmptyCartIcon.Value");

    // The profile icon on a profile screen; the plain menu when sign-in entries are not allowed.
    answerActionList({row("PROFILE", "My profile", "internal", "profile")});
    auto [profile, profilePresenter] = makeScreen<ProfileScreen>();
    push(profile);
    EXPECT_EQ(imageOf(icon(*profile, "navBar.profile")), "account_icon");
    ASSERT_TRUE(profilePresenter->profileActionListItem());
    EXPECT_EQ(profilePresenter->profileActionListItem()->displayTitle(), "My profile");
    // Changing the setting is followed by an explicit redraw, and only then is the icon read. The
    // identifier changes with it, from "navBar.profile" to "navBar.menu".
    profile->setIsLoginMenuAllowed(false);
    profile->createOverflowIcon();
    EXPECT_EQ(imageOf(icon(*profile, "navBar.menu")), "Overflow");
    EXPECT_EQ(icon(*profile, "navBar.menu")->accessibilityLabel(), "Accessibility.NavBarOVerflowIcon.Lbl");

    // The spoken texts come from the accessibility table, not the visible one.
    std::ofstream(resources / "LocalizableAccessibility_en.json")
        << R"({"Accessibility.NavBarOVerflowIcon.Lbl": "Menu", "Accessibility.NavBarCartIcon.Label": "Cart"})";
    // Both tables hold the same key with different texts, so reading the wrong one shows up as
    // "wrong table". Each temporary stream is closed at the end of its statement, so the texts are
    // on disk before the icons are redrawn.
    std::ofstream(resources / "Localizable_en.json") << R"({"Accessibility.NavBarOVerflowIcon.Lbl": "wrong table"})";
    profile->createOverflowIcon(false, true);
    EXPECT_EQ(icon(*profile, "navBar.menu")->accessibilityLabel(), "Menu");
    // The cart's value has no entry in the table written above, so its key is spoken in place of a
    // text, while the label is found as "Cart".
    EXPECT_EQ(icon(*profile, "navBar.cart")->customView()->spokenText(), "Cart, Accessibility.NavBarFullCartIcon.Value");
}

TEST_F(BaseScreenTest, ALiveChatShowsItsIconEverywhereButOnTheChat) {
    startChatSession();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    auto chat = icon(*screen, "navBar.chat");
    ASSERT_TRUE(chat);
    EXPECT_EQ(imageOf(chat), "chat-icon-active-notification");
    EXPECT_EQ(chat->customView()->accessibilityValue(), "Accessibility.NavBarChatIcon.Value");

    // The chat is still live with its unread mark, but on the chat's own screen the icon follows
    // the eligibility argument alone: inactive for true, absent for false.
    auto chatScreen = std::make_shared<ChatViewController>();
    chatScreen->createOverflowIcon(true);
    EXPECT_EQ(imageOf(icon(*chatScreen, "navBar.chat")), "chat-icon-inactive");
    chatScreen->createOverflowIcon(false);
    EXPECT_FALSE(icon(*chatScreen, "navBar.chat"));
}

TEST_F(BaseScreenTest, TheMenuIconOpensTheMenuWhoseAccountEntryRunsTheProfileRow) {
    answerActionList({row("PROFILE", "My profile", "webview", "https://www.example.com/profile")});
    auto [screen, presenter] = makeScreen<ProfileScreen>();
    push(screen);
    EXPECT_TRUE(UIDriver::tapBarButton(icon(*screen, "navBar.profile"), screen));
    auto menu = shownAlert();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->preferredStyle(), platform::AlertController::Style::actionSheet);
    // The first entry takes its title from the profile row the server sent, and the others are the
    // menu's own. Without the sign-in entries, as checked at the end, "My profile" and
    // "Overflow.Login" drop out and two are left.
    EXPECT_EQ(alertTitles(menu),
              (std::vector<std::string>{"My profile", "Overflow.Settings", "Overflow.Login", "Cancel"}));
    EXPECT_TRUE(UIDriver::tapAlertAction(menu, "My profile"));
    loop->runUntilIdle();
    auto web = std::dynamic_pointer_cast<WebViewController>(topScreen());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), "https://www.example.com/profile");

    // Set before going back, so the reappearing screen draws its icons under the new setting and
    // the menu is found as "navBar.menu".
    screen->setIsLoginMenuAllowed(false);
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    EXPECT_TRUE(UIDriver::tapBarButton(icon(*screen, "navBar.menu"), screen));
    EXPECT_EQ(alertTitles(shownAlert()), (std::vector<std::string>{"Overflow.Settings", "Cancel"}));
}

TEST_F(BaseScreenTest, TheCartIconRunsTheCartRowOnceHoweverOftenItIsTapped) {
    signIn();
    answerCartSummary(0);
    answerActionList({row("CART_BTN", "Cart", "webview", "https://www.example.com/cart")});
    auto [screen, presenter] = makeScreen<CartScreen>();
    push(screen);
    auto cart = icon(*screen, "navBar.cart");
    ASSERT_TRUE(cart);
    fake->clearRequests();
    // Both taps happen before the loop runs, so the second falls while the first is still waiting
    // for the action list. One request and 3 screens on the stack (root, cart screen, web page)
    // show that it was dropped; a second page would make 4.
    EXPECT_TRUE(UIDriver::tapBarButton(cart, screen));
    EXPECT_TRUE(UIDriver::tapBarButton(cart, screen));
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(actionListURLPrefix()), 1);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "one pushed screen";
    auto web = std::dynamic_pointer_cast<WebViewController>(topScreen());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->pageTitle(), "Cart");

    // No cart row: nothing happens, and the icon works again.
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    // Without this the earlier action list, which has a cart row, could still be used and the new
    // answer would not be asked for. The tap also shows that the guard against repeated taps is
    // released once an action is over.
    forgetCachedAnswers();
    answerActionList({row("OTHER", "Other", "internal", "x")});
    EXPECT_TRUE(UIDriver::tapBarButton(icon(*screen, "navBar.cart"), screen));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
}

// A tap on an icon whose server row cannot be read, or whose row opens
// nothing, is answered with an alert instead of being left without an answer;
// the screen tapped on stays once the alert is closed.
TEST_F(BaseScreenTest, AnIconWhoseRowCannotBeReadOrOpensNothingSaysSo) {
    struct Case {
        const char* name;
        rizirara::testing::Answer actions;
    };
    // A well-formed answer whose cart row is found but names an action type that does not exist.
    // This separates a row that cannot be run from a list that cannot be loaded.
    const nlohmann::json unknownAction = {
        {"tabs",
         {{{"id", "account"},
           {"title", "Account"},
           {"sections",
            {{{"title", "S"},
              {"items", {row("CART_BTN", "Cart", "no-such-action-type", "x")}}}}}}}}};
    const std::vector<Case> cases = {
        {"the action list does not load",
         rizirara::testing::Answer::respond(500, R"({"errors":[{"code":"DOWN"}]})")},
        {"the cart row's action runs nothing", rizirara::testing::Answer::respond(200, unknownAction.dump())},
    };
    signIn();
    answerCartSummary(0);
    auto [screen, presenter] = makeScreen<CartScreen>();
    push(screen);
    // The cases share one screen, so each must close its alert before the next begins. The second
    // case reaching an alert at all shows that the icon still works after a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        fake->scriptPrefix(actionListURLPrefix(), c.actions);
        // The result is kept so that a failed tap reports its reason rather than turning up later
        // as a missing alert.
        const auto tapped = UIDriver::tapBarButton(icon(*screen, "navBar.cart"), screen);
        ASSERT_TRUE(tapped.ok()) << tapped.reason();
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the tap is answered";
        EXPECT_EQ(topScreen(), screen) << "nothing opened";
        ASSERT_FALSE(alert->actions().empty());
        EXPECT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()));
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(topScreen(), screen) << "the screen clicked on stays";
    }
}

TEST_F(BaseScreenTest, TheChatIconOpensTheLiveChatOrTheWayIntoANewOne) {
    answerChatEligibility(true);
    tabs->setSupportTabIndex();
    answerActionList({row("CHAT", "Chat with us", "internal", "CHAT")});
    // The pre-chat form loads its reasons.
    fake->script(content("/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json"),
                 rizirara::testing::Answer::respond(200, R"({"components": [{"ComponentProperties": {"chatReasons": [)"
                                      R"({"code": "BILLING", "title": "My bill", "initialMessage": "My bill"}]}}]})"));
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    // Emptied just before the tap, so the first event in the list belongs to the tap and not to
    // the screen's appearance. The same is done before the second tap below.
    analytics->events.clear();
    EXPECT_TRUE(UIDriver::tapBarButton(icon(*screen, "navBar.chat"), screen));
    loop->runUntilIdle();
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_NE(analytics->events.front().name.find("Chat : Chat Button Clicked"), std::string::npos);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatSurveyViewController>(topScreen()))
        << "a native chat row without a reason runs through the action handler (NAV) to the pre-chat form";
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();

    // With a reason, the pre-chat form opens with it chosen.
    screen->openChatSurvey(std::string("BILLING"));
    loop->runUntilIdle();
    auto survey = std::dynamic_pointer_cast<ChatSurveyViewController>(topScreen());
    ASSERT_TRUE(survey);
    EXPECT_EQ(survey->selectedReasonId(), "BILLING");
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();

    // A live chat: the chat itself, reported as a return to it.
    startChatSession();
    // The chat began after the icons were drawn, so they are drawn again before the tap. The same
    // icon now leads to the chat itself and reports a return instead of a new chat.
    screen->createOverflowIcon(true);
    analytics->events.clear();
    EXPECT_TRUE(UIDriver::tapBarButton(icon(*screen, "navBar.chat"), screen));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatViewController>(topScreen()));
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_NE(analytics->events.front().name.find("Chat : Return to Chat - Icon"), std::string::npos);
}

TEST_F(BaseScreenTest, TheBottomSheetGoesOverTheCurrentScreen) {
    auto screen = push(std::make_shared<PlainScreen>());
    screen->displayBottomSheet();
    loop->runUntilIdle();
    auto sheet = std::dynamic_pointer_cast<BottomSheetViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle(), platform::ViewController::ModalPresentationStyle::overCurrentContext);
}

// --- Campaign ---

TEST_F(BaseScreenTest, ACampaignShowsOnceToAccountsItDoesNotExclude) {
    // The account used in this test is not matched by "B-X" but is matched by "i-r" further down,
    // which makes the difference between asking for the campaign and not asking.
    answerExclusions({"B-X"});
    answerCampaign("spring");
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    auto campaign = std::dynamic_pointer_cast<CampaignViewController>(screen->presentedViewController());
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->aemContent()->components.key, "spring");

    // Closed once (its screen keeps the key): the same campaign never shows again.
    platform::UserDefaults::standard()->setString("campaignKey", "spring");
    screen->dismiss(false);
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController()) << "nor when the screen shows again";
    presenter->getCampaignContent();
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController());

    // An excluded account does not even ask for the campaign.
    forgetCachedAnswers();
    answerExclusions({"i-r"});
    answerCampaign("summer");
    fake->clearRequests();
    presenter->getCampaignContent();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(campaignURL()), 0);
    EXPECT_FALSE(screen->presentedViewController());

    // A screen that never shows campaigns, and a modal screen.
    const nlohmann::json autumn = {{"components", {{{"key", "autumn"}, {"button", "Go"}}}}};
    auto content = std::make_shared<rizirara::CampaignContentEntity>(veltro::Decoder(autumn));
    auto noCampaign = push(std::make_shared<CampaignFreeScreen>());
    noCampaign->showCampaignScreen(content);
    EXPECT_FALSE(noCampaign->presentedViewController());
    auto modal = std::make_shared<PlainScreen>();
    noCampaign->present(platform::NavigationController::make(modal), false);
    loop->runUntilIdle();
    modal->showCampaignScreen(content);
    EXPECT_FALSE(modal->presentedViewController());

    // The first run's pages are never covered by a campaign.
    const std::vector<std::shared_ptr<AppBaseViewController>> firstRun{WhatsNewViewController::makeScene(),
                                                                        LocationPreferenceViewController::makeScene()};
    for (const auto& page : firstRun) {
        SCOPED_TRACE(kindOf(page));
        push(page)->showCampaignScreen(content);
        EXPECT_FALSE(page->presentedViewController());
    }
}

TEST_F(BaseScreenTest, AFailedCampaignIsReportedAndShowsNothing) {
    // An empty exclusion list lets the presenter go on to the campaign request, which is the one
    // meant to fail.
    answerExclusions({});
    fake->script(campaignURL(), rizirara::testing::Answer::respond(500, R"({"errors":[{"code":"DOWN"}]})"));
    analytics->events.clear();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    EXPECT_FALSE(screen->presentedViewController());
    bool reported = false;
    // Looks through the whole list, since the appearance may report other events before or after
    // the failure.
    for (const auto& event : analytics->events) reported |= event.name.find("Campaign Loading Page") != std::string::npos;
    EXPECT_TRUE(reported);
}

// --- Location sharing ---

TEST_F(BaseScreenTest, LocationSharingStopsWhenTheConfigurationTurnsItOffAndAPendingChoiceIsSentAgain) {
    auto defaults = platform::UserDefaults::standard();
    // The starting state is set up before any screen appears: sharing is off in the configuration
    // but still on in the stored preference, and an archived choice waits to be sent.
    ConfigManager::setConfigurationDict({{"veltroLocationSDKstatus", "false"}});
    defaults->setBool("LocationSDKPreference", true);
    auto pending = rizirara::UserPreference(true, std::string("2024-05-02T10:00:00.000Z")).archive();
    ASSERT_TRUE(pending);
    defaults->setData("PendingLocationSDKPreference", *pending);

    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
    // Counts the requests that write, PUT or POST, over the whole test; the list is not cleared in
    // between. The final 1 therefore also confirms that the first screen sent nothing.
    const auto sends = [this] {
        int count = 0;
        for (const auto& request : fake->requests()) count += request.method == "PUT" || request.method == "POST";
        return count;
    };

    // Another application delegate: nothing changes, and nothing is sent.
    AppDelegate::setShared(nullptr);
    push(std::make_shared<PlainScreen>());
    EXPECT_TRUE(defaults->boolForKey("LocationSDKPreference"));
    EXPECT_EQ(sends(), 0);

    // With the real delegate back, the next appearance stops the location SDK once, turns the
    // stored preference off and sends the waiting choice.
    AppDelegate::setShared(delegate);
    push(std::make_shared<PlainScreen>());
    EXPECT_EQ(delegate->locationSDKStops(), 1);
    EXPECT_FALSE(defaults->boolForKey("LocationSDKPreference"));
    EXPECT_EQ(sends(), 1) << "the pending choice goes to the gateway";
}

} // namespace app_base_view_controller_tests
} // namespace veltro::testing
