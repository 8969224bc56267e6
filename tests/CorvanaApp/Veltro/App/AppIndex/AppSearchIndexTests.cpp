/*
 * Puts AppSearchIndex through its launch pass, its lookup of links by id and its search screen,
 * with a fresh searchable index installed as the default for each test. The fixture writes the
 * texts and one image into the resource folder before a test asks for the shared object. A test
 * then starts the index and reads the stored items back, or opens the search screen and follows a
 * chosen entry to its page or to the link the root keeps.
 */
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"

#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchViewController.hpp"
#include "Platform/System/SearchableIndex.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app_search_index_tests {

using veltro::AppSearchIndex;
using veltro::TabViewController;

// Remembers the scene name it was built with, so a test can cast a stack's top screen to this type
// and tell which scene was opened.
class SearchScene : public veltro::AppBaseViewController {
public:
    explicit SearchScene(std::string name) : name(std::move(name)) {}
    std::string name;
};

class AppSearchIndexTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        index = std::make_shared<platform::SearchableIndex>();
        platform::SearchableIndex::setDefaultIndex(index);
        // Keywords are kept once read, so a shared object left by an earlier test could answer
        // with that test's texts.
        AppSearchIndex::setSharedInstance(nullptr);
        writeTable("AppIndex_en.json", {{"App.Index.Billing.Title", "Billing"},
                                        {"App.Index.Billing.Desc", "Your bill and balance"},
                                        {"App.Index.Billing.Keyword.1", "bill"},
                                        {"App.Index.Payment.Title", "Pay Bill"},
                                        {"App.Index.Payment.Desc", "Make a payment"},
                                        {"App.Index.Payment.Keyword.1", "pay"}});
        // Payment alone has Spanish texts. The launch test needs both of them: the title must
        // change with the language, the keyword must not.
        writeTable("AppIndex_es.json",
                   {{"App.Index.Payment.Title", "Pagar factura"}, {"App.Index.Payment.Keyword.1", "pagar"}});
        std::filesystem::create_directories(resources / "Images");
        std::ofstream(resources / "Images" / "ic_search_billing.svg") << "<svg/>";
        for (const char* name : {"MakePayment", "Welcome"}) {
            // The capture copies a pointer to a string literal, which lives as long as the
            // program, so the factory still works after the loop has ended.
            platform::Storyboard::registerScene(
                name, name, [name] { return std::make_shared<SearchScene>(name); }, true);
        }
        answerActionList({});
    }
    void TearDown() override {
        platform::SearchableIndex::setDefaultIndex(nullptr);
        AppSearchIndex::setSharedInstance(nullptr);
        ScreenTest::TearDown();
    }
    void writeTable(const std::string& file, const nlohmann::json& table) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the next step reads it.
        std::ofstream(resources / file) << table.dump();
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> found;
        for (const auto& item : index->items()) found.push_back(item.uniqueIdentifier);
        return found;
    }
    std::shared_ptr<veltro::AppSearchViewController> openSearch() {
        auto search = std::dynamic_pointer_cast<veltro::AppSearchViewController>(
            platform::Storyboard::named("AppSearch")->instantiateInitialViewController());
        selectedStack()->pushViewController(search, false);
        loop->runUntilIdle();
        return search;
    }
    std::vector<std::string> titles(const veltro::AppSearchViewController& search) const {
        std::vector<std::string> shown;
        for (const auto& button : search.entryButtons()) shown.push_back(button->currentTitle());
        return shown;
    }

    std::shared_ptr<platform::SearchableIndex> index;
};

TEST_F(AppSearchIndexTest, TheLaunchIndexesTheSixPagesWithTheirTextsKeywordsAndImages) {
    AppSearchIndex::sharedInstance()->startIndex();
    loop->runUntilIdle();
    EXPECT_EQ(ids(), (std::vector<std::string>{"accountLandingIndex", "billingLandingIndex", "usageLandingIndex",
                                               "supportLandingIndex", "paymentLandingIndex", "shopLandingIndex"}));
    std::vector<std::size_t> keywordCounts;
    for (const auto& item : index->items()) keywordCounts.push_back(item.keywords.size());
    // The counts follow the order of the ids above: 7 is billing's, 1 is payment's. SetUp's table
    // gives billing a single keyword, so the count is not that table's number of keywords.
    EXPECT_EQ(keywordCounts, (std::vector<std::size_t>{9, 7, 4, 2, 1, 8}));
    const auto& billing = index->items()[1];
    EXPECT_EQ(billing.title, "Billing");
    EXPECT_EQ(billing.contentDescription, "Your bill and balance");
    EXPECT_EQ(billing.keywords[0], "bill");
    EXPECT_EQ(billing.thumbnailImageName, "ic_search_billing");
    // An entry whose image is missing is indexed without one.
    EXPECT_EQ(index->items()[4].title, "Pay Bill");
    EXPECT_EQ(index->items()[4].thumbnailImageName, std::nullopt);

    // Titles follow the language at each indexing; the keywords stay as first read in the run.
    speakSpanish();
    AppSearchIndex::sharedInstance()->startIndex();
    // Six and not twelve: indexing again leaves one item per id. The loop is not run in between,
    // so the new titles must be there when startIndex returns.
    EXPECT_EQ(index->items().size(), 6u);
    EXPECT_EQ(index->items()[4].title, "Pagar factura");
    EXPECT_EQ(index->items()[4].keywords, std::vector<std::string>{"pay"});
}

TEST_F(AppSearchIndexTest, AFailingRequestLeavesTheOtherEntries) {
    // Usage is third of the six, so the entries after it show that a refused request does not stop
    // the rest of the pass.
    index->failRequestsFor("usageLandingIndex", "The index is full");
    AppSearchIndex::sharedInstance()->startIndex();
    loop->runUntilIdle();
    EXPECT_EQ(ids(), (std::vector<std::string>{"accountLandingIndex", "billingLandingIndex", "supportLandingIndex",
                                               "paymentLandingIndex", "shopLandingIndex"}));
}

TEST_F(AppSearchIndexTest, AnEntryIdGivesTheLinkOfItsPage) {
    auto search = AppSearchIndex::sharedInstance();
    EXPECT_EQ(search->getDeeplinkURL("paymentLandingIndex"), "https://www.veltro.example/paybill/");
    EXPECT_EQ(search->getDeeplinkURL("shopLandingIndex"), "https://www.veltro.example/app/shop/");
    EXPECT_EQ(search->getDeeplinkURL("accountLandingIndex"), "https://www.veltro.example/account/");
    // An id must match as a whole and in its case; nothing has been indexed here, so the lookup
    // does not depend on a launch pass.
    for (const char* other : {"PaymentLandingIndex", "", "payment"}) {
        EXPECT_EQ(search->getDeeplinkURL(other), std::nullopt) << other;
    }
}

TEST_F(AppSearchIndexTest, TheSearchListShowsTheMatchingEntriesAndOpensTheChosenPage) {
    AppSearchIndex::sharedInstance()->startIndex();
    auto search = openSearch();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->entryButtons().size(), 6u);
    // The capitals still find the entry, so case does not matter. Its title, description and
    // keyword all contain the text, so any of them may have matched.
    EXPECT_TRUE(platform::UIDriver::typeText(search->searchField(), "PAY"));
    loop->runUntilIdle();
    EXPECT_EQ(titles(*search), std::vector<std::string>{"Pay Bill"});

    // An account owner's payment entry opens the payment on the Billing tab.
    EXPECT_TRUE(platform::UIDriver::tapText(window, "Pay Bill"));
    loop->runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
    // The tap moved the selection, so selectedStack() now means the Billing tab's stack, with the
    // MakePayment scene from SetUp on top.
    auto shown = std::dynamic_pointer_cast<SearchScene>(selectedStack()->topViewController());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "MakePayment");
}

TEST_F(AppSearchIndexTest, ChoosingAnEntryBeforeTheTabBarKeepsItsLinkForLater) {
    AppSearchIndex::sharedInstance()->startIndex();
    auto search = openSearch();
    root->loadInitialViewController();
    // Once this transition ends the welcome screen has replaced the tab bar, so open() has no tab
    // to show a page in. The shared pointer keeps the search screen usable.
    loop->advance(veltro::RootViewController::kTransitionDuration);
    ASSERT_EQ(delegate->getTabController(), nullptr);
    EXPECT_TRUE(search->open("usageLandingIndex"));
    EXPECT_EQ(root->deepLink(), "https://www.veltro.example/usage/");
    EXPECT_FALSE(search->open("elsewhere"));
}

} // namespace app_search_index_tests
