#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfilePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace my_veltro_profile_tests {

constexpr const char* kProfilePath = "/api/digital/sub/accounts/100000001/subscriptions/{subscriberId}/profile";

// An edit screen this application does not hold yet, by its storyboard's name.
class StandInEditScreen : public AppBaseViewController {
public:
    explicit StandInEditScreen(std::string name) : name(std::move(name)) {}
    std::string name;
};

// The profile hub against the Sandbox, opened as the account tab's "PROFILE"
// action does; the edit screens that do not exist yet are stand-ins.
class MyVeltroProfileTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        for (const char* name : {"EditBillingAddress", "EditEmailID", "SecurityInfo", "ChangePIN", "EditPassword",
                                 "SubscriberAddresses"}) {
            if (platform::Storyboard::named(name)) continue;
            const std::string storyboard = name;
            platform::Storyboard::registerScene(
                storyboard, storyboard, [storyboard] { return std::make_shared<StandInEditScreen>(storyboard); }, true);
        }
    }
    // The account tab's navigation to "PROFILE", run from the tab's root.
    std::shared_ptr<MyVeltroProfileViewController> openHub(const std::string& user) {
        signInUser(user);
        tabs->setSelectedIndex(0);
        loop->runUntilIdle();
        root = topScreen();
        veltroui::ListRowItem::Params fields;
        fields.id = std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::PROFILE);
        fields.action = rizirara::Action::NAV;
        fields.actionURI = fields.id;
        auto item = veltroui::ListRowItem::make(fields);
        EXPECT_TRUE(ActionHandler::execute(item, root));
        loop->runUntilIdle();
        auto hub = std::dynamic_pointer_cast<MyVeltroProfileViewController>(topScreen());
        EXPECT_TRUE(hub) << "the hub is shown";
        return hub;
    }
    // The rows of a build from the hub's loaded profile: title, subtitle, button title.
    struct Row {
        std::string title;
        std::string subtitle;
        std::string button;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> rows(const MyVeltroProfileViewManager& manager) {
        std::vector<Row> shown;
        for (const auto& cell : {manager.billingAddress(), manager.email(), manager.pin(), manager.securityQuestion(),
                                 manager.username(), manager.password(), manager.subscriberAddress()}) {
            if (!cell) continue;
            shown.push_back({cell->titleLabel()->text(), cell->subTitleLabel()->text(),
                             cell->editBtnClicked()->title(platform::ControlState::normal).value_or("")});
        }
        return shown;
    }
    void dismissAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
    }
    int profileLoads() const {
        int n = 0;
        for (const auto& [key, count] : server->counters()) {
            if (key.find("GET") != std::string::npos && key.find("/profile") != std::string::npos) n += count;
        }
        return n;
    }
    // The hub's page views without an error: "Account Profile" in the sub-section "Profile".
    std::size_t hubPageViews() const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto subsection = event.data.find("app.siteSubSection");
            return event.kind == "page" && event.name.ends_with("Account Profile") && subsection != event.data.end() &&
                   subsection->second == "Profile";
        }));
    }
    // The storyboard of an edit screen this application holds.
    static std::string openedStoryboard(const std::shared_ptr<platform::ViewController>& screen) {
        if (std::dynamic_pointer_cast<EditPasswordViewController>(screen)) return EditPasswordViewController::kStoryboard;
        if (std::dynamic_pointer_cast<EditUsernameViewController>(screen)) return EditUsernameViewController::kStoryboard;
        if (std::dynamic_pointer_cast<EditEmailIDViewController>(screen)) return EditEmailIDViewController::kStoryboard;
        if (std::dynamic_pointer_cast<ChangePINViewController>(screen)) return ChangePINViewController::kStoryboard;
        if (std::dynamic_pointer_cast<SecurityInfoViewController>(screen)) return SecurityInfoViewController::kStoryboard;
        return "an unknown screen";
    }
    // owner1's name and password typed on the sign-in screen, then "Sign in".
    void signInOn(const LoginVC& login) {
        ASSERT_TRUE(platform::UIDriver::replaceText(login.usernameField(), "owner1"));
        ASSERT_TRUE(platform::UIDriver::typeText(login.passwordField(), "test-owner1-pass"));
        loop->advance(LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(platform::UIDriver::tapButton(login.loginButton())) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::shared_ptr<platform::ViewController> root;
};

// An owner sees seven rows, a device user five (no PIN, no security
// question); the PIN and password are never readable; the PIN and question
// rows are managed, the others edited.
TEST_F(MyVeltroProfileTest, TheRowsFollowTheRole) {
    const auto t = [](const char* key) { return getLocalizedString(key); };
    const std::string edit = t("AccountPreferences.EditButtonTitle");
    const std::string manage = t("AccountPreferences.ManageButtonTitle");
    const std::string mask = MyVeltroProfileViewManager::kMask;
    struct Case {
        const char* user;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"owner1",
         {t("AccountPreferences.BillingInfoTitle"), t("AccountPreferences.EmailTitle"), t("AccountPreferences.PINTitle"),
          t("AccountPreferences.SecurityQuestionTitle"), t("AccountPreferences.UserNameTitle"),
          t("AccountPreferences.PasswordTitle"), t("Profile.Subscriber.Addresses")}},
        {"device1",
         {t("AccountPreferences.BillingInfoTitle"), t("AccountPreferences.EmailTitle"),
          t("AccountPreferences.UserNameTitle"), t("AccountPreferences.PasswordTitle"), t("Profile.Subscriber.Addresses")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const auto viewsBefore = hubPageViews();
        auto hub = openHub(c.user);
        ASSERT_TRUE(hub);
        EXPECT_EQ(hubPageViews(), viewsBefore + 1) << "one page view of a hub that loaded";
        const auto profile = hub->presenter()->profileInfoEntity();
        ASSERT_TRUE(profile);
        // Spacer, heading, spacer, divider, then each row with its divider, and the closing spacer.
        EXPECT_EQ(hub->stackView()->arrangedSubviews().size(), 4 + 2 * c.titles.size() + 1);
        MyVeltroProfileViewManager manager(hub->presenter());
        manager.build();
        const auto shown = rows(manager);
        std::vector<std::string> titles;
        for (const auto& row : shown) titles.push_back(row.title);
        EXPECT_EQ(titles, c.titles);
        for (const auto& row : shown) {
            const bool managed = row.title == t("AccountPreferences.PINTitle") ||
                                 row.title == t("AccountPreferences.SecurityQuestionTitle");
            EXPECT_EQ(row.button, managed ? manage : edit) << row.title;
        }
        EXPECT_EQ(shown.front().subtitle, MyVeltroProfileViewManager::billingAddressText(hub->presenter()));
        EXPECT_NE(shown.front().subtitle, "");
        const auto& address = shown.front().subtitle;
        EXPECT_TRUE(std::regex_match(address.substr(address.rfind('\n') + 1), std::regex(R"(\d{3}-\d{3}-\d{4})")))
            << "the billing contact's phone reads as a phone number: " << address;
        if (manager.pin()) {
            EXPECT_EQ(manager.pin()->subTitleLabel()->text(), mask);
        }
        // What a row holds is told with its button, the lines of an address as one; a mask is not read out.
        std::string spoken = address;
        for (auto at = spoken.find('\n'); at != std::string::npos; at = spoken.find('\n')) spoken.replace(at, 1, ", ");
        EXPECT_EQ(manager.billingAddress()->editBtnClicked()->accessibilityValue(), spoken);
        EXPECT_EQ(manager.username()->editBtnClicked()->accessibilityValue(),
                  manager.username()->subTitleLabel()->text());
        if (manager.pin()) {
            EXPECT_EQ(manager.pin()->editBtnClicked()->accessibilityValue(), "");
        }
        EXPECT_EQ(manager.password()->editBtnClicked()->accessibilityValue(), "");
        // The profile's first user, whoever is signed in.
        ASSERT_TRUE(profile->usersEntity && profile->usersEntity->primaryUser());
        EXPECT_EQ(manager.username()->subTitleLabel()->text(), profile->usersEntity->primaryUser()->userName.value_or(""));
        const auto password = manager.password()->subTitleLabel()->text();
        EXPECT_TRUE(password.empty() || password == mask) << "never a readable password: " << password;
        hub->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// A user name changed through the hub: the hub loads the profile again when
// it comes back on screen and shows the new name, with one set of rows.
TEST_F(MyVeltroProfileTest, AChangedUserNameShowsOnTheHub) {
    auto hub = openHub("owner1");
    ASSERT_TRUE(hub);
    const auto rowsShown = hub->stackView()->arrangedSubviews().size();
    const int loads = profileLoads();
    MyVeltroProfileViewManager before(hub->presenter());
    before.build();
    ASSERT_TRUE(platform::UIDriver::tapButton(before.username()->editBtnClicked()));
    loop->runUntilIdle();
    auto form = std::dynamic_pointer_cast<EditUsernameViewController>(topScreen());
    ASSERT_TRUE(form);
    auto presenter = form->editUsernamePresenter();
    ASSERT_TRUE(platform::UIDriver::typeText(presenter->usernameValue(), "alex.owner"));
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    EXPECT_EQ(server->requestCount("PUT", "/api/digital/usr/users/u-owner1"), 1);
    dismissAlert();
    ASSERT_EQ(topScreen(), hub);
    EXPECT_GT(profileLoads(), loads) << "the cached profile was dropped and loaded again";
    EXPECT_EQ(hub->stackView()->arrangedSubviews().size(), rowsShown);
    MyVeltroProfileViewManager after(hub->presenter());
    after.build();
    EXPECT_EQ(after.username()->subTitleLabel()->text(), "alex.owner");
}

// Each row's button opens its own screen, once however often it is tapped,
// and nothing when its storyboard gives a screen of another kind.
// The hub lays its rows out anew when it comes back, so each case takes the rows shown.
TEST_F(MyVeltroProfileTest, EachButtonOpensItsScreen) {
    auto hub = openHub("owner1");
    ASSERT_TRUE(hub);
    using Row = std::shared_ptr<ListRowTableViewCell08> (MyVeltroProfileViewManager::*)() const;
    const std::pair<Row, std::string> cases[] = {
        {&MyVeltroProfileViewManager::billingAddress, "EditBillingAddress"},
        {&MyVeltroProfileViewManager::email, "EditEmailID"},
        {&MyVeltroProfileViewManager::pin, "ChangePIN"},
        {&MyVeltroProfileViewManager::securityQuestion, "SecurityInfo"},
        {&MyVeltroProfileViewManager::username, "EditUsername"},
        {&MyVeltroProfileViewManager::password, "EditPassword"},
        {&MyVeltroProfileViewManager::subscriberAddress, "SubscriberAddresses"}};
    for (const auto& [rowOf, storyboard] : cases) {
        SCOPED_TRACE(storyboard);
        MyVeltroProfileViewManager manager(hub->presenter());
        manager.build();
        auto row = (manager.*rowOf)();
        ASSERT_TRUE(row);
        const auto depth = hub->navigationController()->viewControllers().size();
        ASSERT_TRUE(platform::UIDriver::tapButton(row->editBtnClicked()));
        platform::UIDriver::tapButton(row->editBtnClicked());
        loop->runUntilIdle();
        EXPECT_EQ(hub->navigationController()->viewControllers().size(), depth + 1);
        auto opened = topScreen();
        if (auto standIn = std::dynamic_pointer_cast<StandInEditScreen>(opened)) {
            EXPECT_EQ(standIn->name, storyboard);
        } else if (storyboard == "EditPassword") {
            EXPECT_TRUE(std::dynamic_pointer_cast<EditPasswordViewController>(opened));
        } else if (storyboard == "EditBillingAddress") {
            EXPECT_TRUE(std::dynamic_pointer_cast<EditBillingAddressViewController>(opened));
        } else if (storyboard == "SubscriberAddresses") {
            EXPECT_TRUE(std::dynamic_pointer_cast<SubscriberAddressesViewController>(opened));
        } else {
            EXPECT_EQ(openedStoryboard(opened), storyboard);
        }
        hub->navigationController()->popViewController(false);
        loop->runUntilIdle();
        ASSERT_EQ(topScreen(), hub);
    }
    // A screen of another kind under a row's storyboard name is not opened.
    for (const auto& [rowOf, storyboard] : cases) {
        SCOPED_TRACE(storyboard + " of another kind");
        const std::string name = storyboard;
        platform::Storyboard::registerScene(
            name, name, [name] { return std::make_shared<StandInEditScreen>(name); }, true);
        MyVeltroProfileViewManager manager(hub->presenter());
        manager.build();
        auto row = (manager.*rowOf)();
        ASSERT_TRUE(row);
        const auto depth = hub->navigationController()->viewControllers().size();
        EXPECT_TRUE(platform::UIDriver::tapButton(row->editBtnClicked()));
        loop->runUntilIdle();
        ASSERT_EQ(hub->navigationController()->viewControllers().size(), depth) << "a screen of another kind was opened";
    }
}

// The buttons the hub laid out itself, as a person taps them: the hub keeps
// the rows they run through, with nobody else holding them.
TEST_F(MyVeltroProfileTest, TheButtonsTheHubShowsOpenTheirScreens) {
    auto hub = openHub("owner1");
    ASSERT_TRUE(hub);
    const std::string cases[] = {"EditBillingAddress", "EditEmailID", "ChangePIN", "SecurityInfo",
                                 "EditUsername", "EditPassword", "SubscriberAddresses"};
    std::function<void(const std::shared_ptr<platform::View>&, std::vector<std::shared_ptr<platform::Button>>&)>
        collect = [&collect](const std::shared_ptr<platform::View>& view,
                             std::vector<std::shared_ptr<platform::Button>>& found) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view); button && !button->isHidden()) {
                const auto title = button->title(platform::ControlState::normal).value_or("");
                if (title == "AccountPreferences.EditButtonTitle" || title == "AccountPreferences.ManageButtonTitle") {
                    found.push_back(button);
                }
            }
            for (const auto& child : view->subviews()) collect(child, found);
        };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i]);
        std::vector<std::shared_ptr<platform::Button>> buttons;
        collect(hub->view(), buttons);
        ASSERT_EQ(buttons.size(), std::size(cases));
        // Each is told apart by a screen reader: its name says the row's title.
        std::set<std::string> names;
        for (const auto& button : buttons) names.insert(button->accessibilityLabel());
        EXPECT_EQ(names.size(), buttons.size());
        const auto depth = hub->navigationController()->viewControllers().size();
        ASSERT_TRUE(platform::UIDriver::tapButton(buttons[i]));
        buttons.clear();
        loop->runUntilIdle();
        ASSERT_EQ(hub->navigationController()->viewControllers().size(), depth + 1);
        auto opened = topScreen();
        if (auto standIn = std::dynamic_pointer_cast<StandInEditScreen>(opened)) {
            EXPECT_EQ(standIn->name, cases[i]);
        } else if (cases[i] == "EditBillingAddress") {
            EXPECT_TRUE(std::dynamic_pointer_cast<EditBillingAddressViewController>(opened));
        } else if (cases[i] == "SubscriberAddresses") {
            EXPECT_TRUE(std::dynamic_pointer_cast<SubscriberAddressesViewController>(opened));
        } else {
            EXPECT_EQ(openedStoryboard(opened), cases[i]);
        }
        hub->navigationController()->popViewController(false);
        loop->runUntilIdle();
        ASSERT_EQ(topScreen(), hub);
    }
}

// The loading screen shows only while the profile comes from the network: a
// profile still in the cache lays the rows out at once. Between a load's start
// and its answer the hub holds neither a profile nor an error.
TEST_F(MyVeltroProfileTest, OnlyAProfileFromTheNetworkShowsTheLoadingScreen) {
    auto hub = openHub("owner1");
    ASSERT_TRUE(hub);
    auto presenter = hub->presenter();
    const auto views = hubPageViews();

    presenter->presentScene();
    auto status = presenter->statusController();
    EXPECT_FALSE(status && status->isShown()) << "a cached profile";
    loop->runUntilIdle();
    EXPECT_TRUE(presenter->profileInfoEntity());
    EXPECT_EQ(hubPageViews(), views + 1);

    forgetCachedAnswers();
    presenter->presentScene();
    EXPECT_FALSE(presenter->profileInfoEntity());
    EXPECT_FALSE(presenter->errorEntity());
    status = presenter->statusController();
    ASSERT_TRUE(status && status->isShown()) << "a profile from the network";
    EXPECT_EQ(status->message(), getLocalizedString("Usage.Processing"));
    loop->runUntilIdle();
    EXPECT_FALSE(status->isShown());
    EXPECT_TRUE(presenter->profileInfoEntity());
    EXPECT_EQ(hubPageViews(), views + 2);
}

// A hub outside a navigation controller opens nothing from its buttons.
TEST_F(MyVeltroProfileTest, AHubWithoutANavigationControllerOpensNothing) {
    auto hub = openHub("owner1");
    ASSERT_TRUE(hub);
    auto presenter = hub->presenter();
    auto loose = std::dynamic_pointer_cast<MyVeltroProfileViewController>(
        Utils::getStoryboardInitialViewController(MyVeltroProfileViewController::kStoryboard));
    ASSERT_TRUE(loose);
    // The loose hub's presenter, with the screen it belongs to but no stack around it.
    auto loosePresenter = loose->presenter();
    ASSERT_TRUE(loosePresenter);
    ASSERT_FALSE(loose->navigationController());
    const auto depth = hub->navigationController()->viewControllers().size();
    for (auto action : {&MyVeltroProfilePresenter::editBillingInfoButtonClicked,
                        &MyVeltroProfilePresenter::editEmailButtonClicked,
                        &MyVeltroProfilePresenter::editSecurityQuestionButtonClicked,
                        &MyVeltroProfilePresenter::editPinButtonClicked,
                        &MyVeltroProfilePresenter::editUsernameButtonClicked,
                        &MyVeltroProfilePresenter::editPasswordButtonClicked,
                        &MyVeltroProfilePresenter::manageSubscriberAddresses}) {
        ((*loosePresenter).*action)();
        loop->runUntilIdle();
        EXPECT_EQ(hub->navigationController()->viewControllers().size(), depth);
        EXPECT_EQ(topScreen(), hub);
        EXPECT_FALSE(loose->presentedViewController());
    }
}

// A failed load shows the error, reports it and leaves the hub once the error is dismissed.
TEST_F(MyVeltroProfileTest, AFailedLoadShowsTheErrorAndLeaves) {
    signInUser("owner1");
    forgetCachedAnswers();
    server->addFault({"GET", kProfilePath, 500});
    tabs->setSelectedIndex(0);
    loop->runUntilIdle();
    const auto below = topScreen();
    auto hub = std::dynamic_pointer_cast<MyVeltroProfileViewController>(
        Utils::getStoryboardInitialViewController(MyVeltroProfileViewController::kStoryboard));
    ASSERT_TRUE(hub);
    push(hub);
    loop->runUntilIdle();
    EXPECT_TRUE(hub->stackView()->arrangedSubviews().empty());
    EXPECT_TRUE(hub->presenter()->errorEntity());
    EXPECT_EQ(hubPageViews(), 0u) << "a hub that did not load is reported only with its error";
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    bool reported = false;
    for (const auto& event : analytics->events) {
        const auto page = event.data.find("app.channelPageName");
        if (event.name.ends_with("Error") && page != event.data.end() &&
            page->second.find("Account Profile") != std::string::npos) {
            reported = true;
        }
    }
    EXPECT_TRUE(reported);
}

// Whoever holds the phone with no one signed in meets the sign-in screen
// first, whether the content's row asks for a sign-in or not: the account's
// "Your profile" row (which does not) from the action handler, and a link to
// the profile through the deep-link router. Back from it opens nothing and
// loads nothing; signed in there, the hub opens where it was asked for.
TEST_F(MyVeltroProfileTest, SignedOutTheProfileRowAndALinkAskForASignInFirst) {
    tabs->setSelectedIndex(0);
    loop->runUntilIdle();
    root = topScreen();
    ASSERT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    const std::function<void()> roads[] = {
        [this] {
            veltroui::ListRowItem::Params row{.id = "profile", .action = rizirara::Action::NAV,
                                              .actionURI = std::string("/account/profile")};
            EXPECT_TRUE(ActionHandler::execute(veltroui::ListRowItem::make(row), root));
        },
        [] { EXPECT_TRUE(DeepLinkHandler::handleDeepLinking("https://www.veltro.example/account/profile")); },
    };
    for (const auto& road : roads) {
        road();
        loop->runUntilIdle();
        auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
        ASSERT_TRUE(login) << "the sign-in screen, not " << (topScreen() ? topScreen()->className() : "nothing");
        login->navigationController()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), root);
    }
    EXPECT_EQ(profileLoads(), 0) << "nothing of the profile was asked for";

    roads[0]();
    loop->runUntilIdle();
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login);
    signInOn(*login);
    ASSERT_TRUE(std::dynamic_pointer_cast<MyVeltroProfileViewController>(topScreen()));
    const auto& stack = selectedStack()->viewControllers();
    EXPECT_EQ(stack.size(), 2u) << "the hub over the tab's first screen, the sign-in gone";
    EXPECT_EQ(profileLoads(), 1);
}

// A hub still on screen when the sign-in has ended (the session ran out, or
// ended elsewhere): each of its edits asks for the sign-in again instead of
// opening. Back from it, the hub loads again, is refused and leaves once the
// refusal is dismissed; signed in there instead, the edit opens.
TEST_F(MyVeltroProfileTest, EachEditOfAHubWhoseSignInEndedAsksForItAgain) {
    using Row = std::shared_ptr<ListRowTableViewCell08> (MyVeltroProfileViewManager::*)() const;
    const Row rows[] = {&MyVeltroProfileViewManager::billingAddress, &MyVeltroProfileViewManager::email,
                        &MyVeltroProfileViewManager::pin,            &MyVeltroProfileViewManager::securityQuestion,
                        &MyVeltroProfileViewManager::username,       &MyVeltroProfileViewManager::password,
                        &MyVeltroProfileViewManager::subscriberAddress};
    const auto tapOnAHubLeftOpen = [this](Row rowOf) -> std::shared_ptr<LoginVC> {
        auto hub = openHub("owner1");
        if (!hub) return nullptr;
        MyVeltroProfileViewManager manager(hub->presenter());
        manager.build();
        auto row = (manager.*rowOf)();
        EXPECT_TRUE(row);
        if (!row) return nullptr;
        SCOPED_TRACE(row->titleLabel()->text());
        SessionRepository::sharedInstance()->invalidateSession("LOGIN");
        EXPECT_TRUE(platform::UIDriver::tapButton(row->editBtnClicked())) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
        EXPECT_TRUE(login) << "the sign-in screen, not " << (topScreen() ? topScreen()->className() : "nothing");
        return login;
    };
    for (const auto& rowOf : rows) {
        auto login = tapOnAHubLeftOpen(rowOf);
        ASSERT_TRUE(login);
        const auto loads = profileLoads();
        login->navigationController()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(profileLoads(), loads) << "the refused load sends nothing";
        dismissAlert();
        EXPECT_EQ(topScreen(), root) << "the hub left";
    }
    auto login = tapOnAHubLeftOpen(&MyVeltroProfileViewManager::password);
    ASSERT_TRUE(login);
    signInOn(*login);
    EXPECT_TRUE(std::dynamic_pointer_cast<EditPasswordViewController>(topScreen()));
    EXPECT_FALSE(std::dynamic_pointer_cast<LoginVC>(selectedStack()->viewControllers()[1]));
}

// The billing address row: a second line is shown only when it holds
// something, so that an address saved with an empty one reads without a gap
// (on screen and to a screen reader, "ST , INDIANAPOLIS").
TEST(MyVeltroProfileBillingAddress, ReadsAsTheRowShowsIt) {
    struct Case {
        std::optional<std::string> second;
        std::string shown;
    };
    const Case cases[] = {
        {std::nullopt, "200 E Washington St\nIndianapolis, IN 46204\n555-555-0100"},
        {"", "200 E Washington St\nIndianapolis, IN 46204\n555-555-0100"},
        {"  ", "200 E Washington St\nIndianapolis, IN 46204\n555-555-0100"},
        {"Apt 4", "200 E Washington St Apt 4\nIndianapolis, IN 46204\n555-555-0100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.value_or("(none)"));
        auto address = std::make_shared<rizirara::BillingAddressEntity>(std::nullopt, "200 E Washington St", c.second,
                                                                        "Indianapolis", std::nullopt, "IN", "46204");
        const rizirara::BillingContactEntity contact("c-1", "Alex", "Rivera", address, "5555550100", false);
        EXPECT_EQ(MyVeltroProfileViewManager::billingAddressText(contact), c.shown);
    }
    const rizirara::BillingContactEntity none("c-1", "Alex", "Rivera", nullptr, "5555550100", false);
    EXPECT_EQ(MyVeltroProfileViewManager::billingAddressText(none), "");
}

} // namespace my_veltro_profile_tests
} // namespace veltro::testing
