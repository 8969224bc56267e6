#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace port_in_screen_tests {

using nlohmann::json;
using platform::UIDriver;

constexpr const char* kPopupMessage =
    "This order needs at least one number brought from another carrier. Choose Bring your number on a line to "
    "continue.";

template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    if (!view) return;
    if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
    for (const auto& child : view->subviews()) collect(child, found);
}

// owner1's cart with new lines on the given plans (the Sandbox: a line on
// UNLSTART must transfer its number, an order with a line on SHARE20 needs one
// transfer). The screen is reached as the flow reaches it, from the review
// cart; the step after it (the personal information) is left out, so the
// flow's request for it shows in the debug log.
class PortInScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        platform::Storyboard::registerScene(
            "SalesPersonalInfo", "SalesPersonalInfo", [] { return std::shared_ptr<platform::ViewController>(); }, true);
        signInUser("owner1");
    }

    std::shared_ptr<PortInViewController> openFromTheFlow(const std::vector<std::string>& plans) {
        if (!putNewLinesIntoCart(*this, plans)) {
            ADD_FAILURE() << "the new lines are not in the Sandbox cart";
            return nullptr;
        }
        return moveOnFromTheReview();
    }
    // The review cart, the screen below, asks the flow for its next step.
    std::shared_ptr<PortInViewController> moveOnFromTheReview() {
        auto [screen, presenter] = makeSalesScreen<TestSalesScreen>("CartSummaryViewController", "CartSummaryPresenter");
        review = screen;
        push(screen);
        presenter->next(SalesFlowNavigation::cartSummary);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<PortInViewController>(selectedStack()->topViewController());
    }

    std::vector<std::shared_ptr<PortInView>> cards(const std::shared_ptr<PortInViewController>& screen) {
        std::vector<std::shared_ptr<PortInView>> found;
        collect(screen->view(), found);
        return found;
    }
    std::shared_ptr<platform::Button> continueButton(const std::shared_ptr<PortInViewController>& screen) {
        return screen->presenter()->continueButton();
    }
    void tapContinue(const std::shared_ptr<PortInViewController>& screen, int times = 1) {
        auto button = continueButton(screen);
        ASSERT_TRUE(button);
        for (int i = 0; i < times; ++i) UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    void choose(const std::shared_ptr<PortInView>& card, int segment) {
        ASSERT_TRUE(UIDriver::selectSegment(card->segment(), segment).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void type(const std::shared_ptr<PortInView>& card, const std::string& number) {
        auto field = card->phoneNumberTextField();
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, number).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The set-ups posted, each its list of line entries.
    std::vector<json> posted() const {
        std::vector<json> bodies;
        for (const auto& request : transport->requests()) {
            if (request.method != "POST" || request.url.find("/number-setup") == std::string::npos) continue;
            bodies.push_back(json::parse(request.body.value_or("{}"), nullptr, false)["subscriptionPortInInfo"]);
        }
        return bodies;
    }
    std::size_t askedFor(const std::string& storyboard) const {
        const std::string line = "No initial screen in the storyboard " + storyboard;
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& entry) {
            return entry.find(line) != std::string::npos;
        }));
    }
    std::size_t pageEvents() const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& e) {
            return e.kind == "page" && e.name.find("Number Setup") != std::string::npos;
        }));
    }
    // The error pages reported so far.
    std::size_t errorPages() const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& e) {
            return e.kind == "page" && e.data.contains("app.errorHandling");
        }));
    }
    std::string cartLine(std::size_t index) const {
        const auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        return cart && cart->packages.size() > index ? cart->packages[index].subpackage.subPackageID : std::string();
    }

    std::shared_ptr<platform::ViewController> review;
};

// Two new lines and an order that needs one transfer: with both on a new
// number Continue shows the content's message and posts nothing; one line
// switched to transfer keeps Continue off until its number is whole; a double
// tap then posts once, the transferred number as its ten digits, both lines in
// page order, and asks the flow for the next step once.
TEST_F(PortInScreenTest, AnOrderThatNeedsATransferIsPostedOnlyWithOneAndSendsItsTenDigits) {
    auto screen = openFromTheFlow({"SHARE20", "SHARE20"});
    ASSERT_TRUE(screen) << joinedLog();
    auto shown = cards(screen);
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& card : shown) {
        EXPECT_EQ(card->portInType(), PortInView::PortInType::newNumber);
        EXPECT_FALSE(card->segment()->isHidden());
        EXPECT_TRUE(card->textFieldStackView()->isHidden());
    }
    EXPECT_EQ(pageEvents(), 1u);
    ASSERT_TRUE(continueButton(screen)->isEnabled());

    tapContinue(screen, 2);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << joinedLog();
    EXPECT_EQ(alert->message().value_or(alert->title()), kPopupMessage);
    EXPECT_TRUE(posted().empty());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen) << "the screen stays";

    choose(shown[0], 0);
    EXPECT_EQ(shown[0]->portInType(), PortInView::PortInType::transfer);
    EXPECT_FALSE(shown[0]->textFieldStackView()->isHidden());
    EXPECT_FALSE(continueButton(screen)->isEnabled()) << "an empty number";
    type(shown[0], "312555014");
    EXPECT_FALSE(continueButton(screen)->isEnabled()) << "nine digits";
    type(shown[0], "3125550142");
    EXPECT_TRUE(continueButton(screen)->isEnabled()) << shown[0]->phoneNumberTextField()->text();

    tapContinue(screen, 2);
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 1u) << joinedLog();
    const json expected = json::array({{{"uniqueId", cartLine(0)}, {"selectedLineType", "PORT"}, {"ptn", "3125550142"}},
                                       {{"uniqueId", cartLine(1)}, {"selectedLineType", "LCA"}}});
    EXPECT_EQ(bodies[0], expected);
    EXPECT_FALSE(shownAlert()) << "the Sandbox took the set-up";
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 1u) << joinedLog();
}

// What Continue sends for the number a transferring line holds, typed or
// put there from a saved set-up (which fills the field as stored): its ten
// digits alone, whatever the grouping; anything else keeps Continue off and
// sends nothing.
TEST_F(PortInScreenTest, ATransferredNumberIsSentAsItsTenDigits) {
    auto screen = openFromTheFlow({"UNLPLUS"});
    ASSERT_TRUE(screen) << joinedLog();
    auto shown = cards(screen);
    ASSERT_EQ(shown.size(), 1u);
    choose(shown[0], 0);
    struct Case {
        const char* number;
        bool typed;        // typed on the phone pad, else filled in as a saved set-up does
        const char* sent;  // nothing when Continue stays off
    };
    const std::vector<Case> cases = {
        {"(312) 555-0142", false, "3125550142"},
        {"312.555.0143", false, "3125550143"},
        {"(312)555-0144", false, "3125550144"},
        {"312-555-0145", true, "3125550145"},
        {"3125550146", true, "3125550146"},
        {"+3125550147", false, "3125550147"},
        {"312-555-014", true, nullptr},
        {"+1 312 555 0148", false, nullptr},
        {"312 555 01a8", false, nullptr},
        {"", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto before = posted().size();
        if (c.typed) {
            type(shown[0], c.number);
        } else {
            shown[0]->phoneNumberTextField()->setText(c.number);
            screen->presenter()->manageContinueButton();
        }
        EXPECT_EQ(continueButton(screen)->isEnabled(), c.sent != nullptr) << shown[0]->phoneNumberTextField()->text();
        tapContinue(screen);
        const auto bodies = posted();
        if (!c.sent) {
            EXPECT_EQ(bodies.size(), before);
            continue;
        }
        ASSERT_EQ(bodies.size(), before + 1);
        EXPECT_EQ(bodies.back()[0].value("ptn", ""), c.sent);
    }
}

// A line that must transfer shows no choice and its warning; a free line in
// the port-in discount shows the discount's warning; both show their device.
// Back on the screen after the post, the page is built afresh from the saved
// set-up: the ported line in transfer mode with its number.
TEST_F(PortInScreenTest, EachLineStartsAsItsOptionAndTheSavedSetUpSay) {
    auto screen = openFromTheFlow({"UNLPLUS", "UNLSTART"});
    ASSERT_TRUE(screen) << joinedLog();
    auto shown = cards(screen);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->uniqueID(), cartLine(0));
    EXPECT_FALSE(shown[0]->segment()->isHidden());
    EXPECT_FALSE(shown[0]->transferOnlyLabel()->isHidden());
    EXPECT_EQ(shown[0]->transferOnlyLabel()->text(), "Bring your number to keep the port-in discount on this line.");
    EXPECT_EQ(shown[0]->portInType(), PortInView::PortInType::newNumber);
    EXPECT_EQ(shown[1]->portInType(), PortInView::PortInType::transfer);
    EXPECT_TRUE(shown[1]->segment()->isHidden());
    EXPECT_EQ(shown[1]->transferOnlyLabel()->text(),
              "The plan of this line needs a number brought from another carrier.");
    for (const auto& card : shown) {
        EXPECT_FALSE(card->deviceNameLabel()->text().empty());
        EXPECT_NE(card->deviceInfoLabel()->text().find("GB"), std::string::npos) << card->deviceInfoLabel()->text();
        // The number's box starts at its row's top.
        ASSERT_TRUE(card->textFieldCell());
        EXPECT_EQ(card->textFieldCell()->textboxTop(), 0);
    }
    EXPECT_FALSE(continueButton(screen)->isEnabled()) << "the required line has no number yet";

    type(shown[1], "2175550142");
    tapContinue(screen);
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 1u) << joinedLog();

    const auto button = continueButton(screen);
    push(std::make_shared<TestSalesScreen>("SalesPersonalInfoViewController"));
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_NE(continueButton(screen), button) << "built again";
    auto again = cards(screen);
    ASSERT_EQ(again.size(), 2u) << "built afresh, not added to";
    EXPECT_EQ(screen->presenter()->portInViews().size(), 2u);
    EXPECT_EQ(again[1]->phoneNumberTextField()->text(), "2175550142");
    EXPECT_EQ(again[0]->portInType(), PortInView::PortInType::newNumber);
    EXPECT_TRUE(continueButton(screen)->isEnabled());
}

// An order that needs no transfer posts every line on a new number, each
// without a number: a line switched to transfer with half a number and back
// again enables Continue, keeps what was typed for a later switch and sends
// none of it. A refused set-up is shown and reported, the page stays and
// Continue sends it again.
TEST_F(PortInScreenTest, WithoutANeededTransferEveryLineGoesOnANewNumberAndARefusalKeepsThePage) {
    auto screen = openFromTheFlow({"UNLPLUS", "UNLPLUS"});
    ASSERT_TRUE(screen) << joinedLog();
    const auto shown = cards(screen);
    ASSERT_EQ(shown.size(), 2u);
    choose(shown[0], 0);
    type(shown[0], "312555");
    EXPECT_FALSE(continueButton(screen)->isEnabled()) << "half a number";
    choose(shown[0], 1);
    EXPECT_EQ(shown[0]->portInType(), PortInView::PortInType::newNumber);
    EXPECT_TRUE(continueButton(screen)->isEnabled()) << "a line on a new number needs no number";
    choose(shown[0], 0);
    EXPECT_EQ(shown[0]->phoneNumberTextField()->text(), "312555") << "the number typed is kept";
    choose(shown[0], 1);
    const auto errorsBefore = errorPages();
    answerNextRequest("POST", "/api/digital/inappupgrade/orders/{cartId}/number-setup", 500);
    tapContinue(screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the refusal is shown";
    EXPECT_EQ(errorPages(), errorsBefore + 1) << "and reported";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen) << "the page stays";
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 0u);

    tapContinue(screen);
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 2u) << joinedLog();
    const json expected = json::array({{{"uniqueId", cartLine(0)}, {"selectedLineType", "LCA"}},
                                       {{"uniqueId", cartLine(1)}, {"selectedLineType", "LCA"}}});
    EXPECT_EQ(bodies[1], expected);
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 1u) << joinedLog();
}

// The saved set-up does not load: no page, no page event; the error is shown
// and reported once, and the page closes after it.
TEST_F(PortInScreenTest, AFailedLoadIsShownReportedOnceAndClosesThePage) {
    ASSERT_TRUE(putNewLinesIntoCart(*this, {"UNLPLUS"}));
    answerNextRequest("GET", "/api/digital/inappupgrade/orders/{cartId}/number-setup", 500);
    const auto errorsBefore = errorPages();
    auto screen = moveOnFromTheReview();
    ASSERT_TRUE(screen) << joinedLog();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the error is shown";
    EXPECT_TRUE(cards(screen).empty());
    EXPECT_EQ(pageEvents(), 0u);
    EXPECT_EQ(errorPages(), errorsBefore + 1);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), review) << "the error closes the page";
}

// A line the page cannot show (the cart's details are gone) stops the page
// with an error that closes it: no set-up that leaves that line out is ever
// posted, and no page event is sent.
TEST_F(PortInScreenTest, ALineWithoutItsCardStopsThePageAndNothingIsPosted) {
    ASSERT_TRUE(putNewLinesIntoCart(*this, {"UNLPLUS", "UNLPLUS"}));
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = nullptr;
    auto screen = moveOnFromTheReview();
    ASSERT_TRUE(screen) << joinedLog();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the error is shown";
    EXPECT_EQ(pageEvents(), 0u);
    if (auto button = continueButton(screen)) {
        UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    EXPECT_TRUE(posted().empty());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), review) << "the error closes the page";
}

} // namespace port_in_screen_tests
} // namespace veltro::testing
