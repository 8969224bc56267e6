#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardTestSupport.hpp"

namespace veltro::testing {
namespace dashboard_presenter_tests {

using Cards = std::vector<std::shared_ptr<veltroui::CardView>>;

class DashboardPresenterTest : public DashboardScreenTest {
protected:
    std::shared_ptr<ErrorEntity> failure(const std::string& code) {
        return std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM, code);
    }
    bool refreshViewShown() const {
        return presenter->refreshView() && presenter->refreshView()->superview();
    }
    int pageViews() const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.ends_with("Account");
        return count;
    }
    std::optional<std::string> loadMoreTap() {
        auto card = presenter->loadallDevicesButton();
        if (!card || card->gestureRecognizers().empty()) return std::nullopt;
        card->gestureRecognizers().front()->fire();
        loop->runUntilIdle();
        return card->titleLabel()->text();
    }
    // An account holder signed in whose record, with `firstName`, the
    // response cache holds (the user list names the account).
    void cacheTheAccountHolder(const std::string& firstName) {
        const nlohmann::json users = nlohmann::json::array(
            {{{"id", "u-1"},
              {"accountSecurityContexts", {{{"accountId", kAccount}, {"role", "ACCOUNT_OWNER"}, {"primary", true}}}}}});
        fake->script(gateway("/api/digital/usr/users"), rizirara::testing::Answer::respond(200, users.dump()));
        fake->script(accountURL(), rizirara::testing::Answer::respond(
                                       200, nlohmann::json{{"id", kAccount}, {"type", "I"}, {"subtype", "R"}, {"firstName", firstName}}.dump()));
        rizirara::AccountsInteractor().getCurrentAccount([](auto) {}, [](auto) {},
                                                         [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
    }
    std::string accountURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount); }
    // An account holder of one line signed in, the record with `firstName`
    // cached, and the page's greeting texts.
    void greetTheAccountHolder(const std::string& firstName) {
        std::ofstream(resources / "Localizable_en.json")
            << R"({"Dashboard.DUPersonalizedTitle": "My account", "Dashboard.AOPersonalizedTitle": "Hi, %@"})";
        forgetCachedAnswers();
        useRole(AccountRoleType::account_owner);
        answerLines(1);
        answerContent({});
        cacheTheAccountHolder(firstName);
    }
};

// An owner's page from the top: the headers, the bill card, the current
// line's card and, with more than one line, the load-more card; the content
// items switch the header buttons and the family-line card on by role.
TEST_F(DashboardPresenterTest, AnOwnerSeesTheBillTheCurrentLineAndTheLoadMoreCard) {
    answerLines(3);
    answerContent({contentItem("VIEW_BILL_BTN", "View bill", {"ACCOUNT_OWNER"}),
                   contentItem("ADD_DEVICE_BTN", "Add", {"DEVICE_USER"})});
    open();
    ASSERT_EQ(presenter->lines.size(), 1u);
    EXPECT_EQ(lines().requests, (std::vector<bool>{true})) << "the current line only";
    answerCards("bill", {"line S1"});
    EXPECT_EQ(page(), (std::vector<std::string>{"# Dashboard.Yourbill", "bill", "# Dashboard.Yourdevices", "line S1",
                                                "<load more>"}));
    auto stack = screen->stackView();
    auto billHeader = std::dynamic_pointer_cast<LabelButtonView>(stack->arrangedSubviews()[1]);
    auto devicesHeader = std::dynamic_pointer_cast<LabelButtonView>(stack->arrangedSubviews()[4]);
    ASSERT_TRUE(billHeader && devicesHeader);
    EXPECT_FALSE(billHeader->button()->isHidden());
    EXPECT_EQ(billHeader->button()->title(platform::ControlState::normal), "View bill");
    EXPECT_TRUE(devicesHeader->button()->isHidden()) << "the add-a-device item is for device users only";
    EXPECT_EQ(pageViews(), 1);
    EXPECT_FALSE(refreshViewShown());
}

// A header button shows the image its content item names only when the
// application holds that image; a name it does not hold leaves no image.
TEST_F(DashboardPresenterTest, AHeaderButtonShowsOnlyAnImageTheApplicationHolds) {
    std::filesystem::create_directories(resources / "Images");
    std::ofstream(resources / "Images" / "bill-icon.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    nlohmann::json bill = contentItem("VIEW_BILL_BTN", "View bill", {"ACCOUNT_OWNER"});
    bill["icon"] = "bill-icon";
    nlohmann::json add = contentItem("ADD_DEVICE_BTN", "Add", {"ACCOUNT_OWNER"});
    add["icon"] = "no-such-icon";
    answerLines(1);
    answerContent({bill, add});
    open();
    answerCards("bill", {"line S1"});
    auto stack = screen->stackView();
    auto billHeader = std::dynamic_pointer_cast<LabelButtonView>(stack->arrangedSubviews()[1]);
    auto devicesHeader = std::dynamic_pointer_cast<LabelButtonView>(stack->arrangedSubviews()[4]);
    ASSERT_TRUE(billHeader && devicesHeader);
    EXPECT_EQ(billHeader->button()->image(platform::ControlState::normal), platform::Image::named("bill-icon"));
    EXPECT_FALSE(devicesHeader->button()->isHidden());
    EXPECT_EQ(devicesHeader->button()->image(platform::ControlState::normal), std::nullopt);
}

// The load-more card appears only for a role other than device user on an
// account with more than one line.
TEST_F(DashboardPresenterTest, TheLoadMoreCardDependsOnTheRoleAndTheNumberOfLines) {
    struct Case {
        AccountRoleType role;
        int lines;
        bool loadMore;
    };
    for (const Case& c : {Case{AccountRoleType::device_user, 3, false}, Case{AccountRoleType::account_authorized, 2, true},
                          Case{AccountRoleType::account_owner, 1, false}}) {
        forgetCachedAnswers();
        useRole(c.role);
        answerLines(c.lines);
        answerContent({});
        open();
        answerCards("bill", {"line"});
        EXPECT_EQ(presenter->loadallDevicesButton() != nullptr, c.loadMore) << c.lines << " lines";
        EXPECT_EQ(page().back() == "<load more>", c.loadMore) << c.lines << " lines";
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Load more: the failure shows on the card and leaves the page; a second tap
// that succeeds lays out every line's card and no load-more card, and every
// later load asks for all of them.
TEST_F(DashboardPresenterTest, LoadMoreFailsOnTheCardThenShowsEveryLineFromThenOn) {
    answerLines(3);
    answerContent({});
    open();
    answerCards("bill", {"line S1"});
    const auto pageBefore = page();
    analytics->events.clear();

    ASSERT_TRUE(loadMoreTap());
    EXPECT_EQ(lines().requests, (std::vector<bool>{true, false}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_TRUE(analytics->events[0].name.ends_with(": View My Other Devices")) << analytics->events[0].name;
    EXPECT_EQ(analytics->events[0].data.at("app.widgetInteraction"), "View My Other Devices");
    lines().answer(failure("LINES"));
    loop->runUntilIdle();
    EXPECT_EQ(page(), pageBefore);
    EXPECT_FALSE(presenter->loadedAllDevices());
    auto card = presenter->loadallDevicesButton();
    EXPECT_EQ(card->titleLabel()->text(), "Dashboard.LoadMoreDevicesDashboard.LoadDevicesError");
    EXPECT_EQ(card->imageView()->image()->name, "validation-error");
    const auto& runs = card->titleLabel()->attributedText()->runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].attributes.foregroundColor, veltroui::Colors::appRedColor());

    loadMoreTap();
    lines().answer(Cards{dashboardCard("line S1"), dashboardCard("line S2"), dashboardCard("line S3")});
    loop->runUntilIdle();
    EXPECT_TRUE(presenter->loadedAllDevices());
    EXPECT_EQ(page(), (std::vector<std::string>{"# Dashboard.Yourbill", "bill", "# Dashboard.Yourdevices", "line S1",
                                                "line S2", "line S3"}));
    EXPECT_EQ(pageViews(), 0) << "the rebuild reports no page view";

    // The tab shows again: all lines are asked for at once.
    presenter->presentScene();
    loop->runUntilIdle();
    EXPECT_EQ(lines().requests, (std::vector<bool>{false}));
    answerCards("bill 2", {"line S1", "line S2", "line S3"});
    EXPECT_EQ(page().back(), "line S3");
}

// Once every line is shown, a later load whose line cards fail shows no page
// without lines: the refresh view covers it, and its retry shows every line.
TEST_F(DashboardPresenterTest, OnceEveryLineIsShownTheirFailureBlocksThePageUntilTheRetry) {
    answerLines(3);
    answerContent({});
    open();
    answerCards("bill", {"line S1"});
    ASSERT_TRUE(loadMoreTap());
    lines().answer(Cards{dashboardCard("line S1"), dashboardCard("line S2"), dashboardCard("line S3")});
    loop->runUntilIdle();
    ASSERT_TRUE(presenter->loadedAllDevices());

    presenter->presentScene();
    loop->runUntilIdle();
    bill().answer(dashboardCard("bill 2"));
    lines().answer(failure("LINES"));
    loop->runUntilIdle();
    EXPECT_TRUE(refreshViewShown()) << "the page is not shown without its lines";

    presenter->presentScene();
    loop->runUntilIdle();
    answerCards("bill 3", {"line S1", "line S2", "line S3"});
    EXPECT_FALSE(refreshViewShown());
    EXPECT_EQ(page(), (std::vector<std::string>{"# Dashboard.Yourbill", "bill 3", "# Dashboard.Yourdevices", "line S1",
                                                "line S2", "line S3"}));
}

// After the tab showed again (a line switch, a return), the answers of the
// older load reach nothing: not the page, not the fields, not the error slot.
TEST_F(DashboardPresenterTest, LateAnswersOfAnOlderLoadNeverReachThePage) {
    answerLines(2);
    answerContent({});
    open();
    auto oldBill = presenter->bills.back();
    auto oldLines = presenter->lines.back();

    presenter->presentScene();
    loop->runUntilIdle();
    ASSERT_NE(presenter->bills.back(), oldBill);
    oldBill->answer(failure("OLD"));
    oldLines->answer(Cards{dashboardCard("old line")});
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->billingCardError());
    EXPECT_FALSE(presenter->subscriberCard());
    EXPECT_FALSE(refreshViewShown());

    answerCards("new bill", {"new line"});
    EXPECT_EQ(page(), (std::vector<std::string>{"# Dashboard.Yourbill", "new bill", "# Dashboard.Yourdevices",
                                                "new line", "<load more>"}));

    // A load-more of the page before: its cards never replace the page.
    loadMoreTap();
    auto loadMoreManager = presenter->lines.back();
    presenter->presentScene();
    loop->runUntilIdle();
    loadMoreManager->answer(Cards{dashboardCard("old 1"), dashboardCard("old 2")});
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->loadedAllDevices());
    answerCards("bill 3", {"line 3"});
    EXPECT_EQ(page()[3], "line 3");
}

// A blocking failure covers the page with the refresh view, the line list's
// before the bill card's; the retry loads the whole page and takes it away.
TEST_F(DashboardPresenterTest, ABlockingFailureShowsTheRefreshViewAndTheRetryBuildsThePage) {
    failLines();
    answerContent({});
    open();
    answerCards("bill", {"line"});
    EXPECT_TRUE(refreshViewShown());
    EXPECT_TRUE(page().empty());
    EXPECT_TRUE(presenter->errorEntity());

    answerLines(1);
    presenter->presentScene();
    loop->runUntilIdle();
    EXPECT_FALSE(refreshViewShown());
    bill().answer(failure("BILL"));
    lines().answer(Cards{dashboardCard("line")});
    loop->runUntilIdle();
    EXPECT_TRUE(refreshViewShown()) << "a bill card failure blocks the page too";
    EXPECT_TRUE(page().empty());

    presenter->presentScene();
    loop->runUntilIdle();
    answerCards("bill", {"line"});
    EXPECT_FALSE(refreshViewShown());
    EXPECT_EQ(page().size(), 4u);
}

// When the line card and the bill card both fail, the line card's error is
// the one handled: a maintenance answer of either is seen only when it is the
// line card's.
TEST_F(DashboardPresenterTest, ALineFailureIsHandledBeforeABillCardFailure) {
    struct Case {
        const char* name;
        bool lineIsMaintenance;
    };
    for (const auto& c : {Case{"the line card under maintenance", true}, Case{"the bill card under maintenance", false}}) {
        SCOPED_TRACE(c.name);
        const auto maintenance = std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM, "999", "Back at 2 am");
        answerLines(1);
        answerContent({});
        open();
        bill().answer(c.lineIsMaintenance ? failure("BILL") : maintenance);
        lines().answer(c.lineIsMaintenance ? maintenance : failure("LINE"));
        loop->runUntilIdle();
        EXPECT_TRUE(page().empty());
        const auto emergency = std::dynamic_pointer_cast<EmergencyMessageViewController>(root->presentedViewController());
        EXPECT_EQ(static_cast<bool>(emergency), c.lineIsMaintenance);
        EXPECT_EQ(refreshViewShown(), !c.lineIsMaintenance);
        if (emergency) {
            emergency->dismiss(false);
            loop->runUntilIdle();
        }
    }
}

// Without account data nothing loads and the refresh view covers the page.
TEST_F(DashboardPresenterTest, NoAccountDataLoadsNothing) {
    // The device session without its account data.
    const auto held = SessionRepository::sharedInstance();
    auto bare = std::make_shared<SessionRepository>(nullptr);
    bare->setMAGSession(*held->getMAGSession());
    SessionRepository::setSharedInstance(bare);
    answerLines(1);
    answerContent({});
    open();
    EXPECT_TRUE(presenter->lines.empty()) << "no load was started";
    EXPECT_TRUE(refreshViewShown());
    SessionRepository::setSharedInstance(held);
}

// The title: the device-user text at once; an owner's first name from the
// cached account record, shortened from 10 characters on; nothing is asked
// of the network for it.
TEST_F(DashboardPresenterTest, TheTitleCarriesTheCachedFirstName) {
    struct Case {
        AccountRoleType role;
        std::optional<std::string> firstName;
        std::string title;
    };
    std::ofstream(resources / "Localizable_en.json")
        << R"({"Dashboard.DUPersonalizedTitle": "My account", "Dashboard.AOPersonalizedTitle": "Hi, %@"})";
    const std::string accountURL = this->accountURL();
    for (const Case& c : {Case{AccountRoleType::device_user, "Alexandrina", "My account"},
                          Case{AccountRoleType::account_owner, "Christina", "Hi, Christina"},
                          Case{AccountRoleType::account_owner, "Maximiliano", "Hi, Maximi..."},
                          Case{AccountRoleType::account_owner, std::nullopt, "My account"}}) {
        forgetCachedAnswers();
        useRole(c.role);
        answerLines(1);
        answerContent({});
        if (c.firstName) cacheTheAccountHolder(*c.firstName);
        fake->clearRequests();
        open();
        EXPECT_EQ(screen->personalizedTitle(), c.title);
        for (const auto& request : fake->requests()) EXPECT_NE(request.url, accountURL);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// A change of the user name (as of the e-mail or the password) drops the
// cached user list; the title still finds the account holder's first name in
// the cached record of the signed-in account, without asking the network.
TEST_F(DashboardPresenterTest, TheTitleKeepsTheFirstNameAfterTheUserNameChanges) {
    signIn();  // only the person signed in changes their user name
    const std::string accountURL = this->accountURL();
    greetTheAccountHolder("Christina");
    const auto run = [](std::function<void()> work) { work(); };

    fake->script(gateway("/api/digital/usr/users/u-1"), rizirara::testing::Answer::respond(200, "{}"));
    auto user = rizirara::UserEntity::fromData({{"id", "u-1"}, {"username", "christina.b"}});
    bool saved = false;
    rizirara::UsersInteractor().updateUsername(user, [&saved] { saved = true; }, [](auto) {}, run);
    loop->runUntilIdle();
    ASSERT_TRUE(saved);

    fake->clearRequests();
    open();
    EXPECT_EQ(screen->personalizedTitle(), "Hi, Christina");
    for (const auto& request : fake->requests()) EXPECT_NE(request.url, accountURL);
}

// The account's cached record ages out while the person is still signed in:
// the page that comes back keeps greeting the account holder by name (it
// never asks the network for the record), and a device user signed in on the
// same page is not greeted by that name.
TEST_F(DashboardPresenterTest, TheGreetingStaysOnceTheCachedRecordAgesOut) {
    const std::string accountURL = this->accountURL();
    greetTheAccountHolder("Rosalind");
    open();
    ASSERT_EQ(screen->personalizedTitle(), "Hi, Rosalind");

    forgetCachedAnswers();
    answerLines(1);
    answerContent({});
    fake->clearRequests();
    presenter->presentScene();
    loop->runUntilIdle();
    EXPECT_EQ(screen->personalizedTitle(), "Hi, Rosalind");
    for (const auto& request : fake->requests()) EXPECT_NE(request.url, accountURL);

    useRole(AccountRoleType::device_user);
    presenter->presentScene();
    loop->runUntilIdle();
    EXPECT_EQ(screen->personalizedTitle(), "My account");
}

// The content items behind the page's controls: the first with the id whose
// roles name the user's role; an item without a list of roles never counts.
TEST_F(DashboardPresenterTest, ContentItemsAreChosenByIdAndRole) {
    answerLines(1);
    nlohmann::json noRoles = row("VIEW_BILL_BTN", "No roles", "internal", "/bill");
    answerContent({noRoles, contentItem("VIEW_BILL_BTN", "First", {"DEVICE_USER", "ACCOUNT_OWNER"}),
                   contentItem("VIEW_BILL_BTN", "Second", {"ACCOUNT_OWNER"}),
                   contentItem("ADD_FAMILY_BTN", "Family", {"DEVICE_USER"}),
                   contentItem("ADD_DEVICE_BTN", "Add", {"ACCOUNT_OWNER"})});
    open();
    answerCards("bill", {"line"});
    ASSERT_TRUE(presenter->getViewBillItem());
    EXPECT_EQ(presenter->getViewBillItem()->itemTitle, "First");
    ASSERT_TRUE(presenter->getAddDeviceHeaderItem());
    EXPECT_EQ(presenter->getAddDeviceHeaderItem()->itemTitle, "Add");
    EXPECT_FALSE(presenter->getAddFamilyItem());

    // A device user gets the family line and no add-a-device button.
    useRole(AccountRoleType::device_user);
    presenter->presentScene();
    loop->runUntilIdle();
    answerCards("bill", {"line"});
    EXPECT_EQ(presenter->getAddFamilyItem()->itemTitle, "Family");
    EXPECT_FALSE(presenter->getAddDeviceHeaderItem());
    EXPECT_EQ(page().back(), "<card>") << "the family-line card closes the page";
    // The item names no picture: the card shows the savings icon.
    std::vector<std::string> pictures;
    std::function<void(const platform::View&)> collect = [&](const platform::View& view) {
        if (auto* image = dynamic_cast<const platform::ImageView*>(&view); image && image->image()) {
            pictures.push_back(image->image()->name);
        }
        for (const auto& inside : view.subviews()) collect(*inside);
    };
    collect(*screen->stackView()->arrangedSubviews().back());
    std::string shown;
    for (const auto& name : pictures) shown += "[" + name + "]";
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "ic_save_money_icon"), pictures.end()) << shown;
}

// View bill runs the content item's action; the family-line card and the
// add-a-device button lead to the same place; while the reservation programme
// is live that place is its reservation item, with a fresh add-a-line session.
TEST_F(DashboardPresenterTest, TheTapsRunTheirContentItems) {
    answerLines(1);
    nlohmann::json bill = contentItem("VIEW_BILL_BTN", "View bill", {"ACCOUNT_OWNER"});
    bill["actionUri"] = "BillTarget";
    nlohmann::json ready = contentItem("GET_READY_UPGRADE", "Get ready", {"ACCOUNT_OWNER"});
    ready["actionUri"] = "ReadyTarget";
    for (const char* name : {"BillTarget", "ReadyTarget"}) {
        platform::Storyboard::registerScene(
            name, name,
            [name] {
                auto target = std::make_shared<AppBaseViewController>();
                target->setTitle(std::string(name));
                return target;
            },
            true);
    }
    answerContent({bill, ready, contentItem("ADD_FAMILY_BTN", "Add a family line", {"ACCOUNT_OWNER"})});
    open();
    answerCards("bill", {"line"});
    auto billHeader = std::dynamic_pointer_cast<LabelButtonView>(screen->stackView()->arrangedSubviews()[1]);
    ASSERT_TRUE(billHeader);
    billHeader->button()->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController()->title(), "BillTarget");
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    ConfigManager::setConfigurationDict({{"quorvel_live", "true"}});
    rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
    auto family = std::dynamic_pointer_cast<veltroui::CardView>(screen->stackView()->arrangedSubviews().back());
    ASSERT_TRUE(family);
    family->gestureRecognizers().front()->fire();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController()->title(), "ReadyTarget");
    EXPECT_FALSE(rizirara::ShoppingEntity::shared()->deviceType());
    EXPECT_EQ(rizirara::ShoppingEntity::shared()->flow, rizirara::ShoppingEntity::Flow::grossAdd);
}

// The reservation item cannot be found: an internal error is shown and the
// Dashboard stays.
TEST_F(DashboardPresenterTest, AMissingReservationItemShowsAnError) {
    answerLines(1);
    answerContent({});
    open();
    answerCards("bill", {"line"});
    ConfigManager::setConfigurationDict({{"quorvel_live", "true"}});
    presenter->addNewDeviceTapped();
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert());
    EXPECT_EQ(selectedStack()->topViewController(), screen);
}

// The page view: no bill data means no automatic payment, no message, and a
// line without contracts reports "No Contract" and no month counts.
TEST_F(DashboardPresenterTest, ThePageViewWithoutBillDataOrContracts) {
    answerLines(1);
    answerContent({});
    open();
    analytics->events.clear();
    answerCards("bill", {"line"});
    ASSERT_EQ(pageViews(), 1);
    const auto& data = analytics->events.back().data;
    EXPECT_EQ(data.at("app.autopay"), "false");
    EXPECT_EQ(data.count("app.message"), 0u);
    EXPECT_EQ(data.at("app.agreementContractType"), "No Contract");
    EXPECT_EQ(data.count("app.timeRemainingInMonths"), 0u);
}

// While the reservation programme applies to the account, the line cards
// come from the reservation manager; the next load asks again.
TEST_F(DashboardPresenterTest, TheReservationProgrammePicksTheLineCardManagerAtEveryLoad) {
    answerLines(1);
    answerContent({});
    ConfigManager::setConfigurationDict({{"quorvel_live", "true"}});
    open();
    EXPECT_EQ(presenter->reservationLive, (std::vector<bool>{false, true}));
    answerCards("bill", {"line"});
    ConfigManager::setConfigurationDict(nlohmann::json::object());
    presenter->presentScene();
    loop->runUntilIdle();
    EXPECT_EQ(presenter->reservationLive, (std::vector<bool>{false, true, false}));
}

// Outside the reservation programme add-a-device opens the sheet; the kind
// picked there runs the add-a-line item with the shop filtered to that kind,
// the same item for every kind; without the item an error shows.
TEST_F(DashboardPresenterTest, AddADeviceOpensTheSheetAndThePickRunsTheAddALineItem) {
    answerLines(1);
    nlohmann::json addALine = contentItem("AAL", "Add a line", {"ACCOUNT_OWNER"});
    addALine["actionUri"] = "AddLineTarget";
    answerContent({addALine});
    platform::Storyboard::registerScene(
        "AddLineTarget", "AddLineTarget",
        [] {
            auto target = std::make_shared<AppBaseViewController>();
            target->setTitle(std::string("AddLineTarget"));
            return target;
        },
        true);
    open();
    answerCards("bill", {"line"});

    presenter->addNewDeviceTapped();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionController>(screen->presentedViewController())) << "the sheet";
    screen->dismiss(false);
    loop->runUntilIdle();

    for (auto kind : {rizirara::ShoppingEntity::DeviceType::tablets, rizirara::ShoppingEntity::DeviceType::watch}) {
        presenter->newDeviceSelected(std::make_shared<AddDeviceViewModel>("/icon.png", "Kind", kind));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->topViewController()->title(), "AddLineTarget");
        EXPECT_EQ(rizirara::ShoppingEntity::shared()->deviceType(), kind);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }

    forgetCachedAnswers();
    answerContent({});
    presenter->newDeviceSelected(
        std::make_shared<AddDeviceViewModel>("/icon.png", "Kind", rizirara::ShoppingEntity::DeviceType::phones));
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert()) << "the add-a-line item could not be found";
}

} // namespace dashboard_presenter_tests
} // namespace veltro::testing
