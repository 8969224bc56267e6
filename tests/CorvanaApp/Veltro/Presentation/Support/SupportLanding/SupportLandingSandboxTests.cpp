#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportCollectionViewCell.hpp"
#include <algorithm>

#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroUICommon/Items/DataManager.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace support_landing_sandbox_tests {

using platform::UIDriver;

constexpr int kSupportTab = 4;
constexpr const char* kLine = "SUB-100000001-01";

// One section of a shown list: its heading and its rows' ids.
using ShownSection = std::pair<std::string, std::vector<std::string>>;

// The Support tab of account 100000001 against the Sandbox's one world: its
// phone has device protection (the tech rows) and the account may chat and
// ask for a call back.
class SupportLandingSandbox : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        useTheApplicationsEnglishTexts();
        signInUser("owner1");
        rebuildTabs();
    }
    void TearDown() override {
        rizirara::ChatInteractorImpl().killChatSession();
        SandboxScreenTest::TearDown();
    }

    std::shared_ptr<SupportLandingViewController> openSupportTab() {
        tabs->setSelectedIndex(kSupportTab);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<SupportLandingViewController>(selectedStack()->viewControllers().front());
    }
    static std::vector<ShownSection> shown(const std::shared_ptr<ListRowTableViewManager>& manager) {
        std::vector<ShownSection> sections;
        if (!manager || !manager->dataManager()) return sections;
        const auto& data = manager->dataManager();
        for (const auto& section : data->sections()) {
            std::vector<std::string> ids;
            for (const auto& item : section.items) ids.push_back(item->id);
            sections.emplace_back(section.name, ids);
        }
        return sections;
    }
    void fail(const std::string& path, int status, std::optional<std::string> body = std::nullopt) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = status;
        fault.body = std::move(body);
        server->addFault(fault);
    }
    int actions(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "action" && event.name.ends_with(name);
        return count;
    }
    std::shared_ptr<WebViewController> shownWebPage() const {
        return std::dynamic_pointer_cast<WebViewController>(topScreen());
    }
};

// Which rows the account's eligibility and the line's services keep: the
// network-issue card always stands alone before its section, and a section
// left without rows is dropped with its heading.
TEST_F(SupportLandingSandbox, EligibilityAndServicesDecideTheSupportRows) {
    struct Case {
        const char* name;
        nlohmann::json eligibility;
        bool protection;
        std::vector<ShownSection> expected;
        int chatImpressions;
    };
    const nlohmann::json everything{{"chat_treatment", true}, {"outbound_call_agent", true},
                                    {"inbound_callback_treatment", true}};
    const nlohmann::json nothing{{"chat_treatment", false}, {"outbound_call_agent", false},
                                 {"inbound_callback_treatment", false}};
    const std::vector<Case> cases{
        {"the world's owner", everything, true,
         {{"", {"ZIDIZADE"}},
          {"GET HELP", {"CHAT", "CONTACT", "CALL_CARE", "CONTACT_OUTBOUND"}},
          {"TECH SUPPORT", {"TECH_EXPERT", "CALL_TECH_EXPERT"}},
          {"STORES", {"FIND_STORE"}}},
         1},
        {"not eligible, no protection", nothing, false,
         {{"", {"ZIDIZADE"}}, {"GET HELP", {"CONTACT"}}, {"STORES", {"FIND_STORE"}}},
         0},
        // Each flag keeps its own row: "inbound_callback_treatment" is the call
        // to care, "outbound_call_agent" the agent's call back.
        {"a call to care only", {{"inbound_callback_treatment", true}}, false,
         {{"", {"ZIDIZADE"}}, {"GET HELP", {"CONTACT", "CALL_CARE"}}, {"STORES", {"FIND_STORE"}}},
         0},
        {"a call back only", {{"outbound_call_agent", true}, {"chat_treatment", "true"}}, false,
         {{"", {"ZIDIZADE"}}, {"GET HELP", {"CONTACT", "CONTACT_OUTBOUND"}}, {"STORES", {"FIND_STORE"}}},
         0},
        // An answer that cannot be read leaves no eligibility: none of the three rows.
        {"an unreadable eligibility", nlohmann::json::array({everything}), false,
         {{"", {"ZIDIZADE"}}, {"GET HELP", {"CONTACT"}}, {"STORES", {"FIND_STORE"}}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        server->documents().put(kAccount, "chat-eligibility", c.eligibility);
        server->documents().update(kAccount, "services",
                                   [&](nlohmann::json& lines) { lines[kLine]["isCPXEnabled"] = c.protection; });
        rebuildTabs();
        analytics->events.clear();
        auto screen = openSupportTab();
        ASSERT_TRUE(screen);
        EXPECT_EQ(shown(screen->tableViewManager()), c.expected);
        EXPECT_EQ(actions("Chat : Chat Button Displayed"), c.chatImpressions);
        // The line selector, then the business-chat offer of the tab's content.
        EXPECT_EQ(shown(screen->topListTableViewManager()),
                  (std::vector<ShownSection>{{"", {"SUBSCRIBER_MDN", "ABC_CTA"}}}));
        EXPECT_EQ(screen->presenter()->customerCareNumber(), std::optional<std::string>("1-800-555-0100"));
    }
}

// The section headings are the content's titles in capitals, accented
// letters too: "Soporte técnico" reads "SOPORTE TÉCNICO" (it read "SOPORTE
// TéCNICO" when only the ASCII letters were raised).
TEST_F(SupportLandingSandbox, SpanishSectionHeadingsAreInCapitalsAccentsIncluded) {
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    forgetCachedAnswers();
    rebuildTabs();
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    std::vector<std::string> headings;
    for (const auto& [heading, rows] : shown(screen->tableViewManager())) headings.push_back(heading);
    EXPECT_NE(std::find(headings.begin(), headings.end(), "SOPORTE TÉCNICO"), headings.end())
        << ::testing::PrintToString(headings);
}

// The four topic tiles and a site search each open their page of the
// support site in the in-app web page; an empty search opens nothing.
TEST_F(SupportLandingSandbox, TilesAndTheSiteSearchOpenTheirPagesInTheWebView) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->collectionContentView()->isHidden()) << "the tile card shows once tiles arrived";
    auto tiles = screen->collectionViewManager()->localCollectionView();
    ASSERT_EQ(tiles->numberOfItems(0), 4);
    struct Tile {
        const char* title;
        const char* page;
    };
    const std::vector<Tile> expected{{"Account & Billing", "/web/support/account-billing"},
                                     {"Device", "/web/support/device"},
                                     {"Connectivity & Services", "/web/support/connectivity"},
                                     {"International", "/web/support/international"}};
    for (int index = 0; index < 4; ++index) {
        const auto& tile = expected[static_cast<std::size_t>(index)];
        SCOPED_TRACE(tile.title);
        auto cell = std::dynamic_pointer_cast<SupportCollectionViewCell>(tiles->cellForItem({0, index}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->supportLabel()->text(), tile.title);
        EXPECT_EQ(cell->accessibilityLabel(), tile.title);
        { const auto acted = UIDriver::selectItem(tiles, {0, index}); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        auto page = shownWebPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->pageTitle(), std::optional<std::string>(tile.title));
        ASSERT_TRUE(page->url());
        EXPECT_TRUE(page->url()->ends_with(tile.page)) << *page->url();
        EXPECT_TRUE(page->hidesBottomBarWhenPushed());
        { const auto acted = UIDriver::goBack(selectedStack()); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
    }

    auto field = screen->searchTextField();
    auto search = screen->searchButton();
    { const auto acted = UIDriver::tap(field); ASSERT_TRUE(acted) << acted.reason(); }
    { const auto acted = UIDriver::pressReturn(field); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "an empty search opens nothing";
    EXPECT_FALSE(search->isEnabled()) << "nor does its button offer to";

    { const auto acted = UIDriver::tap(field); ASSERT_TRUE(acted) << acted.reason(); }
    { const auto acted = UIDriver::typeText(field, "roaming & data"); ASSERT_TRUE(acted) << acted.reason(); }
    EXPECT_TRUE(search->isEnabled());
    { const auto acted = UIDriver::pressReturn(field); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    auto results = shownWebPage();
    ASSERT_TRUE(results);
    ASSERT_TRUE(results->url());
    EXPECT_TRUE(results->url()->ends_with("/web/support/search?q=roaming%20%26%20data")) << *results->url();
    EXPECT_EQ(results->pageTitle(), std::optional<std::string>("Support"));
    EXPECT_EQ(field->text(), "") << "the search empties the field";
    EXPECT_FALSE(search->isEnabled());
}

// The screen does not judge the text: spaces alone are a search like any
// other, and the search page opens (the search link trims what it carries).
TEST_F(SupportLandingSandbox, ASearchOfSpacesAloneStillOpensTheSearchPage) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    auto field = screen->searchTextField();
    { const auto acted = UIDriver::tap(field); ASSERT_TRUE(acted) << acted.reason(); }
    { const auto acted = UIDriver::typeText(field, "   "); ASSERT_TRUE(acted) << acted.reason(); }
    { const auto acted = UIDriver::pressReturn(field); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    auto results = shownWebPage();
    ASSERT_TRUE(results) << "a text of spaces is searched";
    ASSERT_TRUE(results->url());
    EXPECT_TRUE(results->url()->ends_with("/web/support/search?q=")) << *results->url();
    EXPECT_EQ(field->text(), "");
}

// Coming back to the Support tab from another one shows the page from its top,
// wherever it was left.
TEST_F(SupportLandingSandbox, SwitchingBackToTheTabShowsThePageFromItsTop) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    screen->scrollView()->setContentOffset({0, 420});
    { const auto acted = UIDriver::tapTab(tabs, 0); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_EQ(screen->scrollView()->contentOffset().y, 420) << "leaving the tab keeps the place";
    { const auto acted = UIDriver::tapTab(tabs, kSupportTab); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_EQ(screen->scrollView()->contentOffset().x, 0);
    EXPECT_EQ(screen->scrollView()->contentOffset().y, 0);
}

// Every appearance of the page reports it, as "Support" in the subsection
// "Support": the first one and each return from another tab.
TEST_F(SupportLandingSandbox, EachAppearanceReportsThePage) {
    auto expectOneSupportPageView = [this] {
        std::vector<ScreenAnalytics::Event> pages;
        for (const auto& event : analytics->events) {
            if (event.kind == "page") pages.push_back(event);
        }
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].name, "MyVeltroApp : Support : Support");
        EXPECT_EQ(pages[0].data["app.siteSubSection"], "Support");
    };
    for (int appearance = 0; appearance < 2; ++appearance) {
        SCOPED_TRACE(appearance);
        analytics->events.clear();
        { const auto acted = UIDriver::tapTab(tabs, kSupportTab); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        expectOneSupportPageView();
        { const auto acted = UIDriver::tapTab(tabs, 0); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
    }
}

// While the keyboard is up the search area stands at the top of the page;
// once it goes, the page is put back at the scroll view's own top edge in its
// parent (not at zero).
TEST_F(SupportLandingSandbox, TheKeyboardBringsTheSearchAreaToTheTopAndPutsThePageBack) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    auto page = screen->scrollView();
    auto search = screen->searchView();
    auto searchFrame = search->frame();
    searchFrame.y = 140;
    search->setFrame(searchFrame);
    auto pageFrame = page->frame();
    pageFrame.y = 64;
    page->setFrame(pageFrame);
    page->setContentOffset({0, 420});
    const auto post = [](const char* name) {
        platform::Notification notice;
        notice.name = name;
        notice.userInfo[platform::Keyboard::kHeightKey] = 300.0;
        platform::NotificationCenter::defaultCenter()->post(notice);
    };
    post(platform::Keyboard::kWillShowNotification);
    EXPECT_EQ(page->contentOffset().x, 0);
    EXPECT_EQ(page->contentOffset().y, 140) << "the search area's top";
    post(platform::Keyboard::kWillHideNotification);
    EXPECT_EQ(page->contentOffset().x, 0);
    EXPECT_EQ(page->contentOffset().y, 64) << "the scroll view's own top edge";
}

// The chat row returns to a chat under way; without one it starts the chat's
// questions. The business-chat offer and the tech rows report their taps.
TEST_F(SupportLandingSandbox, RowTapsOpenTheirScreensAndReportThemselves) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    { const auto acted = UIDriver::tapText(window, "Chat with us"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatSurveyViewController>(topScreen())) << "no chat yet: its questions";
    { const auto acted = UIDriver::goBack(selectedStack()); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();

    rizirara::ChatInteractorImpl chat;
    bool engaged = false;
    chat.makeChatEngagementRequest(
        "5555550100", "12", "My data is slow", [&engaged](auto) { engaged = true; }, [](auto) {},
        [](std::function<void()> work) { work(); });
    loop->runUntilIdle();
    ASSERT_TRUE(engaged && chat.isChatSessionAlive());
    { const auto acted = UIDriver::tapText(window, "Chat with us"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatViewController>(topScreen())) << "the chat under way comes back";
    EXPECT_EQ(actions("Return to Chat - Icon"), 0) << "the row is not the navigation bar's chat icon";
    { const auto acted = UIDriver::goBack(selectedStack()); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();

    struct Reported {
        const char* row;
        const char* action;
    };
    for (const auto& c : std::vector<Reported>{{"Message us", "Clicked to Chat With Messages"},
                                               {"Call a tech expert", "Speak to a Tech Expert Link - Call Link"}}) {
        SCOPED_TRACE(c.row);
        const int before = actions(c.action);
        { const auto acted = UIDriver::tapText(window, c.row); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        EXPECT_EQ(actions(c.action), before + 1);
        while (topScreen() != screen && UIDriver::goBack(selectedStack())) loop->runUntilIdle();
    }

    { const auto acted = UIDriver::tapText(window, "Find a store"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<FindStoreViewController>(topScreen())) << "the store locator";
}

// The rows as the server lists them: each network-issue card stands alone,
// in its order, before the rest of its section; a section whose rows are all
// dropped is dropped with its heading; and an empty list still builds the
// line selector and the tiles.
TEST_F(SupportLandingSandbox, CardsStandAloneBeforeTheirSectionAndAnEmptyListStillBuildsThePage) {
    ASSERT_TRUE(openSupportTab());
    const auto actionsPath = pathOf("appcontent.actions");
    ASSERT_FALSE(actionsPath.empty());
    const auto item = [](const char* id, const char* title) {
        return nlohmann::json{{"id", id}, {"title", title}, {"actionType", "internal"}, {"actionUri", id}};
    };
    struct Case {
        const char* name;
        nlohmann::json sections;
        std::vector<std::pair<std::string, std::vector<std::string>>> shownTitles;
    };
    const std::vector<Case> cases{
        {"two cards",
         nlohmann::json::array(
             {{{"title", "Get help"},
               {"items", {item("ZIDIZADE", "First card"), item("FIND_STORE", "Find a store"),
                          item("ZIDIZADE", "Second card")}}},
              // Dropped: this line has no call-back eligibility in the served answer below.
              {{"title", "Call backs"}, {"items", {item("CONTACT_OUTBOUND", "Have us call you")}}}}),
         {{"", {"First card"}}, {"", {"Second card"}}, {"GET HELP", {"Find a store"}}}},
        {"no sections", nlohmann::json::array(), {}},
    };
    server->documents().put(kAccount, "chat-eligibility", {{"outbound_call_agent", false}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        const nlohmann::json tabs{{"tabs", {{{"id", "support"}, {"title", "Support"}, {"sections", c.sections}}}}};
        fail(actionsPath, 200, tabs.dump());  // served in the list's place
        forgetCachedAnswers();
        rebuildTabs();
        auto screen = openSupportTab();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->presenter()->refreshView());
        std::vector<std::pair<std::string, std::vector<std::string>>> titles;
        if (const auto& data = screen->tableViewManager()->dataManager()) {
            for (const auto& section : data->sections()) {
                std::vector<std::string> rows;
                for (const auto& row : section.items) rows.push_back(row->title.value_or(""));
                titles.emplace_back(section.name, rows);
            }
        }
        EXPECT_EQ(titles, c.shownTitles);
        EXPECT_FALSE(shown(screen->topListTableViewManager()).empty()) << "the line selector";
        EXPECT_EQ(screen->collectionViewManager()->localCollectionView()->numberOfItems(0), 4);
    }
    server->clearFaults();
}

// A page that never loaded its support rows takes the road of the section
// load's own error: a refused session or maintenance is handled as such
// instead of the refresh view; any other failure offers to load again, and a
// later failure keeps the rows of the earlier success.
TEST_F(SupportLandingSandbox, AFailedSectionLoadTakesTheRoadOfItsError) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    const auto actionsPath = pathOf("appcontent.actions");
    ASSERT_FALSE(actionsPath.empty());

    fail(actionsPath, 500);
    forgetCachedAnswers();
    tabs->setSelectedIndex(1);
    loop->runUntilIdle();
    tabs->setSelectedIndex(kSupportTab);
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presenter()->refreshView()) << "the rows of the earlier success are shown again";
    EXPECT_FALSE(shown(screen->tableViewManager()).empty());

    struct Case {
        const char* name;
        int status;
        std::optional<std::string> body;
        bool ownRoad;
    };
    const std::vector<Case> cases{
        {"a server failure", 500, std::nullopt, false},
        {"the session refused", 401, std::nullopt, true},
        {"maintenance", 503, R"({"code":"999","message":"The service is down for maintenance."})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        fail(actionsPath, c.status, c.body);
        forgetCachedAnswers();
        rebuildTabs();
        auto fresh = openSupportTab();
        ASSERT_TRUE(fresh);
        loop->runUntilIdle();
        EXPECT_TRUE(shown(fresh->tableViewManager()).empty());
        EXPECT_EQ(static_cast<bool>(fresh->presenter()->refreshView()), !c.ownRoad);
        if (c.status == 401) {
            EXPECT_TRUE(shownAlert()) << "the session's end is told";
        }
        if (c.status == 503) {
            EXPECT_TRUE(std::dynamic_pointer_cast<EmergencyMessageViewController>(topMost()));
        }
    }
}

// Tiles handed to the manager as a data manager of their own show at once:
// every new set replaces what the collection showed, as the presenter's do.
TEST_F(SupportLandingSandbox, ANewSetOfTilesIsShownAsSoonAsItIsSet) {
    auto screen = openSupportTab();
    ASSERT_TRUE(screen);
    auto manager = screen->collectionViewManager();
    auto tiles = manager->localCollectionView();
    ASSERT_EQ(tiles->numberOfItems(0), 4);
    auto tile = veltroui::ListRowItem::make({.id = "9", .title = "Roaming", .imageName = "icon-support-international"});
    manager->setDataManager(std::make_shared<veltroui::DataManager>(
        std::vector<veltroui::ListRowSection>{veltroui::ListRowSection("", {tile})}));
    ASSERT_EQ(tiles->numberOfItems(0), 1);
    auto cell = std::dynamic_pointer_cast<SupportCollectionViewCell>(tiles->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->supportLabel()->text(), "Roaming");
}

// The care number asked for before any configuration has loaded (a launch
// without a connection) is read again once one has, and then kept for the run.
TEST(CareNumber, IsReadAgainUntilTheConfigurationHasLoaded) {
    ConfigManager::clearConfigurationDict();
    EXPECT_EQ(CUSTOMER_CARE_NUMBER(), "");
    ConfigManager::setConfigurationDict({{"customer_care_number", "1-800-555-0100"}});
    EXPECT_EQ(CUSTOMER_CARE_NUMBER(), "1-800-555-0100");
    ConfigManager::setConfigurationDict({{"customer_care_number", "1-800-555-0199"}});
    EXPECT_EQ(CUSTOMER_CARE_NUMBER(), "1-800-555-0100");
}

} // namespace support_landing_sandbox_tests
} // namespace veltro::testing
