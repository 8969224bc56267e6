/*
 * Walks the equipment protection step from the screen before it to what follows, for an upgrade
 * and for a new line. Each test puts a device into the shared ShoppingEntity session, then has the
 * preceding screen's presenter ask the flow for the next screen, and taps cards, texts and buttons
 * on what opens. Results are read from three places: the session, the POST requests the transport
 * recorded, and the captured log. Requests and log lines are compared with a count taken just
 * before the action. The device has to be chosen before a test seeds other session values and
 * opens the protection screen.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosurePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/ProtectionSession.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veltro::testing {
namespace protection_flow_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// Matched as a part of the request URL, both to count package requests and to pick out the bodies
// to read.
constexpr const char* kPackages = "/inappupgrade/carts/CURRENT/packages";

// Depth first, a view before its subviews, so matches come in subview order; the check on the
// first card relies on that. A match is still descended into, and results are appended to whatever
// the vector already holds.
template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    // Ends the recursion, and lets a screen without a view yield an empty list.
    if (!view) return;
    if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
    for (const auto& child : view->subviews()) collect(child, found);
}

// owner1 reaches the protection step with Testphone 13 128 GB Midnight on its
// 24-month pricing, from the step before it (the screens of the steps before
// are stand-ins), answered by the Sandbox.
class ProtectionFlowSandboxTest : public SideScreenTest {
protected:
    // The tabs are rebuilt after the sign-in and the tab is selected on the rebuilt ones. Index 2
    // is the tab whose stack the tests push on and later pop to its root. The loop is drained
    // before the log capture is set up.
    void SetUp() override {
        SideScreenTest::SetUp();
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        captureDebugLog();
    }

    // A failed ASSERT inside this and the other void helpers returns from the helper only; the
    // calling test records the failure and runs on.
    void chooseDevice(ShoppingEntity::Flow flow) { ASSERT_TRUE(ProtectionSession::choose(*loop, flow)); }

    // The step before protection asks the flow for the next screen.
    std::shared_ptr<EquipmentProtectionViewController> openProtection(SalesFlowNavigation from,
                                                                      const std::string& presenterClass) {
        auto [screen, presenter] = makeSalesScreen<TestSalesScreen>("", presenterClass);
        before_ = presenter;
        push(screen);
        // The screen is pushed before its presenter asks for the next one, so the protection
        // screen lands on top of it.
        presenter->next(from);
        loop->runUntilIdle();
        // Null when the flow led to some other screen, which is why callers assert on the result
        // before using it.
        return std::dynamic_pointer_cast<EquipmentProtectionViewController>(topScreen());
    }

    std::vector<std::shared_ptr<ProtectionOptionView>> cards(const std::shared_ptr<platform::ViewController>& screen) {
        std::vector<std::shared_ptr<ProtectionOptionView>> found;
        collect(screen->view(), found);
        return found;
    }
    // Looks a card up by the service it stands for, not by position; null when no card has that
    // service.
    std::shared_ptr<ProtectionOptionView> card(const std::shared_ptr<platform::ViewController>& screen,
                                               const std::string& soc) {
        for (const auto& each : cards(screen)) {
            if (each->selectedId() == soc) return each;
        }
        return nullptr;
    }
    // Drains the loop after the tap, so the next line of a test sees the screen the tap led to.
    void tap(const std::shared_ptr<platform::View>& view) {
        ASSERT_TRUE(UIDriver::tap(view).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void doubleTap(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        // The loop does not run between the two taps, so the second arrives before work queued by
        // the first is done. Its result is not checked here; the caller judges the effect by its
        // counts.
        UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Counts over every request recorded so far, including those of earlier passes of a loop, so
    // the number only means something against a count taken before the action.
    std::size_t posted(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == "POST" && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    // The protection services of the last package added to the cart.
    std::vector<std::string> protectionAdded() const {
        std::vector<std::string> services;
        for (const auto& request : transport->requests()) {
            if (request.method != "POST" || request.url.find(kPackages) == std::string::npos) continue;
            // Each matching request starts the list afresh, so only the last one counts: a first
            // body with CPXPLUS and a second with neither service give an empty list.
            services.clear();
            // The list follows this order whatever the order in the body, so expected values have
            // to be written with CPXPLUS first.
            for (const char* soc : {"CPXPLUS", "CPXBASIC"}) {
                // The quotes are part of the search, so a longer code that merely contains one of
                // these does not match.
                if (request.body && request.body->find(std::string("\"") + soc + "\"") != std::string::npos) {
                    services.emplace_back(soc);
                }
            }
        }
        return services;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    std::size_t logged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& line : log) count += line.find(part) != std::string::npos;
        return count;
    }

    // Keeps the presenter of the screen before protection alive after openProtection returns,
    // until the next call replaces it or the test ends.
    std::shared_ptr<TestSalesPresenter> before_;
};

// Upgrade: the first service is preselected; Continue (clicked twice) puts it
// alone into the session and the flow is asked for the next step once. The
// disclosure row shows the picked option's disclosure and OK comes back.
TEST_F(ProtectionFlowSandboxTest, AnUpgradeKeepsThePreselectedServiceAndTakesOneStep) {
    chooseDevice(ShoppingEntity::Flow::upgrade);
    // The session already holds the second service. The screen is still expected to open on
    // CPXPLUS, so the preselection comes from the offer and not from this value.
    ShoppingEntity::shared()->protectionServices = {"CPXBASIC"};
    auto offer = openProtection(SalesFlowNavigation::upgradeTradeIn, "TradeInDeviceConditionDetailsPresenter");
    ASSERT_TRUE(offer) << joinedLog();
    auto presenter = offer->presenter();
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(cards(offer).size(), 2u);
    EXPECT_EQ(cards(offer).front()->selectedId(), "CPXPLUS") << "the services come in the offer's order";
    EXPECT_EQ(presenter->selectedId(), std::optional<std::string>("CPXPLUS"));
    EXPECT_TRUE(card(offer, "CPXPLUS")->isProtectionOptionSelected());
    EXPECT_FALSE(card(offer, "CPXBASIC")->isProtectionOptionSelected());
    EXPECT_TRUE(UIDriver::findText(window, "Carapex Device Protection"));
    EXPECT_TRUE(UIDriver::findText(window, "Carapex Basic"));
    ASSERT_TRUE(presenter->selectOptionButton());
    EXPECT_TRUE(presenter->selectOptionButton()->isEnabled());

    tapText("Important information");
    auto disclosure = std::dynamic_pointer_cast<ImportantDisclosureViewController>(topScreen());
    ASSERT_TRUE(disclosure);
    EXPECT_EQ(disclosure->navigationTitle(), std::optional<std::string>("Important information"));
    EXPECT_EQ(disclosure->disclosureTextView()->attributedText()->string(), "Coverage starts today.");
    EXPECT_TRUE(disclosure->navigationItem().rightBarButtonItems().empty());
    ASSERT_TRUE(disclosure->presenter()->okayButton());
    ASSERT_TRUE(UIDriver::tapButton(disclosure->presenter()->okayButton()).ok());
    loop->runUntilIdle();
    // Compares pointers: OK has to return to the same screen object, not open a new protection
    // screen, which is what lets the pick survive.
    ASSERT_EQ(topScreen(), offer);
    EXPECT_EQ(offer->presenter()->selectedId(), std::optional<std::string>("CPXPLUS")) << "the pick stays";

    // Both counts are taken after the visit to the disclosure, so they cover the double click
    // alone.
    const auto routedBefore = logged("is not routed");
    const auto stackBefore = selectedStack()->viewControllers().size();
    doubleTap(offer->presenter()->selectOptionButton());
    // Compares the whole list, so the CPXBASIC seeded at the start has to be gone and not merely
    // joined by CPXPLUS.
    EXPECT_EQ(ShoppingEntity::shared()->protectionServices, std::vector<std::string>{"CPXPLUS"});
    // Exactly one more: no new line would mean both clicks were routed, two would mean neither
    // was.
    EXPECT_EQ(logged("is not routed"), routedBefore + 1) << "the second click is not routed: " << joinedLog();
    // The line has a device contract to settle: its screen is the next step.
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "CurrentDeviceViewController")) << joinedLog();
    EXPECT_EQ(selectedStack()->viewControllers().size(), stackBefore + 1) << "pushed once";
}

// Add a line: CPXBASIC picked, then skipped; the decline page is priced as the
// pick. Going on without protection leaves the session without it and adds the
// package once; keeping it after all puts the pick into the session.
TEST_F(ProtectionFlowSandboxTest, ANewLineSkipsToTheDeclinePageAndDecides) {
    struct Case {
        const char* name;
        const char* button;
        // What protectionAdded should return after the button; empty means the package went out
        // with neither service.
        std::vector<std::string> protection;
    };
    const std::vector<Case> cases = {
        {"without", "Continue without protection", {}},
        {"keep", "Keep protection", {"CPXBASIC"}},
    };
    // SetUp runs once for both cases, so each pass forgets cached answers, chooses the device
    // again and ends at the root of the stack.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        chooseDevice(ShoppingEntity::Flow::grossAdd);
        auto offer = openProtection(SalesFlowNavigation::planWall, "SalesPlansPresenter");
        ASSERT_TRUE(offer) << joinedLog();
        // Moves the pick off the first card, so a decline page that simply took the first service
        // would show up below.
        tap(card(offer, "CPXBASIC"));
        EXPECT_EQ(offer->presenter()->selectedId(), std::optional<std::string>("CPXBASIC"));
        EXPECT_TRUE(card(offer, "CPXBASIC")->isProtectionOptionSelected());
        EXPECT_FALSE(card(offer, "CPXPLUS")->isProtectionOptionSelected());

        tapText("No protection");
        // Skipping empties the session at once, before the customer decides. The decline page
        // therefore carries the pick itself, and "Keep protection" has to put it back.
        EXPECT_TRUE(ShoppingEntity::shared()->protectionServices.empty());
        auto decline = std::dynamic_pointer_cast<DeclineProtectionViewController>(topScreen());
        ASSERT_TRUE(decline) << joinedLog();
        EXPECT_EQ(decline->selectedId(), std::optional<std::string>("CPXBASIC"));
        std::vector<std::shared_ptr<DeclineOptionDetailView>> panels;
        collect(decline->view(), panels);
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels.front()->leftHeaderTitleLabel()->attributedText()->string(), "$9 per month");
        EXPECT_TRUE(UIDriver::findText(window, "Are you sure?"));

        // Taken with the decline page already open, so only requests caused by the next button
        // count.
        const auto added = posted(kPackages);
        tapText(c.button);
        // Has to hold before protectionAdded is read: with no new request, that would return the
        // services of an earlier package.
        ASSERT_EQ(posted(kPackages), added + 1) << "the package is added once: " << joinedLog();
        EXPECT_EQ(protectionAdded(), c.protection);
        // Back to the Shop tab's root for the next case.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Add a line on a plan that comes with one protection, then another one
// kept or picked at the protection step: the line holds the one picked, once.
TEST_F(ProtectionFlowSandboxTest, ANewLineHoldsTheProtectionPickedInPlaceOfThePlans) {
    struct Case {
        const char* name;
        const char* planProtection;
        const char* picked;  // the card tapped; none keeps the preselected one
        // True goes by way of the decline page and its "Keep protection"; false presses the
        // offer's own select button. Both routes have to add the same kind of package.
        bool skipThenKeep;
        std::vector<std::string> protection;
    };
    // In the first case the plan brings CPXBASIC and no card is tapped, so the preselected CPXPLUS
    // is kept and is the only service expected. The second is the reverse, with a tap on CPXBASIC.
    // In the third both are CPXPLUS.
    const std::vector<Case> cases = {
        {"the plan's Basic, the preselected one kept", "CPXBASIC", nullptr, true, {"CPXPLUS"}},
        {"the plan's full protection, Basic selected", "CPXPLUS", "CPXBASIC", false, {"CPXBASIC"}},
        {"the plan's full protection, kept", "CPXPLUS", nullptr, true, {"CPXPLUS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        chooseDevice(ShoppingEntity::Flow::grossAdd);
        // Assigned, not appended, because the shared session outlives a pass and would otherwise
        // keep the service of the case before.
        ShoppingEntity::shared()->planServices = {c.planProtection};
        auto offer = openProtection(SalesFlowNavigation::planWall, "SalesPlansPresenter");
        ASSERT_TRUE(offer) << joinedLog();
        if (c.picked) tap(card(offer, c.picked));
        // Taken before "No protection" is tapped, so a package sent while skipping would count too
        // and break the +1.
        const auto added = posted(kPackages);
        if (c.skipThenKeep) {
            tapText("No protection");
            ASSERT_TRUE(std::dynamic_pointer_cast<DeclineProtectionViewController>(topScreen())) << joinedLog();
            tapText("Keep protection");
        } else {
            ASSERT_TRUE(offer->presenter()->selectOptionButton());
            ASSERT_TRUE(UIDriver::tapButton(offer->presenter()->selectOptionButton()).ok());
            loop->runUntilIdle();
        }
        ASSERT_EQ(posted(kPackages), added + 1) << joinedLog();
        // A plan service left beside the picked one fails here: CPXPLUS with CPXBASIC does not
        // equal CPXPLUS alone.
        EXPECT_EQ(protectionAdded(), c.protection);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace protection_flow_sandbox_tests
} // namespace veltro::testing
