/*
 * Checks the carrier app's Utils functions on top of the domain test base, whose fake transport
 * and run loop serve the tests that ask a server. The other tests set up the state a function
 * reads, such as device facts, user defaults, the session's account or a navigation stack, and
 * then check both the answer and what was left behind. Some functions remember what they answered,
 * so the order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace utils_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using platform::ViewController;

// The base class is set up first and torn down last, so its services exist during this fixture's
// own steps.
class UtilsTest : public rizirara::testing::DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // The dialling test compares the complete list of opened links, so the application must
        // start each test with an empty list.
        platform::Application::resetShared();
    }
    void TearDown() override {
        // A registered scene keeps its factory, and with it the controllers the factory has
        // captured. Clearing the registry releases them and keeps a name such as "Next" out of
        // later tests.
        platform::Storyboard::unregisterAll();
        DomainTest::TearDown();
    }
    // Changes the version that the app reads as its own from the bundle information, so one test
    // can act as several installed versions.
    static void runningVersion(const std::string& version) {
        changeDevice([&](platform::DeviceInfo& info) { info.infoDictionary["CFBundleShortVersionString"] = version; });
    }
};

TEST_F(UtilsTest, UpdateAndWhatsNewAnswerTrueOncePerValue) {
    runningVersion("6.15.0");
    // With nothing stored yet, the running version counts as an update. The call stores it as it
    // answers, so the same question is answered false until the version changes.
    EXPECT_TRUE(Utils::isCurrentAppUpdated());
    EXPECT_FALSE(Utils::isCurrentAppUpdated());
    runningVersion("6.16.0");
    EXPECT_TRUE(Utils::isCurrentAppUpdated());
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("appversionInstalled"), "6.16.0");

    EXPECT_TRUE(Utils::isWhatsNewNeeded());
    EXPECT_FALSE(Utils::isWhatsNewNeeded());
    platform::UserDefaults::standard()->setString("WhatsNewVersion", "6.14.0");
    EXPECT_TRUE(Utils::isWhatsNewNeeded());
    // The running version is 6.16.0 at this point, yet 6.15.0 is stored. The what's-new check
    // therefore compares with a version of its own, and changing the app version alone does not
    // make it answer true.
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("WhatsNewVersion"), "6.15.0");
    // A value of another kind counts as absent and is overwritten.
    platform::UserDefaults::standard()->setInteger("WhatsNewVersion", 615);
    EXPECT_TRUE(Utils::isWhatsNewNeeded());

    // A campaign name made only of spaces counts as no campaign.
    EXPECT_FALSE(Utils::showCampaign("   "));
    EXPECT_TRUE(Utils::showCampaign("spring"));
    // The test stores the shown campaign itself. From then on that name is refused, while a
    // different name is still accepted.
    platform::UserDefaults::standard()->setString("campaignKey", "spring");
    EXPECT_FALSE(Utils::showCampaign("spring"));
    EXPECT_TRUE(Utils::showCampaign("summer"));
}

TEST_F(UtilsTest, VersionComparisonAndAccountExclusions) {
    runningVersion("6.15.0");
    for (const char* newer : {"6.15.1", "6.16", "7", "6.15.0.1"}) EXPECT_TRUE(Utils::isCurrentAppVersionOld(newer)) << newer;
    // Apart from equal and lower versions, text that is not a proper version also answers false:
    // an empty text, a letter, a negative part, a trailing space, and a number too large for 64
    // bits. A malformed value thus never marks the app as old.
    for (const char* notNewer : {"6.15.0", "6.15", "6.14.9", "", "6.x.0", "6.15.-1", "6.15.0 ", "99999999999999999999"})
        EXPECT_FALSE(Utils::isCurrentAppVersionOld(notNewer)) << notNewer;

    auto* sessions = SessionRepository::sharedInstance().get();
    ASSERT_FALSE(sessions->currentAccountData());
    // There are three answers. Without a current account the result is empty, which is different
    // from false, the answer for an account that is not excluded.
    EXPECT_EQ(Utils::isCurrentATSTExcluded({"i-r"}), std::nullopt);
    sessions->setMagAccountData(AccountData("100", std::nullopt, "I", "R", 1, AccountRoleType::account_owner,
                                            AccountRoleType::account_owner, std::nullopt, std::nullopt, false,
                                            std::nullopt));
    EXPECT_EQ(Utils::isCurrentATSTExcluded({"i-r"}), true);
    // The whole entry has to match. "I-RX" merely begins with the account's kind and does not
    // exclude it.
    EXPECT_EQ(Utils::isCurrentATSTExcluded({"I-RX"}), false);
    // Entries are compared as received: a space around the dash or the end is another kind.
    EXPECT_EQ(Utils::isCurrentATSTExcluded({"I- R", "I -R", " I-R", "I-R "}), false);
    EXPECT_EQ(Utils::isCurrentATSTExcluded({}), false);
    // An entry in capitals excludes an account whose kind is stored in lower case.
    sessions->setMagAccountData(AccountData("100", std::nullopt, "i", "r", 1, AccountRoleType::account_owner,
                                            AccountRoleType::account_owner, std::nullopt, std::nullopt, false,
                                            std::nullopt));
    EXPECT_EQ(Utils::isCurrentATSTExcluded({"I-R"}), true);
}

TEST_F(UtilsTest, StackChangesHappenInOneStep) {
    auto make = [] { return std::make_shared<ViewController>(); };
    auto a = make(), b = make(), c = make(), d = make();
    auto n = make();
    // The factory returns the same controller each time, so the stacks below can be compared by
    // identity with n in them.
    platform::Storyboard::registerScene("Next", "first", [n] { return n; }, true);
    auto navigation = platform::NavigationController::make(a);
    navigation->setViewControllers({a, b, c}, false);
    // The controller passed in only leads to the navigation stack. It is b here, yet the entry
    // replaced is the top one, c, and b stays.
    Utils::popCurrentAndPushNewStoryboard("Next", b);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, b, n}));

    navigation->setViewControllers({a}, false);
    // The stack holds nothing but its root, which cannot be popped. The whole change is then
    // skipped, and n is not pushed either.
    Utils::popCurrentAndPushNewViewController(n, a);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a}));

    navigation->setViewControllers({a, b, c, d}, false);
    // The entries to remove need not be neighbours. The rest keep their order, and c becomes the
    // top because d was the top and is gone.
    Utils::removeControllersFromStack({b, d});
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, c}));
    Utils::removeControllerFromStack(c);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a}));
    // A child of a screen in the stack reaches the stack but is no entry of it.
    auto child = make();
    a->addChild(child);
    navigation->setViewControllers({a, b}, false);
    Utils::removeControllerFromStack(child);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, b}));

    // Records one entry for each controller about to be shown. A pop followed by a push would
    // leave two entries, so a list with a single one proves that the stack was replaced in one
    // change.
    struct Shown : platform::NavigationControllerDelegate {
        std::vector<bool> animations;
        void willShow(platform::NavigationController&, ViewController&, bool animated) override {
            animations.push_back(animated);
        }
    };
    auto shown = std::make_shared<Shown>();
    navigation->setViewControllers({a, b, c}, false);
    // The delegate is set after the stack has been prepared, so the preparation is not recorded.
    navigation->setDelegate(shown);
    Utils::popToRootAndPushVc("Next", c, true);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, n}));
    EXPECT_EQ(shown->animations, std::vector<bool>{false});  // the new top arrives without a slide
    navigation->setDelegate(nullptr);

    // A missing storyboard gives nothing and changes nothing.
    EXPECT_EQ(Utils::getStoryboardInitialViewController("Missing"), nullptr);
    // The existing stack must survive a scene that cannot be made: the top is not popped unless
    // there is something to put in its place.
    Utils::popCurrentAndPushNewStoryboard("Missing", n);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, n}));
    // Outside any navigation stack nothing happens.
    Utils::removeControllerFromStack(make());

    Utils::createBrandIcon(a);
    ASSERT_EQ(a->navigationItem().leftBarButtonItems().size(), 1u);
    // The icon is the custom view of the bar item, so it is reached by a cast, and the test stops
    // before using it if the view is of another kind or has no picture.
    auto icon = std::dynamic_pointer_cast<platform::ImageView>(a->navigationItem().leftBarButtonItems()[0]->customView());
    ASSERT_TRUE(icon && icon->image());
    EXPECT_EQ(icon->image()->name, "veltro-fan-navbar");
}

TEST_F(UtilsTest, TextsOfNumbersDatesAndLists) {
    EXPECT_EQ(Utils::intToString(std::nullopt), std::nullopt);
    // Numbers below zero are shown as 0. Only a missing number gives no text.
    EXPECT_EQ(Utils::intToString(-5), "0");
    EXPECT_EQ(Utils::intToString(0), "0");
    EXPECT_EQ(Utils::intToString(1234), "1234");
    EXPECT_EQ(Utils::dateToString(std::nullopt), std::nullopt);
    // The order is month, day and two-digit year. Noon UTC is still 7 March in zones up to twelve
    // hours behind, so the expected day does not slip in those zones.
    EXPECT_EQ(Utils::dateToString(testsupport::utc(2019, 3, 7, 12)), "03/07/19");
    EXPECT_EQ(Utils::doubleToCurrency(1234.5), "$1,234.50");
    EXPECT_EQ(Utils::doubleToCurrency(std::nullopt), std::nullopt);
    EXPECT_EQ(Utils::stringArrayToHTMLList({"Unlimited data", "HD video"}),
              "<ul><li>Unlimited data</li><li>HD video</li></ul>");
    // An empty list still gives the outer list element, not an empty text.
    EXPECT_EQ(Utils::stringArrayToHTMLList({}), "<ul></ul>");
    EXPECT_EQ(Utils::createPipeString(std::vector<int>{1, 2, 3}), "1|2|3");
    // The separator stands only between entries, so a single entry has none and an empty list
    // gives an empty text.
    EXPECT_EQ(Utils::createPipeString(std::vector<std::string>{"card"}), "card");
    EXPECT_EQ(Utils::createPipeString(std::vector<std::string>{}), "");
    EXPECT_EQ(Utils::getNewLines(3), "\n\n\n");
    EXPECT_EQ(Utils::getNewLines(0), "");

    auto struck = Utils::strikeThroughText("$799");
    EXPECT_TRUE(struck.runs().at(0).attributes.strikethrough);
    // The range is a start and a length, so only the first character, the dollar sign, is
    // affected. A positive baseline offset lifts it, whatever the function's name suggests, and
    // the digit after it stays on the baseline.
    auto raised = Utils::subscriptStyle({0, 1}, "$35", {}, {});
    EXPECT_EQ(raised.attributesAt(0).baselineOffset, 19.0);
    EXPECT_EQ(raised.attributesAt(1).baselineOffset, 0.0);
}

TEST_F(UtilsTest, LinksQueriesDialAndJSON) {
    // Names are folded to lower case, so ECID and ecid are the same key, and the later value
    // replaces the earlier one: 1 gives way to 3.
    auto items = queryItemsDictionary("https://www.veltro.example/a?ECID=1&x=2&ecid=3");
    ASSERT_TRUE(items);
    EXPECT_EQ(*items, (std::map<std::string, std::string>{{"ecid", "3"}, {"x", "2"}}));
    // A later parameter without a value removes the earlier one, so the key is missing from the
    // result instead of keeping 1.
    EXPECT_EQ(queryItemsDictionary("https://x.example/?ecid=1&ecid")->count("ecid"), 0u);
    EXPECT_TRUE(queryItemsDictionary("https://x.example/")->empty());
    EXPECT_EQ(Utils::getURLParameter("https://x.example/?Ecid=a%20b", "ecid"), "a b");
    // Only the names in the link are folded, not the name that is asked for. Callers have to ask
    // in lower case: "ecid" finds Ecid, but "ECID" finds nothing.
    EXPECT_EQ(Utils::getURLParameter("https://x.example/?ecid=1", "ECID"), std::nullopt);
    EXPECT_EQ(Utils::getURLParameter("not a link", "ecid"), std::nullopt);

    // A number with spaces does not open anything. Callers must pass the digits without
    // separators.
    Utils::callNumber("555 123 4567");
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
    Utils::callNumber("5551234567");
    EXPECT_EQ(platform::Application::shared()->openedURLs(), std::vector<std::string>{"tel://5551234567"});

    EXPECT_TRUE(Utils::verifyUrl("https://www.veltro.example/"));
    EXPECT_FALSE(Utils::verifyUrl(std::nullopt));
    EXPECT_FALSE(Utils::verifyUrl("unknown-scheme://x"));

    // A bare number is a complete JSON document, so neither an object nor an array is required. An
    // empty text is not a document.
    EXPECT_TRUE(Utils::isValidJSON(std::string("42")));
    EXPECT_TRUE(Utils::isValidJSON(std::string("{\"a\":[1]}")));
    EXPECT_FALSE(Utils::isValidJSON(std::string("")));
    EXPECT_FALSE(Utils::isValidJSON(std::nullopt));
}

// A SIM counts only when the telephony facts name its carrier and that
// carrier's ISO country; a network code or a carrier name alone is no SIM.
TEST_F(UtilsTest, ASimIsACarrierWithItsIsoCountry) {
    struct Case {
        const char* name;
        std::optional<std::string> carrier;
        std::optional<std::string> isoCountry;
        std::optional<std::string> mobileCountry;
        bool inserted;
    };
    const Case cases[] = {
        {"carrier and country", "Veltro", "us", "310", true},
        {"carrier and country without a network code", "Veltro", "us", std::nullopt, true},
        {"carrier with a network code but no country", "Veltro", std::nullopt, "310", false},
        {"country without a carrier", std::nullopt, "us", "310", false},
        {"no telephony", std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Each case sets all three facts, the missing ones to no value, so nothing from the case
        // before it can make a SIM appear.
        changeDevice([&](platform::DeviceInfo& info) {
            info.carrierName = c.carrier;
            info.isoCountryCode = c.isoCountry;
            info.mobileCountryCode = c.mobileCountry;
        });
        EXPECT_EQ(Utils::isSimInserted(), c.inserted) << c.name;
    }
}

// Makes one row of the content document. The title is what tells rows with the same id apart in
// the checks.
json row(const std::string& id, const std::string& title) {
    return {{"id", id}, {"title", title}, {"actionType", "APP"}, {"actionUri", "uri-" + title}};
}

// The row comes back through the run loop: the caller's turn of the main
// queue never waits for the request.
TEST_F(UtilsTest, ServerRowIsFoundByIdWithoutBlocking) {
    // In each tab the content sections are searched before the sections, and
    // the tabs in their order: the first tab that holds the id gives it.
    const json account = {
        {"id", "account"},
        {"title", "Account"},
        {"sections",
         {{{"title", "s"},
           {"items", {row("Profile", "early"), row("other", "x"), row("PROFILE", "late"), row("cart", "section cart")}}}}},
        {"contents",
         {{{"title", "c"}, {"items", {row("chat", "first chat"), row("CHAT", "second chat")}}},
          {{"title", "c2"}, {"items", {row("Cart", "content cart")}}}}}};
    const json billing = {
        {"id", "billing"},
        {"title", "Billing"},
        {"sections", {{{"title", "b"}, {"items", {row("chat", "billing chat"), row("pay", "pay")}}}}}};
    const json document = {{"tabs", {account, billing}}};
    fake->scriptPrefix(kContent, {Answer::respond(200, document.dump())});
    // Shared ownership keeps the counters alive for as long as a callback may still run, since the
    // callbacks hold their own copies of the pointer.
    struct Outcome {
        std::vector<std::string> titles;
        int failures = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    auto ask = [&](const std::string& id) {
        Utils::getAEMListRowItem(
            id, [outcome](std::shared_ptr<veltroui::ListRowItem> item) { outcome->titles.push_back(item->title.value_or("")); },
            [outcome] { ++outcome->failures; });
    };
    // Ids are compared without regard to capitals, so both Profile and PROFILE match in the same
    // section. Within the sections the last match wins, hence "late".
    ask("profile");
    EXPECT_TRUE(outcome->titles.empty());
    loop->runUntilIdle();
    // Within the contents the first match wins instead, so "first chat" is returned and not
    // "second chat". The billing tab also has a chat row, but the account tab comes first.
    ask("Chat");
    loop->runUntilIdle();
    // The cart row of the second content block is preferred to the one in the sections, although
    // the sections come first in the document.
    ask("cart");
    loop->runUntilIdle();
    // The account tab has no such row, so the search goes on to the billing tab.
    ask("PAY");
    loop->runUntilIdle();
    ask("missing");
    loop->runUntilIdle();
    EXPECT_EQ(outcome->titles, (std::vector<std::string>{"late", "first chat", "content cart", "pay"}));
    // The id that no tab holds calls the failure handler once and adds no title, while the four
    // lookups that found a row did not call it at all.
    EXPECT_EQ(outcome->failures, 1);
}

// A document that does not load answers the failure once, and no row.
TEST_F(UtilsTest, ServerRowOfADocumentThatDidNotLoadFails) {
    fake->scriptPrefix(kContent, {Answer::respond(500, "{}")});
    int rows = 0;
    int failures = 0;
    Utils::getAEMListRowItem(
        "profile", [&rows](std::shared_ptr<veltroui::ListRowItem>) { ++rows; }, [&failures] { ++failures; });
    loop->runUntilIdle();
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(failures, 1);
}

} // namespace utils_tests
} // namespace veltro
