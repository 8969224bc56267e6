#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/ActionHolderView.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace call_to_action_tests {

using veltro::ActionHolderView;
using veltro::CallToActionViewBuilder;
using veltro::CallToActionViewController;

class CallToActionTest : public veltro::testing::ScreenTest {
protected:
    // The sample icons, from the application's own images.
    void SetUp() override {
        ScreenTest::SetUp();
        useBundledImages(CallToActionViewController::sampleIcons());
    }

    std::shared_ptr<CallToActionViewController> pushContainer() {
        auto screen = std::make_shared<CallToActionViewController>();
        push(screen);
        return screen;
    }

    static std::vector<std::shared_ptr<platform::View>> shownInStrip(CallToActionViewController& screen) {
        return screen.callToActionContainer()->subviews();
    }

    static std::string labelText(const std::shared_ptr<platform::View>& view, const char* id) {
        auto label = std::dynamic_pointer_cast<platform::Label>(view->viewWithAccessibilityIdentifier(id));
        return label ? label->text() : std::string("(no label)");
    }

    static bool isOneOf(const std::string& text, const std::vector<std::string>& choices) {
        return std::find(choices.begin(), choices.end(), text) != choices.end();
    }
};

// The screen's own view sits below the strip, which holds nothing (and so
// takes no room) until the sample call to action comes, a second after the
// screen came into view. One comes, not one a second.
TEST_F(CallToActionTest, TheSampleOpensTheStripOnceASecondAfterTheScreenCameIntoView) {
    auto screen = pushContainer();
    auto root = screen->view();
    auto content = screen->contentView();
    ASSERT_TRUE(content);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<platform::View>>{screen->callToActionContainer(), content}))
        << "the strip above the content";
    EXPECT_TRUE(screen->callToActionContainer()->clipsToBounds());

    loop->advance(0.9);
    EXPECT_TRUE(shownInStrip(*screen).empty()) << "the sample came before its second";
    loop->advance(0.2);
    ASSERT_EQ(shownInStrip(*screen).size(), 1u);
    auto shown = shownInStrip(*screen).front();
    EXPECT_EQ(shown->frame().height, CallToActionViewBuilder::kViewHeight);
    EXPECT_TRUE(isOneOf(labelText(shown, CallToActionViewBuilder::kMessageId), CallToActionViewController::sampleMessages()));
    EXPECT_TRUE(isOneOf(labelText(shown, CallToActionViewBuilder::kTitleId), CallToActionViewController::sampleTitles()));
    auto icon = std::dynamic_pointer_cast<platform::ImageView>(shown->viewWithAccessibilityIdentifier(CallToActionViewBuilder::kIconId));
    ASSERT_TRUE(icon && icon->image());
    EXPECT_TRUE(isOneOf(icon->image()->name, CallToActionViewController::sampleIcons()));

    loop->advance(5);
    EXPECT_EQ(shownInStrip(*screen).size(), 1u);
    // No screen of the application is the sample's: its tap opens nothing.
    ASSERT_TRUE(platform::UIDriver::tap(shown).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
}

// Coming into view again takes the shown call to action away and starts the
// second again: twice within a second gives a single one, a second after the
// second appearance. A screen gone before its second shows nothing.
TEST_F(CallToActionTest, EachAppearanceClearsTheStripAndRestartsTheSecond) {
    auto screen = pushContainer();
    loop->advance(1.1);
    ASSERT_EQ(shownInStrip(*screen).size(), 1u);

    auto cover = std::make_shared<veltro::AppBaseViewController>();
    push(cover);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_TRUE(shownInStrip(*screen).empty()) << "the call to action shown before stayed";

    loop->advance(0.6);
    push(cover);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    loop->advance(0.6);
    EXPECT_TRUE(shownInStrip(*screen).empty()) << "the first appearance's second still ran";
    loop->advance(0.5);
    EXPECT_EQ(shownInStrip(*screen).size(), 1u);

    std::weak_ptr<CallToActionViewController> gone = screen;
    push(cover);
    selectedStack()->popToRootViewController(false);
    screen.reset();
    loop->advance(2);
    EXPECT_TRUE(gone.expired()) << "the pending second kept the screen";
}

// Any call to action can be shown: its tap runs its action, one without an
// action does nothing on a tap; two shown one after the other both stay, and
// taking the call to action away takes the later one only.
TEST_F(CallToActionTest, AShownCallToActionRunsItsActionAndOnlyTheLastIsTakenAway) {
    auto screen = pushContainer();
    int taps = 0;
    screen->showCallToAction("Your bill is ready.", "Billing", "", [&taps] { ++taps; });
    screen->showCallToAction("Nothing to do.", "Note", "");
    loop->runUntilIdle();
    auto shown = shownInStrip(*screen);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(labelText(shown[0], CallToActionViewBuilder::kMessageId), "Your bill is ready.");
    EXPECT_EQ(labelText(shown[1], CallToActionViewBuilder::kTitleId), "Note");
    EXPECT_EQ(shown[0]->accessibilityLabel(), "Billing, Your bill is ready.");

    ASSERT_TRUE(platform::UIDriver::tap(shown[0]).ok());
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(platform::UIDriver::tap(shown[1]).ok());
    EXPECT_EQ(taps, 1);

    screen->removeCallToAction();
    shown = shownInStrip(*screen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(labelText(shown[0], CallToActionViewBuilder::kMessageId), "Your bill is ready.");
}

// The icon is the application's image of that name; a name it holds no image
// for, or no name, leaves the icon view empty rather than naming a picture
// that is not there.
TEST_F(CallToActionTest, TheIconShowsOnlyAnImageTheApplicationHolds) {
    auto screen = pushContainer();
    const struct {
        const char* icon;
        bool shown;
    } cases[] = {{"CTA-Data", true}, {"CTA-Nowhere", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        screen->showCallToAction("Message", "Title", c.icon);
        auto shown = shownInStrip(*screen).back();
        auto icon = std::dynamic_pointer_cast<platform::ImageView>(
            shown->viewWithAccessibilityIdentifier(CallToActionViewBuilder::kIconId));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->image().has_value(), c.shown);
        if (c.shown && icon->image()) {
            EXPECT_EQ(icon->image()->name, c.icon);
        }
        screen->removeCallToAction();
    }
}

} // namespace call_to_action_tests
