/*
 * Opens the upgrade explanation in an action sheet over a plain screen and checks what it shows,
 * reads aloud, reports and keeps alive. Eligibility records are written as JSON and decoded into
 * entities, so a missing key reaches the screen as a missing value. A line model built from them
 * is handed to the screen before the sheet is shown, and the run loop is then drained so that
 * labels, callback and analytics have settled before they are checked. Two tests leave this path:
 * one refills a screen already showing, the other drives a presenter that has no matching screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityTextView.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace upgrade_eligibility_tests {

using nlohmann::json;
using veltro::UpgradeEligibilityPresenter;
using veltro::UpgradeEligibilityViewController;

// A line of number `ptn` whose eligibility record is `eligibility` (none for null).
std::shared_ptr<rizirara::SubscribersCardViewModel> line(const std::string& ptn, const json& eligibility) {
    // The number is given as bare digits; the dashes in the expected titles, as in 425-555-0101,
    // are added by the code under test.
    const json lineBody = {{"id", "S-" + ptn}, {"ptn", ptn}, {"nickName", "Sam"}, {"itemId", "I-1"}};
    auto subscriber = std::make_shared<rizirara::SubscriberEntity>(veltro::Decoder(lineBody));
    // Stays null for a JSON null, so the model has no record at all. That is a different case from
    // a record that merely lacks some keys.
    std::shared_ptr<rizirara::UpgradeEligibilityEntity> record;
    if (!eligibility.is_null())
        record = std::make_shared<rizirara::UpgradeEligibilityEntity>(veltro::Decoder(eligibility));
    return std::make_shared<rizirara::SubscribersCardViewModel>(nullptr, subscriber, record, nullptr);
}

class UpgradeEligibilityTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        // Has to come first, because the resources folder and the push used below belong to the
        // base fixture.
        ScreenTest::SetUp();
        // Texts of our own, so a wrong key shows.
        std::ofstream(resources / "Localizable_en.json") << json{
            {"Dashboard.Actionsheet.EarlyUpgradeOption", "Early upgrade for %@"},
            {"Dashboard.Actionsheet.Returnphone", "Turn in"},
            {"Dashboard.Actionsheet.Buyphone", "Buy out"},
            {"Dashboard.Actionsheet.Message", "More ways to upgrade"},
            {"Cancel", "Cancel"}}.dump();
        // The temporary stream above closes at the end of its statement, so the texts are on disk
        // before any screen is pushed.
        opener = push(std::make_shared<veltro::testing::PlainScreen>());
    }

    // Opens the explanation of `chosen` as a line card does: inside a new
    // sheet with an upgrade action beneath it.
    std::shared_ptr<UpgradeEligibilityViewController> open(std::shared_ptr<rizirara::SubscribersCardViewModel> chosen) {
        auto screen = std::dynamic_pointer_cast<UpgradeEligibilityViewController>(
            platform::Storyboard::named("UpgradeEligibility")
                ->instantiateViewController("UpgradeEligibilityViewController"));
        // ASSERT_TRUE needs a function returning void, so a failure is recorded here and null is
        // returned; callers assert on the result before using it.
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        auto sheet = veltro::ActionController::make(std::nullopt, "Cancel");
        sheet->addCustomViewControllerAction(screen);
        // Gives the screen its sheet, through which the tests later reach the cancel button and
        // close it.
        screen->setActionController(sheet);
        // The line must be set before the sheet is shown, since appearing is what fills the
        // labels.
        screen->setSelectedSubscriber(std::move(chosen));
        screen->setParentUIViewController(opener);
        // The callback holds its own share of the counter, so it stays valid even if the screen
        // outlives the fixture.
        screen->setShowCallback([shows = shows_] { ++*shows; });
        sheet->addActionWithTitle("Upgrade now");
        sheet->showInViewController(opener);
        // Lets the presentation finish, so callers find the labels filled and the page reported.
        loop->runUntilIdle();
        return screen;
    }

    int pageEvents() const {
        int count = 0;
        for (const auto& event : analytics->events) {
            // Adds one for a match and zero otherwise. Only the end of the name is compared, so
            // whatever precedes it does not matter.
            count += event.kind == "page" && event.name.ends_with("Upgrade Eligibility");
        }
        return count;
    }

    std::shared_ptr<veltro::testing::PlainScreen> opener;
    std::shared_ptr<int> shows_ = std::make_shared<int>(0);
    // Refers to the counter that shows_ owns, so it must stay declared after it: members are
    // initialised in order of declaration.
    int& shown = *shows_;
};

TEST_F(UpgradeEligibilityTest, TheRowsFollowTheLinesEligibilityRecord) {
    struct Case {
        const char* what;
        json eligibility;
        bool turnInShown;
        // Compared only when turnInShown is true; the "" of the other rows is just a filler.
        std::string turnIn;
        std::string buyOut;
    };
    // The turn-in row needs both a true flag and an amount: 150.5 with the flag false or absent
    // stays hidden, and so does a true flag alone. The buy-out row shows in every case, and only
    // its amount varies: 0 gives "$0.00", whereas an absent amount gives an empty text. 1234.5
    // becomes "$1,234.50", with a thousands separator and two decimals.
    const std::vector<Case> cases = {
        {"turn-in allowed with an amount",
         {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 150.5}, {"buyoutAmount", 610}},
         true,
         "$150.50",
         "$610.00"},
        {"turn-in allowed without an amount",
         {{"turnInOrGiveBackEligible", true}, {"buyoutAmount", 610}},
         false,
         "",
         "$610.00"},
        {"turn-in refused",
         {{"turnInOrGiveBackEligible", false}, {"turnInOrGiveBackAmount", 150.5}, {"buyoutAmount", 610}},
         false,
         "",
         "$610.00"},
        {"turn-in not said", {{"turnInOrGiveBackAmount", 150.5}, {"buyoutAmount", 1234.5}}, false, "", "$1,234.50"},
        {"a buy-out of zero",
         {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 20}, {"buyoutAmount", 0}},
         true,
         "$20.00",
         "$0.00"},
        {"no buy-out amount", {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 20}}, true, "$20.00", ""},
        {"no eligibility record", nullptr, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = open(line("4255550101", c.eligibility));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->titleLabel()->text(), "Early upgrade for 425-555-0101");
        EXPECT_EQ(screen->optionsTextView()->text(), "More ways to upgrade");
        EXPECT_EQ(!screen->firstLabelStack()->isHidden(), c.turnInShown);
        if (c.turnInShown) {
            EXPECT_EQ(screen->firstLeftLabel()->text(), "Turn in");
            EXPECT_EQ(screen->firstRightLabel()->text(), c.turnIn);
        }
        EXPECT_FALSE(screen->secondLabelStack()->isHidden());
        EXPECT_EQ(screen->secondLeftLabel()->text(), "Buy out");
        EXPECT_EQ(screen->secondRightLabel()->text(), c.buyOut);
        // Closes this case's sheet and lets the dismissal finish, so the next case can present its
        // own from the same opener.
        screen->actionController()->popActionController();
        loop->runUntilIdle();
    }
}

TEST_F(UpgradeEligibilityTest, WithoutAChosenLineTheTitleHasNoNumberAndOnlyTheBuyOutCaptionShows) {
    auto screen = open(nullptr);
    ASSERT_TRUE(screen);
    // The placeholder is replaced by nothing, which leaves the trailing space in place.
    EXPECT_EQ(screen->titleLabel()->text(), "Early upgrade for ");
    EXPECT_TRUE(screen->firstLabelStack()->isHidden());
    EXPECT_EQ(screen->secondLeftLabel()->text(), "Buy out");
    EXPECT_EQ(screen->secondRightLabel()->text(), "");
    EXPECT_EQ(screen->optionsTextView()->text(), "More ways to upgrade");
}

// The screen is filled anew from the line it holds each time: a line that
// may turn its device in brings the turn-in row back after one that may not.
TEST_F(UpgradeEligibilityTest, ARefillFollowsTheLineItHoldsNow) {
    auto screen = open(line("4255550101", {{"turnInOrGiveBackEligible", false}, {"buyoutAmount", 610}}));
    ASSERT_TRUE(screen);
    // A precondition: if the row were already visible, its return after the refill would prove
    // nothing.
    ASSERT_TRUE(screen->firstLabelStack()->isHidden());

    screen->setSelectedSubscriber(
        line("2065550177", {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 80}, {"buyoutAmount", 45}}));
    // The sheet is still up and does not appear again, so the refill is asked for directly.
    screen->presenter()->setLabels();
    EXPECT_FALSE(screen->firstLabelStack()->isHidden());
    EXPECT_EQ(screen->firstRightLabel()->text(), "$80.00");
    EXPECT_EQ(screen->titleLabel()->text(), "Early upgrade for 206-555-0177");

    // Now the opposite direction: the row shown a moment ago must hide again for a record with
    // neither flag nor amount.
    screen->setSelectedSubscriber(line("2065550177", {{"buyoutAmount", 45}}));
    screen->presenter()->setLabels();
    EXPECT_TRUE(screen->firstLabelStack()->isHidden());
}

TEST_F(UpgradeEligibilityTest, EveryAppearanceFillsTheSheetRunsItsShowCallbackAndReportsThePage) {
    auto screen = open(line("4255550101", {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 99}}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pageEvents(), 1);
    EXPECT_TRUE(platform::UIDriver::tap(screen->actionController()->cancelButton()));
    loop->runUntilIdle();
    // Confirms that cancelling really took the first sheet down before another is opened.
    EXPECT_FALSE(opener->presentedViewController());

    // A second sheet for another line: filled anew, shown and reported again.
    auto again = open(line("2065550177", {{"buyoutAmount", 45}}));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->titleLabel()->text(), "Early upgrade for 206-555-0177");
    EXPECT_EQ(again->secondRightLabel()->text(), "$45.00");
    // The counters run on across both sheets, so 2 means exactly one more callback, and the page
    // count below exactly one more report.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(pageEvents(), 2);
}

TEST_F(UpgradeEligibilityTest, VoiceOverReadsTheHeadingEachShownRowAsOneElementThenTheOptions) {
    auto screen = open(line(
        "4255550101", {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 150}, {"buyoutAmount", 610}}));
    ASSERT_TRUE(screen);
    // Caption and amount are joined by a comma into one entry, so "Turn in" and "$150.00" are not
    // read as separate stops.
    EXPECT_EQ(screen->view()->accessibilityTranscript(),
              (std::vector<std::string>{"Early upgrade for 425-555-0101", "Turn in, $150.00", "Buy out, $610.00",
                                        "More ways to upgrade"}));
    // Tests the header bit alone, so the label may carry other traits too.
    EXPECT_TRUE(screen->titleLabel()->accessibilityTraits() & platform::AccessibilityTraits::header);

    // A hidden turn-in row is not read.
    auto hidden = open(line("4255550101", {{"buyoutAmount", 610}}));
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->view()->accessibilityTranscript(),
              (std::vector<std::string>{"Early upgrade for 425-555-0101", "Buy out, $610.00", "More ways to upgrade"}));
}

TEST_F(UpgradeEligibilityTest, APresenterWithoutItsScreenFillsAndShowsNothing) {
    auto lone = std::make_shared<UpgradeEligibilityPresenter>();
    lone->presentScene();
    EXPECT_FALSE(lone->viewController());

    // Bound to a screen of another kind.
    auto other = std::make_shared<veltro::testing::PlainScreen>();
    // A screen is bound this time, yet viewController() still answers null, because it is not an
    // UpgradeEligibilityViewController.
    other->setPresenterObject(lone);
    lone->presentScene();
    EXPECT_FALSE(lone->viewController());
    // Covers both presentScene() calls: neither the unbound nor the wrongly bound presenter
    // reports a page.
    EXPECT_EQ(pageEvents(), 0);
}

TEST_F(UpgradeEligibilityTest, TheSheetKeepsTheOpenersLineAndDelegateWhileItShows) {
    // Does nothing when called; it only gives the test a delegate whose lifetime can be watched.
    struct Listener : veltro::AlertDelegate {
        void viewedDescription() override {}
    };
    auto listener = std::make_shared<Listener>();
    auto chosen = line("4255550101", nullptr);
    auto screen = open(chosen);
    ASSERT_TRUE(screen);
    screen->setAlertDelegate(listener);
    // Weak pointers watch the two objects without keeping them alive. Once the test drops its own
    // shares below, they expire unless something else still owns them, so the checks fail if the
    // screen's side holds the delegate or the line only weakly.
    std::weak_ptr<Listener> weakListener = listener;
    std::weak_ptr<const rizirara::SubscribersCardViewModel> weakLine = chosen;
    listener.reset();
    chosen.reset();
    EXPECT_FALSE(weakListener.expired());
    EXPECT_FALSE(weakLine.expired());
}

} // namespace upgrade_eligibility_tests
