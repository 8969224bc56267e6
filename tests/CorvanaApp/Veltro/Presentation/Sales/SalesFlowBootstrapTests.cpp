/*
 * Runs the device wall's start-up checks against the Sandbox's server and looks at three results:
 * the answers given to the callback, the alert on top and the screens left on the navigation
 * stack. Typically a test adds its faults, calls shopAs to sign in and push a new wall, sets up a
 * cart if it needs one, then calls start, which drains the run loop. An empty answer list means
 * the review cart took over and the callback never ran. The shopping session and cart are shared
 * objects, and faults and cached answers outlast a table row, so loops over cases reset them
 * between rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace sales_flow_bootstrap_tests {

using platform::Storyboard;
using platform::UIDriver;
using rizirara::ShoppingEntity;
using Flow = ShoppingEntity::Flow;

// The device wall's start, answered by the Sandbox's world: the device wall
// on top of the Account tab, the user signed in, one of the account's lines current.
class ShopBootstrap : public SandboxScreenTest {
protected:
    void SetUp() override {
        // The override hides the base fixture's SetUp, which therefore has to be called by name;
        // the loop and server used below come from that base.
        SandboxScreenTest::SetUp();
        captureDebugLog();
    }

    // Clearing the session before the flow starts keeps an earlier row's number or item out of the
    // next one. Without a flow the session stays cleared, and the caller may start one itself.
    // Each call pushes another wall and removes none, so a loop must get rid of the last wall
    // before calling again.
    void shopAs(const std::string& user, const std::string& account, const std::string& line, std::optional<Flow> flow) {
        signInUser(user);
        useAccount(account);
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId(line);
        ShoppingEntity::shared()->clear();
        if (flow) ShoppingEntity::startShopping(*flow);
        std::tie(wall, presenter) = makeSalesScreen("PhoneWallViewController", "PhoneWallPresenter");
        push(wall);
    }

    // Runs the bootstrap; the answers it gave.
    std::vector<bool> start() {
        // A list rather than a single flag tells no answer, one answer and a repeated answer
        // apart. The callback shares ownership of it, so a call that comes late still writes to
        // live memory.
        auto answers = std::make_shared<std::vector<bool>>();
        presenter->salesFlowBootstrap([answers](bool allowed) { answers->push_back(allowed); });
        // Answers may arrive from work queued on the loop, so the list is read only once nothing
        // is left to run.
        loop->runUntilIdle();
        return *answers;
    }

    // The alert on top says `message`; its button closes it.
    void closeAlertSaying(const std::string& message) {
        auto alert = shownAlert();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(alert) << "an alert saying " << message;
        EXPECT_EQ(alert->message(), message);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        // Closing the alert can set off more work, such as the wall closing, which must finish
        // before the caller counts screens.
        loop->runUntilIdle();
    }

    std::shared_ptr<TestSalesScreen> wall;
    std::shared_ptr<TestSalesPresenter> presenter;
};

// The cart as the review cart last loaded it: one upgrade package for the line of that number.
void cartWithUpgradeOf(const std::string& ptn) {
    // Writes the shared cart directly instead of loading it from the server. The first
    // subpackage's subscriber info is replaced whole, so the number is all it holds.
    auto cart = rizirara::testing::CartFixtures::cart({"ITEM-TP13-128-MID"});
    cart["packages"][0]["subpackages"][0]["currentSubscriberInfo"] = {{"ptn", ptn}};
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity =
        veltro::BaseEntity::parse<rizirara::CartDetailsEntity>(cart.dump());
    // A cart that did not parse would look like an empty one and send the bootstrap down another
    // path, so it is reported here.
    ASSERT_TRUE(rizirara::ShoppingCartEntity::shared()->cartDetailsEntity);
}

TEST_F(ShopBootstrap, ALineAlreadyInTheCartPutsTheReviewCartInTheWallsPlace) {
    // Registered before the bootstrap runs, so that opening this storyboard gives a simple test
    // screen that only carries the review cart's class name.
    Storyboard::registerScene(
        "CartSummary", "CartSummary", [] { return std::make_shared<TestSalesScreen>("CartSummaryViewController"); },
        true);
    shopAs("owner1", "100000001", "SUB-100000001-01", Flow::upgrade);
    cartWithUpgradeOf("5555550100");

    EXPECT_TRUE(start().empty());
    auto stack = selectedStack()->viewControllers();
    // The tab's root screen plus the review cart make two. Had the review cart been pushed on top
    // of the wall, there would be three.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_TRUE(Sales::isKindOf(*stack[1], "CartSummaryViewController"));
}

// Registers no scene of its own, so the storyboard must yield the application's screen; the cast
// at the end checks the real C++ type, not just a class name.
TEST_F(ShopBootstrap, TheApplicationsReviewCartTakesTheWallsPlace) {
    shopAs("owner1", "100000001", "SUB-100000001-01", Flow::upgrade);
    cartWithUpgradeOf("5555550100");

    EXPECT_TRUE(start().empty());
    auto stack = selectedStack()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CartSummaryViewController>(stack[1]));
}

// Guards against matching by prefix: 555555010 is the first nine digits of 5555550100. A
// begins-with comparison would open the review cart and leave the answer list empty instead of
// holding one true.
TEST_F(ShopBootstrap, APackageOfAnotherNumberIsNoLineInTheCart) {
    shopAs("owner1", "100000001", "SUB-100000001-01", Flow::upgrade);
    cartWithUpgradeOf("555555010");  // a number that only begins the same

    EXPECT_EQ(start(), std::vector<bool>{true});
    EXPECT_EQ(topScreen(), wall);
    // shopAs cleared the session, so this number was filled in during the bootstrap.
    EXPECT_EQ(ShoppingEntity::shared()->ptn, std::optional<std::string>("5555550100"));
}

// Each row must give exactly one false, one alert with the text of its key, and a closed wall once
// that alert is dismissed.
TEST_F(ShopBootstrap, AnUpgradeIsRefusedWithOneAlertThatClosesTheWall) {
    struct Case {
        const char* what;
        const char* user;
        const char* account;
        const char* line;
        const char* ptn;
        std::optional<sandbox::Fault> fault;
        const char* messageKey;
    };
    sandbox::Fault otp{"GET", "/api/digital/lookup/accounts/{accountId}/subscriptions/{subscriberId}/contract-termination-info"};
    otp.status = 403;
    otp.body = R"({"error":{"errors":[{"code":"OTP_REQUIRED","message":"A one-time passcode is required."}]}})";
    // The path keeps its placeholders, so the same fault serves rows of different accounts. Its
    // status is 200: the lookup itself succeeds, and the refusal has to come from the body.
    sandbox::Fault lostOrStolen{"GET",
                                "/api/digital/lookup/accounts/{accountId}/subscriptions/{subscriberId}/contract-termination-info"};
    lostOrStolen.status = 200;
    lostOrStolen.body = R"({"contractSubscriptionTerminationInfo":[{"subscriptionInfo":{"itemId":"ITEM-100000001-02",)"
                        R"("currentDeviceESN":"35000000000002"},"contractTerminationInfo":{"contractTerminationStatus":)"
                        R"("NOT_ELIGIBLE_TO_TERMINATE","contractTerminationOptions":[]}}]})";
    const std::vector<Case> cases{
        {"a user of several accounts", "multi1", "100000004", "SUB-100000004-02", "5555550401", std::nullopt,
         "Sales.Multi.Ban.Alert"},
        // Several accounts come first: one alert, never the lost device's too.
        {"a user of several accounts whose device is lost", "multi1", "100000004", "SUB-100000004-02", "5555550401",
         lostOrStolen, "Sales.Multi.Ban.Alert"},
        {"a device reported lost or stolen", "owner1", "100000001", "SUB-100000001-02", "5555550101", lostOrStolen,
         "Sales.Device.Lost.Or.Stolen"},
        {"a one-time passcode first", "owner1", "100000001", "SUB-100000001-01", "5555550100", otp, "2FA.Otp.Message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Added before the wall is pushed and the bootstrap runs, so the lookup cannot get the
        // normal answer first.
        if (c.fault) server->addFault(*c.fault);
        shopAs(c.user, c.account, c.line, Flow::upgrade);

        EXPECT_EQ(start(), std::vector<bool>{false});
        // The line's number is kept whatever the answer.
        EXPECT_EQ(ShoppingEntity::shared()->ptn, std::optional<std::string>(c.ptn));
        closeAlertSaying(getLocalizedString(c.messageKey));
        // A second alert waiting behind the first would show up here. The single screen left is
        // the tab's root, which means the wall is gone.
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
        if (c.fault) server->clearFaults();
        // The last two rows use the same account; an answer kept from one row could otherwise
        // decide the next without the server being asked.
        forgetCachedAnswers();
    }
}

// A failed lookup refuses with the error shown, the wall closing after it; only
// a forbidden answer asking for a passcode gets the passcode text. A line that
// cannot be read leaves the session without a number, not with an earlier one.
TEST_F(ShopBootstrap, AFailedLookupRefusesTheUpgradeWithItsError) {
    struct Case {
        const char* what;
        const char* line;
        std::optional<sandbox::Fault> fault;
        std::optional<std::string> ptn;
    };
    // Same status as the passcode case but another error code, so a check of the status alone
    // would show the wrong text.
    sandbox::Fault forbidden{"GET",
                             "/api/digital/lookup/accounts/{accountId}/subscriptions/{subscriberId}/contract-termination-info"};
    forbidden.status = 403;
    forbidden.body = R"({"error":{"errors":[{"code":"NOT_PERMITTED","message":"Not for this line."}]}})";
    const std::vector<Case> cases{
        {"a forbidden answer of another code", "SUB-100000001-01", forbidden, "5555550100"},
        {"a current line not on the account", "SUB-100000001-99", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fault) server->addFault(*c.fault);
        shopAs("owner1", "100000001", c.line, Flow::upgrade);
        // Set after shopAs, which would clear it. Neither row may keep this number: the first must
        // replace it with 5555550100, the second must end with none.
        ShoppingEntity::shared()->ptn = "5555550199";

        auto answers = std::make_shared<std::vector<bool>>();
        // Calls the upgrade check directly, without the rest of the bootstrap around it.
        presenter->isAllowedToUpgrade([answers](bool allowed) { answers->push_back(allowed); });
        loop->runUntilIdle();
        EXPECT_EQ(*answers, std::vector<bool>{false});
        EXPECT_EQ(ShoppingEntity::shared()->ptn, c.ptn);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // Only rules out the passcode text; the wording of the error itself is left open.
        EXPECT_NE(alert->message(), getLocalizedString("2FA.Otp.Message"));
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
        server->clearFaults();
        forgetCachedAnswers();
    }
}

TEST_F(ShopBootstrap, AnUpgradeableLineMayShop) {
    shopAs("owner1", "100000001", "SUB-100000001-01", Flow::upgrade);
    EXPECT_EQ(start(), std::vector<bool>{true});
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), wall);
    // The log is the only trace checked here that the bootstrap got as far as the zip update.
    EXPECT_NE(joinedLog().find("Shopping Zip Update"), std::string::npos);
}

// Adds a new line of the Sandbox's catalogue to the account's cart.
void addNewLine(platform::TestRunLoop& loop) {
    // Needs a signed-in user. It fills the shared shopping session and leaves it that way, so
    // tests call shopAs afterwards to start from a cleared one.
    ShoppingEntity::startShopping(Flow::grossAdd);
    auto session = ShoppingEntity::shared();
    session->itemId = "ITEM-TP13-128-MID";
    session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-128-MID-FIN24", false);
    session->planID = "UNLPLUS";
    bool added = false;
    // The callback writes to a local variable, so the loop has to be drained before this function
    // returns. The error callback does nothing; a failure shows as the flag still being false.
    rizirara::CartInteractor().addPackage([&added](auto) { added = true; }, [](auto) {}, nullptr);
    loop.runUntilIdle();
    ASSERT_TRUE(added);
}

// The shop's upgrade page of the content server, with the line-limit text it gives.
sandbox::Fault upgradePageSaying(const std::string& lineLimitText) {
    const std::string page = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    // The leading slash is dropped because joining a filesystem path with an absolute one would
    // discard the fixtures directory.
    std::ifstream file(sandbox::SandboxOptions::defaultFixturesDir() / "content" / "en" / page.substr(1));
    auto document = nlohmann::json::parse(file);
    bool replaced = false;
    // Held in a std::function so that the lambda can call itself. It visits objects and arrays at
    // any depth and replaces the text wherever the key occurs, so the page's layout does not
    // matter.
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
        if (node.is_object() && node.contains("shopIntentAalLmtMsg")) {
            node["shopIntentAalLmtMsg"] = lineLimitText;
            replaced = true;
        }
        if (node.is_structured()) {
            for (auto& child : node) walk(child);
        }
    };
    walk(document);
    // If the key were gone from the fixture, the page would go out unchanged and the test would
    // check the wrong text.
    EXPECT_TRUE(replaced);
    sandbox::Fault fault{"GET", page};
    fault.status = 200;
    fault.body = document.dump();
    return fault;
}

TEST_F(ShopBootstrap, TheLineLimitReachedShowsOneAlertAndClosesTheWallOnce) {
    struct Case {
        const char* what;
        std::optional<std::string> contentText;  // none: the Sandbox's own page
        std::string shown;
    };
    signInUser("owner1");
    // Two added lines bring this account to its limit; with one, a further line is still allowed,
    // as ANewLineMayBeAddedBelowTheLimit checks.
    addNewLine(*loop);
    addNewLine(*loop);
    for (const Case& c : {Case{"the content's text", std::nullopt, "Your account has reached its limit of lines."},
                          Case{"a page without the text", std::string(), "No more lines can be added at this point"}}) {
        SCOPED_TRACE(c.what);
        // An optional holding an empty string still counts as set, so the second row does replace
        // the page and must fall back to the other message.
        if (c.contentText) server->addFault(upgradePageSaying(*c.contentText));
        forgetCachedAnswers();
        // A screen below the wall, so that a second pop would show.
        auto [below, belowPresenter] = makeSalesScreen();
        push(below);
        shopAs("owner1", "100000001", "SUB-100000001-01", Flow::grossAdd);

        EXPECT_EQ(start(), std::vector<bool>{false});
        closeAlertSaying(c.shown);
        EXPECT_FALSE(shownAlert());
        // One pop uncovers this screen; a second would have removed it and left the tab's root on
        // top.
        EXPECT_EQ(topScreen(), below);
        server->clearFaults();
        // Takes the extra screen off again, so the next row starts from the same stack.
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }
}

// The limit is known only from both look-ups: when either fails, the flow goes on.
TEST_F(ShopBootstrap, AtTheLimitAFailedLookUpStillLetsALineBeAdded) {
    struct Case {
        const char* what;
        sandbox::Fault fault;
        bool logged;  // the failed summary is written to the debug log
    };
    sandbox::Fault summary{"GET", "/api/digital/inappupgrade/carts/{cartId}/summary"};
    summary.status = 500;
    sandbox::Fault content{"GET", "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json"};
    content.status = 500;
    // The lines are added while the server still answers normally; the faults come only inside the
    // loop.
    signInUser("owner1");
    addNewLine(*loop);
    addNewLine(*loop);
    for (const Case& c : {Case{"the cart summary", summary, true}, Case{"the page content", content, false}}) {
        SCOPED_TRACE(c.what);
        server->addFault(c.fault);
        forgetCachedAnswers();
        shopAs("owner1", "100000001", "SUB-100000001-01", Flow::grossAdd);

        EXPECT_EQ(start(), std::vector<bool>{true});
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(topScreen(), wall);
        // Checks both directions in one line: the message must be present for the summary row and
        // absent for the content row.
        EXPECT_EQ(joinedLog().find("AAL Allowed check Failed") != std::string::npos, c.logged);
        server->clearFaults();
        // Without this the first row's message would still be found in the second row, which
        // expects none. The wall was allowed to stay, so it is then taken off by going back.
        log.clear();
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }
}

TEST_F(ShopBootstrap, ANewLineMayBeAddedBelowTheLimit) {
    signInUser("owner1");
    addNewLine(*loop);
    // Drops answers read before the line was added, so the check sees the cart as it is now.
    forgetCachedAnswers();
    shopAs("owner1", "100000001", "SUB-100000001-01", std::nullopt);
    EXPECT_EQ(start(), std::vector<bool>{true});
    EXPECT_FALSE(shownAlert());
}

TEST_F(ShopBootstrap, AReservationUpgradeIsNotSentToTheReviewCart) {
    Storyboard::registerScene(
        "CartSummary", "CartSummary", [] { return std::make_shared<TestSalesScreen>("CartSummaryViewController"); },
        true);
    // No flow is started here because the campaign is to be set first and the upgrade started
    // under it.
    shopAs("owner1", "100000001", "SUB-100000001-01", std::nullopt);
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    ShoppingEntity::startShopping(Flow::upgrade);
    cartWithUpgradeOf("5555550100");

    auto answers = std::make_shared<std::vector<bool>>();
    presenter->lumoraBootstrap([answers](bool allowed) { answers->push_back(allowed); });
    loop->runUntilIdle();
    EXPECT_EQ(*answers, std::vector<bool>{true});
    EXPECT_EQ(topScreen(), wall);

    // Outside the campaign the same line goes to the review cart.
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::regular);
    ShoppingEntity::startShopping(Flow::upgrade);
    presenter->lumoraBootstrap([answers](bool allowed) { answers->push_back(allowed); });
    loop->runUntilIdle();
    // The list is shared by both runs and still holds only the first answer: the second run went
    // to the review cart without calling back.
    EXPECT_EQ(answers->size(), 1u);
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "CartSummaryViewController"));
}

} // namespace sales_flow_bootstrap_tests
} // namespace veltro::testing
