// The rows the application asks the content server for, against the Sandbox's
// action lists in English and in Spanish: each is there, and each, run as a
// person's tap, opens its screen, tab, sheet or page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/TestPaths.hpp"

namespace veltro::testing {
namespace served_actions_tests {

using Ids = VeltroIdentifiers::ActionItemIdentifiers;

struct Language {
    const char* device;
    // The cart row's title in that language: the answer was the language's list.
    const char* cartTitle;
};
const Language kLanguages[] = {{"en-US", "Cart"}, {"es-US", "Carrito"}};

std::string lowered(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An in-app link as the action table compares it: lower case, without its query.
std::string linkOf(std::string uri) {
    while (!uri.empty() && std::isspace(static_cast<unsigned char>(uri.front()))) uri.erase(uri.begin());
    while (!uri.empty() && std::isspace(static_cast<unsigned char>(uri.back()))) uri.pop_back();
    auto link = lowered(uri.substr(0, uri.find_first_of("?#")));
    if (link.size() > 1 && link.back() == '/') link.pop_back();
    return link;
}

class ServedActionsTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        signInUser("owner1");
        rebuildTabs();
    }
    void speak(const Language& language) {
        changeDevice([&](platform::DeviceInfo& info) { info.preferredLanguages = {language.device}; });
        forgetCachedAnswers();
    }
    // The row the content-row lookup finds for the id; null when it fails.
    std::shared_ptr<veltroui::ListRowItem> lookUp(const std::string& id) {
        std::shared_ptr<veltroui::ListRowItem> found;
        bool failed = false;
        Utils::getAEMListRowItem(
            id, [&found](std::shared_ptr<veltroui::ListRowItem> row) { found = std::move(row); },
            [&failed] { failed = true; });
        loop->runUntilIdle();
        EXPECT_TRUE(found || failed) << id << ": the lookup answered";
        return found;
    }
    std::vector<std::shared_ptr<rizirara::ActionListItem>> accountContent() {
        std::vector<std::shared_ptr<rizirara::ActionListItem>> items;
        rizirara::ActionListInteractor().getActionListContent(
            rizirara::ActionListEntity::ActionListTabTypes::Account,
            [&items](std::vector<std::shared_ptr<rizirara::ActionListItem>> answer) { items = std::move(answer); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        return items;
    }
    // Every row of every tab of the action list, its sections' and its content's.
    std::vector<std::shared_ptr<rizirara::ActionListItem>> everyListedRow() {
        std::shared_ptr<rizirara::ActionListEntity> list;
        rizirara::ActionListInteractor().getAllActionList(
            [&list](std::shared_ptr<rizirara::ActionListEntity> answer) { list = std::move(answer); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        EXPECT_TRUE(list) << "the action list loads";
        std::vector<std::shared_ptr<rizirara::ActionListItem>> rows;
        for (const auto& tab : list ? list->tabs : std::vector<rizirara::ActionListEntity::Tab>{}) {
            std::vector<rizirara::ActionListEntity::Tab::Section> sections = tab.sections;
            if (tab.contents) sections.insert(sections.end(), tab.contents->begin(), tab.contents->end());
            for (const auto& section : sections) {
                for (const auto& item : section.items) {
                    if (item) rows.push_back(item);
                }
            }
        }
        return rows;
    }
    // Runs the row over a screen of the Account tab and says what it opened;
    // empty when nothing did.
    std::string runAsATap(const std::shared_ptr<veltroui::ListRowItem>& row) {
        tabs->resetAllControllers();
        tabs->setSelectedIndex(TabViewController::INDEX_ACCOUNT);
        loop->runUntilIdle();
        auto screen = push(std::make_shared<PlainScreen>());
        const auto openedBefore = platform::Application::shared()->openedURLs().size();
        log.clear();
        const bool consumed = ActionHandler::execute(row, screen);
        loop->runUntilIdle();
        std::string opened;
        if (tabs->selectedIndex() != TabViewController::INDEX_ACCOUNT) {
            opened = "tab " + std::to_string(tabs->selectedIndex());
        } else if (auto top = topScreen(); top != screen) {
            opened = "screen";
        } else if (screen->presentedViewController()) {
            opened = "sheet";
        } else if (platform::Application::shared()->openedURLs().size() > openedBefore) {
            opened = "link " + platform::Application::shared()->openedURLs().back();
        }
        EXPECT_TRUE(consumed);
        EXPECT_EQ(joinedLog().find("No screen opens"), std::string::npos) << joinedLog();
        // What the opened screen says next (a wall opened without the kind of
        // device its opener picks, say) is that screen's own business.
        if (auto presented = screen->presentedViewController()) presented->dismiss(false, {});
        if (auto alert = shownAlert()) alert->dismiss(false, {});
        loop->runUntilIdle();
        return opened;
    }
};

TEST_F(ServedActionsTest, EveryRowTheApplicationLooksUpIsServedInBothLanguagesAndOpensWhatItNames) {
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.device);
        speak(language);
        auto cart = lookUp(std::string(Ids::AccountTab::CART_BTN));
        ASSERT_TRUE(cart);
        EXPECT_EQ(cart->title, language.cartTitle);
        for (const auto id : Ids::ROWS_LOOKED_UP) {
            SCOPED_TRACE(std::string(id));
            auto row = lookUp(std::string(id));
            ASSERT_TRUE(row) << "the Sandbox serves no row " << id;
            EXPECT_FALSE(row->title.value_or("").empty());
            EXPECT_NE(runAsATap(row), "") << "nothing opened for " << row->actionURI.value_or("");
        }
    }
}

TEST_F(ServedActionsTest, EveryAccountContentRowTheCardsPickIsServedForTheRolesThatSeeItInBothLanguages) {
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.device);
        speak(language);
        const auto content = accountContent();
        ASSERT_FALSE(content.empty());
        for (const auto id : Ids::ACCOUNT_CONTENT_ROWS) {
            SCOPED_TRACE(std::string(id));
            std::shared_ptr<rizirara::ActionListItem> found;
            for (const auto& item : content) {
                // The pick is exact: a row in another letter case is never taken.
                if (item && item->id == id) found = item;
            }
            ASSERT_TRUE(found) << "the Account tab's content has no row " << id;
            EXPECT_FALSE(found->itemTitle.empty()) << "the button would have no title";
            ASSERT_TRUE(found->userRoles) << "a row without roles is never picked";
            EXPECT_FALSE(found->userRoles->empty());
            EXPECT_NE(runAsATap(ActionListItemRow::createActionListItem(*found)), "");
        }
    }
}

// The other way round: every row the Sandbox serves in an action list of either
// language, and every account's banner, does what its kind says when a person
// taps it: a screen, a tab, a sheet, the in-app web page, or a web, mail or
// phone link handed to the system.
TEST_F(ServedActionsTest, EveryRowAndBannerTheSandboxServesOpensSomethingInBothLanguages) {
    // Rows whose own screen answers them before any action runs: the Billing
    // tab's enrolment with its choice of payment, the Support tab's messages app.
    const std::set<std::string> ownScreens{std::string(Ids::BillingTab::AUTOPAY_ENROLL),
                                           std::string(Ids::SupportTab::ABC_CTA)};
    std::vector<nlohmann::json> banners;
    const std::filesystem::path fixtures(VELTRO_SANDBOX_FIXTURES);
    for (const auto& account : std::filesystem::directory_iterator(fixtures / "gateway/accounts")) {
        const auto file = account.path() / "cta.json";
        if (!std::filesystem::exists(file)) continue;
        std::ifstream in(file);
        std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
            if (node.is_object() && node.contains("actionType") && node.contains("actionUri")) banners.push_back(node);
            if (node.is_structured()) {
                for (const auto& child : node) collect(child);
            }
        };
        collect(nlohmann::json::parse(in));
    }
    ASSERT_FALSE(banners.empty());
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.device);
        speak(language);
        auto rows = everyListedRow();
        ASSERT_FALSE(rows.empty());
        for (const auto& banner : banners) {
            auto decoded = BaseEntity::parse<rizirara::ActionListItem>(banner.dump());
            ASSERT_TRUE(decoded) << banner.dump();
            rows.push_back(decoded);
        }
        for (const auto& served : rows) {
            auto row = ActionListItemRow::createActionListItem(*served);
            if (row->action == rizirara::Action::NONE || ownScreens.contains(row->id)) continue;
            SCOPED_TRACE(served->id + " " + served->itemActionUri);
            EXPECT_NE(runAsATap(row), "") << "nothing opened";
        }
    }
}

// Each in-app link the action table knows is one the Sandbox's world offers:
// a row of both languages' action lists, or an account's banner.
TEST_F(ServedActionsTest, EveryInAppLinkOfTheActionTableIsServed) {
    std::set<std::string> banners;
    const std::filesystem::path fixtures(VELTRO_SANDBOX_FIXTURES);
    for (const auto& account : std::filesystem::directory_iterator(fixtures / "gateway/accounts")) {
        const auto file = account.path() / "cta.json";
        if (!std::filesystem::exists(file)) continue;
        std::ifstream in(file);
        std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
            if (node.is_object() && node.contains("actionUri") && node["actionUri"].is_string()) {
                banners.insert(linkOf(node["actionUri"].get<std::string>()));
            }
            if (node.is_structured()) {
                for (const auto& child : node) collect(child);
            }
        };
        collect(nlohmann::json::parse(in));
    }
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.device);
        speak(language);
        std::set<std::string> served = banners;
        for (const auto& item : everyListedRow()) served.insert(linkOf(item->itemActionUri));
        for (const auto& entry : ActionHandler::actionTable()) {
            if (entry.link.empty()) continue;
            EXPECT_TRUE(served.contains(entry.link)) << "no row or banner of the Sandbox leads to " << entry.link;
        }
    }
}

// Every screen of the application that the action table opens for an id or a
// link is one a person reaches from a row the Sandbox serves in each language,
// unless another screen of the application opens it itself.
TEST_F(ServedActionsTest, EveryScreenTheActionTableOpensIsReachedFromAServedRow) {
    const std::map<std::string, std::string> openedByTheApplication{
        {"ZidizadeExperienceConfirmation", "the network issue report, once sent"},
        {"Chat", "the chat's set-up form, once the chat starts"},
        {"ChatSplash", "the chat's set-up form, when the service is offline or busy"},
        {"Acknowledgement", "the settings page's own row"},
        {"SecurityQuestions", "the security-question screen's question picker"},
        {"SelectPayment", "the payment screens' choice of a stored method"},
    };
    // A tab's id names no storyboard, so the tabs drop out below.
    const auto screenOf = [](const std::string& idOrLink) {
        return ActionHandler::getStoryboard(idOrLink).value_or("");
    };
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.device);
        speak(language);
        std::set<std::string> reached;
        for (const auto& item : everyListedRow()) {
            auto row = ActionListItemRow::createActionListItem(*item);
            if (row->action == rizirara::Action::NAV && row->actionURI) reached.insert(screenOf(*row->actionURI));
        }
        for (const auto& entry : ActionHandler::actionTable()) {
            const auto screen = screenOf(entry.id.empty() ? entry.link : entry.id);
            // A tab, or a screen the application does not hold.
            if (screen.empty() || !platform::Storyboard::named(screen)) continue;
            if (openedByTheApplication.contains(screen)) continue;
            EXPECT_TRUE(reached.contains(screen))
                << "no row of the Sandbox opens " << screen << " (" << entry.id << entry.link << ")";
        }
    }
}

// With the shipped configuration the carrier's reservation programme is
// live: autopay1's phone line, which holds a reserved upgrade, offers on its
// card to manage it, in the row's words; the button opens the manage page
// with the reservation listed, not the reserved device's page.
TEST_F(ServedActionsTest, ALineHoldingAReservationOffersToManageItOnItsCard) {
    signInUser("autopay1");
    rebuildTabs();
    EXPECT_FALSE(platform::UIDriver::findText(window, "Reserve a device")) << "the line holds a reservation";
    ASSERT_TRUE(platform::UIDriver::tapText(window, "Manage reservation").ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    auto top = selectedStack()->topViewController();
    ASSERT_TRUE(top);
    EXPECT_TRUE(Sales::isKindOf(*top, "ManageReservationViewController")) << top->className();
    for (const char* text : {"Manage reservations", "Phone X", "128 GB, Blue", "Edit"}) {
        EXPECT_TRUE(platform::UIDriver::findText(window, text)) << text;
    }
}

} // namespace served_actions_tests
} // namespace veltro::testing
